#pragma once

#include "core/prelude.h"
#include "minigames/garden/planting/garden_layout.h"

namespace pomvale {

/// The endless lean of a plant, a flower or a tree.
Action sway(const garden_layout::Sway& lean);

/// What grows in one hole: a sprout, then the middle plant, then the last plant, which gets the flower head.
class Plant {
public:
    /// Adds its pictures to the garden, all unseen. `bed` counts from 0.
    void addTo(Node* garden, std::size_t bed);
    /// `packet` is the number of the flower that it will bear.
    void sow(int packet);
    /// One frame of water. Returns true if that has made it bloom.
    bool water();
    /// Left alone, it grows on for two seconds after its last water. A plant in bloom is never stopped.
    void stopGrowing();

    bool hasBloomed() const { return bloomed; }
    const garden_layout::BedSpot& spot() const { return *bedSpot; }
    Vec2 bloomPosition() const { return head->position(); }

private:
    void bloom();

    const garden_layout::BedSpot* bedSpot = nullptr;
    int number = 0, flowerOfHole = 0;
    bool bloomed = false;
    Sprite* sprout = nullptr;
    Sprite* middlePlant = nullptr;
    Sprite* lastPlant = nullptr;
    Sprite* head = nullptr;
};

}  // namespace pomvale
