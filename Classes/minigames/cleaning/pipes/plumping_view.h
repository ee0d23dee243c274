#pragma once

#include "minigames/cleaning/pipes/pipe_network.h"
#include "minigames/common/mini_game.h"

namespace pomvale {

/// The pipe puzzle: turn the pieces until they join the inlet to the outlet, then turn the wheel to let the water run.
class PlumpingView : public MiniGame {
public:
    PlumpingView();

private:
    enum class Vocal { Opening, Silence, Praise, Connected };
    enum class Sfx { Water, SecondOpening };

    using ForEachPiece = std::array<Sprite*, pipe_layout::kPieceCount>;

    // plumping_view.cpp: the scene and its touches.
    void buildCellar();
    void buildPipes();
    void startPlay() override { StartView(); }
    void StartView();
    void checkViewStart();
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    bool onBackKey() override { return leaveToRoom(kBathroom); }
    void switchLight();
    void levelComplete();
    void StartCongo();

    // turning.cpp
    void turnPieceAt(Vec2 point);
    void checkHint();
    bool isPipeConected();
    void blinkPieces(const PipeNetwork::Marks& pieces);

    // watering.cpp
    void showIndication();
    void gripWheel();
    void dragWheel();
    void stepWheel();
    void releaseWheel();
    void wheelSfx();
    void openValve();
    void waterFillDelay() { scheduleOnce(&PlumpingView::checkWaterFillPipe, 0.1f); }
    void checkWaterFillPipe();
    void stopWaterSFX() { stopEffect(waterId); }

    // voices.cpp
    void requestVoice(Vocal vocal);
    void setAudio();
    void setSFX();
    void vocalTimer() { vocalPlaying = false; }

    PipeNetwork network{[this](std::size_t one, std::size_t other) { return meet(pipes[one], pipes[other]); }};
    bool isPlayStarted = false, isConnected = false;
    std::size_t lastPipe = 0;
    int pathId = 0;
    bool isWheelTouch = false, isWheelReady = false;
    int wheelMoves = 0;
    Vocal vocalState = Vocal::Opening;
    Sfx sfxState = Sfx::SecondOpening;
    bool vocalPlaying = true;  ///< Keeps remarks on turns apart, and out of the opening.
    SoundId vocalId = 0, clickId = 0, waterId = 0;

    ParticleSetup* particles;
    Sprite* light;
    Sprite* wheel;
    Sprite* indication;
    Layer* pipeLayer;
    ForEachPiece pipes{};
    ForEachPiece hintPipes{}, waterPipes{};  ///< Only pieces that turn have these.
};

}  // namespace pomvale
