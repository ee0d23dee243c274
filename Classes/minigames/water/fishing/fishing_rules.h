#pragma once

#include <array>

#include "engine/geometry.h"

namespace pomvale::fishing {

using engine::Rect;
using engine::Vec2;

/// In the pond's own coordinates: an outer ring, clockwise from the top, an inner ring and the middle.
constexpr std::array<Vec2, 18> kFishPoints{{
    {303.34f, 554.72f},
    {409.17f, 528.76f},
    {483.05f, 449.89f},
    {505.01f, 351.05f},
    {472.07f, 249.22f},
    {397.19f, 177.34f},
    {303.34f, 152.38f},
    {205.51f, 177.34f},
    {131.63f, 248.22f},
    {103.67f, 347.06f},
    {122.64f, 443.9f},
    {191.53f, 514.79f},
    {208.5f, 401.97f},
    {311.33f, 454.88f},
    {414.16f, 387},
    {357.26f, 269.19f},
    {231.46f, 286.16f},
    {307.34f, 357.04f},
}};
constexpr int kFishCount = int(kFishPoints.size());
constexpr int kKindCount = 4;

// From the finger to the rod, and to the points that pick a fish and drop it.
constexpr Vec2 kRodOffset{-44, 150};
constexpr Vec2 kPickOffset{44, 0};
constexpr Vec2 kDropOffset{-164, -130};

/// It lies above and to the right of the fish, where the finger is while the net is over it.
constexpr Rect pickArea(Vec2 fish) { return {fish.x, fish.y, 100, 100}; }

/// A tie goes to the child.
constexpr bool playerWins(int playerCatches, int computerCatches) { return playerCatches >= computerCatches; }

constexpr const char* closingLine(int playerCatches, int computerCatches) {
    if (playerCatches == computerCatches) return "That's Superb.mp3";
    return playerWins(playerCatches, computerCatches) ? "Good Job.mp3" : "Ohhhh o,better luck next time.mp3";
}

/// For three catches in a row, by a draw from 1 to 15. Most draws are silent.
constexpr const char* streakPraise(int draw) {
    switch (draw) {
        case 1: return "Too Good.mp3";
        case 3: return "Good One.mp3";
        case 7: return "Very Good.mp3";
        case 10: return "That's Superb.mp3";
        default: return "";
    }
}

}  // namespace pomvale::fishing
