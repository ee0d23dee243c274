/*
 * Flies two bees along fixed routes and knocks them out when tapped. Each bee is a visible figure
 * and a dummy that run the same laps, and taps are tested against the dummy. A knocked-out bee is
 * known only by its figure's opacity, which tap(), fly() and areGone() read. addTo() has to come
 * first, as it creates the nodes that the other methods use.
 */
#include "minigames/common/bees.h"

#include <algorithm>
#include <span>

#include "minigames/common/sprites.h"

namespace pomvale {
namespace {

// A mark kept in the figure's opacity. isKnockedOut() tests for exactly this value, so a fade run
// on the figure would bring the bee back to life.
constexpr Opacity kKnockedOut = 244;

struct Leg {
    Vec2 to;
    bool isLong = false;
    float turn = 0;
    float turnSeconds = 0.5f;
};

constexpr std::array kOuterRoute{
    Leg{.to = {475, 37}, .isLong = true},
    Leg{.to = {726, 224}, .turn = -35, .turnSeconds = 0.2f},
    Leg{.to = {749, 468}, .turn = -30},
    Leg{.to = {420, 689}, .isLong = true, .turn = -35},
    Leg{.to = {-200, 652}, .isLong = true, .turn = -95},
};
constexpr std::array kInnerRoute{
    Leg{.to = {297, 195}},
    Leg{.to = {530, 580}, .turn = -45},
    Leg{.to = {804, 241}, .turn = 120},
    Leg{.to = {-200, 100}, .isLong = true, .turn = 95},
};
// Indexed by bee, like the waits in the pace.
constexpr std::array<std::span<const Leg>, 2> kRoutes{kOuterRoute, kInnerRoute};

Action lap(std::size_t bee, const Bees::Pace& pace) {
    std::vector steps{delay(pace.waits[bee])};
    for (const Leg& leg : kRoutes[bee]) {
        const Action move = moveTo(leg.isLong ? pace.longLeg : pace.shortLeg, leg.to);
        steps.push_back(spawn(move, rotateBy(leg.turnSeconds, leg.turn)));
    }
    // The turns of a route don't add up to a full circle: the outer ones come to -195. Without
    // this reset each lap would start more tilted than the last.
    steps.push_back(rotateTo(0, 0));
    return sequence(std::move(steps));
}

}  // namespace

bool Bees::Bee::isKnockedOut() const { return figure->opacity() == kKnockedOut; }

void Bees::addTo(Node* game, int flightTrack) {
    beeParticle = addStoppedParticles(game, "BeeParticle.plist", {}, 10000);
    beeParticle->setScale(0.5f);
    for (Bee& bee : bees) {
        bee.figure = addSkeleton(game, "Bee1", {-200, 1}, 100);
        bee.figure->setAnimation(flightTrack, "animation", true);
        bee.figure->setScale(-0.4f, 0.4f);
        bee.beeDummy = createSprite(game, "BeeeDummy.png", {1, 1}, -100);
    }
}

void Bees::fly(const Pace& pace) {
    if (areGone()) return;
    for (std::size_t i = 0; i < bees.size(); ++i) {
        const Action laps = forever(lap(i, pace));
        // The figure starts at x -200 and the dummy at 1, but the legs go to absolute points, so
        // the two are together from the end of the first leg.
        bees[i].figure->run(laps);
        bees[i].beeDummy->run(laps);
    }
    beeSfxId = loopEffect("Bee SFX.mp3");
}

void Bees::tap(Vec2 point) {
    for (std::size_t i = 0; i < bees.size(); ++i) {
        // The dummy of a knocked-out bee keeps flying its laps, so the bee has to be skipped here.
        if (bees[i].isKnockedOut() || !isOn(bees[i].beeDummy, point)) continue;
        playEffect(fmt::format("Germ kill {}.mp3", i + 1));
        return knockOut(bees[i]);
    }
}

void Bees::knockOut(const Bee& bee) {
    // Comes before areGone() below, which must count this bee too for the last knockout to end the
    // buzz.
    bee.figure->setOpacity(kKnockedOut);
    beeParticle->setPosition(bee.figure->position() + Vec2{0, 50});
    beeParticle->restart();
    bee.figure->stopActions();
    bee.figure->addAnimation(0, "Idle", true);
    bee.figure->run(sequence(moveBy(0.5f, {0, -1000}), scaleTo(0, 0)));
    if (areGone()) silence();
}

bool Bees::areGone() const { return std::ranges::all_of(bees, &Bee::isKnockedOut); }

}  // namespace pomvale
