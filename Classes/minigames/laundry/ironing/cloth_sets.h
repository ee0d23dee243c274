#pragma once

#include <string>
#include <vector>

namespace pomvale {

/// One piece of laundry, and the pictures that it goes through. All of them have the same size.
struct Garment {
    bool isPant;
    std::string crumpled, flat, foldedOnce, foldedTwice, folded;
};

constexpr int kClothSetCount = 6;

/// The clothes of a set, counted from 1, in the order in which they are ironed.
std::vector<Garment> clothSet(int number);

}  // namespace pomvale
