#pragma once

#include <utility>

#include "core/game_layer.h"
#include "core/store_keys.h"

// Empty scenes that hold the places of those that are not built yet.

namespace pomvale {

// Rooms only pay for a win.

template <int kNumber>
struct EmptyRoom : GameLayer {
    EmptyRoom() {
        globals.whichLevel = kInRoom;
        globals.Current_View = kNumber;
        if (globals.FromLevelScreen == kFromMiniGame && std::exchange(globals.isWin, false)) {
            store().save(keys::kStars, store().getInt(keys::kStars) + globals.Globle_Star);
        }
    }
};

struct MainView1 : EmptyRoom<1> {};
struct MainView2 : EmptyRoom<2> {};
struct MainView3 : EmptyRoom<3> {};
struct MainView4 : EmptyRoom<4> {};
struct MainView5 : EmptyRoom<5> {};
struct MainView6 : EmptyRoom<6> {};
struct MainView7 : EmptyRoom<7> {};

}  // namespace pomvale
