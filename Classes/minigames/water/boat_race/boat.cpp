/*
 * Runs one boat of the race and what goes with it: the hull on the course, a small marker on the
 * progress bar, and a tube near the finish. The race moves the boat step by step through advance,
 * asks whether it has crossed the line, and can halt it or let it glide out. Water, flame, wake
 * and badge are children of the hull and travel with it.
 */
#include "minigames/water/boat_race/boat.h"

#include "minigames/common/chance.h"
#include "minigames/common/sprites.h"
#include "minigames/water/boat_race/race_rules.h"

namespace pomvale {
namespace {

using namespace race;

constexpr Vec2 kEntry{300, 0};
// The marker goes one unit for 19 on the course, so 190 units of water are 10 on the bar.
constexpr float kCoursePerBarUnit = 19;
constexpr int kSwayTag = 130;

Action ripple(std::vector<std::string> frames) { return forever(animate(std::move(frames), 0.1f)); }

}  // namespace

RaceBoat::RaceBoat(const Lane& lane, Node* course, Node* hud) : driverCharacter(lane.driver) {
    marker = createSprite(hud, lane.picture, {294, lane.markerY});
    marker->setScale(0.4f);
    tube = createSprite(course, "SR_Tube.png", {9575, lane.tubeY}, 1);
    tube->setScale(0.5f);

    // Starts 300 units behind its place in the lane; enter() covers just that distance.
    hull = createSprite(course, lane.picture, lane.start - kEntry, 1);
    createSprite(hull, "SR_Water-1.png", {76, 0}, -1)->run(ripple(numbered("SR_Water-{}.png", 1, 8)));
    flame = addHidden(hull, "SR_Effect.png", {105, 44}, 1);
    flame->run(forever(sequence(scaleTo(0.1f, 0.9f, 0.95f), scaleTo(0.1f, 1))));
    wake = createSprite(hull, "SR_Water_1.png", {70, 45}, 1);
    badge = createSprite(hull, "Congratulation_CharacterBack.png", {200, 114}, 1);
    badge->setScale(0.7f);
    driver = createSprite(badge, fmt::format("Congratulation_Char{}.png", lane.driver), {63, 65}, 1);
}

// The random time lets boats arrive slightly apart, though the distance is the same.
void RaceBoat::enter() { hull->run(moveBy(randomBetween(1.4f, 1.5f), kEntry)); }

void RaceBoat::fadeDriver() {
    for (Sprite* part : {badge, driver}) part->run(sequence(delay(2), fadeOut(0.5f)));
}

void RaceBoat::advance() {
    hull->run(moveBy(kStep, {speed, 0}));
    marker->run(moveBy(kStep, {speed / kCoursePerBarUnit, 0}));
}

// False once finishTime is set, so a boat gliding on past the line is not reported again.
bool RaceBoat::isCrossingFinish() const { return !finishTime && hull->x() > kFinishX; }

void RaceBoat::halt() {
    // This ends the swaying as well as the move. The hull's children go on with their own
    // animations.
    hull->stopActions();
    marker->stopActions();
}

void RaceBoat::glideOut() {
    // Five steps in one move, at the same speed as advance. The marker stays where it is.
    hull->run(moveBy(5 * kStep, {5 * speed, 0}));
    tube->run(repeat(pulse(0.1f, 0.4f, 0.5f), 3));
}

void RaceBoat::rock(float dipSeconds, float riseSeconds) {
    sway(sequence(rotateTo(dipSeconds, -1), rotateTo(riseSeconds, 0)));
}

/// Nose up.
void RaceBoat::shake() {
    hull->setRotation(-3);
    sway(sequence(rotateTo(0.1f, -4), rotateTo(0.1f, -3)));
}

void RaceBoat::sway(Action motion) {
    // Stops the old sway by its tag, because stopping everything would also break off the step
    // forward.
    hull->stopAction(kSwayTag);
    hull->run(forever(std::move(motion)).tagged(kSwayTag));
}

void RaceBoat::playWake(std::vector<std::string> frames) {
    wake->stopActions();
    wake->run(ripple(std::move(frames)));
}

}  // namespace pomvale
