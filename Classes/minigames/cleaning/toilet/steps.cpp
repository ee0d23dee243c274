/*
 * Moves the game from step to step and holds the tray handling that the tools share. The step that
 * ends sets phase to the next one and then has CallEventComplet called, which offers a tool,
 * lights the handle's ring or ends the level. The order is Cup, Spray, Brush, Flush, Done. Every
 * tool has a tray picture and a twin for the hand; takeFromTray and returnToTray swap them, and
 * toolReady blocks a new pick in the meantime.
 */
#include <utility>

#include "minigames/cleaning/toilet/toilet_view.h"

namespace pomvale {
namespace {

using namespace toilet_layout;

constexpr std::array kPraise{"CV_GOOD JOB .mp3", "CV_VERY GOOD .mp3", "CV_PERFECT .mp3",
                             "CV_AW IT'S SPARKLING CLEAN .mp3"};

}  // namespace

void ToiletView::checkViewStart() {
    globals.isViewStart = false;
    scheduleOnce(&ToiletView::startingvocal, 1);
}

void ToiletView::startingvocal() {
    toolTray->run(moveTo(0.5f, trayIn()));
    trayCup->run(moveTo(0.5f, cupInTray()));
    scheduleUpdate();
    scheduleOnce(&ToiletView::setToolEnable, 3);
    trayCup->run(trayPulse(0.51f));
}

/// Begins the step that `phase` has moved on to.
void ToiletView::CallEventComplet() {
    switch (phase) {
        // The cup needs no offer, because startingvocal has already brought it into the tray.
        case Phase::Cup: break;
        case Phase::Spray:
            particleSetup->ResetParticle(false, {558, 282}, 0.1f);
            offer(traySpray, sprayInTray());
            playEffect("TV_GET RID OF THIS GERMS .mp3");
            break;
        case Phase::Brush:
            offer(trayBrush, brushInTray());
            scheduleOnce(&ToiletView::setTexture, 0.1f);
            playEffect("TV_NEED TO CLEAN IT WITH BRUSH.mp3");
            break;
        case Phase::Flush:
            playEffect("TV_IT'S SO CLEAN NOW .mp3");
            // This also unlocks the handle, which onTouchesBegan accepts only while the ring is
            // opaque.
            handleRing->setOpacity(kOpaque);
            break;
        case Phase::Done:
            particleSetup->ResetParticle(false, kWindowCentre, 1);
            playEffect("TV_VERY GOOD JOB DONE.mp3");
            scheduleOnce(&ToiletView::LevelCompl, 1.5f);
            break;
    }
}

void ToiletView::offer(Sprite* trayTool, Vec2 spot) {
    // Full opacity is what canTake looks for, so this makes the tool available as well as visible.
    trayTool->setOpacity(kOpaque);
    trayTool->run(trayPulse());
    scheduleOnce(&ToiletView::setToolEnable, 0.1f);
    toolTray->run(moveTo(0.5f, trayIn()));
    trayTool->run(moveTo(0.5f, spot));
}

bool ToiletView::canTake(const Sprite* trayTool, const Sprite* tool) const {
    // The test for actions refuses a tool whose twin is still flying home or leaving.
    return isOn(trayTool, touchPoint) && trayTool->opacity() == kOpaque && toolReady && !tool->hasActions();
}

void ToiletView::takeFromTray(Sprite* trayTool, bool& alreadySaid, std::string_view instruction) {
    toolTray->run(moveTo(0.5f, trayOut()));
    // The picture is pushed out of sight rather than hidden. The shift is relative, but
    // returnToTray places it by an absolute spot, so shifts do not add up.
    trayTool->setX(trayTool->x() + 1200);
    TapButtonSound();
    if (!std::exchange(alreadySaid, true)) playEffect(instruction);
}

/// The tool flies home, where its twin of the tray takes its place.
void ToiletView::returnToTray(Sprite* tool, Vec2 toolTarget, Sprite* trayTool, Vec2 spot) {
    settingPanel->ShowUI();
    tool->run(sequence(leaveFor(toolTarget), call(this, &ToiletView::setToolEnable)));
    tool->run(panelSoundAfter(0.2f));
    trayTool->stopActions();
    // The wait matches the half second of leaveFor's move, so the picture appears as the tool
    // arrives.
    trayTool->run(sequence(delay(0.5f), place(spot)));
}

void ToiletView::setToolEnable() {
    // returnToTray has stopped the brush's pulse, and this starts it again once the brush is home.
    if (!brushDone) trayBrush->run(trayPulse());
    toolReady = true;
}

void ToiletView::setVocal() { playOneOf(kPraise); }

void ToiletView::LevelCompl() {
    settingPanel->HideUI();
    disableInput();
    particleSetup->ResetParticle(true, kWindowCentre, 1);
    globals.Winner = true;
    scheduleOnce(&ToiletView::LevelCompleted, 1.5f);
}

void ToiletView::LevelCompleted() { showWin(1000); }

Action ToiletView::trayPulse(float wait) {
    return forever(sequence(delay(wait), scaleTo(0.5f, 0.9f), scaleTo(0.5f, 0.8f), scaleTo(0.5f, 0.7f)));
}

Action ToiletView::leaveFor(Vec2 target, float linger) {
    // Hidden first and placed afterwards, so the jump to kParked is not seen.
    return sequence(moveTo(0.5f, target), delay(linger), hideSelf(), place(kParked));
}

}  // namespace pomvale
