#pragma once

#include "minigames/cleaning/floor/floor_layout.h"
#include "minigames/common/erasable_layer.h"
#include "minigames/common/mini_game.h"

namespace pomvale {

/// The floor game: sweep the litter into a pile, carry the pile to the bin, and mop. It has no back key.
class CleanView : public MiniGame {
public:
    CleanView();

private:
    enum class Phase { Sweep, DustPan, Mop };

    // Marks kept in opacities, which all look solid. A piece of litter on its way to the pile is fully opaque.
    static constexpr Opacity kUntouched = 253;
    static constexpr Opacity kInPile = 254;
    static constexpr Opacity kRinsing = 254;

    template <class Kind>
    using ForEachLitter = std::array<Kind*, floor_layout::kLitter.size()>;

    // clean_view.cpp: the scene, its touches, and what the steps share.
    void buildRoom();
    void buildTools();
    void startPlay() override { checkViewStart(); }
    void checkViewStart();
    void startingvocal();
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    bool canGrab(const Sprite* tool) const;
    void takeTool(Vec2 handTarget, float seconds);
    void setToolAction();
    void setToolReady() { toolReady = true; }
    void Appriciation();
    void sparkle();
    void setViewCompl();
    void Congratulations();

    // sweeping.cpp
    void grabBroom();
    void dragBroom();
    void releaseBroom();
    void update(float) override;
    void sweepPiece(std::size_t index);
    void Brush_Animate();
    void Broom_DustAnimation();
    void finishSweeping();

    // dust_pan.cpp
    void bringDustPan();
    void grabDustPan();
    void dragDustPan();
    void releaseDustPan();
    void scoop();
    void setHideObjects();
    void tip();
    void setObjectInGarbage();
    void setDirtInDustSFX();

    // mopping.cpp
    void bringMop();
    void grabMop();
    void dragMop();
    void releaseMop();
    void wiggleMop();
    void countWipedSpot();
    void askForWater();
    void dipMop();
    void setWaterParticle();
    void Resest_Mop();
    void finishMopping();

    Phase phase = Phase::Sweep;
    bool toolReady = false;
    bool broomHeld = false, dustPanHeld = false, mopHeld = false;
    bool pileInPan = false;
    bool panBusy = false;  ///< It scoops, tips or has left.
    bool mopNeedsWater = false;
    bool floorClean = false;
    Vec2 strokeStart;
    std::vector<Vec2> checkPoints;

    ForEachLitter<HintAnimation> roundHints{};
    ForEachLitter<Sprite> garbage{}, panGarbage{};
    std::array<ParticleSetup*, floor_layout::kSparkles.size()> particles{};
    ErasableLayer* dirtLayer;
    ParticleSystem* waterParticle;
    Sprite* background;  ///< Runs the cooldown between two rockings of the tool in hand.
    Sprite* bucketTop;
    Sprite* bucketPopup;
    Sprite* dustbinLid;
    Sprite* binDropPoint;
    Sprite* toolHand;
    Sprite* broom;
    Sprite* broomHead;  ///< An unseen hit box.
    Sprite* broomDust;
    Sprite* dustPan;
    Sprite* mop;
    Sprite* mopDirt;
    Sprite* eraser;
};

}  // namespace pomvale
