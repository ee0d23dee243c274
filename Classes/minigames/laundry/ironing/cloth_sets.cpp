/*
 * Lists the garments of each ironing set, with the pictures that each one goes through.
 */
#include "minigames/laundry/ironing/cloth_sets.h"

#include <fmt/core.h>

namespace pomvale {
namespace {

Garment shirt(int number) {
    // Each shirt owns four numbered pictures in a row: shirt 1 has 1 to 4, shirt 3 has 4 * 2 + 1 =
    // 9 to 12.
    const auto frame = [=](int stage) { return fmt::format("Iron_shirt_{}.png", 4 * (number - 1) + stage); };
    return {false, fmt::format("Iron_shirt{}.png", number), frame(1), frame(2), frame(3), frame(4)};
}

Garment pant() {
    // With one side fold fewer, the pant uses its last picture twice.
    return {true, "Iron_pant1.png", "Iron_pant_1.png", "Iron_pant_2.png", "Iron_pant_3.png", "Iron_pant_3.png"};
}

}  // namespace

std::vector<Garment> clothSet(int number) {
    switch (number) {
        case 1: return {pant(), shirt(2), shirt(1)};
        case 2: return {shirt(4), shirt(3), shirt(5), shirt(1), shirt(2)};
        case 3: return {shirt(1), shirt(3), shirt(4), shirt(5)};
        case 4: return {shirt(2), shirt(4), pant()};
        case 5: return {shirt(3), shirt(2), shirt(5), shirt(1), pant()};
        // Set 6, and any number outside 1 to 5.
        default: return {shirt(3), pant(), shirt(2), shirt(4)};
    }
}

}  // namespace pomvale
