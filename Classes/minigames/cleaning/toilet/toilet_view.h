#pragma once

#include "core/skeleton_animation.h"
#include "engine/progress_bar.h"
#include "minigames/cleaning/toilet/toilet_layout.h"
#include "minigames/common/erasable_layer.h"
#include "minigames/common/mini_game.h"

namespace pomvale {

/// The toilet game: pump the blockage away, spray the germs, brush the bowl, and flush. Each tool is two sprites, one
/// that lies in the tray and one for the hand.
class ToiletView : public MiniGame {
public:
    ToiletView();

private:
    enum class Phase { Cup, Spray, Brush, Flush, Done };

    // Marks kept in opacities.
    static constexpr Opacity kNotOffered = 100;
    static constexpr Opacity kKilled = 253;

    template <class Kind>
    using ForEachGerm = std::array<Kind*, toilet_layout::kGerms.size()>;

    // toilet_view.cpp: the scene and its touches.
    void buildToilet();
    void buildTools();
    void buildGauge();
    void buildPointers();
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    bool onBackKey() override { return leaveToRoom(kBathroom); }
    void update(float) override { lastFramePoint = touchPoint; }

    // steps.cpp: from one step to the next, and what the steps share.
    void startPlay() override { checkViewStart(); }
    void checkViewStart();
    void startingvocal();
    void CallEventComplet();
    void offer(Sprite* trayTool, Vec2 spot);
    bool canTake(const Sprite* trayTool, const Sprite* tool) const;
    void takeFromTray(Sprite* trayTool, bool& alreadySaid, std::string_view instruction);
    void returnToTray(Sprite* tool, Vec2 toolTarget, Sprite* trayTool, Vec2 spot);
    void setToolEnable();
    void setVocal();
    void LevelCompl();
    void LevelCompleted();
    static Action trayPulse(float wait = 0);
    static Action leaveFor(Vec2 target, float linger = 0);

    // force_cup.cpp
    void takeCup();
    void carryCup();
    void seatCup();
    void returnCup();
    void gripCup();
    void pump();
    void stroke(float stretchChange, float direction);
    void stepGauge(float direction);
    void releaseSeatedCup();
    void finishPumping();
    void showDragHandIndi();
    void cancelDragHand();
    void setTool1Scale() { strokeReady = true; }
    void Tool1DragSound() { dragSoundOn = false; }

    // germs.cpp
    void setGerms();
    void idealGermsAnim();
    void takeSpray();
    void dragSpray();
    void killGerm(std::size_t index);
    void returnSpray();
    void finishSpraying();
    void setTool2Effect() { traySpray->run(trayPulse()); }
    void SprayParticle() { playEffect("spray.mp3"); }
    void KillGermsSound() { playEffect("insect kill.mp3"); }

    // brushing.cpp
    void setTexture();
    void takeBrush();
    void dragBrush(const Touch& touch);
    void scrubSpot();
    void returnBrush();
    void finishBrushing();

    // flushing.cpp
    void setFlushEffect();
    void pullHandle();

    Phase phase = Phase::Cup;
    bool toolReady = false;
    bool cupHeld = false, cupGripped = false, strokeReady = false, dragSoundOn = false, cupDone = false;
    bool sprayHeld = false, brushHeld = false, brushDone = false;
    bool saidUseCup = false, saidKillGerms = false, saidBrush = false;
    float stretch = 0;   ///< What a stroke changes the cup's height by. It builds up within one grip.
    float progress = 0;  ///< The pumping, in percent.
    Vec2 lastFramePoint;
    SoundId brushSoundId = 0;
    std::vector<Vec2> checkPoints{toilet_layout::kCheckPoints.begin(), toilet_layout::kCheckPoints.end()};

    ParticleSetup* particleSetup;
    HintAnimation* hintAnimation;
    Sprite* background;
    Sprite* handle;
    Sprite* handleRing;
    Sprite* bowlWater;
    Sprite* dirt;
    std::array<Sprite*, toilet_layout::kStuckPieces.size()> stuckPieces{};
    ForEachGerm<SkeletonAnimation> germs{};  ///< Tagged with their model numbers.
    ForEachGerm<Sprite> germRings{};
    Sprite *toolTray, *trayCup, *traySpray, *trayBrush;
    Sprite *cup, *spray, *brush;
    Sprite* contactMarker;  ///< The unseen hit box of the cup's and the spray's working end.
    Sprite* sprayCloud;
    ParticleSystem* foam;
    Sprite *gaugeBack, *gaugeFront, *gaugeNeedle;
    ProgressBar* progressBar;
    Sprite* dragHand;
    ErasableLayer* dirtLayer = nullptr;
    Sprite* eraser = nullptr;
};

}  // namespace pomvale
