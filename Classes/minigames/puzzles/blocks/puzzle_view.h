#pragma once

#include <optional>

#include "core/physics_helpers.h"
#include "minigames/common/mini_game.h"
#include "minigames/puzzles/blocks/puzzles.h"

namespace pomvale {

/// The block puzzle: the pieces of one of five towers fall into the room, and are stacked on their outlines.
class PuzzleView : public MiniGame {
public:
    PuzzleView();

private:
    struct Piece {
        Sprite* sprite;
        physics::Body body;
        bool isFixed;
        bool wasPlaced = false;  ///< It has had its reward.
    };

    enum class Voice { Start, Win };

    // puzzle_view.cpp: the scene, its start and its voices.
    void Openhint() { showHint(); }
    void startPlay() override { checkViewStart(); }
    void checkViewStart();
    void Settouch() { enableInput(); }
    void setAudio();
    void stopSfxAudio() { stopEffect(voiceId); }
    void appreaciation() { stopSfxAudio(); }
    void checkAppreaciation() { encourageLock = false; }
    bool onBackKey() override;

    // play_area.cpp
    void initPhysics();
    physics::Body addWall(std::string_view picture, std::string_view shape, Vec2 position);
    void setHint(Node* layer);
    void setMainObjects(Node* layer);
    void setGravityDelay();
    void update(float seconds) override;
    void checkLanding();
    void setSFX() { playEffect("toy put in shadow.mp3"); }

    // dragging.cpp
    bool onTouchesBegan(Touch* touch, Event*) override;
    void onTouchesMoved(Touch* touch, Event*) override;
    void onTouchesEnded(Touch* touch, Event*) override;
    bool ignoresTouches() const { return globals.isCommonPopup || isCompleted; }
    Vec2 physicsTouchPoint() const;
    bool isUnderFinger(const Piece& piece) const;
    void grab(Piece& piece);
    void release();
    void setRotationClick();
    void unlockRotation();
    void rewardPlacedPieces();
    void PlayVocal();

    // completion.cpp
    blocks::Arrangement arrangement() const;
    void levelCompleteCheck();
    void levelComplete();
    void LevelDone();

    const int puzzleNumber = randomBelow(blocks::kPuzzleCount) + 1;
    const blocks::Puzzle& puzzle = blocks::puzzle(puzzleNumber);
    bool isStarted = false, isCompleted = false;
    bool encourageLock = false;
    Voice voiceKind = Voice::Start;
    int zOrderCounter = 1000;

    physics::World world;
    std::optional<physics::Body> topWall, bottomWall;
    std::vector<Piece> pieces;  ///< In order of their tags.
    Piece* heldPiece = nullptr;
    Piece* fallingPiece = nullptr;  ///< Has been let go, and has not landed yet.

    std::vector<Sprite*> outlineSprites;
    Sprite* background;  ///< Runs the cooldown between two words of praise.
    ParticleSetup* bursts;
};

}  // namespace pomvale
