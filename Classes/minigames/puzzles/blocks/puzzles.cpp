/*
 * Holds the five puzzles and the rules for solving them. The rules see only the boxes and
 * rotations in an Arrangement, not sprites or bodies, so they can be worked out apart from the
 * scene. Outline n belongs with piece n; matchCount() counts the pairs that overlap, and
 * isComplete() adds conditions of its own for most puzzles. Numbers passed in count from 1, which
 * is why the lookups subtract one.
 */
#include "minigames/puzzles/blocks/puzzles.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace pomvale::blocks {
namespace {

constexpr PieceStart falling(float x, float y) { return {{x, y}}; }
// A picture other than 0 replaces the tag in the names: fixed(531, 0, 55) is piece 5 of the
// cottage, but its name is MainObj-1_55.
constexpr PieceStart fixed(float x, float y, int picture = 0) { return {{x, y}, true, picture}; }

// Order carries meaning throughout: a puzzle's place gives its number, and the places of its
// outlines and pieces give theirs. Moving an entry changes which files are loaded and which pieces
// the rules in isComplete() speak of.
const std::array<Puzzle, kPuzzleCount> kPuzzles{{
    // The cottage.
    {.shapeFile = "Puzzle1_Body.plist",
     .pieceScale = 1.03f,
     .outlines = {{522, 437}, {521, 339}, {523, 245}, {530, 240}, {531, 90}, {532, 69}},
     .pieces = {falling(150, 900), falling(300, 900), falling(450, 900), falling(600, 900), fixed(531, 0, 55)},
     .reactionCounts = {2, 3, 4},
     .uprightPiece = 3},
    // The castle.
    {.shapeFile = "Puzzle2_Body4.plist",
     .pieceScale = 1.03f,
     // clang-format off
     .outlines = {{523, 512}, {522, 343}, {517, 252}, {511, 178}, {509, 50},
                  {329, 243}, {696, 240}, {328, 153}, {693, 147}, {325, 69}, {693, 68}},
     // clang-format on
     .pieces = {falling(70, 1000), falling(140, 1000), falling(500, 1050), falling(280, 1000), fixed(509, -59),
                falling(420, 1000), falling(490, 1000), falling(909, 1080), falling(709, 1080), falling(700, 1000),
                falling(770, 1000)},
     .reactionCounts = {2, 3, 5}},
    // The scarecrow.
    {.shapeFile = "Puzzle3Body_9.plist",
     .outlineScale = 0.91f,
     .outlines = {{546, 582}, {542, 455}, {541, 347}, {537, 259}, {533, 155}, {534, 70}},
     .pieces = {falling(150, 1050), falling(300, 1050), falling(450, 1050), falling(600, 1050), falling(750, 1050),
                fixed(534, 0)},
     .reactionCounts = {2, 3, 5}},
    // The clock tower.
    {.shapeFile = "Puzzle4Body_1.plist",
     .pieceScale = 1.02f,
     .outlines = {{555, 545}, {555, 474}, {554, 401}, {551, 297}, {548, 204}, {547, 86}, {545, 42}},
     .pieces = {falling(100, 1050), falling(200, 1050), falling(300, 1050), falling(400, 1050), falling(700, 1050),
                fixed(430, 6, 66), fixed(663.5f, 6, 77), falling(800, 1050)},
     .reactionCounts = {2, 3, 5}},
    // The rabbit.
    {.shapeFile = "Puzzle5_Body.plist",
     .pieceScale = 1.02f,
     .outlines = {{477, 543}, {602, 543}, {542, 374}, {540, 262}, {541, 119}, {540, 47}, {540, 106}},
     .pieces = {falling(130, 1050), falling(260, 1050), falling(390, 1050), falling(520, 1050), falling(650, 1050),
                falling(780, 1050), falling(910, 1050), fixed(439, 103), fixed(642, 103)},
     .reactionCounts = {2, 4},
     .uprightPiece = 6},
}};

}  // namespace

