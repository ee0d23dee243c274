#pragma once

#include "core/skeleton_animation.h"

namespace pomvale {

/// Two bees that fly laps over a game until they are tapped away. They never affect its result.
class Bees {
public:
    /// The routes are the same in every game, but not the speed. All in seconds.
    struct Pace {
        std::array<float, 2> waits;  ///< Each bee's rest before a lap.
        float shortLeg, longLeg;
    };

    /// Adds the bees to the game, out of sight on its left.
    void addTo(Node* game, int flightTrack);
    /// Starts the laps and the buzz, unless both bees have gone already.
    void fly(const Pace& pace);
    /// Knocks out the first bee that is at `point`, if there is one.
    void tap(Vec2 point);
    void silence() const { stopEffect(beeSfxId); }

private:
    struct Bee {
        SkeletonAnimation* figure;
        Sprite* beeDummy;  ///< Flies the same laps behind the background, and keeps its size whatever the wings do.

        bool isKnockedOut() const;
    };

    void knockOut(const Bee& bee);
    bool areGone() const;

    std::array<Bee, 2> bees{};
    ParticleSystem* beeParticle = nullptr;
    SoundId beeSfxId = 0;
};

}  // namespace pomvale
