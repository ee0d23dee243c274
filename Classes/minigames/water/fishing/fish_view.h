#pragma once

#include "engine/progress_bar.h"
#include "minigames/common/mini_game.h"
#include "minigames/water/fishing/fishing_rules.h"

namespace pomvale {

/// The fishing contest: the child and the computer net fish from a turning pond, each while its mouth is open.
class FishView : public MiniGame {
public:
    FishView();

private:
    struct Fish {
        Sprite* sprite;
        Sprite* fishEye;  ///< Gone once the fish is taken.
        int fishKind;
        bool mouthOpen = false;
        bool onNet = false;  ///< It has left the pond, and stays so in a basket.

        std::string picture(std::string_view look) const {
            return fmt::format("FishView_Fish_{}_{}.png", look, fishKind);
        }
    };

    struct SideLayout;

    struct Side {
        const SideLayout* layout;
        Sprite* rod;
        Sprite* netBag;
        Sprite* basket;
        Label* scoreLabel;
        ProgressBar* tugBar;
        Fish* held = nullptr;  ///< What hangs in the net.
        int catches = 0;
    };

    // fish_view.cpp: the scene, its start and its end.
    void startPlay() override { checkViewStart(); }
    void checkViewStart();
    void startingVocal() { scheduleOnce(&FishView::BeforeStartRace, 0); }
    void BeforeStartRace();
    void setTouch() { enableInput(); }
    void startContest();
    void checkAllFishInNet();
    void ViewCompleted();
    bool onBackKey() override { return leaveToRoom(kPlayroom); }

    // sides.cpp: what the child and the computer both have and do.
    void buildSides();
    void buildSide(Side& side, const SideLayout& layout, Sprite* topBar);
    static void tilt(Side& side, float degrees);
    static void take(Side& side, Fish& fish);
    void land(Side& side, Side& rival);
    void showPlusOne(const SideLayout& layout);
    static void putInBasket(Sprite* fish, Sprite* basket);

    // pond.cpp
    void buildPond();
    void openFishMouth();
    bool tryToOpenAMouth();
    void closeFishMouth();

    // player_net.cpp
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    void setIsTouch() { isTouch = false; }
    bool isHoldingFish() const { return player.held != nullptr; }
    void putRodDown();
    void fishAddToRoadUser(Fish& target);
    void fishAddToNetUser();

    // computer_net.cpp
    void doCPUAction(Fish& target);
    void setIsCPUWorking() { isCPUWorking = false; }
    void fishAddToRoadCPU();
    void fishAddToNetCPU();

    std::array<Fish, fishing::kFishCount> fish{};
    Side computer{}, player{};
    Fish* cpuTarget = nullptr;
    bool isCPUWorking = false;
    bool isDragging = false;
    bool isTouch = false;           ///< The rod is on its way back, and can't be grabbed.
    bool introVoicePlayed = false;  ///< The first grab has started the contest.
    bool hasEnded = false;
    bool hurryVoicePlayed = false;
    int userStreak = 0;  ///< The child's catches since the computer's last.

    ParticleSetup* particleLayer;
    Sprite* background;  ///< Carries the sound of the returning rod.
    Sprite* pond;
    Sprite* tugDivider;
    Sprite* basketRing;
    Sprite* hintHand;
};

}  // namespace pomvale
