/*
 * Creates the pictures that the steps of the game move, show and hide. Much of it starts out of
 * sight in one of several ways, and has to be brought back in the matching way: shrunk things by
 * scaling, transparent ones by fading, hidden ones by showing, and the tray and the cones by
 * moving. A picture that has to follow another is made its child, such as the tick on a tool or
 * the beater in the mixer's head. buildPourPictures needs mixerLayer, so buildMixer calls it.
 */
#include "minigames/kitchen/cupcakes/cupcake_phase.h"

namespace pomvale {
namespace {

using namespace cupcake_layout;

constexpr Vec2 kOnPlate{64, 30};
constexpr Vec2 kOnSpoon{35, 34};

// Picture numbers run from 1 and put the fruits after the tools, so with three tools the first
// fruit has number 4.
std::string panelPicture(std::size_t index) { return fmt::format("CupCake_Panel_Tool_{}.png", index + 1); }

Sprite* addBowl(Node* parent, std::string_view picture, int z) {
    Sprite* sprite = createSprite(parent, picture, kBowl, z);
    sprite->setScaleX(1.1f);
    return sprite;
}

/// The frosting that shows through a cone.
ProgressBar* addFilling(Sprite* cone, std::string_view picture, Vec2 position) {
    // The order of -1 draws it behind the cone's own picture, though it is the cone's child.
    ProgressBar* filling = cone->addChild(create<ProgressBar>(picture, Vec2{0, 0.1f}, Vec2{0, 1}), -1);
    filling->setPosition(position);
    return filling;
}

}  // namespace

void CupCakePhase::buildPanel() {
    toolPanel = addChild(create<Layer>(), 100);
    createSprite(toolPanel, "CupCake_Panel_panal.png", {944, 385});
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        toolIcon[i] = createSprite(toolPanel, panelPicture(i), kTools[i].home);
        toolTick[i] = addTransparent(toolIcon[i], "CupCake_Panel_Right.png", kTools[i].tick);
        toolTick[i]->setScale(0.8f);
    }
    for (std::size_t i = 0; i < kFruits.size(); ++i) {
        fruitPlate[i] = addShrunk(toolPanel, "CupCake_Panel_Plate.png", kFruits[i].home);
        fruitIcon[i] = createSprite(fruitPlate[i], panelPicture(kTools.size() + i), kOnPlate);
    }
    for (std::size_t i = 0; i < kGarnishHomes.size(); ++i) {
        const std::string spoonful = fmt::format("Cupcake_SpoonItem{}.png", i + 1);
        garnishJar[i] = addShrunk(toolPanel, fmt::format("CupCake_Cake_{}.png", i + 1), kGarnishHomes[i]);
        garnishSpoon[i] = createSprite(toolPanel, "Cupcake_Spoon.png", kParked, 10);
        spoonItemTop[i] = createSprite(garnishSpoon[i], spoonful, kOnSpoon, 11);
        // A second copy lies at the same spot, so that one is left on the spoon when the top one
        // falls.
        spoonItemMid[i] = createSprite(garnishSpoon[i], spoonful, kOnSpoon, 2);
    }
}

void CupCakePhase::buildMixer() {
    mixerLayer = addChild(create<Layer>());
    createSprite(mixerLayer, "CupCake_Mixture_Mixture_machine .png", {498, 218}, 2);
    createSprite(mixerLayer, "CupCake_Mixture_BOdy.png", {439, 375}, 3);
    mixerHead = createSprite(mixerLayer, "CupCake_Mixture_Body_2.png", {368, 415}, 6);
    // The head swings about this point, three tenths along its lower edge, and its position above
    // is that of the hinge.
    mixerHead->setAnchor({0.3f, 0});
    mixerSwitch = createSprite(mixerLayer, "CupCake_MixtureSwitchOff.png", {318, 201}, 5);
    mixerSwitchTop = createSprite(mixerHead, "CupCake_MixtureSwitchOff2.png", {297, 134}, 6);
    mixerBeater = createSprite(mixerHead, "CupCake_Mixture_Anim_1.png", {283, -69});

    // The back is at 4 and the front at 9, so what is poured, at 7 and 8, is drawn between them.
    bowl = addBowl(mixerLayer, "CupCake_Mixture_Bowl.png", 4);
    buildPourPictures();
    bowlFront = addBowl(mixerLayer, "CupCake_Mixture_Bowl_Front_part.png", 9);
    bowlLoose = addBowl(this, "CupCake_BowlWithoutShadow.png", 0);
    bowlLoose->hide();
}

