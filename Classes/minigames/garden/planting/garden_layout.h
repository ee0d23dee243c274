#pragma once

#include <array>

#include "engine/geometry.h"

namespace pomvale::garden_layout {

using engine::Rect;
using engine::Vec2;

/// A leaf is raked once it is outside this.
constexpr Rect kLawn{137, 104, 707, 476};

constexpr std::array<Vec2, 21> kLeaves{{
    {291, 438}, {678, 423}, {341, 459}, {350, 459}, {191, 333}, {586, 524}, {500, 299},
    {739, 353}, {495, 468}, {506, 390}, {526, 433}, {570, 202}, {556, 416}, {510, 541},
    {591, 327}, {543, 201}, {675, 503}, {539, 475}, {469, 329}, {432, 296}, {378, 204},
}};

/// An endless lean to the left and back.
struct Sway {
    float degrees, seconds;
    float secondsBack = seconds;
};

struct BedSpot {
    Vec2 hole, plantPoint, bloom;
    float bloomsAt;  ///< The y scale that the last plant must pass.
    Sway bloomSway, plantSway;
    const char* praise;
    bool bloomShowsAtOnce = false;
};

constexpr std::array kBeds{
    BedSpot{.hole = {361, 388},
            .plantPoint = {354, 411},
            .bloom = {354, 628},
            .bloomsAt = 0.79f,
            .bloomSway = {4, 3, 2},
            .plantSway = {4, 3, 2},
            .praise = "Wow those are beautiful flowers.mp3",
            .bloomShowsAtOnce = true},
    BedSpot{.hole = {538, 230},
            .plantPoint = {532, 252},
            .bloom = {524, 448},
            .bloomsAt = 0.78f,
            .bloomSway = {5, 4},
            .plantSway = {4, 4},
            .praise = "Wow those flowers look so pretty.mp3"},
    BedSpot{.hole = {702, 394},
            .plantPoint = {703, 417},
            .bloom = {701, 629},
            .bloomsAt = 0.78f,
            .bloomSway = {4, 2, 3},
            .plantSway = {4, 2},
            .praise = "Very nice flowers.mp3"},
};

/// A tool waits off the right edge, and slides in along a level line.
struct ToolSpot {
    Vec2 wings;
    float slide;
    const char* voice;
};

constexpr ToolSpot kRake{.wings = {1085, 379}, .slide = 160, .voice = "Pick up those leaves.mp3"};
constexpr ToolSpot kShovel{.wings = {1100, 397}, .slide = 200, .voice = "Use the showel for diging.mp3"};
constexpr ToolSpot kWaterPot{.wings = {1150, 434}, .slide = 240, .voice = "Time to grow some flowers.mp3"};

constexpr Vec2 kHandRest{948, 416};
constexpr Vec2 kHandAway{1108, 416};

}  // namespace pomvale::garden_layout
