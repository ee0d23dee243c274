#pragma once

#include "engine/menu.h"
#include "engine/progress_bar.h"
#include "minigames/common/erasable_layer.h"
#include "minigames/common/mini_game.h"
#include "minigames/water/fish_tank/tank_fish.h"
#include "minigames/water/fish_tank/tank_layout.h"

namespace pomvale {

/// The fish-tank game: brush the glass, fill the tank, decorate it, choose five fish and feed them.
class AquariumCleanView : public MiniGame {
public:
    AquariumCleanView();

private:
    enum class Step { None, Brush, Water, Items, Fish, Food };
    enum class Held { Nothing, Brush, Pipe, PanelItem, PlacedItem, Fish, Can };

    // What is on the panel, and the tools, are drawn at kLooseZ. What lies in the tank is behind the glass.
    static constexpr int kGlassZ = 25, kLooseZ = 50, kDraggedZ = 55;

    // aquarium_clean_view.cpp: the scene, and the flow from step to step.
    void buildTools();
    void buildTank();
    void buildGuideHand();
    void startPlay() override { checkViewStart(); }
    void checkViewStart();
    void startingVocal();
    void setNewTool();
    void bringTool(Sprite* tool, const tank_layout::ToolSpot& spot);
    static Action beckonTool() { return beckon(0.3f, 0.9f); }
    void finishStep(std::string_view voice, float pause);
    void playToolSound(std::string_view effect);
    void loopToolSound(std::string_view effect);
    bool onBackKey() override { return leaveToRoom(kKitchen); }
    void ViewComplete();

    // touches.cpp
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    bool take(Sprite* thing, Held kind);
    void pointAt(Vec2 target);
    void withdrawHand();
    void touchEnded();
    void touchEndedAction();

    // brushing.cpp
    void buildDirt();
    void grabBrush();
    void dragBrush(const Touch& touch);
    void releaseBrush();
    void finishBrushing();

    // filling.cpp
    void buildWater();
    void grabPipe();
    void holdPipeAt(float x);
    void dragPipe();
    void pauseFilling();
    void releasePipe();
    void pipeAction();
    void raiseSurface();
    void finishFilling();

    // side_panel.cpp
    void buildPanel();
    void openPanel();
    void MenuAction(MenuItem* sender);
    void showItemPage();
    void showFishPage();
    bool isOnOpenPage(std::size_t slot, std::size_t slots) const { return (slot >= slots / 2) == secondPageOpen; }
    Opacity fishOpacity(std::size_t slot) const { return isOnOpenPage(slot, fishSprite.size()) ? kOpaque : 0; }
    void liftFromPanel(Sprite* thing);
    void dragFromPanel(Sprite* thing);
    bool isInTankBelow(float y) const { return isOn(tank, touchPoint) && touchPoint.y < y; }

    // decorating.cpp
    static bool isPlaced(const Sprite* item) { return item->z() < kGlassZ; }
    void bringItems();
    void grabItem();
    void dragPlacedItem();
    void releaseItem();
    void placeItem(Sprite* item);
    void finishDecorating();

    // stocking.cpp
    void bringFish();
    void grabFish();
    void releaseFish();
    void addFish(int kind);
    void finishStocking();
    void FishEBAnim();

    // feeding.cpp
    void grabCan();
    void dragCan();
    void keepCanOverTank();
    void setCanZ(int z);
    void releaseCan();
    void foodAction();
    void finishFeeding();

    Step currentStep = Step::None;
    bool isStepOpen = false;  ///< Its tool or panel has been sent in, and its work is not yet done.
    Held touchMode = Held::Nothing;
    bool touchBusy = false;
    std::size_t selectedObject = 0;  ///< The slot of the item or fish that is held.
    bool secondPageOpen = false;
    bool canOverTank = false;
    int dropCount = 0;  ///< Pellets so far.
    SoundId loopSoundId = 0;
    std::vector<Vec2> checkPoints{tank_layout::kCheckPoints.begin(), tank_layout::kCheckPoints.end()};

    std::array<Sprite*, tank_layout::kItemSlots.size()> itemSprite{}, itemGhost{};
    std::array<Sprite*, tank_layout::kFishSlots.size()> fishSprite{};
    std::array<Sprite*, tank_layout::kFishShadows.size()> fishShadow{};
    std::vector<TankFish*> fishSkeleton;

    ParticleSetup* particleLayer;
    ParticleSystem* bubbleParticle;
    ParticleSystem* pipeParticle;
    ParticleSystem* foodParticle;
    ErasableLayer* dirtTexture;
    ProgressBar* waterBar;
    MenuItem* panelUpButton;
    MenuItem* panelDownButton;
    Sprite* background;
    Sprite* pipeDummy;  ///< An unseen hit box.
    Sprite* dirtArea;   ///< An unseen hit box.
    Sprite* tank;
    Sprite* frontGlass;  ///< Runs the filling loop.
    Sprite* waterRise;
    Sprite* waterSurface;
    Sprite* toolHand;
    Sprite* guideHand;
    Sprite* brush;
    Sprite* brushTip;
    Sprite* pipe;
    Sprite* can;
    Sprite* itemPanel;
};

}  // namespace pomvale
