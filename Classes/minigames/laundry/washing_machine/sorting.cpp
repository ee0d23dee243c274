/*
 * Lets the player sort the dirty clothes into two baskets, first all the white ones and then the
 * coloured ones. A cloth dropped on its own basket is marked spent, counted and moved to its fixed
 * spot, while any other drop sends it back to the pile. When the last cloth of both loads is in,
 * the machine's door opens and the washing can begin.
 */
#include "minigames/laundry/washing_machine/washing_machine_view.h"

namespace pomvale {
namespace {

constexpr std::array kWrongBasketVoices{"No that's not the right basket.mp3",
                                        "Hey not there,We don't want to spoil our white cloth.mp3",
                                        "Ohhh oo,Not there.mp3"};

}  // namespace

void WashingMachineView::GreenArrowInd() {
    Arrow_Sort->run(sequence(fadeIn(0), delay(2.5f), fadeOut(0)));
    // Runs beside the fade: four swings of 0.6 seconds take 2.4, so the arrow comes to rest just
    // before it vanishes at 2.5.
    Arrow_Sort->run(repeat(sequence(moveTo(0.3f, {865, 190}), moveTo(0.3f, kSortArrowPlace)), 4));
}

/// The coloured clothes wait until the white ones are done. Of several under the finger, the topmost is taken.
void WashingMachineView::pickDirtyCloth() {
    Load& load = white.isSorted() ? colored : white;
    // Counts down to 0 inclusive. Testing before the decrement keeps the unsigned index from
    // wrapping round.
    for (std::size_t i = load.clothes.size(); i-- > 0;) {
        if (load.clothes[i]->opacity() == kSpent || !isOn(load.clothes[i], touchPoint)) continue;
        hold(Carried::DirtyCloth, load, i);
        for (Sprite* piece : load.basket) piece->run(beckon(0.3f, 1.05f));
        return;
    }
}

void WashingMachineView::dragDirtyCloth() {
    Sprite* cloth = heldLoad->clothes[heldCloth];
    cloth->setPosition(touchPoint + kClothLift);
    cloth->setGlobalZ(1000);
}

void WashingMachineView::dropDirtyCloth() {
    Load& load = *heldLoad;
    Sprite* cloth = load.clothes[heldCloth];
    for (Sprite* piece : load.basket) HintAnimation::StopScalingEffect(piece);
    if (meet(cloth, load.basketZone)) return placeInBasket(load, heldCloth);

    if (meet(cloth, otherThan(load).basketZone)) {
        stopAllEffects();
        playOneOf(kWrongBasketVoices);
    }
    playEffect("Tool Entry & Exit 2.mp3");
    // Coloured clothes return here too. The spot is empty by then, as they can be picked only
    // after all the white ones are sorted.
    cloth->setPosition(kWhitePile);
}

void WashingMachineView::placeInBasket(Load& load, std::size_t index) {
    Sprite* cloth = load.clothes[index];
    const Vec2 spot = load.kind.basket.places[index];
    maybePraise();
    Particle_Setup->ResetParticle(false, spot, 1);
    // Spent clothes are skipped by pickDirtyCloth(), so each one is counted once and sorted stops
    // exactly at kClothesInLoad.
    cloth->setOpacity(kSpent);
    cloth->setGlobalZ(0);
    cloth->setZ(2);
    cloth->run(moveTo(1, spot));

    ++load.sorted;
    if (isAllSorted()) {
        MachineDoorOpen();
        Arrow_Sort->hide();
        unschedule(&WashingMachineView::GreenArrowInd);
    }
    playEffect("cloth put in.mp3");
}

}  // namespace pomvale
