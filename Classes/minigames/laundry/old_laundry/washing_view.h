#pragma once

#include "core/game_layer.h"
#include "core/particle_setup.h"
#include "minigames/common/chance.h"
#include "minigames/common/motions.h"
#include "minigames/common/sprites.h"
#include "minigames/laundry/old_laundry/fading.h"
#include "minigames/laundry/old_laundry/washes.h"

namespace pomvale {

/// The older laundry: two piles are washed in either order, and their twelve clothes clipped to lines. Nothing opens
/// it. It has no game id, result or exit, and so is not a MiniGame: it sees for itself when its hint has closed.
class WashingView : public GameLayer {
public:
    WashingView();

private:
    using Wash = old_laundry::Wash;
    using Stage = Wash::Stage;

    /// What the finger carries.
    enum class Item { Nothing, DirtyPile, Bottle, WashedPile, Cloth };

    static constexpr std::size_t kClipsOnRope = 3, kRopeCount = 5;
    static constexpr Vec2 kDoor{415.21f, 430.85f};
    static constexpr Vec2 kSwitch{364.14f, 639.51f};
    static constexpr Vec2 kDrawer{286.32f, 640.49f};
    static constexpr Vec2 kRopeInView{512, 633};
    static constexpr Vec2 kHandOverPile{0, 65};
    static constexpr Vec2 kBottleLift{0, 70};
    static constexpr Opacity kDimmed = 150;
    static constexpr float kFanScale = 0.65f;
    static constexpr int kInMachineZ = 1, kInBasketZ = 4, kCarriedZ = 25;
    static constexpr int fanZ(std::size_t cloth) { return 16 - int(cloth); }

    struct Clip {
        Sprite *back, *front;
        bool isFilled = false;
    };

    // washing_view.cpp: the opening, the touches, and what the steps share.
    void checkViewStart();
    void startingVocal();
    void BasketVocal1();
    void BasketVocal2();
    void openDoorInstruction();
    void setStartTouch();
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    void take(Item item, Wash& wash);
    void sendBack(Node* thing, Vec2 home, std::function<void()> settle);
    Wash& otherThan(const Wash& wash) { return &wash == &white ? colored : white; }
    void after(float seconds, std::function<void()> step);
    void say(std::string_view voice);
    void sayOnce(bool& said, std::string_view voice);
    void burst(Vec2 position, float delay) { particleWash->ResetParticle(false, position, delay); }
    void parkHands();

    // play_area.cpp
    void buildMachine();
    void buildWash(Wash& wash);
    void buildLines();
    void buildHands();
    static void pointDown(Sprite* hand);

    // piles.cpp
    void tapDoor();
    void setDoorOpen(bool open);
    static void doorOpenSFX() { playEffect("door open.mp3"); }
    void pointAtPile(Wash& wash);
    void pickDirtyPile(Wash& wash);
    void dropDirtyPile(Wash& wash);
    void putInMachine(Wash& wash);
    void pickWashedPile(Wash& wash);
    void dropWashedPile(Wash& wash);
    void putInBasket(Wash& wash);

    // washing.cpp
    void offerDetergent(Wash& wash);
    void pickBottle(Wash& wash);
    void dropBottle(Wash& wash);
    void pour(Wash& wash);
    void setParticle(Wash& wash);
    void stopSFX() { stopEffect(sfxId); }
    void detergentPanelOut();
    void tapSwitch(Wash& wash);
    void machineOff();
    void doneWashing();

    // hanging.cpp
    void startHanging();
    Clip& clipInView(std::size_t place) { return clips[ropeNumber][place]; }
    void pickCloth(Wash& wash);
    void pointAtFreeClips();
    void dropCloth(Wash& wash);
    void hang(Wash& wash, std::size_t place);
    void clipCloths();
    void randAppreciation();
    void setIndication();
    void moveFullLineOn();
    void drayVocal() { say("TIME TO DRY THEM.mp3"); }
    void greatWork() { say("GREAT WORK.mp3"); }

    Wash colored{old_laundry::kColoredWash}, white{old_laundry::kWhiteWash};
    const std::array<Wash*, 2> washes{&colored, &white};

    Item dragItem = Item::Nothing;
    Wash* dragWash = nullptr;  ///< The wash that the carried item belongs to.
    bool isTouchLocked = false;
    bool isDoorOpen = false;  ///< It has been opened for the first time.
    bool isHanging = false;
    bool voiceClip = false;
    std::size_t ropeNumber = 0;  ///< The line in view.
    SoundId voiceId = 0, sfxId = 0;

    ParticleSetup* particleWash;
    Sprite *closedDoor, *openDoor, *idleSwitch, *runningSwitch, *closedDrawer, *openDrawer;
    std::array<Sprite*, kRopeCount> rope{};
    std::array<std::array<Clip, kClipsOnRope>, kRopeCount> clips{};
    /// Mostly unseen: where they stand is where a touch or a drop counts. Before the hanging, the first two serve the
    /// baskets and the last the machine.
    std::array<Sprite*, kClipsOnRope> hitHand{};
    std::array<Sprite*, kClipsOnRope> pointHand{};
};

}  // namespace pomvale
