/*
 * Counts a minute down to zero and shows it in three ways that must agree: a number in whole
 * seconds, and a hand and a ring that move by quarter seconds. Ticks and penalties both go through
 * turnHand and countDown, and the time has run out when the number reaches 0.
 */
#include "minigames/puzzles/search/stopwatch.h"

#include <algorithm>

#include "core/helpers.h"
#include "core/timed_actions.h"

namespace pomvale {
namespace {

constexpr int kAlarmSeconds = 10;
// Sixty seconds make one full turn of 360 degrees.
constexpr float kDegreesPerSecond = 6;

}  // namespace

SearchStopwatch::SearchStopwatch() : Sprite("HS_StopWatch1.png") {
    const Vec2 middle = size().centre();
    face = createSprite(this, "HS_StopWatch2.png", {84, 92}, 50);
    createSprite(this, "HS_StopWatch3.png", middle, 60);
    hand = createSprite(this, "HS_StopWatch4.png", {}, 60);
    // The hand turns about its lower end. The position is therefore lowered by half its height.
    hand->setAnchor({0.5f, 0});
    hand->setPosition(middle + Vec2{-8, 12 - hand->size().height / 2});

    stopwatchRing = addChild(ProgressBar::createRadial("HS_StopWatch1 copy.png"), 50);
    stopwatchRing->setPosition({84, 94});
    stopwatchRing->setScale(0.98f);
    const TextStyle style{.font = "Arial", .size = 75, .isSystemFont = true};
    secondsLabel = addChild(create<Label>(std::to_string(secondsLeft), style), 55);
    secondsLabel->setPosition(middle - Vec2{8, 18});
}

void SearchStopwatch::tick() {
    turnHand(1.0f / kTicksPerSecond);
    // Four ticks of 1.5 degrees each go by before the number drops by one.
    if (++tickCount % kTicksPerSecond != 0) return;
    countDown(1);
    // A penalty does not raise the alarm itself: 13 seconds less 5 leaves 8, and the alarm comes
    // with the next whole second, at 7.
    if (secondsLeft <= kAlarmSeconds && !alarmRaised) raiseAlarm();
}

void SearchStopwatch::takeOff(int seconds) {
    countDown(seconds);
    turnHand(float(seconds));
}

void SearchStopwatch::showTimeUp() {
    // The number stops at 0 but the hand does not: at 3 seconds left it stands at 342 degrees, and
    // a penalty of 5 takes it to 372.
    hand->setRotation(0);
    stopwatchRing->setPercentage(100);
}

void SearchStopwatch::turnHand(float seconds) {
    hand->setRotation(hand->rotation() + seconds * kDegreesPerSecond);
    stopwatchRing->setPercentage(hand->rotation() / 3.6f);
}

void SearchStopwatch::countDown(int seconds) {
    secondsLeft = std::max(0, secondsLeft - seconds);
    secondsLabel->setText(std::to_string(secondsLeft));
}

void SearchStopwatch::raiseAlarm() {
    alarmRaised = true;
    face->setColor({237, 55, 100});
    face->run(repeat(CCSoundAction("Clock Timer.mp3", 1), kAlarmSeconds));
    playEffect("Clock Timer.mp3");
}

}  // namespace pomvale
