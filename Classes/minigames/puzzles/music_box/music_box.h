#pragma once

#include <optional>

#include "engine/progress_bar.h"
#include "minigames/common/mini_game.h"
#include "minigames/puzzles/music_box/parts_panel.h"

namespace pomvale {

/// The music-box game: fit four gears and tighten two screws; then seat toy carts on the box's Ferris wheel, and wind
/// it up. Parts, carts and seats count from 0 here, and from 1 in their pictures' names.
class MusicBox : public MiniGame {
public:
    MusicBox();

private:
    static constexpr int kGearCount = 4;
    static constexpr int kPartCount = 6;  ///< The gears, and then the screws.
    static constexpr int kCartCount = 5;  ///< There are as many seats.
    static constexpr int kPlayZ = 50, kDragZ = 5;

    /// Something that the panel offers.
    struct Item {
        Sprite* panelItem;
        Sprite* dragItem;        ///< Follows the finger. A part stays where it is put.
        Vec2 homePos;            ///< Where it flies back to.
        Sprite* mark = nullptr;  ///< A part's tick. A cart has none, and is never used up.

        bool isDone() const { return mark && mark->isVisible(); }
    };

    struct Screw {
        Sprite* arrow = nullptr;
        int turns = 0;
    };

    // music_box.cpp: the scene, its touches, and what the phases share.
    void startPlay() override { Start_Vocal(); }
    void Start_Vocal();
    bool onBackKey() override { return leaveToRoom(kLivingRoom); }
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    bool ignoresTouches() const { return globals.isCommonPopup || isTouchLocked; }
    void pickItem(const Touch* touch);
    void sendBack(const Item& item);
    void replacePlayLayer(std::string_view background, float itemScale);
    Item& addItem(const std::string& picture, PartsPanel::Page page, float y, Vec2 home);
    Sprite* addTurningArrow(Vec2 position, float startAngle, float sweep);
    void playTurningSound(std::string_view effect, float seconds);
    void cheer(Vec2 position, bool alwaysPraise = false);
    void Appriciation();

    // repair.cpp
    void Create_PlayArea();
    void addPart(int part);
    void pulseOutline(int part);
    void dropPart(int part);
    void turnScrews();
    void turnScrew(Screw& screw, const Item& item);
    bool areDone(int partCount) const;
    void Round_Action();
    void checkPhaseChange();

    // ferris_wheel.cpp
    void Create_Playarea2();
    void buildWheel();
    void addSeats();
    void buildWindingAids();
    void dropCart(const Item& cart);
    void seatCart(const Item& cart, int seat);
    void offerWheel();
    void windWheel();
    void turnWheel(float degrees);
    void Swing_RoundAction();
    void Congo();

    bool isPhaseChanging = false, isPhase2 = false;
    bool isTouchLocked = false;
    bool isWheelReady = false;
    std::optional<int> selected_tap;
    SoundId sfxId = 0;
    ParticleSetup* particleSetup;
    Sprite* whiteFlash;

    // Of the present phase.
    Layer* playLayer = nullptr;
    PartsPanel* partsPanel;
    std::vector<Item> items;

    // Of the repair, and gone with it.
    std::array<Sprite*, kPartCount> outlines{};
    std::array<Screw, kPartCount - kGearCount> screws{};

    // Of the Ferris wheel.
    std::array<Sprite*, kCartCount> seats{};
    std::array<bool, kCartCount> isSeatTaken{};
    std::array<ParticleSystem*, 2> wheelParticles{};
    Sprite* wheel = nullptr;
    Sprite* wheelArrow = nullptr;
    Sprite* progressBack = nullptr;
    ProgressBar* progressBar = nullptr;
};

}  // namespace pomvale
