/*
 * Builds the tower of a block puzzle from a table of target positions, moving one piece at a time
 * under the finger. The puzzle is recognised by its pictures, and its number picks the plan that
 * build works through. Before each piece is placed, build moves the later ones off the site. Both
 * jobs go through take, which presses for a piece and puts aside whatever comes up instead. No
 * position is remembered: boxes and held pieces are read from the scene each time, since every
 * move changes them.
 */
#include "drive/players/blocks_player.h"

#include <algorithm>

#include "minigames/puzzles/blocks/puzzles.h"

namespace pomvale::blocks_player {
namespace {

// clang-format off
const std::array<std::vector<Place>, blocks::kPuzzleCount> kPlans{{
    {{3, {526, 242}}, {4, {526, 219}}, {2, {526, 341}}, {1, {526, 437}}},
    {{10, {327, 62}}, {11, {694, 62}}, {8, {327, 153}}, {9, {694, 153}}, {6, {327, 244}}, {7, {694, 244}},
     {4, {513, 178}}, {3, {513, 252}}, {2, {513, 343}}, {1, {513, 493}}},
    {{5, {538, 160}}, {4, {538, 255}}, {3, {538, 348}}, {2, {538, 454}}, {1, {538, 581}}},
    {{8, {547, 42}}, {5, {548, 204}}, {4, {550, 297}}, {3, {550, 401}}, {2, {550, 474}}, {1, {550, 545}}},
    {{5, {540, 42}}, {6, {540, 114}}, {7, {540, 170}}, {4, {540, 262}}, {3, {540, 374}}, {1, {478, 528}},
     {2, {602, 528}}},
}};
// clang-format on

constexpr Rect kBuildingSite{255, 0, 510, 768};
// Middles of the heaps, two on each side of the building site, which spans 255 to 765. When heaps
// are equally low the earlier entry wins, so the outer ones fill first.
constexpr std::array kHeaps{40.0f, 980.0f, 130.0f, 890.0f};
/// A piece is let go this far above its place, so that it is clear of the one below.
constexpr Vec2 kDrop{0, 5};

std::string picture(int number, int tag) { return blocks::pieceName(number, tag) + ".png"; }

/// The piece that was taken last is drawn last.
const Node& heldPiece(const Driver& driver) { return *piece(driver, 1).parent()->children().back(); }

/// A point on the piece, if possible one at which no piece with a higher tag would be taken instead.
Vec2 gripOn(const Driver& driver, int tag) {
    // Tries the middle first, then points 0.3 of the width or height away from it, which keeps
    // clear of the edges. If all nine are contested it settles for the middle, and take deals with
    // the wrong piece.
    const Node& wanted = piece(driver, tag);
    const auto isContested = [&](Vec2 point) {
        return std::ranges::any_of(plan(puzzleNumber(driver)), [&](const Place& other) {
            Rect reach = piece(driver, other.tag).box();
            // The reach of a piece extends beyond its box to the right only, by I5_Height.
            reach.width += float(globals.I5_Height);
            return other.tag > tag && reach.contains(point);
        });
    };
    for (const float up : {0.0f, 0.3f, -0.3f}) {
        for (const float across : {0.0f, 0.3f, -0.3f}) {
            const Vec2 point = wanted.position() + Vec2{wanted.box().width * across, wanted.box().height * up};
            if (!isContested(point)) return point;
        }
    }
    return wanted.position();
}

void steerTo(Driver& driver, Vec2 target) {
    const Node& held = heldPiece(driver);
    // The finger moves by the offset that the piece still lacks: if the piece must go 30 to the
    // right, so does the finger, wherever it grips. The short second slide measures again and
    // corrects what the first left over.
    for (const float seconds : {0.3f, 0.05f}) {
        driver.wait(0.15f);
        driver.slide(driver.finger() + held.parent()->toWindow(target) - held.windowPosition(), seconds);
    }
    driver.wait(0.25f);
}

/// Drops the held piece on the lowest of the heaps beside the building site.
void putAside(Driver& driver) {
    const Node& held = heldPiece(driver);
    const Size size = held.size();
    const auto restingPlace = [&](float heap) {
        // Keeps the left edge at -40 or more and the right edge at 1060 or less. A piece 200 wide
        // may have its middle from 60 to 960, so heap 40 becomes 60 and heap 980 becomes 960.
        Vec2 place{std::clamp(heap, size.width / 2 - 40, 1060 - size.width / 2), 0};
        const Rect column{place.x - size.width / 2, 0, size.width, kWindow.height};
        for (const Place& other : plan(puzzleNumber(driver))) {
            const Rect box = piece(driver, other.tag).box();
            // The highest top in the column counts, or the floor at 0 if it is empty. The held
            // piece must not count as its own support. With a top at 150, a piece 80 high is let
            // go with its middle at 150 + 40 + 5 = 195.
            if (other.tag != held.tag() && box.overlaps(column)) place.y = std::max(place.y, box.top());
        }
        return place + Vec2{0, size.height / 2} + kDrop;
    };
    steerTo(driver, restingPlace(std::ranges::min(kHeaps, {}, [&](float heap) { return restingPlace(heap).y; })));
    driver.up();
    // The next heap is chosen from the pieces' boxes, so this one has to land first.
    driver.wait(0.6f);
}

void take(Driver& driver, int tag) {
    for (int tries = 0; tries < 20; ++tries) {
        // The grip is worked out anew on each try, because putting a piece aside changes what
        // covers the wanted one. On success the finger stays down.
        driver.down(driver.layer().toWindow(gripOn(driver, tag)));
        if (heldPiece(driver).tag() == tag) return;
        putAside(driver);
    }
    throw DriveError(piece(driver, tag).name() + " cannot be taken");
}

}  // namespace

int puzzleNumber(const Driver& driver) {
    for (int number = 1; number <= blocks::kPuzzleCount; ++number) {
        if (!driver.findAll(picture(number, 1)).empty()) return number;
    }
    throw DriveError("no block puzzle shows");
}

const Node& piece(const Driver& driver, int tag) { return driver.find(picture(puzzleNumber(driver), tag)); }

// Puzzles count from 1; a number outside the table throws std::out_of_range.
const std::vector<Place>& plan(int puzzleNumber) { return kPlans.at(puzzleNumber - 1); }

void start(Driver& driver) {
    closeHint(driver);
    driver.wait(1.5f);
}

void carry(Driver& driver, const Place& place) {
    take(driver, place.tag);
    steerTo(driver, place.position);
}

void build(Driver& driver, const std::vector<Place>& places) {
    for (auto next = places.begin(); next != places.end(); ++next) {
        // Only later pieces are cleared, as the earlier ones already stand in the tower. The check
        // is repeated for every placement.
        for (auto later = next + 1; later != places.end(); ++later) {
            if (!kBuildingSite.overlaps(piece(driver, later->tag).box())) continue;
            take(driver, later->tag);
            putAside(driver);
        }
        carry(driver, {next->tag, next->position + kDrop});
        driver.up();
        if (next + 1 != places.end()) driver.wait(0.6f);
    }
}

void play(Driver& driver) {
    start(driver);
    build(driver, plan(puzzleNumber(driver)));
    waitForResult(driver);
}

}  // namespace pomvale::blocks_player
