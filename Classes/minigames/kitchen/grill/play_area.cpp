/*
 * Builds the nodes of both stages in advance, so that showGrill() only has to switch between them.
 * What belongs to one stage alone goes into tableScenery or grillScenery, and the switch hides the
 * one list and shows the other. Skewers, tools and labels are in neither list: the skewers serve
 * both stages, while the tools and labels start out shrunk and are scaled up when they are needed.
 */
#include "minigames/kitchen/grill/food_view.h"

namespace pomvale {
namespace {

using namespace grill_layout;

// Indexed by Seasoning, so the order must stay that of the enum.
constexpr std::array kLabels{"Brushhint.png", "Salthint.png", "Paperhint.png"};

/// Turned so that they fall straight down from a shaker that is tipped over.
ParticleSystem* addGrains(Sprite* shaker, std::string_view file, Vec2 position) {
    ParticleSystem* grains = addStoppedParticles(shaker, file, position, 61);
    // shakeOver() turns the shaker by -120, and -120 + 120 leaves the grains upright.
    grains->setRotation(120);
    grains->setDuration(-1);
    return grains;
}

}  // namespace

void FoodView::buildBackgrounds() {
    const auto addFullWindow = [this](std::string_view picture, int z = 0) {
        Sprite* sprite = createSprite(this, picture, kWindowCentre, z);
        sprite->setScaleX(kWidening);
        return sprite;
    };
    tableScenery.push_back(addFullWindow("food_Ipad.png"));
    grillScenery.push_back(addFullWindow("food_Ipad_2.png"));
    Sky_Particle = addParticles(this, "SkyParticle2.plist", {412, 920}, 10000);
    // Kept out of both lists, because it has to stay visible while they are swapped.
    White_Flash = addFullWindow("whitei-pad.png", 1002);
    White_Flash->setOpacity(0);
}

void FoodView::buildTable() {
    const auto add = [this](std::string_view picture, Vec2 position, int z) {
        // emplace_back() returns the stored node, so callers can go on to scale it or add children
        // to it.
        return tableScenery.emplace_back(createSprite(this, picture, position, z));
    };
    add("food_Plate.png", {74, 193}, 0)->setScaleX(0.5f);
    add("food_a1Cloth.png", {528, 86}, 1);
    add("food_a1MShadow.png", {481, 137}, 2);
    add("food_a1fire1.png", {476, 40}, 3);
    add("food_a1Machin_center.png", {476, 40}, 5);
    Node* frame = add("music_progressBarBack.png", {float(899 + globals.I5_Width), 202}, 1);
    Progress_Bar = frame->addChild(create<ProgressBar>("music_progressBar.png", Vec2{}, Vec2{0, 1}), 2);
    Progress_Bar->setPosition({21, 122});

    // Never shown: it only gives onTouchesEnded() an area to test a tap against, and the scale
    // makes that area a hundred times as wide and as high as the picture.
    Tap_Area = addHidden(this, "CloseSelected.png", {465, 50});
    Tap_Area->setScale(100);
}

void FoodView::buildGrill() {
    const auto add = [this](std::string_view picture, Vec2 position, int z) {
        return grillScenery.emplace_back(createSprite(this, picture, position, z));
    };
    add("food_a2_Cloth.png", {449, 357}, 1);
    add("food_a2_Shadow.png", {419, 388}, 2);
    add("food_a2_Machin_center.png", {415, 396}, 5);
    add("food_a1Machin_center.png", {409, 391}, 5)->setScale(1.07f);
    add("food_a2_fire1.png", {410, 394}, 2)->run(forever(animate(numbered("food_a1fire{}.png", 1, 2), 0.5f)));
    add("food_Panel.png", {908, 384}, 2);
    // This also hides the grill background that buildBackgrounds() has put in the list, so that
    // method must run first.
    for (Node* node : grillScenery) node->hide();
}

void FoodView::buildTools() {
    for (std::size_t i = 0; i < tools.size(); ++i) {
        tools[i].icon = addShrunk(this, fmt::format("food_tool{}.png", i + 1), kIcons[i], 5);
    }
    // Brush and tools[kOil].sprite are the same node. Its home lies apart from its icon, while a
    // shaker's sprite starts right on its icon.
    Brush = tools[kOil].sprite = addShrunk(this, "food_Brush.png", kBrushHome, 8);
    tools[kPepper].sprite = addShrunk(this, "food_move_Papper_Bottle.png", kIcons[kPepper], 8);
    tools[kSalt].sprite = addShrunk(this, "food_move_Salt_Bottel.png", kIcons[kSalt], 8);

    tools[kOil].particles = addStoppedParticles(Brush, "IronSmok.plist", {12, 10}, 61);
    tools[kOil].particles->setScale(0.3f, 0.5f);
    tools[kSalt].particles = addGrains(tools[kSalt].sprite, "whiteParticle.plist", {30, 120});
    tools[kPepper].particles = addGrains(tools[kPepper].sprite, "brownParticale.plist", {20, 100});
}

void FoodView::buildPlaces() {
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The three labels of a place share one spot. They take turns, as land() shrinks one
        // before askFor() brings up the next.
        for (const Seasoning seasoning : {kOil, kSalt, kPepper}) {
            places[i].label[seasoning] = addShrunk(this, kLabels[seasoning], kPlaces[i].label, 6);
        }
        places[i].Color_Lookup = addHidden(this, "FoodViewColor-Lookup-1.png", kPlaces[i].position, 6);
    }

    const float x = kPlaces[0].label.x;
    Hand_Hint = addTransparent(this, "Indication_Hand.png", {x, 700}, 6);
    Hand_Hint->setScale(0.6f);
    Hand_Hint->setRotation(270);
    // The hand bobs from the start but stays transparent until MoveToDecorate() fades it in; it
    // points at place 0 alone.
    Hand_Hint->run(forever(sequence(moveTo(0.8f, {x, 680}), moveTo(1, {x, 700}))));
}

void FoodView::buildSkewers() {
    for (std::size_t i = 0; i < skewers.size(); ++i) {
        Sprite* stick = skewers[i].Stick = createSprite(this, "food_a1Stick.png", kOnPlate[i], 5);
        stick->setScale(0.5f);
        skewers[i].Stick_Steam = addStoppedParticles(stick, "Z_steam.plist", stick->size().centre(), 7);
    }
}

void FoodView::showGrill() {
    Sky_Particle->stop();
    Sky_Particle->hide();
    for (Node* node : tableScenery) node->hide();
    for (Node* node : grillScenery) node->show();
    for (const SeasoningTool& tool : tools) tool.icon->setScale(1);
    Brush->setScale(1);
    // Places and skewers are numbered differently: place 0 holds skewer 1, and place 1 holds
    // skewer 0. StickBack() has sent the full skewers off to x 1300, so they are set straight on
    // the grill here.
    for (const Place& place : kPlaces) {
        skewers[place.skewer].Stick->setScale(1);
        skewers[place.skewer].Stick->setPosition(place.position);
    }
}

}  // namespace pomvale
