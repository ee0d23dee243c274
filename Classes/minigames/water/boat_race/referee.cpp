/*
 * Judges the race while it runs and settles its result. BoatChecker scrolls the view, moves the
 * computer through its plan and looks for a finish. The player's finish leads straight to
 * NumberComplete, while the computer's starts a countdown that leads there too. Two seconds later
 * CompletePopupOpen reads the boats' finish times to choose between the win and the second try.
 */
#include "minigames/water/boat_race/swimming_race.h"

namespace pomvale {
namespace {

using namespace race;

constexpr int kResultZ = 10;

}  // namespace

void SwimmingRace::Timer() {
    // Counts calls, a hundredth of a second for each, and does not measure the time that passed.
    raceTime = float(double(raceTime) + 0.01);
    timerLabel->setText(fmt::format("{:.2f}", raceTime));
}

/// Of two boats that cross in the same frame, the computer's is first.
void SwimmingRace::BoatChecker() {
    followPlayer();
    followComputerPlan();
    if (computerBoat.isCrossingFinish()) finishComputer();
    if (playerBoat.isCrossingFinish()) finishPlayer();
}

// A stage begins once, when the boat has passed its fromX. The size check must come first, because
// after the last stage the index is one past the end of the plan.
void SwimmingRace::followComputerPlan() {
    if (computerStage == kComputerPlan.size() || computerBoat.hull->x() <= kComputerPlan[computerStage].fromX) return;
    const Stage& stage = kComputerPlan[computerStage++];
    playEffect(stage.voice);
    if (stage.surges) powerSoundId = playEffect("boat get power.mp3");
    else stopEffect(powerSoundId);
    computerBoat.flame->setVisible(stage.surges);
    // Past 2600 the boat covers 40 a step, and past 4600 it is back to 20.
    computerBoat.speed = stage.surges ? kBoostSpeed : kCruiseSpeed;
}

/// The child has a countdown in which to come second.
void SwimmingRace::finishComputer() {
    playEffect("whistle.mp3");
    // Must be set before BoatRun, which uses it to leave this boat out and to hand the chain of
    // steps to the player's boat.
    computerBoat.finishTime = raceTime;
    computerBoat.halt();
    computerBoat.glideOut();
    // halt() ended the chain that ran on the computer's hull, so it is started afresh for the
    // player.
    BoatRun();
    // Five calls, the first and four repeats, show 5 down to 1.
    schedule(&SwimmingRace::No1To5Go, 1, countdownValue - 1, 1);
    computerBoat.rock(0.2f, 0.2f);
    computerBoat.showSlowWake();
}

void SwimmingRace::finishPlayer() {
    particleLayer->ResetParticle(false, fromWindow(playerBoat.hull->windowPosition()), 0);
    playEffect("whistle.mp3");
    playerBoat.finishTime = raceTime;
    NumberComplete();
}

void SwimmingRace::No1To5Go() {
    playEffect("Washing machine buttons.mp3");
    countdownSprite->setScale(1);
    countdownSprite->run(scaleTo(0.9f, 0.6f));
    countdownSprite->show();
    countdownSprite->setPicture(fmt::format("SR_Number_{}.png", countdownValue));
    // The picture was set before the count drops, so the 1 stays up for a last second.
    if (--countdownValue == 0) scheduleOnce(&SwimmingRace::NumberComplete, 1);
}

void SwimmingRace::NumberComplete() {
    stopEffect(engineSoundId);
    disableInput();
    for (Sprite* sprite : {playerBoat.flame, countdownSprite, boosterButton}) sprite->hide();
    // A booster earned in the last two seconds may still be waiting, and would bring back the
    // button just hidden.
    for (const auto timer :
         {&SwimmingRace::No1To5Go, &SwimmingRace::PowerBooster, &SwimmingRace::BoatChecker, &SwimmingRace::Timer}) {
        unschedule(timer);
    }
    for (RaceBoat* boat : {&computerBoat, &playerBoat}) {
        // Halting comes first, since it would also end the new rocking.
        boat->halt();
        boat->rock(0.2f, 0.2f);
    }
    playerBoat.glideOut();
    scheduleOnce(&SwimmingRace::CompletePopupOpen, 2);
}

void SwimmingRace::CompletePopupOpen() {
    settingPanel->HideUI();
    // A player who ran out of countdown has no finish time and scores 0.
    globals.FyourScore = playerBoat.finishTime.value_or(0);
    globals.compCharacter = computerBoat.driverCharacter;
    if (!computerBoat.finishTime) {
        // The beaten boat never finishes, so its time is made up.
        globals.FcompScore = globals.FyourScore + randomBetween(1, 5);
        showWin(kResultZ);
        return;
    }
    globals.FcompScore = *computerBoat.finishTime;
    Hint_Congratulations* popup = showTryAgain(kResultZ);
    if (popup && playerBoat.finishTime) popup->Star_Action(1);  // Second place lights a star, but pays none.
}

}  // namespace pomvale
