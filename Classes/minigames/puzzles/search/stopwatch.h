#pragma once

#include "core/prelude.h"
#include "engine/progress_bar.h"

namespace pomvale {

/// The search's minute, shown by a hand, a ring and a number. Its owner makes it tick.
class SearchStopwatch : public Sprite {
public:
    static constexpr int kTicksPerSecond = 4;

    SearchStopwatch();

    bool hasRunOut() const { return secondsLeft == 0; }
    void tick();
    void takeOff(int seconds);
    void showTimeUp();
    void silence() { face->stopActions(); }

private:
    void turnHand(float seconds);
    void countDown(int seconds);
    void raiseAlarm();

    int secondsLeft = 60;
    int tickCount = 0;
    bool alarmRaised = false;

    Sprite* face;  ///< Runs the ticking sound.
    Sprite* hand;
    ProgressBar* stopwatchRing;
    Label* secondsLabel;
};

}  // namespace pomvale
