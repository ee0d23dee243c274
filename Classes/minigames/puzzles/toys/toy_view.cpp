/*
 * Sets up the toys game and handles its start and its end. The constructor builds the room and
 * drops the toys onto the floor in a random order, which is also the order in which their shadows
 * will come. startPlay then sets off the first shadow and the idle pulse. From there the turns
 * drive themselves, and LevelDone, called after each toy put in the box, ends the game with the
 * last one.
 */
#include "minigames/puzzles/toys/toy_view.h"

#include <numeric>

namespace pomvale {
namespace {

constexpr int kTopPopupZ = 200000;
constexpr Vec2 kBoxPlace{465, 417};
constexpr Vec2 kInsideBox{520, 417};
constexpr Vec2 kAboveWindow{495, 1024};

// Needs a place for each of the thirteen toys, since scatterToys goes through it by slot number.
constexpr Vec2 floorSlot[]{{897, 538}, {205, 315}, {901, 192}, {323, 189}, {922, 316}, {495, 251}, {93, 481},
                           {275, 442}, {108, 194}, {161, 76},  {640, 121}, {431, 86},  {745, 280}};

}  // namespace

Toyview::Toyview() : MiniGame(kToysGame, "Toyview") {
    hidePromotion();
    particleLayer = addBursts(1000);
    addSettingPanel();
    globals.isViewStart = true;
    showHint(kTopPopupZ);
    // Has to come before scatterToys and squeeze, which use the sprites made here.
    buildRoom();
    scatterToys();
    enableBackKeyAfter(1);
    listenForTouches();

    squeeze(bgSprite);
}

void Toyview::buildRoom() {
    bgSprite = createSprite(this, "toy_Ipadbg.png", kWindowCentre);
    createSprite(this, "toy_Front.png", kBoxPlace, kBoxFrontZ);
    createSprite(this, "toy_Back.png", kBoxPlace, kBoxBackZ);
    for (int toy = 0; toy < toyCount; ++toy) {
        toySprite[toy] = createSprite(this, fmt::format("toy_{}.png", toy + 1), kAboveWindow, kFloorZ);
        toySprite[toy]->setScale(restScale(toy));
        toyShadow[toy] = createSprite(this, fmt::format("toyshadow_{}.png", toy + 1), kParked, kInBoxZ);
        toyShadow[toy]->setScale(restScale(toy));
    }
    for (std::size_t i = 0; i < extraShadow.size(); ++i) {
        extraShadow[i] = createSprite(this, fmt::format("toywshadow_{}.png", i + 1), kInsideBox, kInBoxZ);
    }
}

void Toyview::scatterToys() {
    std::iota(toyOrder.begin(), toyOrder.end(), 0);
    // Shuffling the numbers 0 to 12 keeps each toy in the list exactly once. If entry 0 becomes 4,
    // toy 4 lands at {897, 538} and its shadow is the first to rise.
    toyOrder = shuffled(toyOrder);
    for (int slot = 0; slot < toyCount; ++slot) {
        toySprite[toyOrder[slot]]->run(sequence(delay(0.5f), jumpTo(0.5f, floorSlot[slot], 10, 1)));
    }
}

void Toyview::checkViewStart() {
    globals.isViewStart = false;
    scheduleOnce(&Toyview::RandomToyShadow, 2);
    restartIdlePulse();
}

bool Toyview::onBackKey() {
    disableInput();
    return leaveToRoom(kPlayroom);
}

void Toyview::restartIdlePulse() {
    // Dropping the old timer first makes the wait start over at each release.
    unschedule(&Toyview::randomEffects);
    schedule(&Toyview::randomEffects, 2, 10000, 3);
}

void Toyview::randomEffects() {
    const int toy = randomBelow(toyCount);
    // The last scale is the toy's own: toy 0 swells to 0.9 and goes back to 0.8, toy 1 to 1.1 and
    // back to 1.
    toySprite[toy]->run(pulse(0.2f, restScale(toy) + 0.1f, restScale(toy)));
}

void Toyview::LevelDone() {
    if (placedCount < toyCount) return;
    particleLayer->ResetParticle(true, kWindowCentre, 0.02f);
    globals.Winner = true;
    // Comes before the cheer, which would otherwise be cut off too.
    stopAllEffects();
    playEffect("That's Great.mp3");
    settingPanel->HideUI();
    scheduleOnce(&Toyview::LevelComplete, 2);
}

void Toyview::LevelComplete() { showWin(kTopPopupZ); }

}  // namespace pomvale
