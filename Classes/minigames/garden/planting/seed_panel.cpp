/*
 * Builds the seed panel and answers touches on it. The packets share three slots, so those at 0 to
 * 2 make page 0 and those at 3 to 5 make page 1. Touches come in window coordinates and are turned
 * into the panel's own before they are tested. addTo must run before a packet is carried, as it
 * makes the copies.
 */
#include "minigames/garden/planting/seed_panel.h"

#include "minigames/common/sprites.h"

namespace pomvale {
namespace {

constexpr std::array<Vec2, 3> kSlots{{{947, 525}, {947, 388}, {947, 251}}};
constexpr Opacity kIdle = 150;
constexpr int kPageTurnTag = 1;

}  // namespace

SeedPanel::SeedPanel() {
    setPosition({600, 0});
    createSprite(this, "GardenView_Panel_1.png", {952, 394});
    for (std::size_t i = 0; i < packets.size(); ++i) {
        Packet& packet = packets[i];
        packet.number = int(i) + 1;
        packet.onPanel =
            createSprite(this, fmt::format("GardenViewseed_package_{}.png", packet.number), kSlots[i % kSlots.size()]);
        // The other page is shrunk, not hidden, because visibility tells whether a packet's copy
        // is out.
        if (i >= kSlots.size()) packet.onPanel->setScale(0);
    }
    arrows = {createSprite(this, "GardenView_Panel_UP.png", {943, 621}),
              createSprite(this, "GardenView_Panel_DOWN.png", {951, 166})};
    arrows[page]->setOpacity(kIdle);
}

void SeedPanel::addTo(Node* garden) {
    garden->addChild(this);
    for (Packet& packet : packets) packet.carried = createSprite(garden, packet.onPanel->name(), kParked);
}

void SeedPanel::pressArrow(Vec2 point) {
    // While page 0 is shown this is 1, so only the down arrow answers; the arrow of the current
    // page does nothing.
    const std::size_t otherPage = 1 - page;
    Sprite* arrow = arrows[otherPage];
    if (!isOn(arrow, fromWindow(point))) return;
    TapSound();
    arrow->run(pulse(0.3f, 0.9f));
    arrow->setOpacity(kIdle);
    arrows[page]->setOpacity(kOpaque);
    showPage(otherPage);
}

void SeedPanel::showPage(std::size_t shown) {
    page = shown;
    for (std::size_t i = 0; i < packets.size(); ++i) {
        Sprite* packet = packets[i].onPanel;
        packet->stopAction(kPageTurnTag);  // A page that is still appearing would cover the new one.
        if (i / kSlots.size() == page) packet->run(easeBackIn(scaleTo(0.3f, 1)).tagged(kPageTurnTag));
        else packet->setScale(0);
    }
}

const SeedPanel::Packet* SeedPanel::packetAt(Vec2 point) const {
    for (const Packet& packet : packets) {
        // A packet whose copy is out is hidden, and so cannot be taken twice.
        if (packet.onPanel->isVisible() && isOn(packet.onPanel, fromWindow(point))) return &packet;
    }
    return nullptr;
}

}  // namespace pomvale
