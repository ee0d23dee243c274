/*
 * Builds the toy wheel with its five seats and runs a ride of thirteen seconds with a sound and
 * floating notes. mount puts the wheel and then a front piece on the stand, but hangs the notes on
 * the stand's parent. A ride is nothing more than Mini_Rounder being scheduled, which start checks
 * and Stop_Particles undoes.
 */
#include "rooms/room2/ferris_wheel.h"

#include "core/helpers.h"

namespace pomvale {
namespace {

using Seating = std::array<Vec2, FerrisWheel::kSeatCount>;

constexpr Seating kSeatsAtFirst{{{8, 12}, {10, 75}, {65, 92}, {102, 57}, {80, 7}}};
constexpr Seating kSeats{{{12, 12}, {15, 70}, {65, 92}, {105, 57}, {80, 7}}};
// Negative heights drop the second, fourth and fifth seats below the wheel; the other two stay
// where kSeats has them.
constexpr Seating kBrokenSeats{{{12, 12}, {15, -70}, {65, 92}, {105, -57}, {60, -70}}};

constexpr float kDegreesPerFrame = 1.5f;
constexpr float kRideSeconds = 13;

}  // namespace

FerrisWheel* FerrisWheel::mount(Sprite* stand, bool broken) {
    FerrisWheel* wheel = stand->addChild(create<FerrisWheel>(broken));
    wheel->setPosition({80, 140});
    createSprite(stand, "MainView2_front.png", {85, 105});
    // The stand's position is measured in its parent, so the notes can use it as it is. Without a
    // parent there would be nothing to add them to.
    wheel->wheel_note = {addStoppedParticles(stand->parent(), "Blue.plist", stand->position(), 10000),
                         addStoppedParticles(stand->parent(), "Green.plist", stand->position(), 10000)};
    return wheel;
}

FerrisWheel::FerrisWheel(bool broken) : Sprite("MainView2_middle.png") {
    const Seating& places = broken ? kBrokenSeats : kSeatsAtFirst;
    for (std::size_t i = 0; i < kSeatCount; ++i) {
        // Picture files count from 1, seats from 0.
        seats[i] = createSprite(this, fmt::format("MainView2_SwingChar{}.png", i + 1), places[i]);
    }
}

void FerrisWheel::settleSeats(bool broken) {
    for (std::size_t i = 0; i < kSeatCount; ++i) seats[i]->setPosition((broken ? kBrokenSeats : kSeats)[i]);
}

void FerrisWheel::start() {
    // A tap during a ride would otherwise replay the sound and restart the notes.
    if (isScheduled(&FerrisWheel::Mini_Rounder)) return;
    schedule(&FerrisWheel::Mini_Rounder);
    playEffect("Ferris wheel move right.mp3");
    for (ParticleSystem* notes : wheel_note) notes->restart();
    scheduleOnce(&FerrisWheel::Stop_Particles, kRideSeconds);
}

void FerrisWheel::Mini_Rounder() {
    // The step is per call, whatever time has passed: at 60 frames a second a ride makes 780
    // steps, or 1170 degrees. The angle is kept, so the next ride goes on from there.
    setRotation(rotation() + kDegreesPerFrame);
    // Turning the seats back by the wheel's own angle keeps them upright: at 90 degrees each gets
    // -90.
    for (Sprite* seat : seats) seat->setRotation(-rotation());
}

void FerrisWheel::Stop_Particles() {
    unschedule(&FerrisWheel::Mini_Rounder);
    for (ParticleSystem* notes : wheel_note) notes->stop();
}

}  // namespace pomvale
