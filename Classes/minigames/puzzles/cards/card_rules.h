#pragma once

#include <array>

namespace pomvale::card_rules {

constexpr int kCardCount = 16;
constexpr int kPairCount = kCardCount / 2;
constexpr int kPictureCount = 10;
constexpr int kPairScore = 10;

// Cards and slots count from 0. Cards 2m and 2m + 1 are pair m.

template <class Value>
using ForEachCard = std::array<Value, kCardCount>;

constexpr int partnerOf(int card) { return card ^ 1; }

/// The picture of each pair: all different, and numbered from 1.
std::array<int, kPairCount> FindRandomCard();
/// The slot of each card.
ForEachCard<int> FindRandomPosition();

struct Choice {
    int first, second;
};

/// The computer remembers nothing: it takes two unmatched cards at random, and now and then is given the pair.
Choice FindTwoCloseCard(const ForEachCard<bool>& matched, bool computerHasPicked);

}  // namespace pomvale::card_rules
