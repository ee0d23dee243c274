#pragma once

#include "core/game_layer.h"
#include "core/particle_setup.h"
#include "home/home_character.h"
#include "home/home_title.h"

namespace pomvale {

/// The home screen: the house at night, the title, three figures to tap, and buttons to play, to share a picture and to
/// switch voices and music. Each visit draws a new day plan.
class ZIVUDUZOVERIZIV : public GameLayer {
public:
    ZIVUDUZOVERIZIV();

private:
    // home_scenery.cpp
    void addScenery();
    void addHouse();
    void addBat();
    void addStars();
    void addCharacters();
    void addFireflies();
    void addSparkle();

    // home_screen.cpp
    void musicStart();
    void hideMoreAppp();
    void ScreenPopup();
    void idleCharacters();
    bool onTouchesBegan(Touch* touch, Event*) override;
    bool onBackKey() override;

    void play();
    void share();
    bool savePicture();
    void switchVoices();
    void switchMusic();
    void showSwitches();
    void tapCharacter(HomeCharacter* character, Node* keptBusy);
    void tapTitle();

    /// The shape to which the play, share and music buttons return.
    static Action restingShape(float seconds) { return scaleTo(seconds, 1, 1.15f); }

    ParticleSetup* particles = nullptr;
    Sprite* house = nullptr;  ///< While it has an action, the screen takes no touch.
    HomeTitle* title = nullptr;
    Sprite* playButton = nullptr;  ///< The screen takes touches only while it is fully opaque.
    Sprite* shareButton = nullptr;
    Sprite* voiceButton = nullptr;
    Sprite* musicButton = nullptr;
    HomeCharacter* girl = nullptr;
    HomeCharacter* pumpkinBoy = nullptr;
    HomeCharacter* boy = nullptr;
};

}  // namespace pomvale
