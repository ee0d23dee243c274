#pragma once

#include "minigames/common/mini_game.h"
#include "minigames/water/boat_race/boat.h"
#include "minigames/water/boat_race/race_rules.h"

namespace pomvale {

/// The boat race: the child taps a button to drive her boat along the course faster than the computer's.
class SwimmingRace : public MiniGame {
public:
    SwimmingRace();

private:
    // swimming_race.cpp: the scene and the start.
    void buildOverlay();
    void buildBoats();
    void BoatEntry();
    void StartPopup() { showHint(100); }
    void startPlay() override { StartBoat(); }
    void StartBoat();
    void BoatRun();
    bool hasStarted() const { return playerBoat.speed > 0; }
    bool onBackKey() override { return hasStarted() && leaveToRoom(kGarden); }

    // course.cpp
    void buildCourse();
    void followPlayer();

    // throttle.cpp: the child's two buttons.
    bool onTouchesBegan(Touch* touch, Event*) override;
    void pressBoatButton();
    void restartSlowDown();
    void TimerDecrease();
    void setFastLook(bool fast);
    void PowerBooster();
    void useBooster();
    void SetPwerOff();

    // referee.cpp
    void Timer();
    void BoatChecker();
    void followComputerPlan();
    void finishComputer();
    void finishPlayer();
    void No1To5Go();
    void NumberComplete();
    void CompletePopupOpen();

    RaceBoat computerBoat, playerBoat;
    float raceTime = 0;
    std::size_t computerStage = 0;
    int tapCount = 0, boostsUsed = 0;
    int countdownValue = 5;
    bool fastLook = false;
    SoundId engineSoundId = 0;
    SoundId powerSoundId = 0;  ///< The last surge of either boat.

    Layer* courseLayer;
    Layer* hudLayer;
    ParticleSetup* particleLayer;
    ParticleSystem* waterAnimParticle;
    ParticleSystem* waveParticle;
    Sprite* countdownSprite;
    Sprite* boosterButton;
    Sprite* boatButton;
    Label* timerLabel;
};

}  // namespace pomvale
