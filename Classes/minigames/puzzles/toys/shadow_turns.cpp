#include "minigames/puzzles/toys/toy_view.h"

namespace pomvale {
namespace {

constexpr Vec2 boxPoint{520, 367};

// By the number of turns that have gone before.
constexpr int kOneDecoyFrom = 6;
constexpr int kTwoDecoysFrom = 11;

struct Spots {
    Vec2 decoy, target;
};
using EitherSide = std::array<Spots, 2>;

constexpr Vec2 kLoneSpot{512, 580};

/// By the kind of decoy: the shadow of a toy that is in the box, or the second or third extra shadow.
constexpr int kReusedKind = 0;
constexpr std::array kPairSpots{
    EitherSide{Spots{{427, 580}, {567, 580}}, Spots{{567, 600}, {427, 590}}},
    EitherSide{Spots{{427, 580}, {567, 580}}, Spots{{567, 590}, {427, 580}}},
    EitherSide{Spots{{427, 590}, {567, 580}}, Spots{{567, 590}, {427, 590}}},
};

constexpr EitherSide kTrioSpots{Spots{{350, 620}, {512, 570}}, Spots{{512, 570}, {350, 620}}};
constexpr Vec2 kThirdSpot{700, 630};

/// Grows out of the box, flies up and bounces.
Action flight(Vec2 spot, float scale = 1) {
    return sequence(place(boxPoint), scaleTo(0, 0), spawn(moveTo(1, spot), scaleTo(1, scale)),
                    pulse(0.1f, scale + 0.1f, scale));
}

}  // namespace

void Toyview::RandomToyShadow() {
    bgSprite->run(panelSoundAfter(1));
    for (int i = 0; i < kExtraDecoys; ++i) {
        extraShadow[i]->stopActions();
        extraShadow[i]->show();
    }

    Vec2 spot = kLoneSpot;
    if (shownCount >= kTwoDecoysFrom) spot = sendTwoDecoys();
    else if (shownCount >= kOneDecoyFrom) spot = sendOneDecoy();

    const int target = toyOrder[shownCount++];
    sendToyShadow(target, spot);
    toyShown[target] = true;
    scheduleOnce(&GameLayer::TouchEnable, 0.5f);
}

/// Returns the spot that is left for the target.
Vec2 Toyview::sendOneDecoy() {
    const int kind = randomBelow(kPairSpots.size());
    const std::optional<int> reused = kind == kReusedKind ? drawReusedDecoy() : std::nullopt;
    const Spots& spots = randomItem(kPairSpots[kind]);
    if (reused) sendToyShadow(*reused, spots.decoy);
    if (kind != kReusedKind) extraShadow[kind]->run(flight(spots.decoy));
    return spots.target;
}

/// Returns the spot that is left for the target.
Vec2 Toyview::sendTwoDecoys() {
    const int side = randomBelow(2);
    if (const std::optional<int> reused = drawReusedDecoy()) sendToyShadow(*reused, kTrioSpots[side].decoy);
    extraShadow[side]->run(flight(kThirdSpot));
    return kTrioSpots[side].target;
}

/// A toy that is in the box already. With bad luck none is found, and the turn has a decoy fewer.
std::optional<int> Toyview::drawReusedDecoy() const {
    for (int draws = 0; draws < toyCount; ++draws) {
        if (const int toy = randomBelow(toyCount); toyShown[toy]) return toy;
    }
    return std::nullopt;
}

void Toyview::sendToyShadow(int toy, Vec2 spot) {
    Sprite* shadow = toyShadow[toy];
    shadow->stopActions();
    shadow->show();
    shadow->run(flight(spot, restScale(toy)));
}

void Toyview::DisbleShadow() {
    const auto clear = [](Sprite* shadow) {
        shadow->hide();
        park(shadow);
    };
    for (Sprite* shadow : toyShadow) clear(shadow);
    for (int i = 0; i < kExtraDecoys; ++i) clear(extraShadow[i]);

    if (placedCount == toyCount) return;
    playEffect("toys down in box.mp3");
    scheduleOnce(&Toyview::RandomToyShadow, 1);
}

}  // namespace pomvale
