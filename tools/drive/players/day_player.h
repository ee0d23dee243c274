#pragma once
#include "drive/players.h"
namespace pomvale::day_player {
inline void begin(Driver&){} inline void playDay(Driver&){} inline void sleep(Driver&){} inline void strollAbout(Driver&){}
}
