/*
 * Shows how a mini-game ended and pays for a win. A win and a loss each have an entry, and both
 * start with openResult, which must come first: it sets shownOutcome and creates the hidden stars
 * that later steps reveal. What follows depends on content.scores, which chooses portraits,
 * captions or no scores. Closing by button or by key releases the shared popup flags; RemoveParent
 * leads to the room and OpenView into a game.
 */
#include "core/store_keys.h"
#include "core/texts.h"
#include "overlays/hint_congratulations.h"
#include "overlays/setting_panel.h"

namespace pomvale {
namespace {

using enum PopupContent::Scores;

constexpr std::array<Vec2, 3> kStarPlaces{{{447, 240}, {547, 240}, {642, 240}}};
constexpr float kStarInterval = 0.45f;
constexpr std::string_view kNoTime = "\u2014";  // A long dash.

void addPortrait(Node* panel, int character, Vec2 position) {
    Sprite* frame = createSprite(panel, "Congratulation_CharacterBack.png", position);
    createSprite(frame, fmt::format("Congratulation_Char{}.png", character), frame->size().centre());
}

/// Some languages need smaller letters for the scores and their captions.
float scoreSize(float usual) {
    return globals.LanguageID == 1 || globals.LanguageID == 3 || globals.LanguageID == 6 ? 30 : usual;
}

}  // namespace

// Opens the board before anything that uses the rays or stars, which openResult creates. Stars
// must be awarded before payStars, which adds the Globle_Star that awardStars sets.
void Hint_Congratulations::setCongratulations() {
    globals.isWin = true;
    openResult(Outcome::Won, 0.3f);
    addParticles(this, "Falling_Star.plist", {kWindowCentre.x, kWindow.height}, 1000)
        ->run(sequence(delay(8), hideSelf()));
    rays->run(forever(pulse(3, 1.3f, 1.5f)));
    scheduleOnce(&Hint_Congratulations::setCongratulationSounds, 1.85f);
    playEffect("congratulations.mp3");
    playEffect("kids cheer.mp3");
    // A win leaves the day plan at once; a loss waits for setTryAgainSounds, 1.55 seconds after it
    // opens.
    closeDayPlanEntry(content.gameId);

    awardStars(content.scores == Points ? starsForScore(globals.yourScore) : 3);
    payStars();
    // OnLossWithCaptions shows no scores here, so such a win gets the top bar with its back button
    // hidden, as None does.
    if (content.scores == Points || content.scores == Times) addScoresWithPortraits();
    else addChild(create<SettingPanel>(), 5000)->HideUI();
}

void Hint_Congratulations::setTryAgain() {
    openResult(Outcome::Lost, 0.6f);
    scheduleOnce(&Hint_Congratulations::setTryAgainSounds, 1.55f);
    playEffect("Try again please.mp3");

    if (content.scores == OnLossWithCaptions) addScoresWithCaptions();
    else if (content.scores != None) addScoresWithPortraits();
    if (content.scores == Points) awardStars(starsForScore(globals.yourScore));  // Shown, but only a win pays.
}

void Hint_Congratulations::openResult(Outcome outcome, float dropSeconds) {
    const bool won = outcome == Outcome::Won;
    shownOutcome = outcome;
    // SettingPanel::NaviGation looks for this tag among its parent's children and does not leave
    // the game while it finds it.
    setTag(kResultTag);
    panel->run(moveTo(dropSeconds, {}));

    createSprite(panel, "Congratulations_black.png", kWindowCentre);
    rays = createSprite(panel, "Round_rays.png", kWindowCentre);
    rays->setScale(1.5f);
    rays->hide();
    rays->run(forever(rotateTo(15, 720)));
    rays->run(sequence(delay(0.4f), showSelf()));

    const Sprite* board =
        createSprite(panel, won ? "Congratulations_popup.png" : "Congratulations_popup1.png", {552, 370});
    // In the dress-up game the buttons change sides: done is at x 432, left of replay at 592,
    // while elsewhere done is at 646, right of replay at 452.
    const bool isDressUp = content.gameId == kDressUpGame;
    homeButton = addButton(panel, "done.png", isDressUp ? Vec2{432, 200} : Vec2{646, 130});
    replayButton = addButton(panel, "rply.png", isDressUp ? Vec2{592, 200} : Vec2{452, 130});
    addTitle();
    addMessage(won ? content.praise : content.tryAgain, board);

    for (std::size_t i = 0; i < stars.size(); ++i) {
        stars[i] = createSprite(panel, "Congratulations_star.png", kStarPlaces[i], 1);
        stars[i]->hide();
        starBursts[i] = addChild(create<ParticleSetup>(), 100);
    }
}

void Hint_Congratulations::addTitle() {
    const bool won = shownOutcome == Outcome::Won;
    if (isEnglish()) {
        createSprite(panel, won ? "Congratulations_Text.png" : "Congratulations_Text1.png", {548, 678});
    } else {
        const TextStyle style = localStyle(kFont, globals.LanguageID == 2 ? 37 : 50, {0, 255, 0});
        addLabel(panel, QelMultiLanguageString(won ? "Congratulations" : "tryAgain"), style, {513, 706});
    }
}

void Hint_Congratulations::addMessage(const PopupContent::Line& line, const Sprite* board) {
    if (!line.text) return;
    TextStyle style = localStyle(kFont, 40);
    style.box = {board->size().width - 100, board->size().height};
    addLabel(panel, QelMultiLanguageString(line.text), style, line.position);
}

void Hint_Congratulations::addScoresWithPortraits() {
    const bool areTimes = content.scores == Times;
    const TextStyle style{.font = kFont, .size = areTimes ? 30 : scoreSize(50)};
    // A time of 12.5 reads "12.50" and a time of 0 a dash; points are whole numbers, and 0 stays
    // "0".
    const auto text = [=](float time, int points) {
        if (!areTimes) return std::to_string(points);
        // A boat that did not finish has no time, and 0.00 would read as the best.
        return time > 0 ? fmt::format("{:.2f}", time) : std::string(kNoTime);
    };
    addLabel(panel, text(globals.FyourScore, globals.yourScore), style, {475, 377});
    addLabel(panel, text(globals.FcompScore, globals.compScore), style, {610, 377});
    addPortrait(panel, 1, {365, 377});
    addPortrait(panel, globals.compCharacter, {720, 377});
}

void Hint_Congratulations::addScoresWithCaptions() {
    const TextStyle caption = localStyle(kFont, scoreSize(40));
    const TextStyle score{.font = kFont, .size = scoreSize(50)};
    addLabel(panel, QelMultiLanguageString("ComputerScore"), caption, {465, 410});
    addLabel(panel, QelMultiLanguageString("YourScore"), caption, {415, 310});
    addLabel(panel, std::to_string(globals.compScore), score, {660, 407});
    addLabel(panel, std::to_string(globals.yourScore), score, {660, 310});
}

// Records the count even when Star_Action declines to show it, because payStars works from
// Globle_Star.
void Hint_Congratulations::awardStars(int count) {
    globals.Globle_Star = count;
    Star_Action(count);
}

/// A win is paid as it shows, so that whatever follows it (home, the back key, a replay that is won, lost or left)
/// pays it once. The room only shows the stars flying in.
void Hint_Congratulations::payStars() {
    // Starts from the stored balance, not from CountStar, so an outdated global cannot falsify the
    // sum.
    globals.CountStar = store().getInt(keys::kStars) + globals.Globle_Star;
    store().save(keys::kStars, globals.CountStar);
}

// Reveals the first `count` stars one after another: for 2, the stars at x 447 and 547 appear
// after 0.45 and 0.9 seconds. A count above the number of stars shows none rather than being cut
// down, and 0 shows none either.
void Hint_Congratulations::Star_Action(int count) {
    if (shownOutcome == Outcome::None || count > std::ssize(stars)) return;
    for (int i = 0; i < count; ++i) {
        const float wait = kStarInterval * float(i + 1);
        stars[i]->run(sequence(delay(wait), showSelf()));
        starBursts[i]->StarParticle(stars[i]->position(), wait);
    }
}

// The voices go by the game id of the moment, so none starts once the room has been entered.

void Hint_Congratulations::setCongratulationSounds() { playEffect(popupContent(globals.whichLevel).praise.voice); }

void Hint_Congratulations::setTryAgainSounds() {
    playEffect(popupContent(globals.whichLevel).tryAgain.voice);
    closeDayPlanEntry(content.gameId);
}

// Swells, shrinks and drops the panel to nothing within 0.6 seconds. It leaves the result's tag in
// place and does not change the scene itself.
void Hint_Congratulations::closeResultBy(Sprite* button) {
    isClosing = true;
    globals.Winner = false;
    globals.isCommonPopup = false;
    panel->run(sequence(scaleTo(0.3f, 1.1f), scaleTo(0.3f, 0.9f), scaleTo(0, 0)));
    TapSound();
    homeButton->stopActions();
    replayButton->stopActions();
    press(button);
}

// Closes without the panel's animation and leaves at once. With the tag cleared, SettingPanel no
// longer takes this for an open result.
void Hint_Congratulations::closeResultByKey() {
    isClosing = true;
    globals.Winner = false;
    globals.isCommonPopup = false;
    setTag(0);
    pauseInput(1);
    logDebug("Keybadck enable");
    RemoveParent();
}

void Hint_Congratulations::RemoveParent() {
    // Otherwise the cheers or a voice could go on sounding in the room.
    stopAllEffects();
    returnToRoom();
}

void Hint_Congratulations::OpenView() {
    stopAllEffects();
    openGame(globals.whichLevel, kLongRing);
}

}  // namespace pomvale
