/*
 * Plays a figure's moves on one animation track, as its script says. Idle moves start on request,
 * and a tap cuts them short; the tag and the running actions together tell whether the figure is
 * busy.
 */
#include "home/home_character.h"

#include "core/timed_actions.h"

namespace pomvale {
namespace {

constexpr int kAnsweringTag = 10;
constexpr int kAtEaseTag = 1;
constexpr HomeCharacter::Move kBlink{"Idle_EB"};

}  // namespace

HomeCharacter::HomeCharacter(Script part)
    : SkeletonAnimation(part.skeleton + ".json", part.skeleton + ".atlas"), script(std::move(part)) {
    perform(kBlink);
}

void HomeCharacter::perform(const Move& move) {
    setAnimation(kCharacterTrack, move.animation);
    if (move.sound) playEffect(move.sound);
}

void HomeCharacter::idle() {
    if (tag() == kAnsweringTag || hasActions()) return;
    const Move& move = ++idleCount % 7 == 0 ? script.seventhIdle : randomBelow(2) == 1 ? script.otherIdle : kBlink;
    perform(move);
    addAnimation(kCharacterTrack, "Idle");
    addAnimation(kCharacterTrack, "Idle");
    // Moves nothing, but keeps hasActions() true until the move and both queued `Idle` animations
    // have played.
    run(delay(animationDuration(move.animation) + 2 * animationDuration("Idle")));
}

bool HomeCharacter::canBeTappedAt(Vec2 point) const { return tag() != kAnsweringTag && box().contains(point); }

void HomeCharacter::answerTap() {
    setTag(kAnsweringTag);
    // Ends the wait left by idle(), as clearTracks() drops its queued animations.
    stopActions();
    clearTracks();
    perform(script.tap);
    run(sequence(delay(animationDuration(script.tap.animation)), CCTagChange(kAtEaseTag)));
}

}  // namespace pomvale
