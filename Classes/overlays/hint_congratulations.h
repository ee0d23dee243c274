#pragma once

#include "core/game_layer.h"
#include "core/particle_setup.h"
#include "overlays/popup_content.h"

namespace pomvale {

/// The popup that a mini-game lays over itself twice: as its start hint, and as its result. It must be a child of the
/// game's layer, and is given exactly one of the three roles.
class Hint_Congratulations : public GameLayer {
public:
    enum class Outcome { None, Won, Lost };

    /// The popup's tag while it shows a result.
    static constexpr int kResultTag = 500;

    Hint_Congratulations();

    void setHint();
    void setCongratulations();
    void setTryAgain();
    /// Lights one to three stars of a result, in turn.
    void Star_Action(int count);

    Outcome outcome() const { return shownOutcome; }

private:
    static constexpr const char* kFont = "BLKCHCRY.ttf";

    bool onTouchesBegan(Touch* touch, Event*) override;
    bool onBackKey() override;
    static Sprite* addButton(Node* parent, std::string_view picture, Vec2 position);
    bool isPressed(const Sprite* button) const;
    static void press(Sprite* button);
    static Label* addLabel(Node* parent, std::string text, TextStyle style, Vec2 position);
    void touchOnOff() { enableInput(); }
    void RemoveClass() { removeFromParent(); }

    // The start hint.
    void buildHint();
    void setHintSound();
    void closeHintByOk();
    void closeHintByKey();
    void closeHint();
    void startGame();
    void valueTru();

    // The result.
    void openResult(Outcome outcome, float dropSeconds);
    void addTitle();
    void addMessage(const PopupContent::Line& line, const Sprite* board);
    void addScoresWithPortraits();
    void addScoresWithCaptions();
    void awardStars(int count);
    void payStars();
    void setCongratulationSounds();
    void setTryAgainSounds();
    void closeResultBy(Sprite* button);
    void closeResultByKey();
    void RemoveParent();
    void OpenView();

    const PopupContent& content;
    Outcome shownOutcome = Outcome::None;
    bool isClosing = false;
    Layer* panel;
    Sprite* okButton = nullptr;
    Sprite* homeButton = nullptr;
    Sprite* replayButton = nullptr;
    Sprite* rays = nullptr;
    std::array<Sprite*, 3> stars{};
    std::array<ParticleSetup*, 3> starBursts{};  ///< One each, so that they don't overwrite each other.
};

}  // namespace pomvale
