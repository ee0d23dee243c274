/*
 * Holds the places and paths that the toilet game's steps share. Fixed points are constants, while
 * those that belong at the window's right edge are functions, because they depend on a global
 * width. The tables are matched by index to the sprite arrays of the view, so their order and
 * length matter.
 */
#pragma once

#include <array>

#include "core/globals.h"

namespace pomvale::toilet_layout {

using engine::Vec2;

/// The layer is squeezed, so whatever belongs at the window's right edge stands further out.
inline Vec2 outwards(Vec2 point) { return point + Vec2{3 * float(globals.I5_Width), 0}; }

// Worked out at each call from the width held at that moment: with I5_Width at 10, x is 921 + 30 =
// 951.
inline Vec2 trayIn() { return outwards({921, 390}); }
inline Vec2 trayOut() { return outwards({1200, 390}); }
inline Vec2 cupInTray() { return outwards({910, 358}); }
inline Vec2 sprayInTray() { return outwards({855, 378}); }
inline Vec2 brushInTray() { return outwards({866, 394}); }

constexpr int kToolInHandZ = 160;
// The heights here and in kNeedleAway equal those of the gauge in use, so it slides in and out on
// a level line.
constexpr Vec2 kGaugeAway{-500, -2};
constexpr Vec2 kNeedleAway{-500, 6};
// stepGauge adds its degrees to this angle, so it is the needle's rest position at 0 percent.
constexpr float kNeedleAtZero = 248.33f;

/// The corners of a round through the water.
using Whirl = std::array<Vec2, 5>;

// A piece starts at stuck, moves to loose when the pumping ends, and then follows whirl. The flush
// runs six legs over the five corners, so the first corner is visited twice before the drain.
struct StuckPiece {
    Vec2 stuck;
    Vec2 loose;
    Whirl whirl;
};

// Entry i belongs to the picture numbered i + 1, so reordering entries moves the pictures.
constexpr std::array kStuckPieces{
    StuckPiece{{490, 304}, {475, 302}, {{{607, 302}, {512, 329}, {604, 291}, {533, 231}, {475, 302}}}},
    StuckPiece{{532, 259}, {533, 231}, {{{572, 302}, {475, 302}, {512, 329}, {604, 291}, {475, 302}}}},
    StuckPiece{{538, 292}, {510, 273}, {{{510, 302}, {512, 329}, {604, 291}, {533, 231}, {475, 302}}}},
    StuckPiece{{581, 329}, {604, 291}, {{{533, 231}, {475, 302}, {576, 344}, {604, 291}, {533, 231}}}},
    StuckPiece{{562, 344}, {576, 344}, {{{576, 344}, {604, 291}, {533, 231}, {475, 302}, {512, 329}}}},
    StuckPiece{{501, 337}, {512, 329}, {{{604, 291}, {533, 231}, {475, 302}, {512, 329}, {576, 344}}}},
    StuckPiece{{587, 265}, {560, 266}, {{{533, 231}, {475, 203}, {512, 329}, {576, 344}, {604, 291}}}},
};
// An index into kStuckPieces, counted from 0: the cup must touch the third piece to be seated.
constexpr std::size_t kPieceOnDrain = 2;

// The handle sends a germ round whirl for ten legs, two full rounds in 5 seconds, but it shrinks
// away after 2 seconds, about when it reaches the fourth corner.
struct Germ {
    Vec2 place;
    Whirl whirl;
};

constexpr std::array kGerms{
    Germ{{377, 395}, {{{607, 324}, {577, 274}, {517, 274}, {472, 313}, {509, 346}}}},
    Germ{{342, 267}, {{{607, 324}, {577, 274}, {517, 274}, {472, 313}, {509, 346}}}},
    Germ{{530, 110}, {{{572, 284}, {502, 285}, {472, 316}, {519, 353}, {558, 361}}}},
    Germ{{406, 105}, {{{472, 317}, {511, 364}, {579, 360}, {618, 323}, {581, 287}}}},
    Germ{{620, 123}, {{{494, 357}, {541, 367}, {603, 332}, {571, 291}, {516, 289}}}},
    Germ{{693, 276}, {{{552, 363}, {605, 333}, {565, 290}, {490, 284}, {475, 337}}}},
    Germ{{592, 401}, {{{552, 363}, {605, 333}, {565, 290}, {490, 284}, {475, 337}}}},
};

/// The spots that the brush must pass.
constexpr std::array<Vec2, 28> kCheckPoints{{
    {368, 460}, {432, 478}, {517, 493}, {591, 486}, {657, 466}, {701, 410}, {353, 409},
    {705, 347}, {382, 209}, {393, 168}, {447, 171}, {504, 158}, {586, 161}, {656, 183},
    {428, 306}, {604, 199}, {499, 432}, {318, 330}, {586, 420}, {437, 228}, {720, 294},
    {660, 430}, {411, 432}, {342, 369}, {548, 457}, {473, 476}, {390, 383}, {615, 455},
}};

}  // namespace pomvale::toilet_layout
