/*
 * Turns taps on the two buttons into the speed of the player's boat. Each counted tap adds speed
 * and restarts a one-second timer that takes speed away. Enough taps earn a booster, which holds a
 * fixed top speed for six seconds before SetPwerOff hands the boat back to that timer.
 */
#include "minigames/water/boat_race/swimming_race.h"

namespace pomvale {

using namespace race;

bool SwimmingRace::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    if (!hasStarted() || playerBoat.finishTime) return true;
    // While the button still pulses from the last tap, another tap on it does nothing.
    if (isOn(boatButton, touchPoint) && !boatButton->hasActions()) pressBoatButton();
    else if (isOn(boosterButton, touchPoint) && boosterButton->isVisible()) useBooster();
    return true;
}

void SwimmingRace::pressBoatButton() {
    boatButton->run(pulse(0.1f, 0.9f));
    playEffect("Boat button.mp3");
    // The exact comparison holds because the boost assigns this very value, and neither taps nor
    // the slow-down change it meanwhile.
    if (playerBoat.speed == kBoostSpeed) return;

    restartSlowDown();
    // From 10, eight taps lead to 26, where further taps add nothing.
    playerBoat.speed = speedAfterTap(playerBoat.speed);
    if (!boosterButton->isVisible()) ++tapCount;
    if (tapCount >= kTapsForBooster && boostsUsed < kBoostersPerRace) {
        tapCount = 0;
        scheduleOnce(&SwimmingRace::PowerBooster, 2);
    }
    if (playerBoat.speed >= kFastSpeed && !fastLook) setFastLook(true);
}

void SwimmingRace::restartSlowDown() { reschedule(&SwimmingRace::TimerDecrease, 1); }

// Without taps, 26 falls by threes to 11 and stays there, while 25 falls to 10.
void SwimmingRace::TimerDecrease() {
    playerBoat.speed = speedAfterRest(playerBoat.speed);
    if (fastLook) setFastLook(false);
}

void SwimmingRace::setFastLook(bool fast) {
    fastLook = fast;
    if (fast) {
        playerBoat.showFastWake();
        playerBoat.shake();
    } else {
        playerBoat.showSlowWake();
        playerBoat.hull->setRotation(0);
        playerBoat.rock(0.3f, 0.2f);
    }
}

void SwimmingRace::PowerBooster() {
    playEffect("particle 2.mp3");
    // Drops the taps made during the two seconds before the button appeared.
    tapCount = 0;
    boosterButton->show();
    boosterButton->stopActions();
    boosterButton->run(beckon(0.2f, 1, 0.9f));
    particleLayer->ResetParticle(false, boosterButton->position(), 0.1f);
}

void SwimmingRace::useBooster() {
    playEffect("Boat button.mp3");
    powerSoundId = playEffect("boat get power.mp3");
    particleLayer->ResetParticle(false, boosterButton->position(), 0);
    // Otherwise the slow-down would eat into the boost.
    unschedule(&SwimmingRace::TimerDecrease);
    playerBoat.flame->show();
    playerBoat.showFastWake();
    playerBoat.speed = kBoostSpeed;
    scheduleOnce(&SwimmingRace::SetPwerOff, 6);
    ++boostsUsed;
    boosterButton->hide();
}

void SwimmingRace::SetPwerOff() {
    stopEffect(powerSoundId);
    restartSlowDown();
    playerBoat.showSlowWake();
    playerBoat.flame->hide();
    playerBoat.speed = kFastSpeed;
}

}  // namespace pomvale
