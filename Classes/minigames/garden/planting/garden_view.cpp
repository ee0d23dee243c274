/*
 * Sets up the garden and sends touches to the step in progress. Two variables steer this:
 * toolInUse is the step and decides what a new touch may grab, and selectedTool is what the finger
 * holds and decides what a move drags. Both go by the same tool order, and the work of each step
 * is done in its own methods. The scenery, beds, leaves and tools are created once, in the
 * constructor, and later only moved, shown or hidden.
 */
#include "minigames/garden/planting/garden_view.h"

namespace pomvale {
namespace {

using namespace garden_layout;

struct Scenery {
    Vec2 position;
    float swingSeconds = 0;  ///< A piece that swings is placed by its foot.
    float scale = 1;
};

// The index plus one is the picture's number, so the order can't change without renaming pictures.
constexpr std::array kScenery{
    Scenery{kWindowCentre}, Scenery{kWindowCentre}, Scenery{{522, 313}}, Scenery{{66, 39}},
    Scenery{{12, 666}},     Scenery{{107, 502}},    Scenery{{46, 297}},  Scenery{{516, 612}, 2, 0.8f},
    Scenery{{919, 554}, 4}, Scenery{kWindowCentre},
};

}  // namespace

GardenView::GardenView() : MiniGame(kGardenGame, "GardenView") {
    hidePromotion();
    enableBackKeyAfter(1);
    hintAnimation = addPointers(1000);
    particleSetup = addBursts(100);
    showHint();
    addSettingPanel();
    buildScenery();
    buildBeds();
    scatterLeaves();
    bees.addTo(this, 1);
    Create_PlayArea();
    // Started once the leaves and tools exist. From here on it runs twice a second.
    schedule(&GardenView::checkToolDone, 0.5f);
    sidePanel = create<SeedPanel>();
    sidePanel->addTo(this);
    // Comes after the building, because the touch handlers use the side panel, the tools and the
    // bees without checking the pointers.
    listenForTouches();
    enableInput();
}

void GardenView::onLeaving() {
    MiniGame::onLeaving();
    bees.silence();
}

void GardenView::buildScenery() {
    for (std::size_t i = 0; i < kScenery.size(); ++i) {
        const auto& [position, swingSeconds, scale] = kScenery[i];
        Sprite* piece = createSprite(this, fmt::format("GardenViewBG_{}.png", i + 1), position);
        piece->setScale(scale);
        // Still pieces keep the default anchor. The others turn about their foot.
        if (swingSeconds == 0) continue;
        piece->setAnchor({0.5f, 0});
        // secondsBack is left out and so equals seconds: the piece with 4 leans for 4 seconds and
        // returns in 4.
        piece->run(sway({.degrees = 5, .seconds = swingSeconds}));
    }
}

void GardenView::buildBeds() {
    for (std::size_t i = 0; i < beds.size(); ++i) {
        Bed& bed = beds[i];
        bed.hole = createSprite(this, "GardenViewsoil_hole_1.png", kBeds[i].hole);
        bed.plant.addTo(this, i);
        bed.ring = createSprite(this, "Round_Indication.png", kBeds[i].hole, 4);
        bed.ring->setScale(0.8f);
        bed.ring->run(beckon(0.3f, 0.7f, 0.8f));
    }
    // Goes through all the beds, so it has to wait until each has its ring. The rings go on
    // pulsing unseen, and a step only needs to raise their opacity.
    hideRings();
}

void GardenView::Create_PlayArea() {
    hand = createSprite(this, "GardenViewHand.png", kHandAway);
    // The tools start out of play at their wings, with a z that puts them above the beds' rings at
    // 4.
    rake = createSprite(this, "GardenViewRaksh_Fan.png", kRake.wings, 6);
    rake->setRotation(-15);
    shovel = createSprite(this, "GardenViewfawda.png", kShovel.wings, 6);
    // A child of the shovel, so it travels and turns with the blade.
    dirtClump = addHidden(shovel, "PondDirt.png", {93, 51}, 6);
    waterPot = createSprite(this, "GardenViewWater_Pot.png", kWaterPot.wings, 6);
    waterParticle = addStoppedParticles(this, "water.plist", {}, 10);
    showerProbe = createSprite(this, "DummyForShower.png", kParked, -1);
}

bool GardenView::onTouchesBegan(Touch* touch, Event*) {
    locate(touch);
    // The touch is still claimed, though nothing in the garden reacts to it.
    if (globals.isCommonPopup) return true;
    sidePanel->pressArrow(touch->location);
    // Between two steps no tool can be taken, but the panel's arrow and the bees still answer.
    if (!stepDone) grabTool();
    bees.tap(touchPoint);
    return true;
}

/// Only the step's own tool: the boxes of those that wait reach into the window.
void GardenView::grabTool() {
    // The seed step has no hit test here, as it has no single tool sprite to test.
    if (toolInUse == Tool::Rake && isOn(rake, touchPoint)) grabRake();
    else if (toolInUse == Tool::Shovel && isOn(shovel, touchPoint)) grabShovel();
    else if (toolInUse == Tool::Seeds) grabPacket();
    else if (toolInUse == Tool::WaterPot && isOn(waterPot, touchPoint)) grabWaterPot();
}

void GardenView::onTouchesMoved(Touch* touch, Event*) {
    locate(touch);
    // A drag that began without grabbing anything leaves the settings button alone.
    if (globals.isCommonPopup || selectedTool == Tool::None) return;
    settingPanel->HideUI();
    // The rake needs the stroke since the last event, so the earlier point is converted to the
    // same coordinates as touchPoint. The other tools go by touchPoint itself.
    if (selectedTool == Tool::Rake) dragRake(touchPoint - fromWindow(touch->previousLocation));
    else if (selectedTool == Tool::Shovel) dragShovel();
    else if (selectedTool == Tool::Seeds) dragPacket();
    else dragWaterPot();
}

void GardenView::onTouchesEnded(Touch* touch, Event*) {
    locate(touch);
    logTouchPoint();
    if (globals.isCommonPopup) return;
    hintAnimation->HideRoundHint();
    settingPanel->ShowUI();
    touchEnded();
}

/// The rake and the shovel stay in hand: the next drag, wherever it starts, brings them along.
void GardenView::touchEnded() {
    hideRings();
    // A packet or the water pot has to be held: lifting the finger lets go of it.
    if (selectedTool == Tool::Seeds) releasePacket();
    else if (selectedTool == Tool::WaterPot) releaseWaterPot();
}

void GardenView::hideRings() {
    for (const Bed& bed : beds) bed.ring->setOpacity(0);
}

}  // namespace pomvale
