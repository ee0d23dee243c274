/*
 * Builds the scene of the plant-care game and deals out a random layout. The backdrop has its own
 * builder, while Create_PlayArea makes the foliage, the tools and the insects, most of them at
 * kParked, and then has chooseLayouts move the targets into place. What is made here stays in the
 * view's arrays, where the same index links a sprite to its row in the tables. The z values
 * matter: a carried insect has to show between the two parts of the tongs.
 */
#include "minigames/garden/plant_care/idle_pickers.h"
#include "minigames/garden/plant_care/plant_care_view.h"

namespace pomvale {
namespace {

using namespace plant_layout;
using namespace plant_idle;

// The dry leaves share one picture, and this makes them look different.
struct LeafLook {
    float scale = 1;
    bool flipped = false;
    float rotation = 0;
};

// Only the look goes by this index alone. The positions are dealt later, so a leaf keeps its size
// and tilt in whichever layout is drawn.
constexpr std::array<LeafLook, kLeafCount> kLeafLooks{{{}, {0.8f}, {0.85f, true}, {0.8f, true, 15}}};

struct ToolButton {
    Vec2 start;  ///< Beyond the right edge.
    Vec2 tick;   ///< From the button's bottom right corner.
};

// In the order of Tool, because buildTools uses one index for the button, the tool and its picture
// number.
constexpr std::array kButtons{
    ToolButton{{1230, 527}, {-10, 25}},
    ToolButton{{1226, 347}, {-30, 20}},
    ToolButton{{1222, 163}, {-30, 20}},
};

// One insect's skeleton, and the function that its idle timer runs on it every pickInterval
// seconds.
struct InsectKind {
    const char* skeleton;
    bool mirrored;
    void (*pickAnimation)(SkeletonNode&);
    float pickInterval;
};

constexpr std::array<InsectKind, kInsectCount> kInsects{{
    {"Insect", false, Bug_Animation, 1.08f},
    {"Insect", true, Bug_Animation, 1.08f},
    {"LADY BUG SMALL", false, Ladybird_Animation, 2},
    {"LADY BUG SMALL", true, Ladybird_Animation, 2},
    {"Snail_Green", true, Snail_Animation, 2},
}};

// Both halves of the jar start from this one point below the scene, so they have to move by equal
// amounts to stay together.
constexpr Vec2 kJarBelow{674, -408};

// Replaces the rotation too, so it is not for the dry leaves, whose tilt comes from kLeafLooks.
void put(Node* node, const Placement& placement) {
    node->setPosition(placement.position);
    node->setRotation(placement.rotation);
}

}  // namespace

void PlantCareView::buildGarden() {
    createSprite(this, "PC_sky.png", kWindowCentre);
    SkeletonAnimation* moon = addSkeleton(this, "moon", {478, 533});
    moon->setScale(0.4f);
    moon->setAnimation(kCharacterTrack, "idel");
    moon->schedule(kIdlePicker, 1, [moon] { Moon_Animation(*moon); });

    createSprite(this, "PC_ipad.png", kWindowCentre);
    createSprite(this, "PC_Plantback.png", kPot);
    createSprite(this, "PC_Plant.png", {440, 403});
    createSprite(this, "HS_ObjectShadow5.png", {18, 180});
}

void PlantCareView::Create_PlayArea() {
    buildFoliage();
    buildTools();
    buildInsects();
    // Has to follow the builders, since it moves sprites that they create.
    chooseLayouts();

    jarBack = createSprite(this, "PC_Jar1.png", kJarBelow);
    // The insects have z 4, so this half at 5 covers them while the back half does not.
    jarFront = createSprite(this, "PC_Jar2.png", kJarBelow, 5);
    createSprite(jarFront, "PC_Jar3.png", {jarFront->size().width / 2, 110});
    createSprite(this, "PC_Plantfront.png", kPot, 4);
}

void PlantCareView::buildFoliage() {
    // One loop fills both arrays, so kSpotCount can't exceed the three entries of leafParts.
    for (std::size_t i = 0; i < drySpots.size(); ++i) {
        drySpots[i] = createSprite(this, fmt::format("PC_Dry{}.png", i + 1), kParked);
        leafParts[i] = createSprite(this, fmt::format("PC_DryLeafPart{}.png", i + 1), kParked);
    }
    for (std::size_t i = 0; i < dryLeaves.size(); ++i) {
        dryLeaves[i] = createSprite(this, "PC_DryLeaf1.png", kParked);
        dryLeaves[i]->setScale(kLeafLooks[i].scale);
        dryLeaves[i]->setFlippedX(kLeafLooks[i].flipped);
        dryLeaves[i]->setRotation(kLeafLooks[i].rotation);
    }
    for (std::size_t i = 0; i < flowers.size(); ++i) {
        flowers[i] = createSprite(this, "PC_Flower1.png", kParked);
        put(flowers[i], kFlowers[i]);
    }
}

void PlantCareView::buildTools() {
    tipProbe = createSprite(this, "fire.png", kParked, -100);
    toolPanel = createSprite(this, "PC_panel.png", {1223, 351});
    for (std::size_t i = 0; i < kToolCount; ++i) {
        panelTools[i] = createSprite(this, fmt::format("PC_PanelTool{}.png", i + 1), kButtons[i].start);
        useTools[i] = createSprite(this, fmt::format("PC_UseTool{}.png", i + 1), kParked, 3);
        // Children are placed from the bottom left corner, so the width leads to the bottom right
        // one. On a button 100 wide, the first tick lands at (90, 25).
        const Vec2 corner{panelTools[i]->size().width, 0};
        rightMarks[i] = addHidden(panelTools[i], "PC_RightMark.png", corner + kButtons[i].tick, 3);
    }

    const Size bottle = useTools[kSpray]->size();
    nozzle = createSprite(useTools[kSpray], "PC_UseTool11.png", {bottle.width / 2, bottle.height}, 5);
    // The nozzle turns about the middle of its top edge when it sprays.
    nozzle->setAnchor({0.5f, 1});
    tongsArm = createSprite(this, "PC_UseTool21.png", kParked, 5);
    tongsArm->setAnchor({1, 1});
    sprayParticle = addStoppedParticles(this, "spray1.plist", kParked, 5);
}

void PlantCareView::buildInsects() {
    for (std::size_t i = 0; i < insects.size(); ++i) {
        const InsectKind& kind = kInsects[i];
        // A z of 4 lies between the tongs at 3 and their arm at 5.
        SkeletonAnimation* insect = insects[i] = addSkeleton(this, kind.skeleton, kParked, 4);
        if (kind.mirrored) insect->setScaleX(-1);
        insect->setAnimation(kCharacterTrack, "Idle");
        // The pointer and the function are captured by value, because the timer outlives this pass
        // of the loop.
        insect->schedule(kIdlePicker, kind.pickInterval, [insect, pick = kind.pickAnimation] { pick(*insect); });
    }
}

void PlantCareView::chooseLayouts() {
    // One draw settles both tables: 5 takes leaf row 5 and spot row 5 / 2 = 2. Separate draws
    // could combine leaves and spots that were not laid out together.
    const std::size_t dry = randomNumber() % kLeafLayouts.size();
    for (std::size_t i = 0; i < drySpots.size(); ++i) drySpots[i]->setPosition(kSpotLayouts[dry / 2][i]);
    for (std::size_t i = 0; i < dryLeaves.size(); ++i) dryLeaves[i]->setPosition(kLeafLayouts[dry][i]);

    const auto& perches = randomItem(kInsectLayouts);
    for (std::size_t i = 0; i < insects.size(); ++i) put(insects[i], perches[i]);
}

}  // namespace pomvale
