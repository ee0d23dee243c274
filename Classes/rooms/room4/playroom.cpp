/*
 * Runs the playroom: toys whose pictures follow saved state, two lights to tap, and a board that
 * takes chalk. Chalk is kept as dots on chalk_layer, a child of the scrolling layer, so it moves
 * with the room. onDrag sets isDrawing, which halts update until onGestureEnd clears it.
 */
#include "rooms/room4/playroom.h"

#include "rooms/room4/layout.h"

namespace pomvale {

using namespace playroom;

namespace {

constexpr float kChalkRadius = 2.5f;

void showOneOf(bool first, Node* one, Node* other) {
    one->setOpacity(first ? kOpaque : 0);
    other->setOpacity(first ? 0 : kOpaque);
}

}  // namespace

MainView4::MainView4() : RoomHub(kLayout), chalk_layer(scroll_layer->addChild(create<DotNode>(), 1)) {
    object(kSpareLamp)->setOpacity(0);
    // The chalk area is hidden too, yet onDrag still uses its box as the drawing surface.
    object(kCeilingGlow)->hide();
    object(kChalkArea)->hide();
    // Holds until the first update, which decides by the blocks slot instead.
    showToys(globals.Random_Levels[kLayout.number] == 2);
}

void MainView4::update(float seconds) {
    if (isDrawing) return;
    showToys(globals.ViwCanOpen[kBlocksSlot]);
    RoomHub::update(seconds);
}

void MainView4::showToys(bool towerIsDown) {
    object(kTower)->setPicture(globals.IsPuzzleNumber ? "mainView4_puzzle1.png" : "mainView4_puzzle0.png");
    showOneOf(towerIsDown, object(kRobot), object(kTower));
    showOneOf(globals.DirectViewOpen[kToysChore], object(kStrewnToyBox), object(kTidyToyBox));
    object(kToyPond)->setPicture(globals.ViwCanOpen[kFishingSlot] ? "MainView4_Fish11.png" : "MainView4_Fish.png");
}

bool MainView4::onTap() {
    // Wiping does not use up the tap, which still goes on to the handlers below.
    if (tapObject(kDuster)) chalk_layer->clear();
    return tapCeilingLight() || tapLamp() || tapPinkButton() || tapRequest() || tapChore() || tapHeroine();
}

bool MainView4::tapCeilingLight() {
    if (!tapObject(kCeilingLight)) return false;
    object(kCeilingGlow)->setVisible(!object(kCeilingGlow)->isVisible());
    return true;
}

bool MainView4::tapLamp() {
    // A bought lamp has its own pair of pictures; switching with the old pair would bring the old
    // lamp back.
    return isBought(kLayout.number, kLampItem) ? tapSwitch(kLamp, "MainView4_Lemp_new.png", "MainView4_Lemp_new1.png")
                                               : tapSwitch(kLamp, "MainView4_Lamp1.png", "MainView4_Lamp2.png");
}

/// A finger over the board draws, wherever its touch began.
bool MainView4::onDrag(const Touch& touch) {
    if (object(kChalkArea)->box().contains(layerPoint)) {
        drawRenderTexture(touch);
        isDrawing = true;
    }
    // Stays true after the finger leaves the board, so the rest of the gesture is still claimed
    // here.
    return isDrawing;
}

/// Sets a dot on every unit of the way back to where the finger last was. A quick stroke may come onto the board from
/// far off it, and chalk belongs on the board only.
void MainView4::drawRenderTexture(const Touch& touch) {
    // The touch is given in window coordinates and layerPoint in the layer's, so it is converted
    // before the two are compared.
    const Vec2 previous = scroll_layer->fromWindow(touch.previousLocation);
    const float length = distance(layerPoint, previous);
    // Also keeps the division below away from zero.
    if (length <= 1) return;
    const Rect board = object(kChalkArea)->box();
    for (int dot = 0; dot < int(length); ++dot) {
        // For a length of 4 the dots fall at 0, 1/4, 1/2 and 3/4 of the way back. The old end is
        // left out.
        const Vec2 point = lerp(layerPoint, previous, float(dot) / length);
        if (board.contains(point)) chalk_layer->drawDot(point, kChalkRadius, kWhite);
    }
}

}  // namespace pomvale
