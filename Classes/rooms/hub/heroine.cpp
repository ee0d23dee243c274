/*
 * Moves, turns and animates the heroine in three situations: standing with fidgets on a timer, led
 * by a finger, and running through a door. Position and turning go to the unseen handle, size and
 * animation to the figure, so the actions of one can be stopped without the other's. Motion needs
 * its end: endDrag stops the stride and steps, and the caller of a door run stops the looped sound
 * with stopStepSound.
 */
#include "rooms/hub/heroine.h"

#include <utility>

#include "core/outfit.h"
#include "rooms/hub/figure.h"
#include "rooms/hub/heroine_outfit.h"

namespace pomvale {
namespace {

constexpr const char* kRunSound = "Side girl_Run.mp3";
constexpr FidgetVoices kVoices{"Side girl_Random.mp3", "Side girl_Random_2.mp3", "Side girl_Happy.mp3"};

/// While her figure runs the wait with this tag, she keeps to her stride.
constexpr int kStrideTag = 1;
constexpr float kStrideSeconds = 0.5f;
/// A finger this close to her middle does not turn her round.
constexpr float kTurnMargin = 10;
/// From her feet to her fringe, in her figure's space.
constexpr Rect kBody{-170, 0, 340, 540};

}  // namespace

Heroine::Heroine(float scale) : Sprite("Dummy_Char.png") {
    setTag(0);
    // Hiding the handle instead would hide the figure, its child, as well.
    setOpacity(0);
    char_main = addSkeleton(this, "Side_girl", {75, 0}, 4);
    setFigureScale(scale);
    loadOutfit();
    // Clears the slots first, or the chosen outfit would be hidden again.
    HideSlots(*char_main);
    MaintainDressup(*char_main);
    char_hint = char_main->addChild(create<HintAnimation>(), 1000);
    char_shadow = addShadow(char_main, 1.4f);
}

bool Heroine::isDrawnAt(Vec2 point) const {
    return box().contains(point) && kBody.contains(char_main->fromWindow(parent()->toWindow(point)));
}

void Heroine::stand() {
    perform(char_main, "Idle", "Idle_EB");
    schedule(&Heroine::Random_animation, kFidgetInterval);
    WhiteArrows();
}

void Heroine::WhiteArrows() { char_hint->WhiteArrows(0.5f, {0, 30}, 3, 1); }

void Heroine::Random_animation() {
    if (isDragging) return;
    // Two of five draws fidget; the other three stay calm.
    if (randomBelow(5) < 2) fidget(char_main, kVoices, "Random_2");
    else queueIdlePair(char_main);
}

void Heroine::savePlace() const {
    globals.Globle_LayerX = parent()->x();
    globals.Globle_CharX = x();
    globals.Globle_CharY = y();
    globals.Globle_ScaleX = char_main->scaleX();
    globals.Globle_ScaleY = char_main->scaleY();
}

void Heroine::restorePlace() {
    parent()->setX(globals.Globle_LayerX);
    setPosition({globals.Globle_CharX, globals.Globle_CharY});
    char_main->setScale(globals.Globle_ScaleX, globals.Globle_ScaleY);
}

void Heroine::arm() {
    // Arrows that are still due would otherwise appear after the hiding.
    cancelArrows();
    char_hint->HideWhiteArrows();
    setTag(kArmedTag);
}

void Heroine::beginDrag() {
    setTag(0);
    isDragging = true;
}

std::optional<Stride> Heroine::follow(Vec2 walk_target, const WalkRules& rules) {
    playFootstep();
    setFigureScale(depthScale(y()));
    logDebug("char_main->Scale==={:f}", char_main->scaleX());
    // The wait runs on the figure, so stopActions on the handle below does not end it. Footsteps
    // and size are renewed on each call, but a new stride starts only once the half second is
    // over.
    if (char_main->hasAction(kStrideTag)) return std::nullopt;

    char_main->run(delay(kStrideSeconds).tagged(kStrideTag));
    face(walk_target);
    const Stride stride = planStride(rules, position(), walk_target, parent()->x());
    walkMode = stride.isRunning ? Gait::Run : Gait::Walk;
    char_main->setAnimation(kCharacterTrack, stride.isRunning ? "Run" : "Walk_Step_2");
    stopActions();
    run(moveTo(stride.seconds, stride.walkTo));
    return stride;
}

void Heroine::playFootstep() {
    // The gait is tested first, so that standing does not mark a step as sounding. After that one
    // step holds off the next until reset_walk, 0.73 seconds later when running or 0.91 when
    // walking.
    if (walkMode == Gait::None || std::exchange(isStepSound, true)) return;
    const bool runs = walkMode == Gait::Run;
    stepSoundId = playEffect(runs ? kRunSound : "Side girl_Walk_Step_2.mp3");
    scheduleOnce(&Heroine::reset_walk, runs ? 0.73f : 0.91f);
}

void Heroine::face(Vec2 point) {
    // At x 100, a point at 108 leaves her as she is, and one at 89 sets the scale to -1.
    if (std::abs(point.x - x()) > kTurnMargin) setScaleX(point.x < x() ? -1 : 1);
}

void Heroine::endDrag() {
    if (!std::exchange(isDragging, false)) return;
    perform(char_main, "Walk_Step_3", "Idle");
    stopActions();
    stopStepSound();
    walkMode = Gait::None;
}

float Heroine::runIn(const DoorRun& path) {
    if (path.turned) setScaleX(-1);
    return runAlong(path);
}

float Heroine::runOut(const DoorRun& path) {
    unschedule(&Heroine::Random_animation);
    cancelArrows();
    // The path must have at least one leg; she turns towards where the last one ends.
    face(path.legs.back().to);
    return runAlong(path);
}

float Heroine::runAlong(const DoorRun& path) {
    if (path.from) setPosition(*path.from);
    if (path.scale) setFigureScale(*path.scale);
    // The sign belongs to x alone: an end scale of -0.5 gives x -0.5 and y 0.5.
    if (path.endScale) char_main->run(scaleTo(path.scaleSeconds, *path.endScale, std::abs(*path.endScale)));
    char_main->setAnimation(kCharacterTrack, "Run", true);
    if (!path.silent) stepSoundId = loopEffect(kRunSound);

    std::vector<Action> moves;
    float total = 0;
    for (const auto& [seconds, to] : path.legs) {
        moves.push_back(moveTo(seconds, to));
        total += seconds;
    }
    run(sequence(std::move(moves)));
    return total;
}

}  // namespace pomvale
