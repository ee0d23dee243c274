#pragma once

#include <memory>

#include "engine/mixer.h"

namespace desktop {

/// The sound device's mixer, or a silent one if there is no device.
std::unique_ptr<engine::Mixer> openMixer();

}  // namespace desktop
