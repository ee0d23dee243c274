#pragma once

#include <array>

#include "engine/geometry.h"

// The scene's layer is mirrored, so what is on the left here shows on the right.
//
//    0                    the inlet
//    1   4   7  10  13
//    2   5   8  11  14
//    3   6   9  12  15  16    the outlet
namespace pomvale::pipe_layout {

using engine::Vec2;

/// The numbers in the pictures' names.
enum Kind : int { Straight = 1, Elbow = 2, Cross = 3, Outlet = 4, Inlet = 5, Tee = 6 };

struct Piece {
    Kind kind;
    Vec2 position;
    float rotation;
    int level;  ///< How many pieces it lies from the inlet.
    /// Where the piece's arms meet. Off centre, it makes the box reach only those neighbours that an arm points to.
    Vec2 anchor{0.5f, 0.5f};
};

constexpr Vec2 kBend{0.655f, 0.345f};

constexpr std::array kPieces{
    Piece{Inlet, {118, 662}, 0, 0},
    Piece{Straight, {118, 472}, 90, 1},
    Piece{Elbow, {120, 306}, 0, 2, {0.67f, 0.35f}},
    Piece{Elbow, {119, 142}, 0, 5, kBend},
    Piece{Tee, {283, 472}, 180, 4, {0.5f, 0.67f}},
    Piece{Cross, {284, 307}, 0, 3},
    Piece{Elbow, {282, 141}, 180, 4, kBend},
    Piece{Straight, {448, 472}, 90, 5},
    Piece{Straight, {448, 307}, 90, 4},
    Piece{Elbow, {449, 141}, 0, 5, kBend},
    Piece{Elbow, {614, 473}, 270, 6, kBend},
    Piece{Elbow, {614, 306}, 0, 5, kBend},
    Piece{Elbow, {614, 140}, 0, 6, kBend},
    Piece{Elbow, {780, 472}, 270, 7, kBend},
    Piece{Cross, {779, 307}, 0, 6},
    Piece{Cross, {780, 142}, 0, 7},
    Piece{Outlet, {1020, 144}, 0, 8},
};

constexpr std::size_t kPieceCount = kPieces.size();
constexpr std::size_t kFirstTurnable = 1, kLastTurnable = 15, kOutlet = 16;

struct Twist {
    std::size_t piece;
    float rotation;
};

/// The scramble draws one twist from each row. Piece 1 is in none, so the pipe always starts broken.
constexpr std::array<std::array<Twist, 3>, 6> kScramble{{
    {{{5, 90}, {9, 90}, {11, 270}}},
    {{{3, 90}, {2, 90}, {14, 270}}},
    {{{12, 90}, {8, 90}, {7, 270}}},
    {{{2, 270}, {4, 90}, {6, 90}}},
    {{{3, 270}, {5, 90}, {9, 90}}},
    {{{7, 270}, {8, 90}, {10, 90}}},
}};

}  // namespace pomvale::pipe_layout
