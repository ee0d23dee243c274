#pragma once

// The engine's everyday words, as the whole game uses them.

#include <array>

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/sprite.h"

namespace pomvale {
using namespace engine;
}
