#pragma once

#include "core/prelude.h"

namespace pomvale {

/// The side panel with six seed packets on two pages. It starts off the right edge, and shows at (0, 0).
class SeedPanel : public Layer {
public:
    struct Packet {
        int number;       ///< Of its flower.
        Sprite* onPanel;  ///< Hidden while the copy is out.
        Sprite* carried;  ///< The copy, in the garden's space.
    };

    SeedPanel();
    /// Adds the panel, and the packets' copies in front of it.
    void addTo(Node* garden);

    // Both take a point in the window.
    /// Turns the page if the point is on the active arrow.
    void pressArrow(Vec2 point);
    /// Null if there is none to be taken.
    const Packet* packetAt(Vec2 point) const;

private:
    void showPage(std::size_t shown);

    std::array<Packet, 6> packets{};
    std::array<Sprite*, 2> arrows{};  ///< By the page that each leads to.
    std::size_t page = 0;
};

}  // namespace pomvale
