/*
 * Builds the scene: the machine, baskets, detergents, clothes, ropes and arrows. The later steps
 * find their sprites ready and mostly show, hide, move or repaint them. Besides what the player
 * sees, it places sprites that serve as hit areas for meet() and isOn(). The order of creation
 * matters, because siblings of equal depth are drawn in the order in which they were added.
 */
#include "minigames/laundry/washing_machine/washing_machine_view.h"

namespace pomvale {
namespace {

using namespace washing_machine;

// For hit areas: behind the background their pictures are not seen, but still give them a size and
// a place.
constexpr int kUnderBackground = -10;
constexpr Vec2 kDrawerPlace{501, 616};
constexpr Vec2 kButtonPlace{634, 634};

// In a rope's own space.
constexpr std::array<Vec2, 4> kClipBacks{{{182, 17}, {303, 17}, {730, 17}, {844, 17}}};
// Listed from left to right, two for each hanging place. hang() relies on this order when it picks
// clips 2 * zone and 2 * zone + 1.
constexpr std::array<Vec2, 4> kClipFronts{{{182, 12}, {302, 12}, {729, 12}, {843, 12}}};

// The arrow starts hidden, and whoever needs it has to show it.
Sprite* addArrow(Node* parent, Vec2 position, float degrees, int z) {
    Sprite* arrow = addHidden(parent, "green_arrowIndication.png", position, z);
    arrow->setRotation(degrees);
    return arrow;
}

}  // namespace

void WashingMachineView::Create_PlayArea() {
    createSprite(this, "WashingMachin_back.png", kWindowCentre);
    buildMachine();
    createSprite(this, "pumpkin.png", {512, 782});
    for (const std::string& picture : numbered("Wall_light_{}.png", 1, 2)) createSprite(this, picture, {950, 750});
    for (Load* load : loads) buildBasket(*load);
    for (Load* load : loads)
        load->bottleShadow = createSprite(this, "ColorBottol_Shadow.png", load->kind.detergent.shadow);
    // A loop of its own, after the one for the shadows, so that neither shadow is drawn over a
    // bottle.
    for (Load* load : loads) buildDetergent(*load);
    // Between the pouring bottle at 1000 and the drawer front at 1200, so the stream passes in
    // front of the one and behind the other.
    white.stream->setGlobalZ(1100);
    // The white clothes are sorted first, so they lie on top.
    buildClothes(colored);
    buildClothes(white);
    // Index 3 is the fourth cloth, the one with hanging places of its own at x 250 and 800.
    white.hangingClothes[3]->setRotation(10);
    dropClothes();
    buildLine();
    buildArrows();
}

void WashingMachineView::buildMachine() {
    createSprite(this, "Washing_Machine_1.png", {531, 533});
    closedDrawer = createSprite(this, "Washing_Machine_2.png", kDrawerPlace);
    openDrawer = addHidden(this, "Washing_Machine_3.png", kDrawerPlace);
    Powder_DoorFront = addHidden(this, "Powder_DoorOpenFront.png", kDrawerPlace, 1000);
    Powder_DoorFront->setGlobalZ(1200);
    createSprite(this, "Washing_Dry_Off.png", kButtonPlace);
    // Lies transparent over the "off" picture, so fading it in and out makes the button blink.
    Start_Button = addTransparent(this, "Washing_Dry_On.png", kButtonPlace, 10);
    Machine_Door = createSprite(this, "WashingDoor_anim_1.png", {454, 424}, 4);
    Drum = createSprite(this, "washing_partRotate.png", {529, 420.5f});

    Water_Particle = addParticles(this, "WaterFlowPArticle.plist", kDripPlace, 1001);
    Water_Particle->setScale(0.7f);
    Water_Particle->hide();

    Drum_Zone = createSprite(this, "washing_partRotate.png", {530, 419}, kUnderBackground);
    // At half size, a load has to be brought close to the middle of the drum to count.
    Drum_Zone->setScale(0.5f);
    Pour_Zone = createSprite(this, "PopUp_Close.png", {535, 681}, kUnderBackground);
    // Stands for a carried load in the overlap tests, as the load itself is a layer whose position
    // is not where its clothes appear.
    Drag_Probe = createSprite(this, "Whit_Dirt_cloth_1.png", {830, 445}, kUnderBackground);
    Drag_Probe->setScaleX(0.8f);
}

void WashingMachineView::buildBasket(Load& load) {
    const auto& basket = load.kind.basket;
    load.basket = {createSprite(this, nthPicture(basket.picture, 0), basket.position),
                   createSprite(this, nthPicture(basket.picture, 1), basket.position, 3)};
    // A second front, which lies behind the clothes and never pulses.
    createSprite(this, nthPicture(basket.picture, 1), basket.position);
    // Stays hidden. It is where a sorted cloth or a washed load has to be dropped.
    load.basketZone = addHidden(this, "Whit_Dirt_cloth_4.png", basket.zone, 4);
    load.basketZone->setScale(0.9f);
}

void WashingMachineView::buildDetergent(Load& load) {
    const auto& detergent = load.kind.detergent;
    load.bottle = createSprite(this, detergent.picture, detergent.start);
    // Positions of the bottle therefore mean its lower left corner, which is also the point it
    // tilts about when pouring.
    load.bottle->setAnchor({0, 0});
    // A spent bottle cannot be picked up. Dropping a load in the drum makes both opaque.
    load.bottle->setOpacity(kSpent);
    load.cap = createSprite(load.bottle, detergent.cap, {29, 113});

    std::vector<std::string> frames;
    for (std::size_t i = 0; i < 3; ++i) frames.push_back(nthPicture(detergent.stream, i));
    load.stream = addHidden(this, frames.front(), {510, 653});
    // The frames keep running while the stream is hidden, so pour() only has to show and hide it.
    load.stream->run(forever(animate(frames, 0.2f)));
    load.level = createSprite(this, detergent.level, {502, 573});
    // Anchored at its bottom edge and flattened to no height, the level grows upwards when pour()
    // scales it to 1.
    load.level->setAnchor({0.5f, 0});
    load.level->setScaleY(0);
}

void WashingMachineView::buildClothes(Load& load) {
    load.layer = addChild(create<Layer>());
    for (std::size_t i = 0; i < kClothesInLoad; ++i) {
        // This sprite is sorted, washed and carried with the layer. The one below belongs to the
        // view itself and is used only on the rope.
        load.clothes[i] = createSprite(load.layer, nthPicture(load.kind.pictures.dirty, i), kParked, 4);
        load.hangingClothes[i] = addHidden(this, nthPicture(load.kind.pictures.hanging, i), kParked, 50);
    }
}

/// The dirty clothes fall from above the window: the coloured ones into a loose heap, the white ones onto one spot.
void WashingMachineView::dropClothes() {
    for (std::size_t i = 0; i < kClothesInLoad; ++i) {
        // Longer falls for later clothes make them land in turn: the coloured ones 1.2 to 2
        // seconds after the start, the white ones 2 to 2.8.
        const float seconds = 0.2f * float(i + 1);
        const Vec2 inHeap{800 + float(randomBelow(151)), 90 + float(randomBelow(21))};
        colored.clothes[i]->setPosition({900, 1103});
        colored.clothes[i]->run(sequence(delay(1), moveTo(seconds, inHeap)));
        white.clothes[i]->setPosition({876, 1103});
        white.clothes[i]->run(sequence(delay(1.8f), moveTo(seconds, kWhitePile)));
    }
    run(loopAfter(1, "Panel Entry.mp3", 0.63f));
}

void WashingMachineView::buildLine() {
    for (std::size_t rope = 0; rope < Rope.size(); ++rope) {
        // The first rope comes down from above, and the others in from the right.
        Rope[rope] = rope == 0 ? createSprite(this, "ClothRope.png", {648, 1047}, 2)
                               : createSprite(this, "ClothRope.png", {1938, 647});
        for (std::size_t clip = 0; clip < kClipFronts.size(); ++clip) {
            createSprite(Rope[rope], "Clip_back.png", kClipBacks[clip], -1);
            Rope_Clip[rope][clip] = createSprite(Rope[rope], "Clip_front.png", kClipFronts[clip], 5);
        }
    }
    // Parked out of use until startHanging() puts them at the clips.
    for (Sprite*& zone : Clip_Zone) zone = createSprite(this, "Clip_front.png", kParked, kUnderBackground);
    // Depth 10000 is above a hung cloth at 50 but below a carried one at 200000.
    for (std::size_t i = 0; i < Hang_Clip.size(); ++i)
        Hang_Clip[i] = addHidden(this, "Clip_front.png", Clip_Place[i], 10000);
}

void WashingMachineView::buildArrows() {
    Arrow_Sort = addArrow(this, kSortArrowPlace, 90, 30);
    Arrow_Sort->setGlobalZ(1999);
    // This arrow is shown at once but transparent, because GreenArrowInd() works by fading and
    // never calls show().
    Arrow_Sort->setOpacity(0);
    Arrow_Sort->show();

    constexpr Vec2 kAtDrum{549, 439};
    Arrow_TakeOut = addArrow(this, kAtDrum, 140, 2);
    // The arrow sways from the start, even while hidden, so it only has to be shown when a wash is
    // done.
    Arrow_TakeOut->run(forever(sequence(moveTo(0.5f, kAtDrum + Vec2{20, 20}), moveTo(0.5f, kAtDrum - Vec2{10, 10}))));
    for (Load* load : loads) load->arrow = addArrow(this, load->kind.basket.arrow, 90, 200);
}

}  // namespace pomvale
