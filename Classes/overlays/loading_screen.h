#pragma once

#include "core/game_layer.h"

namespace pomvale {

/// Drops a curtain, fills a picture, and after 5.5 s opens the scene that the globals ask for. It works as a scene of
/// its own, and as an overlay.
class LoadingScreen : public GameLayer {
public:
    LoadingScreen();

    void Create_PlayArea();

private:
    void LoadAnimation();
    void Redirect();
    bool onBackKey() override;

    Sprite* curtain = nullptr;
};

}  // namespace pomvale
