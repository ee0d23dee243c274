#pragma once

#include <optional>

#include "minigames/common/mini_game.h"

namespace pomvale {

/// The toys game: turn by turn a shadow rises from the toy box, and the child drags the matching toy onto it. Toys and
/// shadows count from 0 here, and from 1 in their pictures' names.
class Toyview : public MiniGame {
public:
    Toyview();

private:
    static constexpr int toyCount = 13;
    /// The extra shadows that leave the box. One more stays in it.
    static constexpr int kExtraDecoys = 3;

    /// Four toys, and their shadows, are drawn large and shown smaller.
    static constexpr float restScale(int toy) { return toy == 0 || toy == 2 || toy == 6 || toy == 7 ? 0.8f : 1; }

    // toy_view.cpp: the scene, its start and its end.
    void buildRoom();
    void scatterToys();
    void startPlay() override { checkViewStart(); }
    void checkViewStart();
    bool onBackKey() override;
    void restartIdlePulse();
    void randomEffects();
    void LevelDone();
    void LevelComplete();

    // shadow_turns.cpp
    void RandomToyShadow();
    Vec2 sendOneDecoy();
    Vec2 sendTwoDecoys();
    std::optional<int> drawReusedDecoy() const;
    void sendToyShadow(int toy, Vec2 spot);
    void DisbleShadow();

    // dragging.cpp
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    void putInBox(int toy);
    void sendBack(Sprite* toy);
    bool isOnAnyShadow(const Sprite* toy) const;
    void RandomVocal();
    void wrongInterection();

    /// Entry n lies on floor slot n, and is asked for in turn n.
    std::array<int, toyCount> toyOrder{};
    std::array<bool, toyCount> toyShown{};  ///< It has been asked for.
    int shownCount = 0, placedCount = 0;
    std::optional<int> heldToy;
    Vec2 dragStart;
    bool dragSoundPlayed = false;

    std::array<Sprite*, toyCount> toySprite{}, toyShadow{};
    std::array<Sprite*, kExtraDecoys + 1> extraShadow{};  ///< They match no toy.
    Sprite* bgSprite;                                     ///< Also runs the delayed sounds.
    ParticleSetup* particleLayer;

    // A thing between the box's halves is inside it.
    static constexpr int kBoxBackZ = 2, kInBoxZ = 3, kBoxFrontZ = 4, kFloorZ = 5, kReturnedZ = 10, kHeldZ = 60;
};

}  // namespace pomvale
