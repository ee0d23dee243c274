#pragma once

#include "drive/players.h"

/// Lives through whole days in the house, by touches alone.
namespace pomvale::day_player {

struct Takings {
    int games = 0;
    int stars = 0;  ///< What the results and the trash promised.
};

/// Does every open chore and request of the day, starting in any room.
Takings playDay(Driver& driver);

}  // namespace pomvale::day_player
