/*
 * Sets up the plant-care game, turns touches into work with one tool at a time, and ends the game
 * when the tasks are done. A touch picks the tool, moves pass it to the drag method for that tool,
 * and lifting the finger puts it back, unless the tongs hold an insect. finishTask records a
 * finished task and has Phase_Complete check the whole set two seconds later.
 */
#include "minigames/garden/plant_care/plant_care_view.h"

#include <algorithm>

namespace pomvale {
namespace {

constexpr int kOverlayZ = 100;

}  // namespace

PlantCareView::PlantCareView() : MiniGame(kPlantCareGame, "PlantCareView") {
    hidePromotion();
    showHint();
    // The loop takes references to the pointers, so it fills the member arrays themselves.
    for (ParticleSetup*& bursts : particles) bursts = addBursts(kOverlayZ);
    for (HintAnimation*& hint : hints) hint = addPointers(kOverlayZ);
    addSettingPanel();
    buildGarden();
    buildSpider();
    Create_PlayArea();

    enableBackKeyAfter(2);
    listenForTouches();
    enableInput();
}

void PlantCareView::View_Start() {
    const Action slideIn = sequence(delay(0.5f), moveBy(0.5f, {-300, 0}));
    for (Sprite* button : panelTools) button->run(slideIn);
    toolPanel->run(slideIn);
}

bool PlantCareView::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    if (ignoresTouches()) return true;
    // While an insect is held no other tool can be picked; the next line lets the player take up
    // the tongs again by their arm.
    if (!heldInsect) pickTool();
    if (isOn(tongsArm, touchPoint)) takeInHand(kTongs);
    if (isOn(spiderThread, touchPoint) && spiderThread->opacity() == kOpaque) scareSpider();
    return true;
}

void PlantCareView::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    if (ignoresTouches() || !currentTool) return;
    settingPanel->HideUI();
    holdAt(*currentTool, touchPoint);
    if (currentTool == kSpray) dragSpray();
    else if (currentTool == kTongs) dragTongs();
    else dragScissors();
}

void PlantCareView::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    logTouchPoint();
    if (ignoresTouches()) return;
    if (currentTool && heldInsect) leaveTongs();
    else if (currentTool) releaseTool(*currentTool);
    currentTool.reset();
    settingPanel->ShowUI();
}

void PlantCareView::finishTask(Tool tool, float praiseDelay) {
    toolDone[tool] = true;
    rightMarks[tool]->run(sequence(delay(0.4f), showSelf()));
    // A task can end after its tool was let go. Another that has been taken since stays in hand.
    if (!currentTool || currentTool == tool) returnTool(tool);
    scheduleOnce(&PlantCareView::Appriciation, praiseDelay);
    scheduleOnce(&PlantCareView::Phase_Complete, 2);
}

void PlantCareView::Appriciation() { playOneOf(kTaskPraise); }

void PlantCareView::Phase_Complete() {
    // Runs after each finished task and does nothing until the last one is done.
    if (!std::ranges::all_of(toolDone, std::identity{})) return;
    // The win therefore shows about four seconds after the last task ends, which leaves time for
    // the flowers to bloom.
    scheduleOnce(&PlantCareView::SetCongo, 2);
    playEffect("flower sparkle.mp3");
    particles[0]->ResetParticle(true, kWindowCentre, 0.5f);
    const Action bloom = animate(numbered("PC_Flower{}.png", 1, 4), 0.1f);
    for (Sprite* flower : flowers) flower->run(bloom);
}

void PlantCareView::SetCongo() { showWin(); }

}  // namespace pomvale
