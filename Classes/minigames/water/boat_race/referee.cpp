#include "minigames/water/boat_race/swimming_race.h"

namespace pomvale {
namespace {

using namespace race;

constexpr int kResultZ = 10;

}  // namespace

void SwimmingRace::Timer() {
    raceTime = float(double(raceTime) + 0.01);
    timerLabel->setText(fmt::format("{:.2f}", raceTime));
}

/// Of two boats that cross in the same frame, the computer's is first.
void SwimmingRace::BoatChecker() {
    followPlayer();
    followComputerPlan();
    if (computer.isCrossingFinish()) finishComputer();
    if (player.isCrossingFinish()) finishPlayer();
}

void SwimmingRace::followComputerPlan() {
    if (computerStage == kComputerPlan.size() || computer.hull->x() <= kComputerPlan[computerStage].fromX) return;
    const Stage& stage = kComputerPlan[computerStage++];
    playEffect(stage.voice);
    if (stage.surges) powerSoundId = playEffect("boat get power.mp3");
    else stopEffect(powerSoundId);
    computer.flame->setVisible(stage.surges);
    computer.speed = stage.surges ? kBoostSpeed : kCruiseSpeed;
}

/// The child has a countdown in which to come second.
void SwimmingRace::finishComputer() {
    playEffect("whistle.mp3");
    computer.finishTime = raceTime;
    computer.halt();
    computer.glideOut();
    BoatRun();
    schedule(&SwimmingRace::No1To5Go, 1, countdownValue - 1, 1);
    computer.rock(0.2f, 0.2f);
    computer.showSlowWake();
}

void SwimmingRace::finishPlayer() {
    particleLayer->ResetParticle(false, fromWindow(player.hull->windowPosition()), 0);
    playEffect("whistle.mp3");
    player.finishTime = raceTime;
    NumberComplete();
}

void SwimmingRace::No1To5Go() {
    playEffect("Washing machine buttons.mp3");
    countdownSprite->setScale(1);
    countdownSprite->run(scaleTo(0.9f, 0.6f));
    countdownSprite->show();
    countdownSprite->setPicture(fmt::format("SR_Number_{}.png", countdownValue));
    if (--countdownValue == 0) scheduleOnce(&SwimmingRace::NumberComplete, 1);
}

void SwimmingRace::NumberComplete() {
    stopEffect(engineSoundId);
    disableInput();
    for (Sprite* sprite : {player.flame, countdownSprite, boosterButton}) sprite->hide();
    for (const auto timer :
         {&SwimmingRace::No1To5Go, &SwimmingRace::PowerBooster, &SwimmingRace::BoatChecker, &SwimmingRace::Timer}) {
        unschedule(timer);
    }
    for (RaceBoat* boat : {&computer, &player}) {
        boat->halt();
        boat->rock(0.2f, 0.2f);
    }
    player.glideOut();
    scheduleOnce(&SwimmingRace::CompletePopupOpen, 2);
}

void SwimmingRace::CompletePopupOpen() {
    settingPanel->HideUI();
    globals.FyourScore = player.finishTime.value_or(0);
    if (!computer.finishTime) {
        // The beaten boat never finishes, so its time is made up.
        globals.FcompScore = globals.FyourScore + randomBetween(1, 5);
        showWin(kResultZ);
        return;
    }
    globals.FcompScore = *computer.finishTime;
    Hint_Congratulations* popup = showTryAgain(kResultZ);
    if (popup && player.finishTime) popup->Star_Action(1);  // Second place lights a star, but pays none.
}

}  // namespace pomvale
