#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// What a particle file says. docs/assets.md explains the keys.
struct ParticleRecipe {
    struct Varied {
        float base = 0, spread = 0;
    };

    /// A file that is missing or damaged is reported, and gives a recipe that emits nothing.
    static ParticleRecipe read(std::string_view file);

    std::string picture;
    float duration = 0;
    float burst = 0, rate = 0;
    Varied life, x, y, angle, speed, size, spin;
    Vec2 gravity;
    float endScale = 1, fadeIn = 0, fadeOut = 0;
    std::vector<Color> colors;
    bool additive = false, follow = false;
};

}  // namespace engine
