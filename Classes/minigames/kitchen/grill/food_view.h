#pragma once

#include "engine/progress_bar.h"
#include "minigames/common/mini_game.h"
#include "minigames/kitchen/grill/grill_layout.h"

namespace pomvale {

/// The grill game: catch flying food on three skewers, then oil, salt and pepper them on the grill.
class FoodView : public MiniGame {
public:
    FoodView();

private:
    using Seasoning = grill_layout::Seasoning;

    struct Skewer {
        Sprite* Stick = nullptr;
        ParticleSystem* Stick_Steam = nullptr;
        std::size_t count = 0;  ///< Of the pieces on it.

        bool isFull() const { return count == grill_layout::kSlots.size(); }
    };

    /// A seasoning has landed while its little show still plays.
    enum class Progress { Open, Landed, Finished };

    struct GrillPlace {
        std::array<Progress, grill_layout::kSeasonings> state{};
        std::array<Sprite*, grill_layout::kSeasonings> label{};
        Sprite* Color_Lookup = nullptr;  ///< Glows on the skewer that the brush is wanted on.
        int Brush_Count = 0;

        bool has(std::size_t seasoning) const { return state[seasoning] != Progress::Open; }
        void hideGlow() const {
            Color_Lookup->stopActions();
            Color_Lookup->hide();
        }
    };

    /// The brush or a shaker.
    struct SeasoningTool {
        Sprite* icon = nullptr;
        Sprite* sprite = nullptr;  ///< What the finger carries.
        ParticleSystem* particles = nullptr;
    };

    // food_view.cpp: the touches, and what the stages share.
    void startPlay() override { checkViewStart(); }
    void checkViewStart();
    void setViewStart();
    void StartingVocal();
    void StartingVocal1();
    bool onBackKey() override { return leaveToRoom(kGarden); }
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    void TouchOn() { enableInput(); }
    void RandomVocal();

    // play_area.cpp
    void buildBackgrounds();
    void buildTable();
    void buildGrill();
    void buildTools();
    void buildPlaces();
    void buildSkewers();
    void showGrill();

    // flying_food.cpp
    void buildFlyingFood();
    void startFlights();
    void endFlights();

    // catching.cpp
    Skewer& currentSkewer() { return skewers[Current_Stick]; }
    void bringSkewer();
    void raiseSkewer();
    void GetFood();
    /// Returns true if a piece was over the skewer.
    bool catchFood();
    void thread(std::size_t food);
    void StickBack();
    void setStickMove() { isStickMove = false; }
    void nextSkewer();

    // grilling.cpp
    void MoveNext();
    void MoveToDecorate();
    void ApplyButterVocal();
    void Cook();
    void CookDoneVocal();
    void LevelDone();
    void LevelCompleted();

    // seasoning.cpp: what the three tools share.
    void pickTool();
    void beginDrag();
    void land(Seasoning seasoning, std::size_t place);
    void askFor(Seasoning seasoning, std::size_t place);
    void popLabels();
    void startToolEffect(Seasoning seasoning);
    void StopPartical();
    void showBackButtonAfter(float seconds);
    void ShowsettingPanel() { settingPanel->ShowUI(); }
    void pauseForReturn();

    // oiling.cpp
    void pickBrush();
    void dragBrush();
    void releaseBrush();
    void stroke();
    void OilDone();

    // shakers.cpp
    void dragShaker(Seasoning seasoning);
    void dropShaker(Seasoning seasoning);
    void shakeOver(Seasoning seasoning, std::size_t place);
    void returnShaker(Seasoning seasoning);
    std::vector<std::size_t> finishShaking(Seasoning seasoning);
    void SaltDone();
    void PaperbtlDone();

    bool isPlayStarted = false, isGrillStage = false, isLevelDone = false;
    bool isStickMove = false;  ///< The skewer takes no tap.
    bool isToolSound = false;  ///< This drag has made its sound.
    std::size_t Current_Stick = 0;
    std::size_t Brush_Turn = 0;  ///< The place to be oiled next.
    std::size_t Done_Count = 0;  ///< Of peppered places.
    std::optional<Seasoning> Selected_Tool;
    SoundId Sizzle_Sound_ID = 0, Particle_Sound_ID = 0;

    std::array<Skewer, grill_layout::kSkewers> skewers;
    std::array<GrillPlace, grill_layout::kPlaces.size()> places;
    std::array<SeasoningTool, grill_layout::kSeasonings> tools;
    std::array<Sprite*, grill_layout::kFoods> Float_Food{};
    std::array<Sprite*, grill_layout::kFoods> Hint_Food{};  ///< Each is tossed up just before its piece flies.
    std::vector<Node*> tableScenery, grillScenery;

    ParticleSetup* Particle_Layer;
    HintAnimation* Hint_Animation;
    ParticleSystem* Sky_Particle;
    ProgressBar* Progress_Bar;
    Sprite* Tap_Area;
    Sprite* White_Flash;
    Sprite* Hand_Hint;
    Sprite* Brush;
};

}  // namespace pomvale
