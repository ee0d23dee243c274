#pragma once

#include <optional>

#include "core/helpers.h"

namespace pomvale {

/// One racer: the boat with its water and flame, its buoy at the finish and its marker on the progress bar.
class RaceBoat {
public:
    struct Lane {
        const char* picture;
        int driver;  ///< The character at the wheel, by the number of the portrait.
        Vec2 start;  ///< Where the boat waits for the whistle.
        float tubeY, markerY;
    };

    RaceBoat() = default;
    RaceBoat(const Lane& lane, Node* course, Node* hud);

    void enter();
    void fadeDriver();
    /// Covers one step at the present speed.
    void advance();
    bool isCrossingFinish() const;
    /// Ends the steps and the rocking.
    void halt();
    /// Runs out past the buoy, which bobs.
    void glideOut();

    // Each of these takes the place of the motion before.
    void rock(float dipSeconds, float riseSeconds);
    void shake();
    void showSlowWake() { playWake(numbered("SR_Water_{}.png", 1, 8)); }
    void showFastWake() { playWake(numbered("SR_FastWater_{}.png", 1, 7)); }

    Sprite* hull = nullptr;
    Sprite* flame = nullptr;
    int driverCharacter = 0;
    float speed = 0;
    std::optional<float> finishTime;

private:
    void playWake(std::vector<std::string> frames);
    void sway(Action motion);

    Sprite* wake = nullptr;
    Sprite* badge = nullptr;
    Sprite* driver = nullptr;
    Sprite* tube = nullptr;
    Sprite* marker = nullptr;
};

}  // namespace pomvale
