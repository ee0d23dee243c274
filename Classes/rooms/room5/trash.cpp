/*
 * Runs the drag of trash into the bin. pickUp() marks a piece as held, carryTo() moves it and
 * throws it once its box meets the bin's mouth, and putBack() returns one let go too early. All
 * three share held, an iterator into pieces, so carryTo() needs a successful pickUp() first.
 */
#include "rooms/room5/trash.h"

#include <algorithm>

#include "core/helpers.h"

namespace pomvale {
namespace {

constexpr Vec2 kBin{215, 80};
constexpr Rect kBinMouth{66, 130, 100, 10};
constexpr std::array<Vec2, 4> kHomes{{{704, 146}, {731, 58}, {541, 71}, {866, 60}}};
/// A piece floats above the finger, where it can be seen.
constexpr Vec2 kLift{0, 100};
constexpr int kHeldZ = 10;
constexpr Opacity kThrown = 200;

void dropIntoBin(Sprite* piece) {
    piece->setOpacity(kThrown);
    piece->setPosition({kBin.x, 144});
    piece->run(sequence(jumpBy(0.3f, {}, 35, 1), spawn(scaleTo(0.3f, 0), moveTo(0.3f, {kBin.x, 50}))));
}

}  // namespace

Trash::Trash(Node* scroll_layer, bool isOpen) {
    // With the chore closed, pieces stays empty, so isAllThrown() is true from the start.
    if (!isOpen) return;
    int number = 0;
    const auto add = [&](Vec2 position) {
        return createSprite(scroll_layer, fmt::format("MainView_5_Dustbin_{}.png", ++number), position);
    };
    add(kBin);
    for (const Vec2 home : kHomes) pieces.push_back({add(home), home});
}

bool Trash::pickUp(Vec2 point) {
    const auto piece =
        std::ranges::find_if(pieces, [=](const Piece& each) { return each.trash_piece->box().contains(point); });
    if (piece == pieces.end()) return false;
    TapSound();
    held = piece;
    piece->trash_piece->setZ(kHeldZ);
    return true;
}

bool Trash::carryTo(Vec2 finger) {
    Sprite* piece = (*held)->trash_piece;
    piece->setPosition(finger + kLift);
    if (!piece->box().overlaps(kBinMouth)) return false;
    dropIntoBin(piece);
    // Erasing invalidates the iterator, so held is reset at once; putBack() then finds nothing to
    // do.
    pieces.erase(*held);
    held.reset();
    return true;
}

void Trash::putBack() {
    if (!held) return;
    const auto [piece, home] = **held;
    piece->setZ(0);
    piece->setPosition(home);
    held.reset();
}

}  // namespace pomvale
