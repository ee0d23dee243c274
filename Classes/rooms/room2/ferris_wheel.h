#pragma once

#include "core/prelude.h"

namespace pomvale {

/// The turning part of the toy ferris wheel. While it is broken, three of its seats lie below it.
class FerrisWheel : public Sprite {
public:
    static constexpr std::size_t kSeatCount = 5;

    /// Builds the toy on its stand, which must be in the room already.
    static FerrisWheel* mount(Sprite* stand, bool broken);

    explicit FerrisWheel(bool broken);

    /// The seats shift a little once the heroine is in the room.
    void settleSeats(bool broken);
    /// Starts a ride, unless one is under way.
    void start();

private:
    void Mini_Rounder();
    void Stop_Particles();

    std::array<Sprite*, kSeatCount> seats;
    std::array<ParticleSystem*, 2> wheel_note{};
};

}  // namespace pomvale
