#include "minigames/kitchen/grill/food_view.h"

namespace pomvale {
namespace {

using namespace grill_layout;

constexpr std::size_t kFromTheLeft = 8;

/// A piece's endless round. Each has its own period, so the pieces soon come in no order.
struct Flight {
    Vec2 start;  ///< Just below the window.
    float direction;
    float seconds;
    float rest;
};

Flight flightOf(std::size_t food) {
    const float rest = 2 * float(food % kFromTheLeft + 1);
    if (food < kFromTheLeft) return {.start = {30, -30}, .direction = 1, .seconds = 3, .rest = rest};
    return {.start = {kWindow.width - 30, -30}, .direction = -1, .seconds = 4, .rest = rest};
}

Action waitAndRise(const Flight& flight) {
    return sequence(delay(flight.rest + 5), moveBy(1, {0, float(480 + randomBelow(121))}));
}

/// The piece rises unseen, and then crosses the window.
Action fly(const Flight& flight) {
    return forever(sequence(scaleTo(0, 0), waitAndRise(flight), moveBy(0, {-100 * flight.direction, 0}), scaleTo(0, 1),
                            jumpBy(flight.seconds, {1400 * flight.direction, -20}, 100, 1), scaleTo(0, 0),
                            place(flight.start), delay(flight.rest)));
}

/// Its look-alike rises in plain sight, and keeps in step with it.
Action announce(const Flight& flight) {
    return forever(sequence(waitAndRise(flight), place(flight.start), delay(flight.rest + flight.seconds)));
}

}  // namespace

void FoodView::buildFlyingFood() {
    for (std::size_t i = 0; i < kFoods; ++i) {
        Float_Food[i] = addShrunk(this, fmt::format("food_movef{}.png", i + 1), flightOf(i).start, 6);
        Hint_Food[i] = createSprite(this, fmt::format("food_HintFood{}.png", i + 1), flightOf(i).start, 6);
    }
}

void FoodView::startFlights() {
    for (std::size_t i = 0; i < kFoods; ++i) {
        Float_Food[i]->run(fly(flightOf(i)));
        Hint_Food[i]->run(announce(flightOf(i)));
    }
}

void FoodView::endFlights() {
    for (std::size_t i = 0; i < kFoods; ++i) {
        for (Sprite* piece : {Float_Food[i], Hint_Food[i]}) {
            piece->stopActions();
            piece->setScale(0);
        }
    }
}

}  // namespace pomvale
