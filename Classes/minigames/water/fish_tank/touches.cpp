/*
 * Leads each touch to the code of the thing it concerns. The open step decides what a new touch
 * may grab; from then on touchMode, set by a successful take, decides who gets the moves and the
 * release. After a release touchBusy bars new grabs for a short while, and then the tool of the
 * current step beckons again. An open popup keeps touches from all of these handlers.
 */
#include "minigames/water/fish_tank/aquarium_clean_view.h"

namespace pomvale {

/// Only the things of the open step can be taken: a tool that is sliding out is out of play.
bool AquariumCleanView::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup || touchBusy || !isStepOpen || touchMode != Held::Nothing) return true;
    switch (currentStep) {
        case Step::Brush: grabBrush(); break;
        case Step::Water: grabPipe(); break;
        case Step::Items: grabItem(); break;
        case Step::Fish: grabFish(); break;
        case Step::Food: grabCan(); break;
        case Step::None: break;
    }
    return true;
}

void AquariumCleanView::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup) return;
    switch (touchMode) {
        case Held::Brush: return dragBrush(*touch);
        case Held::Pipe: return dragPipe();
        case Held::PanelItem: return dragFromPanel(itemSprite[selectedObject]);
        case Held::PlacedItem: return dragPlacedItem();
        case Held::Fish: return dragFromPanel(fishSprite[selectedObject]);
        case Held::Can: return dragCan();
        case Held::Nothing: return;
    }
}

void AquariumCleanView::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    if (globals.isCommonPopup) return;
    logTouchPoint();
    switch (touchMode) {
        case Held::Brush: releaseBrush(); break;
        case Held::Pipe: releasePipe(); break;
        case Held::PanelItem: releaseItem(); break;
        case Held::Fish: releaseFish(); break;
        case Held::Can: releaseCan(); break;
        case Held::PlacedItem:
            settingPanel->ShowUI();
            // Cleared here, so the check below skips the settling wait and the next touch can grab
            // at once.
            touchMode = Held::Nothing;
            break;
        case Held::Nothing: break;
    }
    if (touchMode != Held::Nothing) touchEnded();
}

/// Takes the thing if the finger is on it.
bool AquariumCleanView::take(Sprite* thing, Held kind) {
    if (!isOn(thing, touchPoint)) return false;
    touchMode = kind;
    TapButtonSound();
    settingPanel->HideUI();
    // The actions must stop first, or one that is still running could overwrite the scale set next
    // and the places set by the drag. A fish grows here from 0.9 in the panel to 1 in the hand.
    thing->stopActions();
    thing->setScale(1);
    return true;
}

void AquariumCleanView::pointAt(Vec2 target) {
    guideHand->setPosition(target);
    guideHand->setOpacity(kOpaque);
}

void AquariumCleanView::withdrawHand() {
    // A movement still running would compete with the way out.
    toolHand->stopActions();
    toolHand->run(moveTo(0.5f, tank_layout::kHandAway));
}

/// Nothing can be taken until what was let go has settled.
void AquariumCleanView::touchEnded() {
    guideHand->setOpacity(0);
    touchMode = Held::Nothing;
    touchBusy = true;
    // This outlasts the 0.5 seconds in which a released fish slides back to its slot.
    scheduleOnce(&AquariumCleanView::touchEndedAction, 0.6f);
}

void AquariumCleanView::touchEndedAction() {
    settingPanel->ShowUI();
    touchBusy = false;
    if (currentStep == Step::Brush) brush->run(beckonTool());
    else if (currentStep == Step::Water) pipe->run(beckonTool());
    else if (currentStep == Step::Food) can->run(beckonTool());
}

}  // namespace pomvale
