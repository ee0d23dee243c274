/*
 * Builds the nodes of the laundry scene and leaves them in their starting state: machine, baskets
 * with their clothes, lines with clips, and hands. Things needed later are made now and kept
 * transparent or out of view, so that play only has to reveal or move them. The two washes share
 * one builder, which reads their differences from WashKind.
 */
#include "minigames/laundry/old_laundry/washing_view.h"

namespace pomvale {
namespace {

using namespace old_laundry;

// In a line's own space.
constexpr std::array<Vec2, 3> kClipBacks{{{457, -1.48f}, {740, -1.48f}, {1033, -1.48f}}};
// Each front half sits about 36 to the right of its back half.
constexpr std::array<Vec2, 3> kClipFronts{{{493, 25.45f}, {776, 25.45f}, {1070, 25.45f}}};

// fmt checks literal patterns at compile time; fmt::runtime is needed as this one arrives as a
// variable. "WashingView_Machine_{}.png" with 2 gives "WashingView_Machine_2.png".
std::string nth(const char* pattern, std::size_t number) { return fmt::format(fmt::runtime(pattern), number); }

// The anchor is also the point a half turns about: a front half, anchored at {1, 0.5}, opens
// around its right edge when a cloth is hung.
Sprite* addClipHalf(Node* line, std::string_view picture, Vec2 position, Vec2 anchor, int z) {
    Sprite* half = createSprite(line, picture, position, z);
    half->setScale(0.8f);
    half->setAnchor(anchor);
    return half;
}

Sprite* addHand(Node* parent, float scale) {
    Sprite* hand = createSprite(parent, "BlinkHand.png", {}, 9);
    hand->setScale(scale);
    conceal(hand);
    return hand;
}

}  // namespace

void WashingView::buildMachine() {
    const auto addPiece = [this](std::size_t number, Vec2 position, int z) {
        return createSprite(this, nth("WashingView_Machine_{}.png", number), position, z);
    };
    addPiece(1, {444.07f, 467.74f}, 1);
    closedDoor = addPiece(2, kDoor, 4);
    openDoor = addPiece(3, {332.2f, 428.83f}, 4);
    idleSwitch = addPiece(4, kSwitch, 1);
    runningSwitch = addPiece(5, kSwitch, 1);
    closedDrawer = addPiece(6, kDrawer, 1);
    openDrawer = addPiece(7, kDrawer, 1);
    // Each of these shares its job with a piece left visible, and swapFor later changes one for
    // the other.
    for (Sprite* piece : {openDoor, runningSwitch, openDrawer}) conceal(piece);
}

void WashingView::buildWash(Wash& wash) {
    const WashKind& kind = wash.kind;
    createSprite(this, nth(kind.basket, 1), {kind.basketX, 44.5f}, 2);
    createSprite(this, nth(kind.basket, 2), {kind.basketX + 0.97f, 126.38f}, 2);
    wash.basketFront = createSprite(this, nth(kind.basket, 3), kind.basketFront(), 5);
    wash.pile = createSprite(this, kind.dirtyPile, kind.pilePlace(), kInBasketZ);
    for (std::size_t i = 0; i < wash.clothes.size(); ++i) {
        // Pictures count from 1 and clothes from 0. The clothes already lie in their fan, from -60
        // to 40 degrees for the coloured wash, and only need fading in when the pile returns.
        Sprite* cloth = wash.clothes[i] = createSprite(this, nth(kind.cloth, i + 1), kind.pilePlace(), fanZ(i));
        cloth->setScale(kFanScale);
        cloth->setRotation(kind.fanAngle(i));
        conceal(cloth);
    }
    wash.shelfBottle = createSprite(this, nth(kind.bottle, 0), kind.bottlePlace, 6);
    // Picture 0 stands on the shelf, dimmed until its wash needs detergent; picture 1 is the
    // bottle the finger carries.
    wash.shelfBottle->setOpacity(kDimmed);
    wash.heldBottle = createSprite(this, nth(kind.bottle, 1), kParked, 50);
}

void WashingView::buildLines() {
    for (std::size_t line = 0; line < rope.size(); ++line) {
        // Two window widths to the right of the view's origin, until moveFullLineOn or
        // startHanging slides it in. The clips are its children and come along.
        rope[line] = createSprite(this, "WashingView_Rope.png", {2 * kWindow.width, kRopeInView.y}, 9);
        for (std::size_t i = 0; i < kClipsOnRope; ++i) {
            clips[line][i] = {addClipHalf(rope[line], "WashingView_Clip_0.png", kClipBacks[i], {0.5f, 0.1f}, -1),
                              addClipHalf(rope[line], "WashingView_Clip_1.png", kClipFronts[i], {1, 0.5f}, 5)};
        }
    }
}

void WashingView::buildHands() {
    for (Sprite*& hand : hitHand) {
        hand = addHand(this, 0.8f);
        hand->run(beckon(0.3f, 0.7f, 0.8f));
    }
    // Marks the door from the start, but stays transparent until setStartTouch.
    hitHand[0]->setPosition(kDoor);

    for (Sprite*& hand : pointHand) hand = addHand(this, 0.6f);
    // The first points up at the drawer, until the hanging.
    pointHand[0]->setScaleX(-0.6f);
    pointHand[0]->run(swing(0.3f, {-10, -10}));
    pointDown(pointHand[1]);
    pointDown(pointHand[2]);
}

void WashingView::pointDown(Sprite* hand) {
    hand->setScaleX(0.6f);
    hand->setRotation(-120);
    // Without this a second swing would be added to the first, as for the hand that swung towards
    // the drawer.
    hand->stopActions();
    hand->run(swing(0.3f, {0, -10}));
}

}  // namespace pomvale
