#pragma once

#include <fmt/core.h>

#include "engine/store.h"

/// The keys of the values that survive a restart.
namespace pomvale::keys {

constexpr const char* kStars = "StarIndex";
constexpr const char* kHasRunBefore = "IsFirstTimeStar";
inline std::string decoration(int room, int item) { return fmt::format("UpdateItem[{}][{}]", room, item); }

constexpr const char* kHasChosenLanguage = "IsLocalAppLanguage";
constexpr const char* kChosenLanguage = "MyMultiLanguageID";

// The banner. Only a host writes the last two.
constexpr const char* kSceneScale = "Scale_Ratio";
constexpr const char* kPushedSceneScale = "AdScaleRatio";
constexpr const char* kBannerAtBottom = "Ad_Gravity_Bottom";
constexpr const char* kVideoAvailable = "isAdColonyAdAvailable";
constexpr const char* kBannerShows = "AdView";
constexpr const char* kBannerLoaded = "isAdLoaded";

}  // namespace pomvale::keys
