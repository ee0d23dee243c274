/*
 * Deals the cards and chooses the computer's moves. Both rest on drawing at random and drawing
 * again when the result is taken, and no state is kept between calls: the caller passes in which
 * cards are matched.
 */
#include "minigames/puzzles/cards/card_rules.h"

#include <algorithm>

#include "engine/random.h"

namespace pomvale::card_rules {
namespace {

using engine::randomBelow;

/// Different numbers, out of the `range` that begin with `lowest`.
template <std::size_t Count>
std::array<int, Count> drawDistinct(int lowest, int range) {
    std::array<int, Count> numbers{};
    for (auto next = numbers.begin(); next != numbers.end();) {
        *next = lowest + randomBelow(range);
        // A repeat leaves next where it is, so the same place is drawn again. Count must not
        // exceed range, or the loop would never end.
        if (std::find(numbers.begin(), next, *next) == next) ++next;
    }
    return numbers;
}

// Loops until it finds a card, so one that is unmatched and not `except` must be left.
int drawUnmatched(const ForEachCard<bool>& matched, int except = -1) {
    while (true) {
        const int card = randomBelow(kCardCount);
        if (!matched[card] && card != except) return card;
    }
}

}  // namespace

std::array<int, kPairCount> FindRandomCard() { return drawDistinct<kPairCount>(1, kPictureCount); }

ForEachCard<int> FindRandomPosition() {
    const auto slotOrder = drawDistinct<kCardCount>(0, kCardCount);
    ForEachCard<int> slots{};
    for (int pair = 0; pair < kPairCount; ++pair) {
        slots[2 * pair] = slotOrder[pair];
        // A pair takes one slot from each end of the shuffled order: pair 0 gets entries 0 and 15,
        // pair 7 gets 7 and 8. So no slot is used twice.
        slots[2 * pair + 1] = slotOrder[kCardCount - 1 - pair];
    }
    return slots;
}

Choice FindTwoCloseCard(const ForEachCard<bool>& matched, bool computerHasPicked) {
    constexpr int kLuckyRoll = 3;
    const int first = drawUnmatched(matched);
    const int second = drawUnmatched(matched, first);
    int roll = 1 + randomBelow(4);
    if (!computerHasPicked) roll = 1 + randomBelow(9);  // Its first turn has longer odds.
    // The lucky roll comes 1 time in 4, or 1 in 9 on the first turn. Otherwise the second card may
    // still be the partner by plain chance.
    return {first, roll == kLuckyRoll ? partnerOf(first) : second};
}

}  // namespace pomvale::card_rules
