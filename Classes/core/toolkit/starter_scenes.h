#pragma once

#include "core/game_layer.h"

namespace pomvale {

/// Shows a picture for a second, and goes on to HelloWorld.
class SplashScreen : public GameLayer {
public:
    SplashScreen();

private:
    void RunMyScene();
};

/// A picture, a line of text and a button that ends the application.
class HelloWorld : public GameLayer {
public:
    HelloWorld();

private:
    void menuCloseCallback();
};

}  // namespace pomvale
