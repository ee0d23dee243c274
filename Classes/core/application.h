#pragma once

#include <array>
#include <string>

#include "engine/geometry.h"

namespace pomvale {

constexpr const char* kTitle = "Pomvale";
constexpr const char* kProgramName = "pomvale";
constexpr const char* kSystemFont = "arialbd.ttf";
constexpr const char* kVoiceList = "voices.txt";
/// Every assets folder of the game holds these; a folder that has neither is not one, though one may be missing.
inline constexpr std::array kAlwaysThere{kSystemFont, kVoiceList};

struct LaunchSetup {
    engine::Size surface = engine::kWindow;  ///< The real window's size.
    std::string trackingId;
};

/// Gives the shared state its first values and runs the splash scene. The engine and a host must exist.
void launch(const LaunchSetup& setup);

void enterBackground();
void enterForeground();

}  // namespace pomvale
