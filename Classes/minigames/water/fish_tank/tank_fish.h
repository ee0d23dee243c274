#pragma once

#include <deque>

#include "core/skeleton_animation.h"

namespace pomvale {

/// The panel's picture of a kind of fish, from 1 to 10.
std::string fishPicture(int kind);

/// A fish in the tank. It swims from side to side for ever, and turns aside for the pellets that are its own.
/// It is drawn facing left, so a negative x scale faces right.
class TankFish : public SkeletonAnimation {
public:
    /// `slot` counts the fish that were in the tank before it.
    TankFish(int kind, int slot);

    /// Drops it into the water, from where it sets off by itself.
    void plungeAt(Vec2 point);
    /// It fetches one pellet, a sibling node, at the end of each leg.
    void offer(Node* pellet) { pellets.push_back(pellet); }
    /// Queues four seconds of swimming, with one blink.
    void queueBlink();

private:
    bool facesLeft() const { return scaleX() > 0; }
    void setFishActionCommon();
    void setFishAction();
    float changingAngleAccordingToCoordinateSystem(float heading);
    Action chaseNextPellet(Vec2 side);

    int slot;
    float fishScale = 0.7f;  ///< Grows with each pellet.
    std::deque<Node*> pellets;
};

}  // namespace pomvale
