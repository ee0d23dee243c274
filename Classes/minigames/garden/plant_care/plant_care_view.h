#pragma once

#include <optional>

#include "core/skeleton_animation.h"
#include "minigames/common/mini_game.h"
#include "minigames/garden/plant_care/plant_layout.h"

namespace pomvale {

/// The plant-care game: spray the dry spots, carry the insects to a jar and snip off the dry leaves, in any order.
class PlantCareView : public MiniGame {
public:
    PlantCareView();

private:
    enum Tool : std::size_t { kSpray, kTongs, kScissors, kToolCount };

    /// The key of the timer that each creature has for picking its next animation.
    static constexpr const char* kIdlePicker = "idle picker";

    // plant_care_view.cpp: the scene, its touches and its end.
    void startPlay() override { View_Start(); }
    void View_Start();
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    bool ignoresTouches() const { return globals.isCommonPopup || hasResult(); }
    bool onBackKey() override { return leaveToRoom(kLivingRoom); }
    void finishTask(Tool tool, float praiseDelay);
    void Appriciation();
    void Phase_Complete();
    void SetCongo();

    // play_area.cpp
    void buildGarden();
    void Create_PlayArea();
    void buildFoliage();
    void buildTools();
    void buildInsects();
    void chooseLayouts();

    // tools.cpp
    void pickTool();
    void takeInHand(Tool tool);
    void holdAt(Tool tool, Vec2 finger);
    void ringTargets(Tool tool);
    void hideRings();
    bool tipMeets(const Rect& area) const { return tipProbe->box().overlaps(area); }
    bool tipIsOn(const Node* target) const { return tipMeets(Rect::around(target->position(), {30, 30})); }
    void releaseTool(Tool tool);
    void flyToButton(Tool tool, float seconds);
    void returnTool(Tool tool);

    // spraying.cpp
    void dragSpray();
    void spraySpot(std::size_t index);
    void Tool1_Complete();

    // catching.cpp
    void dragTongs();
    void grab(SkeletonAnimation* insect);
    void dropInJar();
    void leaveTongs();
    void moveJar(float rise);
    void lowerJar();
    void Tool2_Complete();
    void Tool_Back();

    // snipping.cpp
    void dragScissors();
    void cut(Sprite* leaf);
    void reset_cutting() { isCutting = false; }

    // spider.cpp
    void buildSpider();
    void dangleSpider();
    void scareSpider();
    void Spider_Back();

    std::optional<Tool> currentTool;
    std::array<bool, kToolCount> toolDone{};
    SkeletonAnimation* heldInsect = nullptr;
    bool isCutting = false;

    std::array<ParticleSetup*, 3> particles{};
    std::array<HintAnimation*, plant_layout::kInsectCount> hints{};
    std::array<Sprite*, plant_layout::kSpotCount> drySpots{};
    std::array<Sprite*, plant_layout::kLeafCount> dryLeaves{};
    std::array<Sprite*, 3> leafParts{};
    std::array<Sprite*, plant_layout::kFlowers.size()> flowers{};
    std::array<SkeletonAnimation*, plant_layout::kInsectCount> insects{};
    std::array<Sprite*, kToolCount> panelTools{}, useTools{}, rightMarks{};
    Sprite* toolPanel;
    Sprite* nozzle;
    Sprite* tongsArm;  ///< The arm that moves. It is no child of the tongs, so that an insect can hang between the two.
    Sprite* tipProbe;  ///< An unseen hit box.
    Sprite* jarBack;
    Sprite* jarFront;
    Sprite* spiderThread;
    SkeletonAnimation* spider;
    ParticleSystem* sprayParticle;
};

}  // namespace pomvale
