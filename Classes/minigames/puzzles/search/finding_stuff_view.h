#pragma once

#include "minigames/common/mini_game.h"
#include "minigames/puzzles/search/search_layout.h"
#include "minigames/puzzles/search/stopwatch.h"

namespace pomvale {

/// The search: find the panel's six things on a wide table before the stopwatch runs out. It has no back key.
class FindingStuffView : public MiniGame {
public:
    FindingStuffView();

private:
    static constexpr float kFarthestScroll = -325;
    static constexpr float kSlotScale = 0.75f;

    /// What a slot of the panel shows. The wanted picture turns transparent when the found one has arrived.
    struct Slot {
        Sprite* wanted;
        Sprite* found;
        ParticleSystem* sparkle;
        Sprite* tick;
    };

    // finding_stuff_view.cpp: the scene, and the course of the game.
    void buildTable();
    void buildPanel();
    void startPlay() override { checkViewStart(); }
    void checkViewStart();
    void startingvocal();
    void Timer();
    void stopClock();
    void randomEffects();
    void LevelComplete();
    void Congo();
    void stopPrompting();

    // searching.cpp
    bool takesTouches() const;
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    void tapTable(Vec2 point);
    void takeTarget(int index);
    void refuse(int index);
    void switchLamp();
    void White_ParticleStopped();

    // search_button.cpp
    void buildSearchButton();
    void buildMarker();
    void pressSearchButton();
    void pointAt(Vec2 target);

    // voices.cpp
    void restartIdleVoice();
    void Idel_Sound();
    void Appriciation();
    void Wrong_Appriciation();

    std::array<int, search_layout::kTargetCount> targetNumbers{};  ///< The object that each slot asks for.
    std::array<Slot, search_layout::kTargetCount> slots{};
    std::array<Sprite*, search_layout::kObjectCount> sceneObjects{};  ///< One that is hidden has been found.
    std::array<Rect, search_layout::kObjectCount> tapAreas{};
    int findCount = 0;
    bool isLampLit = true, isSearchReady = true;
    Vec2 touchStart, lastTouch;
    int grabOffsetX = 0;

    ParticleSetup* particles;
    Layer* playLayer;  ///< Carries the table. While it runs an action, touches are ignored.
    Sprite* lampSprite;
    Sprite* targetMarker;
    Sprite* panelSprite;
    Sprite* searchButton;
    ProgressBar* searchRing;
    Sprite* crossSprite;
    SearchStopwatch* stopwatch;
};

}  // namespace pomvale
