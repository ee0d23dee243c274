/*
 * Runs the second phase of the music box, in which toy carts are dragged to free seats and the
 * wheel is then wound up. Create_Playarea2 replaces the stage of the first phase. Dropped carts
 * come in through dropCart, and the one that fills the last seat makes offerWheel swap the panel
 * for the winding aids. Only then does isWheelReady let windWheel act on finger moves. At full
 * winding, Swing_RoundAction takes over the turning and schedules the win.
 */
#include <algorithm>

#include "minigames/puzzles/music_box/music_box.h"

namespace pomvale {
namespace {

// panelY is measured on the panel, but homePos is in the play layer, where the dragged copy lives.
// The two describe one resting place and must be changed together.
struct Cart {
    PartsPanel::Page page;
    float panelY;
    Vec2 homePos;
};

constexpr std::array kCarts{
    Cart{PartsPanel::kFirstPage, 470, {926, 534}},  Cart{PartsPanel::kFirstPage, 300, {926, 370}},
    Cart{PartsPanel::kFirstPage, 130, {926, 197}},  Cart{PartsPanel::kSecondPage, 470, {926, 534}},
    Cart{PartsPanel::kSecondPage, 300, {926, 370}},
};

// onWheel is in the wheel's own coordinates, because the seat sprites are its children. targetPos
// is in the play layer, where carts are dropped.
struct Seat {
    Vec2 onWheel;
    Vec2 targetPos;  ///< The same place in the scene, before the wheel is turned.
};

constexpr std::array kSeats{
    Seat{{73, 396}, {206, 510}},  Seat{{7, 138}, {221, 242}},   Seat{{261, 2}, {505, 192}},
    Seat{{446, 194}, {621, 430}}, Seat{{347, 403}, {461, 601}},
};

constexpr int kSeatsTakenAtFirst = 2;
constexpr float kWoundUp = 100;

std::string cartPicture(int cart) { return fmt::format("MB2_MainItem{}.png", cart + 1); }

}  // namespace

void MusicBox::Create_Playarea2() {
    // From here on, the touch handlers send drops to dropCart and moves to windWheel.
    isPhase2 = true;
    // The outlines and arrows lie on the layer that replacePlayLayer is about to remove, so their
    // pointers are cleared first.
    outlines = {};
    screws = {};
    replacePlayLayer("MB2_Bg_ipad.png", 0.68f);
    partsPanel->enter(2, "arrange the toy carts on the music box.mp3", 3);
    for (int cart = 0; cart < kCartCount; ++cart) {
        addItem(cartPicture(cart), kCarts[cart].page, kCarts[cart].panelY, kCarts[cart].homePos);
    }
    buildWheel();
    addSeats();
    buildWindingAids();
    wheelParticles = {addStoppedParticles(this, "MusicBox1.plist", {330, 376}, 100),
                      addStoppedParticles(this, "MusicBox2.plist", {490, 376}, 100)};
    // Being hidden also serves as a flag: Swing_RoundAction takes it to mean that the finale has
    // not begun.
    wheelParticles[0]->hide();
}

void MusicBox::buildWheel() {
    createSprite(playLayer, "MB2_SwingPart1.png", {394, 181});
    wheel = createSprite(playLayer, "MB2_SwingPart2.png", {406, 379});
    // The targetPos values in kSeats hold for this tilt, so a new angle needs new values.
    wheel->setRotation(-18);
    Sprite* frontLegs = createSprite(playLayer, "MB2_SwingPart3.png", {401, 207});
    createSprite(frontLegs, "MB2_SwingPart4.png", {frontLegs->size().width / 2 + 5, frontLegs->size().height + 5}, -1);
}

/// One draw settles both which cart each seat would show, and which seats are taken from the start.
void MusicBox::addSeats() {
    const auto Uniq_Number = drawDifferent<kCartCount>(kCartCount);
    // A draw of 3, 0, 4, 1, 2 takes seats 3 and 0. Seat 3 then shows cart 1 and seat 0 shows cart
    // 3, and three seats are left to fill.
    for (int i = 0; i < kSeatsTakenAtFirst; ++i) isSeatTaken[Uniq_Number[i]] = true;
    for (int seat = 0; seat < kCartCount; ++seat) {
        logDebug("Uniq_Number[{}]===={}", seat + 1, Uniq_Number[seat] + 1);
        seats[seat] = createSprite(wheel, cartPicture(Uniq_Number[seat]), kSeats[seat].onWheel, 4);
        // A child turns with its parent, so the opposite angle, here 18 degrees, keeps the cart
        // upright.
        seats[seat]->setRotation(-wheel->rotation());
        seats[seat]->setVisible(isSeatTaken[seat]);
    }
}

void MusicBox::buildWindingAids() {
    wheelArrow = addTurningArrow({397, 391}, 90, -270);
    wheelArrow->setScale(2);
    wheelArrow->setFlippedX(true);

    // The bar is a child of this sprite, so it appears and slides away with it.
    progressBack = addHidden(playLayer, "MB2_ProgressBack.png", {770, 361});
    progressBar = progressBack->addChild(create<ProgressBar>("MB2_ProgressFront.png", Vec2{1, 0}, Vec2{0, 1}));
    progressBar->setPosition(progressBack->size().centre());
}

// Any cart fits any free seat. What counts is that the cart's sprite covers the seat's point, not
// where the finger is; if it covers several, the lowest seat number wins.
void MusicBox::dropCart(const Item& cart) {
    for (int seat = 0; seat < kCartCount; ++seat) {
        if (!isSeatTaken[seat] && isOn(cart.dragItem, kSeats[seat].targetPos)) return seatCart(cart, seat);
    }
    sendBack(cart);
}

void MusicBox::seatCart(const Item& cart, int seat) {
    playEffect("machine parts joint.mp3");
    isTouchLocked = true;
    scheduleOnce("Reset_Tap", 0.5f, [this] { isTouchLocked = false; });

    isSeatTaken[seat] = true;
    // The dragged sprite only carries the cart there. After 0.2 s it hides and the seat's own
    // sprite appears in its place. It must be parked again, since sendBack takes a parked sprite
    // for one that was never dragged.
    cart.dragItem->run(sequence(moveTo(0.2f, kSeats[seat].targetPos), hideSelf(), place(kParked)));
    // The picture drawn for this seat in addSeats gives way to that of the cart really dropped.
    seats[seat]->setPicture(cart.dragItem->name());
    seats[seat]->run(sequence(delay(0.2f), showSelf()));
    cheer(kSeats[seat].targetPos);
    if (std::ranges::all_of(isSeatTaken, std::identity{})) offerWheel();
}

void MusicBox::offerWheel() {
    partsPanel->leave();
    // The panel is gone after 1 + 0.5 s, the aids show at 2 s, and winding is possible from 2.5 s.
    for (Sprite* aid : {progressBack, wheelArrow}) aid->run(sequence(delay(2), showSelf()));
    wheel->run(sequence(delay(2.5f), call([this] { isWheelReady = true; })));
}

/// Any move over the wheel winds it by one percent.
void MusicBox::windWheel() {
    // Moves after full winding are ignored, so the finale below is scheduled just once.
    if (!isWheelReady || !isOn(wheel, touchPoint) || progressBar->percentage() == kWoundUp) return;
    playTurningSound("Ferris wheel move left.mp3", 0.89f);
    wheelArrow->hide();
    turnWheel(-2);
    logDebug("Rotation1==={:f} ,,,,,Rotation2==={:f}", wheel->rotation(), seats[0]->rotation());
    for (const Sprite* seat : seats)
        logDebug("Rotation3==={:f} ,,,,,Rotation4==={:f}", wheel->rotation(), seat->rotation());
    progressBar->setPercentage(progressBar->percentage() + 1);
    if (progressBar->percentage() < kWoundUp) return;

    stopEffect(sfxId);
    progressBack->run(sequence(delay(0.5f), moveBy(0.5f, {500, 0})));
    schedule(&MusicBox::Swing_RoundAction);
}

/// The carts stay upright.
void MusicBox::turnWheel(float degrees) {
    wheel->setRotation(wheel->rotation() + degrees);
    for (Sprite* seat : seats) seat->setRotation(-wheel->rotation());
}

// Called again and again once the wheel is wound, turning it a little further at each call. Only
// the first call gets past the visibility check; it shows the particles, which closes that check,
// and so the sound and the win are not started anew each time.
void MusicBox::Swing_RoundAction() {
    turnWheel(1.5f);
    const bool hasStarted = wheelParticles[0]->isVisible();
    if (hasStarted) return;

    playEffect("Ferris wheel move right.mp3");
    particleSetup->ResetParticle(true, {0, 0}, 1);
    wheelParticles[0]->show();
    for (ParticleSystem* notes : wheelParticles) notes->restart();
    scheduleOnce(&MusicBox::Congo, 5);
}

}  // namespace pomvale
