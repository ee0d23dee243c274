#pragma once

#include "core/game_layer.h"

namespace pomvale {

/// The first scene. Its play button opens the home screen.
class SplashActivity : public GameLayer {
public:
    SplashActivity();

private:
    void onTouchesEnded(Touch* touch, Event*) override;
    bool onBackKey() override;

    Sprite* playButton;
};

}  // namespace pomvale