/// These stand in for the panel's things while they are poured, since they must be drawn inside the bowl.
void CupCakePhase::buildPourPictures() {
    milkCarton = addShrunk(mixerLayer, "CupCake_Move_Milk_Paking.png", {637, 407}, 8);
    // The same tilt as the panel's carton has when it vanishes, so the change of picture does not
    // show a jump.
    milkCarton->setRotation(kTools[kMilk].pourAngle);
    milkStream = addHidden(mixerLayer, "CupCake_Move_Milk1.png", {555, 302}, 8);
    flourPacket = addShrunk(mixerLayer, "CupCake_Move_Flour_packet.png", {648, 409}, 7);
    flourPacket->setRotation(kTools[kFlour].pourAngle);
    flourParticles = addStoppedParticles(mixerLayer, "FlourPartical2.plist", {568, 409}, 8);
    sugarBottle = addShrunk(mixerLayer, "CupCake_Move_Sugar_Bottle.png", {670, 394}, 7);
    sugarBottle->setRotation(kTools[kSugar].pourAngle);
    bowlPlate = addShrunk(mixerLayer, "CupCake_Panel_Plate.png", {604, 390}, 8);
    bowlPlate->setRotation(-30);
    bowlFruit = bowlPlate->addChild(create<Sprite>());
    bowlFruit->setPosition(kOnPlate);
}

void CupCakePhase::buildMixBar() {
    mixBarBack = addHidden(this, "CupCake_progressBarBack.png", {478, 674});
    // It changes along x alone and so grows sideways, unlike the fillings of the cones, which
    // change along y.
    mixBar = addChild(create<ProgressBar>("CupCake_progressBar.png", Vec2{0, 0.1f}, Vec2{1, 0}));
    mixBar->setAnchor({});
    mixBar->setPosition({271, 657});
    mixBarStar = addHidden(this, "CupCake_star_big.png", {572, 689});
}

void CupCakePhase::buildCones() {
    creamFlow = addTransparent(this, "CupCake_CreamFlawer_1.png", {883, 411});
    creamFlow->setScaleY(2);
    tapHand = createSprite(this, "Iron_Hand.png", {1148, 382});

    creamCone = createSprite(this, "CupCake_Cream_Bottle_Part_1.png", kConeAway);
    coneFillBar = addFilling(creamCone, "CupCake_Cream_Bottle_Part_2.png", {94, 127});
    creamConeOpen = createSprite(this, "CupCake_Cream_Open.png", kConeAway);
    openConeFillBar = addFilling(creamConeOpen, "CupCake_Cream_Open_fill.png", {96, 126});
    for (Sprite* cone : {creamCone, creamConeOpen}) cone->setOpacity(250);
}

void CupCakePhase::buildTray() {
    trayLayer = addChild(create<Layer>());
    trayLayer->setX(2000);
    createSprite(trayLayer, "CupCake_Tray.png", {468, 216});
    for (std::size_t i = 0; i < kCups.size(); ++i) {
        Sprite* cup = createSprite(trayLayer, "CupCake_Cake_Cup.png", kCups[i].cup);
        createSprite(cup, "Cupcake_shadow.png", {106, 51}, -1);
        cupCream[i] = addShrunk(trayLayer, "CupCake_Cream_1.png", kCups[i].cream);
        // Held by the middle of its foot, the cream grows upwards from the cup when it is scaled.
        cupCream[i]->setAnchor({0.5f, 0});
        cupCream[i]->setFlippedX(true);
        // Shrunk and transparent as well, so it takes both a scale and a fade to show it.
        cupCream[i]->setOpacity(0);
        cupMarker[i] = addHidden(trayLayer, "Common_Indication_Round.png", kCups[i].cream + Vec2{0, 100});
        cupGarnish[i] = addTransparent(trayLayer, "CupCake_Cake_Garnishing_1.png", kCups[i].garnish);
    }
}

}  // namespace pomvale
