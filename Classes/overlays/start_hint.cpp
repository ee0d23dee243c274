/*
 * Shows the hint before a mini-game and starts the game when it is closed. setHint builds the
 * panel, then slides it in and speaks; OK and the back key both go through closeHint and
 * startGame. The two paths differ in when IsHintPopUp is cleared and the popup removed.
 */
#include "core/texts.h"
#include "overlays/hint_congratulations.h"

namespace pomvale {
namespace {

constexpr Color kMagenta{185, 40, 145};

}  // namespace

void Hint_Congratulations::setHint() {
    globals.IsHintPopUp = true;
    globals.isWin = false;
    buildHint();
    // The panel waits 0.5 seconds and lands at 0.8, while the voice starts at 0.6, during the
    // slide.
    panel->run(sequence(delay(0.5f), spawn(CCSoundAction("pop up open.mp3", 0.5f), moveTo(0.3f, {}))));
    scheduleOnce(&Hint_Congratulations::setHintSound, 0.6f);
}

void Hint_Congratulations::buildHint() {
    createSprite(panel, "PopUp_Bg.png", kWindowCentre)->setScale(5);
    const Sprite* picture = createSprite(panel, fmt::format("Hint_Level{}.png", globals.whichLevel), kWindowCentre);
    createSprite(panel, fmt::format("Hint_Char_{}.png", content.character), {256, 648});

    okButton = addButton(panel, "Hint_done.png", {512, 100});
    const std::string ok = QelMultiLanguageString("Ok");
    const TextStyle okStyle = isEnglish() ? localStyle(kFont, 47, kMagenta) : localStyle("Arial", 27, kMagenta);
    addLabel(okButton, ok, okStyle, okButton->size().centre() - Vec2{0, 10});

    TextStyle sentence = localStyle(kFont, 35, kMagenta);
    sentence.box = {picture->size().width - 150, 120};
    addLabel(panel, QelMultiLanguageString(content.hint.text), sentence, content.hint.position);
}

void Hint_Congratulations::setHintSound() { playEffect(content.hint.voice); }

void Hint_Congratulations::closeHintByOk() {
    closeHint();
    TapSound();
    globals.IsHintPopUp = false;
    startGame();
    scheduleOnce(&Hint_Congratulations::RemoveClass, 0.2f);
}

void Hint_Congratulations::closeHintByKey() {
    unschedule(&Hint_Congratulations::touchOnOff);
    pauseInput(1);
    logDebug("Keybadck enable");
    // IsHintPopUp stays set for the 0.6 seconds that the panel takes to shrink away. Removal waits
    // until 1 second, after valueTru, which is a timer of this popup.
    scheduleOnce(&Hint_Congratulations::valueTru, 0.6f);
    scheduleOnce(&Hint_Congratulations::RemoveClass, 1);
    closeHint();
    globals.IsItemOpen = false;
    startGame();
}

void Hint_Congratulations::closeHint() {
    isClosing = true;
    stopAllEffects();
    panel->run(sequence(scaleTo(0.3f, 1.1f), spawn(scaleTo(0.3f, 0.9f), CCSoundAction("pop up close.mp3", 0.3f)),
                        scaleTo(0, 0)));
    press(okButton);
    globals.isViewStart = true;
    globals.isCommonPopup = false;
}

void Hint_Congratulations::startGame() {
    // A parent that is not Startable is left alone; the popup still closes.
    if (auto* game = dynamic_cast<Startable*>(parent())) game->startPlay();
}

void Hint_Congratulations::valueTru() {
    globals.IsHintPopUp = false;
    globals.isCommonPopup = false;
    // Ends the one-second pause from closeHintByKey early.
    enableInput();
}

}  // namespace pomvale
