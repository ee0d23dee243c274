#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace pomvale::blocks {

using engine::Rect;
using engine::Vec2;

constexpr int kPuzzleCount = 5;

struct PieceStart {
    Vec2 position;
    bool isFixed = false;
    int picture = 0;  ///< The number in the name of its picture and body, if that is not its tag.
};

/// Outlines and pieces are numbered from 1, and those of one number are a pair. Either kind may have spares.
struct Puzzle {
    std::string shapeFile;
    float outlineScale = 1, pieceScale = 1;
    std::vector<Vec2> outlines;
    std::vector<PieceStart> pieces;
    std::vector<int> reactionCounts;  ///< The numbers of overlapping pairs that count as progress.
    int uprightPiece = 0;             ///< The one that must not be tilted, if any.
};

const Puzzle& puzzle(int number);
std::string outlinePicture(int puzzleNumber, int outline);
/// The name of a piece's body, and of its picture without the ending.
std::string pieceName(int puzzleNumber, int tag);

/// How things stand, as far as the rules care.
struct Arrangement {
    struct Piece {
        Rect box;
        float rotation = 0;
    };

    std::vector<Rect> outlines;
    std::vector<Piece> pieces;
};

/// The number of pairs that overlap.
int matchCount(const Arrangement& arrangement);
/// A piece's whole degrees from upright.
int tilt(const Arrangement& arrangement, int tag);
bool isComplete(int puzzleNumber, const Arrangement& arrangement);

}  // namespace pomvale::blocks