// at() throws for a number outside 1 to 5; 0 becomes a huge index and throws as well.
const Puzzle& puzzle(int number) { return kPuzzles.at(number - 1); }

std::string outlinePicture(int puzzleNumber, int outline) {
    return fmt::format("Hint-{}_{}.png", puzzleNumber, outline);
}

std::string pieceName(int puzzleNumber, int tag) {
    const int picture = puzzle(puzzleNumber).pieces.at(tag - 1).picture;
    return fmt::format("MainObj-{}_{}", puzzleNumber, picture != 0 ? picture : tag);
}

int matchCount(const Arrangement& arrangement) {
    const auto& [outlines, pieces] = arrangement;
    int count = 0;
    // Any overlap of the boxes counts, however small. Spares have no partner and are left out: the
    // rabbit has seven outlines and nine pieces, so its fixed pieces 8 and 9 never count.
    for (std::size_t i = 0; i < std::min(outlines.size(), pieces.size()); ++i)
        count += outlines[i].overlaps(pieces[i].box);
    return count;
}

// The cast drops the fraction first, so a lean of 0.9 degrees gives 0 and passes as upright. Full
// turns drop out too: 725.5 gives 5. A turn the other way stays negative, -90.5 giving -90.
int tilt(const Arrangement& arrangement, int tag) { return int(arrangement.pieces.at(tag - 1).rotation) % 360; }

bool isComplete(int puzzleNumber, const Arrangement& arrangement) {
    // The tag isn't checked against the list, so each case below may name only pieces and outlines
    // that its puzzle has.
    const auto keepsOut = [&](int tag, const Rect& area) { return !arrangement.pieces[tag - 1].box.overlaps(area); };
    const auto holdsOneOf = [&](int outline, std::initializer_list<int> tags) {
        return std::ranges::any_of(tags, [&](int tag) { return !keepsOut(tag, arrangement.outlines[outline - 1]); });
    };
    const auto holds = [&](int outline, int tag) { return holdsOneOf(outline, {tag}); };

    const int upright = puzzle(puzzleNumber).uprightPiece;
    // Applies to the cottage's piece 3 and the rabbit's piece 6. A tilt fails the puzzle however
    // many pairs match.
    if (upright != 0 && tilt(arrangement, upright) != 0) return false;

    const int matches = matchCount(arrangement);
    switch (puzzleNumber) {
        // The cottage has five pairs, so all must match. Since a slight overlap is enough for
        // that, pieces 1 and 2 must also keep clear of an area where they would be out of place.
        case 1: return matches >= 5 && keepsOut(2, {406, 177, 150, 75}) && keepsOut(1, {406, 177, 150, 140});
        case 2:  // The side towers are built of twins, which may take each other's places.
            // Five of eleven pairs are enough here, so the middle tower is pinned down by name:
            // piece 1 has to reach outline 1 and stay off outline 3.
            return matches >= 5 && holds(1, 1) && holds(2, 2) && !holds(3, 1) && holdsOneOf(8, {8, 9}) &&
                   holdsOneOf(9, {8, 9}) && holdsOneOf(6, {6, 7, 10, 11}) && holdsOneOf(7, {6, 7, 10, 11});
        // Six is every pair the scarecrow has.
        case 3: return matches >= 6;
        // Piece 8 has no outline of its own number, so matchCount() never sees it; it is tested
        // against outline 7 by name.
        case 4: return matches >= 6 && holds(7, 8);
        // Only puzzle 5 gets here, because puzzle() above has already thrown for a number outside
        // the table.
        default:
            return matches >= 5 && keepsOut(6, {323, 4, 275, 72}) && keepsOut(1, {584, 434, 100, 100}) && holds(1, 1) &&
                   holds(2, 2) && holds(5, 6);
    }
}

}  // namespace pomvale::blocks
