#pragma once

#include "minigames/common/mini_game.h"
#include "minigames/laundry/washing_machine/loads.h"

namespace pomvale {

/// The washing machine: sort ten clothes by colour, wash the two loads in either order, and hang the clothes up.
class WashingMachineView : public MiniGame {
public:
    WashingMachineView();

private:
    using Load = washing_machine::Load;

    /// What the finger holds.
    enum class Carried { Nothing, DirtyCloth, DirtyLoad, Bottle, WashedLoad, CleanCloth };

    /// Marks a sorted cloth, a bottle that can't be taken and a clip zone that has its cloth. It looks solid.
    static constexpr Opacity kSpent = 244;
    /// A cloth is carried above the finger, where it can be seen.
    static constexpr Vec2 kClothLift{0, 80};
    static constexpr Vec2 kWhitePile{876, 103};
    static constexpr Vec2 kSortArrowPlace{865, 214};
    static constexpr Vec2 kDripPlace{536, 454};
    static constexpr std::array<Vec2, 4> Clip_Place{{{180, 650}, {300, 650}, {730, 650}, {843, 650}}};
    static constexpr std::size_t kRopeCount = 6;

    // washing_machine_view.cpp: the scene, its touches, and what the steps share.
    void startPlay() override { SecondSoundStart(); }
    void SecondSoundStart();
    void thirtSoundstart() { isIntroLock = false; }
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    bool onBackKey() override { return leaveToRoom(kLaundry); }
    void hold(Carried what, Load& load, std::size_t cloth = 0);
    Load& otherThan(const Load& load) { return &load == &white ? colored : white; }
    static void maybePraise();
    static void rnd_vocal();
    void SetCongo();

    // play_area.cpp
    void Create_PlayArea();
    void buildMachine();
    void buildBasket(Load& load);
    void buildDetergent(Load& load);
    void buildClothes(Load& load);
    void dropClothes();
    void buildLine();
    void buildArrows();

    // sorting.cpp
    void GreenArrowInd();
    void pickDirtyCloth();
    void dragDirtyCloth();
    void dropDirtyCloth();
    void placeInBasket(Load& load, std::size_t index);
    bool isAllSorted() const { return white.isSorted() && colored.isSorted(); }

    // loading.cpp
    static void pointAtBasket(Load& load);
    void pickDirtyLoad();
    void dragLoad();
    void dropDirtyLoad();
    void pickWashedLoad();
    void dropWashedLoad();
    void returnToBasket(Load& load);

    // detergent.cpp
    static void offerBottle(Load& load);
    void pickBottle();
    void dragBottle();
    void dropBottle();
    void pour(Load& load);
    void WashingColorSFXSound();
    void finishPouring();
    void ZorderChange();

    // wash_cycle.cpp
    void MachineDoorOpen();
    void announceWashedLoad(Load& load);
    void MachineClose();
    void setDrawerOpen(bool open);
    void armStartButton();
    void pressStartButton();
    void isClothWash();

    // hanging.cpp
    void startHanging();
    void pickCleanCloth();
    void dragCleanCloth();
    void dropCleanCloth();
    void hang(std::size_t zone);
    void cliptexturechange();
    void RopMove();

    Load white{washing_machine::kWhiteLoad}, colored{washing_machine::kColoredLoad};
    const std::array<Load*, 2> loads{&white, &colored};
    Load* lastLoaded = nullptr;  ///< The load that is in the machine, or was last.

    Carried carried = Carried::Nothing;
    Load* heldLoad = nullptr;  ///< The load that the carried thing belongs to.
    std::size_t heldCloth = 0;

    bool isIntroLock = true;
    bool isMachineBusy = false;  ///< It holds a load, or both loads are done.
    bool isStartArmed = false;
    bool isHangOpen = false;
    std::size_t TakeOut_Count = 0;
    std::size_t Rope_Index = 0;  ///< The rope in view.

    ParticleSetup* Particle_Setup;
    ParticleSystem* Water_Particle;
    Sprite* closedDrawer;
    Sprite* openDrawer;
    Sprite* Powder_DoorFront;
    Sprite* Start_Button;
    Sprite* Machine_Door;
    Sprite* Drum;
    Sprite* Arrow_Sort;
    Sprite* Arrow_TakeOut;
    std::array<Sprite*, kRopeCount> Rope{};
    std::array<std::array<Sprite*, Clip_Place.size()>, kRopeCount> Rope_Clip{};
    std::array<Sprite*, Clip_Place.size()> Hang_Clip{};  ///< Copies of the rope's clips, in front of the clothes.

    // Unseen hit boxes.
    Sprite* Drum_Zone;
    Sprite* Pour_Zone;
    Sprite* Drag_Probe;  ///< Stands for the load that is being carried.
    std::array<Sprite*, washing_machine::kPlacesOnRope> Clip_Zone{};
};

}  // namespace pomvale
