/*
 * Runs the machine itself: its door, drawer, start button and the timed wash. Closing the door on
 * a load opens the drawer for detergent, and the poured detergent arms the button. Pressing it
 * spins the drum and clothes, changes their pictures on the way and opens the door at the end. The
 * door methods serve several moments of the game and tell them apart by lastLoaded and isHangOpen.
 */
#include <algorithm>

#include "minigames/laundry/washing_machine/washing_machine_view.h"

namespace pomvale {
namespace {

constexpr float kWashSeconds = 15;

std::vector<std::string> doorFrames() { return numbered("WashingDoor_anim_{}.png", 1, 7); }

/// Thirteen seconds, faster and faster.
Action spin() {
    // The turns take 3 * 2 + 3 * 1 + 8 * 0.5 = 13 seconds, so all is still for 2 seconds before
    // the door opens at kWashSeconds.
    const auto turns = [](std::uint32_t count, float seconds) { return repeat(rotateBy(seconds, 365), count); };
    return sequence(turns(3, 2), turns(3, 1), turns(8, 0.5f));
}

}  // namespace

/// After the sorting, and after each wash.
void WashingMachineView::MachineDoorOpen() {
    // No load has been in the drum yet when the sorting ends, so a null lastLoaded means that the
    // first wash is still to come.
    if (lastLoaded) {
        announceWashedLoad(*lastLoaded);
    } else if (claimVoice(5)) {
        stopAllEffects();
        playEffect(white.kind.voices.wash);
        pointAtBasket(white);
    }
    playEffect("Washing machine door open.mp3");
    Machine_Door->run(animate(doorFrames(), 0.1f));
}

void WashingMachineView::announceWashedLoad(Load& load) {
    if (claimVoice(4)) {
        playEffect("So now the clothes are washed,let's take them out.mp3");
        Arrow_TakeOut->show();
        if (&load == &colored) load.layer->run(beckon(1, 0.98f));
    }
    Water_Particle->setPosition(kDripPlace);
    Water_Particle->show();
    Particle_Setup->ResetParticle(false, Drum_Zone->position(), 0.2f);
    // Set whether or not the voice and arrow were given, as pickWashedLoad() depends on it.
    load.waitsInDrum = true;
}

/// The door shuts either on a new load, which then needs its detergent, or for good before the hanging.
void WashingMachineView::MachineClose() {
    run(loopAfter(0.5f, "Washing mashine door close.mp3", 0.68f));
    std::vector<std::string> frames = doorFrames();
    std::ranges::reverse(frames);
    Machine_Door->run(animate(frames, 0.1f));
    // Before the hanging, closing the door is all there is to do.
    if (isHangOpen) return;

    stopAllEffects();
    run(loopAfter(0.5f, "Add some washing powder.mp3", 2.3f));
    // Run on the drawer and not on the view, so the view's own stopActions() does not cancel it.
    openDrawer->run(sequence(delay(1), call([this] { setDrawerOpen(true); })));
}

void WashingMachineView::setDrawerOpen(bool open) {
    closedDrawer->setVisible(!open);
    openDrawer->setVisible(open);
    Powder_DoorFront->setVisible(open);
}

void WashingMachineView::armStartButton() {
    isStartArmed = true;
    Start_Button->run(forever(sequence(fadeIn(0.1f), delay(1), fadeOut(0.1f))));
}

void WashingMachineView::pressStartButton() {
    if (!isStartArmed || !isOn(Start_Button, touchPoint)) return;
    restartInputPause(kWashSeconds);
    // One pouring allows one wash: the button stays dead until armStartButton() is called again.
    isStartArmed = false;
    // The endless blinking has to stop first, or it would go on changing the opacity set below.
    Start_Button->stopActions();
    Start_Button->setOpacity(0);

    Drum->run(spin());
    for (Sprite* cloth : lastLoaded->clothes) cloth->run(spin());
    stopAllEffects();
    playEffect("Washing machine buttons.mp3");
    playEffect("washing mashine run 2.mp3");
    playEffect("Now wait,till the clothes get washed.mp3");
    // The fastest turns begin after 9 seconds, so the pictures change while the clothes are
    // whirling.
    scheduleOnce(&WashingMachineView::isClothWash, 10);
    scheduleOnce(&WashingMachineView::MachineDoorOpen, kWashSeconds);
}

void WashingMachineView::isClothWash() {
    // Despite the method's name nothing is tested here: the same sprites go on spinning with their
    // washed pictures.
    for (std::size_t i = 0; i < lastLoaded->clothes.size(); ++i) {
        lastLoaded->clothes[i]->setPicture(washing_machine::nthPicture(lastLoaded->kind.pictures.washed, i));
    }
}

}  // namespace pomvale
