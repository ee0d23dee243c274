/*
 * Sets up the race scene and starts the boats. The constructor builds the course, the overlay and
 * then the boats, which need the layers of the first two. BoatEntry follows after three seconds
 * and the hint two seconds later; startPlay then leads to StartBoat, which sets the speeds and
 * starts the steps, the checks and the clock. From there BoatRun keeps itself going by a delayed
 * call to itself.
 */
#include "minigames/water/boat_race/swimming_race.h"

namespace pomvale {
namespace {

using namespace race;

constexpr RaceBoat::Lane kComputerLane{
    .picture = "SR_Boat-2.png", .driver = 2, .start = {137, 367}, .tubeY = 391, .markerY = 725};
constexpr RaceBoat::Lane kPlayerLane{
    .picture = "SR_Boat-1.png", .driver = 1, .start = {128, 181}, .tubeY = 231, .markerY = 683};

}  // namespace

SwimmingRace::SwimmingRace() : MiniGame(kBoatRaceGame, "SwimmingRace") {
    hidePromotion();
    addSettingPanel();
    settingPanel->HideUI();
    particleLayer = addBursts(10);
    buildCourse();
    buildOverlay();
    buildBoats();
    setScaleX(kSqueeze);

    scheduleOnce(&SwimmingRace::BoatEntry, 3);
    loopEffect("Water Ambiance.mp3");
    enableBackKeyAfter(1);
    listenForTouches();
    // Input stays off until StartBoat turns it on.
    disableInput();
}

void SwimmingRace::buildOverlay() {
    countdownSprite = addHidden(this, "SR_Number_1.png", kWindowCentre, 2);

    hudLayer = addChild(create<Layer>(), 1);
    createSprite(hudLayer, "SR_Lodding.png", {532, 700});
    createSprite(hudLayer, "SR_Flag.png", {795, 700});
    timerLabel =
        hudLayer->addChild(create<Label>("0", TextStyle{.font = "GROBOLD.ttf", .size = 40, .color = {255, 255, 0}}));
    timerLabel->setPosition({551, 631});
    timerLabel->hide();

    boosterButton = addHidden(this, "SR_Effect-button.png", {743, 80});
    boosterButton->setScale(0);
    boatButton = createSprite(this, "SR_boat-Button.png", {905, 79});
}

void SwimmingRace::buildBoats() {
    computerBoat = RaceBoat(kComputerLane, courseLayer, hudLayer);
    computerBoat.showFastWake();
    computerBoat.rock(0.1f, 0.1f);
    playerBoat = RaceBoat(kPlayerLane, courseLayer, hudLayer);
    // Works on playerBoat's sprites, so it must follow the assignment above.
    setFastLook(false);
}

void SwimmingRace::BoatEntry() {
    engineSoundId = loopEffect("Boat 1.mp3");
    computerBoat.enter();
    playerBoat.enter();
    scheduleOnce(&SwimmingRace::StartPopup, 2);
}

void SwimmingRace::StartBoat() {
    settingPanel->ShowUI();
    enableInput();
    playEffect("whistle.mp3");
    timerLabel->show();
    computerBoat.fadeDriver();
    playerBoat.fadeDriver();
    // A speed above zero is what hasStarted() tests, so this also opens the buttons and the back
    // key.
    playerBoat.speed = kIdleSpeed;
    computerBoat.speed = kCruiseSpeed;
    BoatRun();
    schedule(&SwimmingRace::BoatChecker);
    schedule(&SwimmingRace::Timer, 0.01f);
}

/// One step of both boats. The next is called by a boat that is still racing, so halting that boat ends the chain.
void SwimmingRace::BoatRun() {
    // Once the computer has finished, it has glided out and must not be moved on by further steps.
    if (!computerBoat.finishTime) computerBoat.advance();
    playerBoat.advance();
    // The chain hangs on one hull only; run on both, it would double with each step. A speed of 20
    // in steps of 0.1 seconds makes 200 a second.
    const RaceBoat& pacer = computerBoat.finishTime ? playerBoat : computerBoat;
    pacer.hull->run(sequence(delay(kStep), call(this, &SwimmingRace::BoatRun)));
}

}  // namespace pomvale
