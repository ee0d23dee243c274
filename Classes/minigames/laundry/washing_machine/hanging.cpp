/*
 * Hangs the washed clothes, two to a rope, and moves each full rope out of view. Every cloth has
 * one sprite for the basket and one for the rope, and picking it up or dropping it swaps which of
 * them is visible. A cloth is hung during the drag, as soon as it reaches a free clip zone, while
 * letting go earlier sends it back to its basket. Once both zones are spent the next rope moves in
 * and they are freed again.
 */
#include <algorithm>

#include "minigames/laundry/washing_machine/washing_machine_view.h"

namespace pomvale {
namespace {

using namespace washing_machine;

constexpr HangingPlaces kClipZones{{{231, 636}, {785, 636}}};
/// Where a cloth starts its rise to the clips.
constexpr std::array<float, kPlacesOnRope> kRiseX{236, 790};

}  // namespace

void WashingMachineView::startHanging() {
    restartInputPause(2);
    // Must be set before MachineClose(), which would otherwise ask for washing powder and open the
    // drawer again.
    isHangOpen = true;
    MachineClose();
    Rope[0]->run(moveTo(1, {647, 647}));
    for (std::size_t i = 0; i < Clip_Zone.size(); ++i) Clip_Zone[i]->setPosition(kClipZones[i]);
}

void WashingMachineView::pickCleanCloth() {
    if (!isHangOpen) return;
    for (std::size_t i = 0; i < kClothesInLoad; ++i) {
        for (Load* load : loads) {
            // A cloth is hidden from the moment that it leaves its basket, so one that hangs is never taken again.
            Sprite* inBasket = load->clothes[i];
            if (!inBasket->isVisible() || !isOn(inBasket, touchPoint)) continue;

            hold(Carried::CleanCloth, *load, i);
            inBasket->hide();
            Sprite* cloth = load->hangingClothes[i];
            cloth->setPosition(touchPoint);
            cloth->setZ(200000);
            cloth->show();
            return playGuardedVoice(load->kind.voices.dry, 6);
        }
    }
}

void WashingMachineView::dragCleanCloth() {
    Sprite* inBasket = heldLoad->clothes[heldCloth];
    Sprite* cloth = heldLoad->hangingClothes[heldCloth];
    for (Sprite* sprite : {inBasket, cloth}) sprite->setPosition(touchPoint + kClothLift);

    // The white clothes differ in size as they hang, so their small pictures are what reaches for the clips.
    const Sprite* reach = heldLoad == &white ? inBasket : cloth;
    for (std::size_t zone = 0; zone < Clip_Zone.size(); ++zone) {
        // The opacity of a zone is its record of being taken: a spent one already holds a cloth on
        // this rope.
        if (Clip_Zone[zone]->opacity() != kSpent && meet(reach, Clip_Zone[zone])) return hang(zone);
    }
}

void WashingMachineView::dropCleanCloth() {
    Sprite* cloth = heldLoad->hangingClothes[heldCloth];
    cloth->hide();
    park(cloth);
    Sprite* inBasket = heldLoad->clothes[heldCloth];
    inBasket->setPosition(heldLoad->kind.basket.places[heldCloth]);
    inBasket->show();
    playEffect("Tool Entry & Exit 2.mp3");
}

void WashingMachineView::hang(std::size_t zone) {
    // The finger is still down at this point, so the carry is ended here and not by its release.
    carried = Carried::Nothing;
    settingPanel->ShowUI();
    run(loopAfter(0.5f, "Cloth hang.mp3", 0.26f));
    restartInputPause(1);
    maybePraise();
    Clip_Zone[zone]->setOpacity(kSpent);
    Particle_Setup->ResetParticle(false, Clip_Zone[zone]->position(), 0.2f);

    for (const auto& clips : Rope_Clip) {
        // Each place has two neighbouring clips: zone 0 has clips 0 and 1, zone 1 has clips 2 and
        // 3. All ropes change alike, so the one in view needs no special case.
        for (Sprite* clip : {clips[2 * zone], clips[2 * zone + 1]}) clip->setPicture("Clip_front_Anim.png");
    }
    scheduleOnce(&WashingMachineView::cliptexturechange, 0.3f);

    const auto& hanging = heldLoad->kind.hanging;
    Sprite* cloth = heldLoad->hangingClothes[heldCloth];
    cloth->setZ(50);
    // White cloth 0 in the right zone, for example, rises from (790, 513) to (790, 573) in 0.3
    // seconds.
    cloth->setPosition({kRiseX[zone], hanging.startY});
    cloth->run(moveTo(hanging.seconds, hanging.places[heldCloth][zone]));

    const auto isTaken = [](const Sprite* each) { return each->opacity() == kSpent; };
    if (std::ranges::all_of(Clip_Zone, isTaken)) scheduleOnce(&WashingMachineView::RopMove, 1);
}

void WashingMachineView::cliptexturechange() {
    // These clips stand in front of the hung clothes and stay until RopMove() has carried them off
    // and hidden them.
    for (Sprite* clip : Hang_Clip) clip->show();
    for (const auto& clips : Rope_Clip) {
        for (Sprite* clip : clips) clip->setPicture("Clip_front.png");
    }
}

void WashingMachineView::RopMove() {
    // The rope covers 1295 units in 3.9 seconds, about 332 a second, which the 1000 units in 3
    // seconds below match closely.
    Rope[Rope_Index]->run(moveTo(3.9f, {-648, 647}));
    // The index moves on here, so there must be a further rope whenever this is called.
    Rope[++Rope_Index]->run(moveTo(3.9f, {648, 647}));
    logDebug("Which No Of Pos == {}", Rope_Index + 1);

    // The clothes and the clips in front of them are not the rope's children: they travel at its speed.
    const Action rideAlong = moveBy(3, {-1000, 0});
    for (const Load* load : loads) {
        for (Sprite* cloth : load->hangingClothes) {
            if (cloth->isVisible()) cloth->run(rideAlong);
        }
    }
    for (std::size_t i = 0; i < Hang_Clip.size(); ++i)
        Hang_Clip[i]->run(sequence(rideAlong, hideSelf(), place(Clip_Place[i])));

    restartInputPause(5);
    // Opaque zones are free again, ready for the rope that is moving in.
    for (Sprite* zone : Clip_Zone) zone->setOpacity(kOpaque);
    // The finish starts as soon as the last rope is on its way in, so nothing is ever hung on that
    // one.
    if (Rope_Index + 1 < Rope.size()) return;
    Particle_Setup->ResetParticle(true, kWindowCentre, 5);
    scheduleOnce(&WashingMachineView::SetCongo, 4);
}

}  // namespace pomvale
