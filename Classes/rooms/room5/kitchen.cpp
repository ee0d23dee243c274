/*
 * Runs the kitchen: a piano that plays for a few seconds, a lamp, a fish tank that follows its
 * chore, and trash to drag away. onTap may pick up a piece of trash, onDrag then carries it, and
 * the last piece thrown ends the chore and earns a star. The piano's tune, notes and pulsing start
 * together in Piano_Tap and end together in Stop_Particles.
 */
#include "rooms/room5/kitchen.h"

#include "core/store_keys.h"
#include "rooms/room5/fish_tank.h"
#include "rooms/room5/layout.h"

namespace pomvale {

using namespace kitchen;

MainView5::MainView5()
    : RoomHub(kLayout),
      particle_setup(addChild(create<ParticleSetup>(), 1000)),
      trash(scroll_layer, globals.DirectViewOpen[kTrashChore]),
      tankLife(fillTank(scroll_layer)),
      piano_note{addStoppedParticles(scroll_layer, "Blue.plist", {2220, 500}, 10000),
                 addStoppedParticles(scroll_layer, "Green.plist", {2190, 500}, 10000),
                 addStoppedParticles(scroll_layer, "pink.plist", {2200, 475}, 10000)} {
    showTank();
}

void MainView5::onLeaving() {
    // The tune loops, so it has to be stopped by hand, and the timer goes with it because
    // Stop_Particles would silence every effect.
    stopEffect(pianoTune);
    unschedule(&MainView5::Stop_Particles);
}

void MainView5::update(float seconds) {
    showTank();
    RoomHub::update(seconds);
}

void MainView5::onStride(const Stride& stride) {
    // Needs both a target to the right of 2597 and a height above 400; the side wall then rises to
    // 6, otherwise it drops back to 1.
    const bool isOnTheStairs = stride.walkTo.x > 2597 && char_dummy->y() > 400;
    object(kSideWall)->setZ(isOnTheStairs ? 6 : 1);
}

void MainView5::showTank() {
    const bool isDirty = globals.DirectViewOpen[kTankChore];
    object(kTankDirt)->setVisible(isDirty);
    object(kTankPlants)->setVisible(!isDirty);
    // Water and fish are shown with the plants, and the dirt takes their place while the chore
    // waits.
    for (Node* node : tankLife) node->setVisible(!isDirty);
}

/// The buttons come early, because they show where the heroine stands and over the piano.
bool MainView5::onTap() {
    return trash.pickUp(layerPoint) || tapPinkButton() || tapChore() || tapHeroine() || tapPiano() || tapLamp() ||
           tapRequest();
}

bool MainView5::tapLamp() {
    if (!tapObject(kLamp)) return false;
    Sprite* light = object(kLampLight);
    // Works by opacity: a clear light becomes opaque, and any other value becomes 0.
    light->setOpacity(light->opacity() == 0 ? kOpaque : 0);
    return true;
}

bool MainView5::tapPiano() {
    // The switched mark lasts as long as the tune, so a tap meanwhile does not start a second
    // loop.
    if (isSwitched(object(kPiano)) || !tapObject(kPiano)) return false;
    Piano_Tap();
    return true;
}

void MainView5::Piano_Tap() {
    setSwitched(object(kPiano), true);
    object(kPiano)->run(forever(sequence(scaleTo(1, 1.03f), scaleTo(1.01f, 1))));
    pianoTune = loopEffect("Piano Tap.mp3");
    for (ParticleSystem* notes : piano_note) notes->restart();
    // Ends the looped sound and the endless pulsing, neither of which stops by itself.
    scheduleOnce(&MainView5::Stop_Particles, 6.3f);
}

void MainView5::Stop_Particles() {
    stopAllEffects();
    for (ParticleSystem* notes : piano_note) notes->stop();
    setSwitched(object(kPiano), false);
    HintAnimation::StopScalingEffect(object(kPiano));
}

bool MainView5::onDrag(const Touch&) {
    // Without trash in hand the drag is left unclaimed.
    if (!trash.isTrashDrag()) return false;
    // True when the piece has been thrown away; until then the drag just moves it and is still
    // claimed.
    if (trash.carryTo(layerPoint)) {
        particle_setup->ResetParticle(false, {211, 144}, 0.2f);
        Touch_Method(2);
        endGesture();  // This touch's end will fall into the pause.
        if (trash.isAllThrown()) finishTrashChore();
    }
    return true;
}

void MainView5::finishTrashChore() {
    // Clearing the flag marks the chore as done, so the trash is not laid out as waiting when the
    // room is next built.
    globals.DirectViewOpen[kTrashChore] = false;
    // Counts on from the stored number, not from the one in globals. Both are brought up to date
    // before the panel is refreshed.
    globals.CountStar = store().getInt(keys::kStars) + 1;
    store().save(keys::kStars, globals.CountStar);
    setting_panel->setStarValue();
}

}  // namespace pomvale
