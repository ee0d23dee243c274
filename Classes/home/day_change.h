#pragma once

#include "core/game_layer.h"

namespace pomvale {

/// The night between two days: a new day plan is drawn, the moon crosses the sky, the sun rises, and room 1 opens.
class DayChange : public GameLayer {
public:
    DayChange();

private:
    void addSky();
    void addHouse();

    // Each stage starts the next.
    void MoonMove();
    void SunMove();
    void ChangeTexture();
    void Redirect() { openRoom(1, kShortRing); }

    Sprite* nightSky = nullptr;
    Sprite* daySky = nullptr;
    Sprite* moon = nullptr;
    Node* sun = nullptr;
    Sprite* background = nullptr;
    Sprite* pumpkin = nullptr;
    std::vector<Sprite*> rooms;
};

/// Leaves the running scene for the night.
inline void beginNewDay() {
    disableInput();
    openScene(createScene<DayChange>, kLongRing);
}

}  // namespace pomvale
