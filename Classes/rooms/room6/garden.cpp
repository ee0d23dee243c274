/*
 * Brings the garden's layout to life: it sets the floating things and the flowers moving, turns
 * the pond into a pool once that item is bought, and answers taps. The constructor makes the
 * change for an earlier purchase, and Update_Item() makes it when the item comes later.
 */
#include "rooms/room6/garden.h"

#include "rooms/room6/layout.h"

namespace pomvale {

using namespace garden;

namespace {

Action thereAndBack(Vec2 offset) { return sequence(moveBy(0.5f, offset), moveBy(0.5f, -offset)); }

}  // namespace

MainView6::MainView6() : RoomHub(kLayout) {
    scrollMax = -float(globals.I5_Width);
    for (const int floater : {kBoat, kFrog, kDuck}) object(floater)->run(forever(thereAndBack({0, 5})));
    for (const int flower : kFlowers) {
        object(flower)->setAnchor({0.5f, 0});
        object(flower)->run(forever(sequence(rotateBy(0.5f, -3), rotateBy(0.5f, 3))));
    }
    showFlowers();
    object(kPondRipples)->run(forever(animate(numbered("MainView6_Water{}.png", 1, 20), 0.1f)));
    addParticles(this, "SkyParticle2.plist", {512, 768});
    if (isBought(kLayout.number, kPoolItem)) turnPondIntoPool(5, 5);
}

void MainView6::Update_Item(int item) {
    if (item == kPoolItem) turnPondIntoPool(2, 7);
    RoomHub::Update_Item(item);
}

void MainView6::update(float seconds) {
    showFlowers();
    RoomHub::update(seconds);
}

void MainView6::showFlowers() {
    for (const int flower : kFlowers) object(flower)->setVisible(!globals.DirectViewOpen[kGardenChore]);
}

// The shifts are taken from the present x, so a second call would move the parts again. With 5,
// the lilies go from 284 to 279.
void MainView6::turnPondIntoPool(float liliesShift, float waterShift) {
    object(kPond)->setScaleX(1.2f);
    object(kPondRipples)->hide();
    object(kDuckweed)->hide();
    object(kLilies)->setX(object(kLilies)->x() - liliesShift);
    for (const int part : {kPoolRipples, kBall}) object(part)->setX(object(part)->x() - waterShift);
}

bool MainView6::onTap() { return tapDuck() || tapPinkButton() || tapRequest() || tapChore() || tapHeroine(); }

bool MainView6::tapDuck() {
    // The endless bob is one action and a swim is a second, so taps during the two-second swim are
    // refused.
    const bool onlyBobs = object(kDuck)->actionCount() == 1;
    if (!onlyBobs || !tapObject(kDuck)) return false;
    object(kDuck)->run(repeat(thereAndBack({20, 0}), 2));
    return true;
}

}  // namespace pomvale
