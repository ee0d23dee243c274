/*
 * Tests the hint and the result that frame each mini-game, using a bare game put in the catalogue
 * in place of a real one. The fixture opens it from room 3, and a test then calls for a win or a
 * loss itself and presses the buttons at their fixed places. The game's own back key leads to room
 * 7, so the room reached tells whether the popup or the game handled a press. Wins are paid into a
 * balance, and the global flags outlive a single game, so several tests check that nothing is paid
 * twice or inherited.
 */
#include "core/texts.h"
#include "minigames/common/mini_game.h"
#include "support/game.h"

namespace pomvale {
namespace {

/// A mini-game that does nothing by itself, and whose back key leads to room 7.
class BareGame : public MiniGame {
public:
    using GameLayer::pauseInput;
    using MiniGame::showTryAgain;
    using MiniGame::showWin;

    // Takes its number from the global level, which therefore has to be set before the game is
    // created.
    BareGame() : MiniGame(GameId(globals.whichLevel), "Bare") {
        addSettingPanel();
        showHint(1000);
        enableBackKeyAfter(1);
        listenForTouches();
    }

    // Counts how often the hint handed over to play; closing one hint must add exactly one.
    int starts = 0;
    int touches = 0;  ///< That reached the game itself.

private:
    void startPlay() override { ++starts; }
    bool onTouchesBegan(Touch*, Event*) override {
        ++touches;
        return true;
    }
    bool onBackKey() override { return leaveToRoom(kLaundry); }
};

// Given as window points, so they can be tapped even when no button is there, to show that nothing
// answers.
constexpr Vec2 kHomeButton{646, 130}, kReplayButton{452, 130}, kBackButton{70, 695};

struct Popups : testing::Test, Game {
    /// Opens the bare game in the place of a real one, from room 3, with every chore and request open.
    BareGame& open(int gameId = kFishTankGame) {
        // Leaves whatever was open first, so that a test can open one bare game after another.
        jumpToScene(*this, "SplashActivity");
        globals.DirectViewOpen.fill(true);
        globals.ViwCanOpen.fill(true);
        globals.Current_View = 3;
        globals.whichLevel = gameId;
        catalogue.games[gameId] = createScene<BareGame>;
        openGame(gameId, kAtOnce);
        // Done before the wait, so that the hint's voice, heard during it, still counts. The wait
        // outlasts the second after which the bare game turns its back key on.
        forgetSounds();
        wait(1.2f);
        // The cast holds because the catalogue entry was just replaced, so the first child of the
        // new scene is the bare game.
        return static_cast<BareGame&>(*director().scene()->children().front());
    }

    BareGame& start(int gameId = kFishTankGame) {
        BareGame& game = open(gameId);
        closeHint(*this);
        return game;
    }

    int starsShown() {
        return int(
            std::ranges::count_if(findAll("Congratulations_star.png"), [](const Node* star) { return isSeen(*star); }));
    }
    // Opening a game sets all of these flags, so a lower count afterwards shows how many the
    // result closed.
    static int openEntries() {
        return int(std::ranges::count(globals.DirectViewOpen, true) + std::ranges::count(globals.ViwCanOpen, true));
    }
};

TEST_F(Popups, EveryGameHasItsWordsAndVoicesAndClosesOneEntryOfItsOwn) {
    std::set<std::pair<int, int>> entries;
    for (int id = kFloorGame; id <= kFridgeGame; ++id) {
        if (id == kDressUpGame) continue;
        const PopupContent& content = popupContent(id);
        entries.emplace(content.chore, content.request);
        for (const bool wins : {true, false}) {
            BareGame& game = open(id);
            const int before = openEntries();
            EXPECT_TRUE(shows(QelMultiLanguageString(content.hint.text)) && timesHeard(content.hint.voice) == 1) << id;
            closeHint(*this);
            wins ? game.showWin(1000) : game.showTryAgain(1000);
            wait(2);
            const PopupContent::Line& line = wins ? content.praise : content.tryAgain;
            // A game may have no text or no voice for an ending; an absent one counts as passed.
            EXPECT_TRUE(!line.text || shows(QelMultiLanguageString(line.text))) << id;
            EXPECT_TRUE(!*line.voice || timesHeard(line.voice) == 1) << id;
            // The card game is graded by score and gets one star here for a win and a loss alike.
            // The others show three for a win and none for a loss.
            EXPECT_EQ(starsShown(), id == kCardGame ? 1 : wins ? 3 : 0) << id;
            EXPECT_EQ(globals.isWin, wins) << id;
            // A loss closes the game's entry just as a win does.
            EXPECT_EQ(openEntries(), before - 1) << id;
        }
    }
    // Two games sharing a pair of chore and request would make the set smaller than 18.
    EXPECT_EQ(entries.size(), 18);
}

TEST_F(Popups, CardsAreGradedByScore) {
    // The scores sit on both sides of each limit: 50 brings the second star and 70 the third.
    for (const auto& [score, stars] : {std::pair{49, 1}, {50, 2}, {69, 2}, {70, 3}}) {
        globals.yourScore = score;
        start(kCardGame).showWin(1000);
        wait(2);
        EXPECT_TRUE(shows(std::to_string(score)));
        EXPECT_EQ(starsShown(), stars);
        EXPECT_EQ(globals.Globle_Star, stars);
    }
}

TEST_F(Popups, TheResultsButtonsDoNotAnswerUnderTheHint) {
    const BareGame& game = open();
    tap(kHomeButton);
    tap(kReplayButton + Vec2{-40, 40});
    wait(2);
    // The same layer is still in front, so the tap on replay did not open the game anew, and play
    // has not begun either.
    ASSERT_EQ(&layer(), &game);
    EXPECT_EQ(game.starts, 0);
}

TEST_F(Popups, AHintClosedByTheBackKeyStartsTheGameOnceAndThenLeavesInputAlone) {
    BareGame& game = open();
    back();
    // Input is switched on by force so that the second press arrives while the hint is still
    // closing. It must not start the game again.
    enableInput();
    back();
    wait(1);
    EXPECT_EQ(game.starts, 1);
    EXPECT_TRUE(input().isEnabled());
    tap(kHomeButton);
    // A pause begun by the game itself has to last its full ten seconds. Input that came back by
    // the ninth would mean the closed hint had switched it on.
    game.pauseInput(10);
    wait(9);
    EXPECT_FALSE(input().isEnabled());
    wait(1);
    expectBackLeadsTo("MainView7");
}

TEST_F(Popups, OnlyThePopupLeavesAResultAndTheStarsArePaid) {
    BareGame& game = start();
    // The back button is tapped just before the win, and the result has to take over from that
    // departure.
    tap(kBackButton);
    game.showWin(1000);
    globals.Winner = true;
    // With one result open, a second is refused and yields null.
    EXPECT_EQ(game.showTryAgain(1000), nullptr);
    wait(0.5f);
    enableInput();
    // A key press while the result is still opening must not dismiss it, even with input switched
    // on by force.
    back();
    wait(0.7f);
    ASSERT_EQ(result(), "won");

    // Room 3, where the game was opened from, and not the room 7 of the game's own back key: the
    // popup handled the press.
    expectBackLeadsTo("MainView3");
    EXPECT_FALSE(globals.Winner);
    EXPECT_EQ(balance(), 3);
}

TEST_F(Popups, TheFirstOfHomeReplayAndBackKeyWins) {
    start().showWin(1000);
    wait(2);
    // Only the first tap counts. The later ones must neither start a replay nor pay again, so the
    // balance is 3 and the room still the same two seconds later.
    tap(kHomeButton);
    tap(kReplayButton);
    tap(kBackButton);
    expectBackLeadsTo("MainView3");
    wait(2);
    EXPECT_EQ(sceneName(), "MainView3");
    EXPECT_EQ(balance(), 3);
}

TEST_F(Popups, ATouchThatAPopupOrThePanelTakesReachesNothingBeneath) {
    BareGame& game = start();
    EXPECT_EQ(game.touches, 0) << "the hint's OK";
    wait(1.5f);
    // A control: one touch on the open game does arrive, so the unchanged count further down means
    // that the popup took the others.
    tap({300, 400});
    ASSERT_EQ(game.touches, 1);

    game.showWin(1000);
    wait(2);
    tap({300, 400});
    tap(kHomeButton);
    EXPECT_EQ(game.touches, 1) << "the result";
    waitForScene("MainView3");

    const BareGame& next = start();
    wait(1.5f);
    tap(kBackButton);
    EXPECT_EQ(next.touches, 0) << "the panel's back button";
    waitForScene("MainView3");
}

// Each case wins once and then goes on differently. Only a replay that is won as well pays again,
// 3 + 3 = 6; losing or leaving the replay keeps the first 3.
TEST_F(Popups, AWinIsPaidOnceWhateverFollowsIt) {
    enum class Then { Home, BackKey, ReplayWon, ReplayLost, ReplayLeft };
    const struct {
        Then then;
        int stars;
        const char* room;
    } kCases[]{
        {Then::Home, 3, "MainView3"},       {Then::BackKey, 3, "MainView3"},    {Then::ReplayWon, 6, "MainView3"},
        {Then::ReplayLost, 3, "MainView3"}, {Then::ReplayLeft, 3, "MainView7"},
    };
    for (const auto& [then, stars, room] : kCases) {
        SCOPED_TRACE(int(then));
        BareGame* game = &start();
        const int before = balance();
        game->showWin(1000);
        wait(2);
        if (then == Then::BackKey) {
            back();
        } else if (then != Then::Home) {
            tap(kReplayButton);
            // The replay is a new game, so the test waits until another layer is in front and the
            // change of scene is over, and then follows that one instead.
            waitUntil("the replay", [&] { return &layer() != game && !director().isChangingScene(); });
            game = &static_cast<BareGame&>(*director().scene()->children().front());
            closeHint(*this);
            wait(1.5f);
            if (then == Then::ReplayWon) game->showWin(1000);
            if (then == Then::ReplayLost) game->showTryAgain(1000);
            wait(2);
        }
        // A replay left by the key has no result open, so it ends in the game's own room 7. In the
        // key case the room was already left above.
        if (then == Then::ReplayLeft) back();
        else if (then != Then::BackKey) tap(kHomeButton);
        waitForScene(room);
        // Gives a late second payment time to show before the balance is compared.
        wait(3);
        EXPECT_EQ(balance(), before + stars);
    }
}

TEST_F(Popups, AGameThatIsBeingLeftRunsNoTimersAndOpensNoResult) {
    BareGame& game = start();
    bool fired = false;
    // Two kinds of delay, a timer and an action on a child node, both due after 0.3 seconds, while
    // the scene is being left. Neither may go off.
    game.scheduleOnce("late", 0.3f, [&] { fired = true; });
    game.addChild(create<Node>())->run(sequence(delay(0.3f), call([&] { game.showWin(1000); })));
    expectBackLeadsTo("MainView7");
    EXPECT_FALSE(fired || globals.isCommonPopup || globals.isWin);
}

TEST_F(Popups, AQuickReplayDoesNotInheritTheWin) {
    start().showWin(1000);
    // Replay is pressed only half a second into the result, before it has settled. The new game
    // must start with no result and with the winning flag cleared.
    wait(0.5f);
    tap(kReplayButton);
    wait(2);
    EXPECT_EQ(result(), "none");
    EXPECT_FALSE(globals.isWin);
}

TEST_F(Popups, AHintOverSomethingThatIsNoGameJustCloses) {
    globals.whichLevel = kFloorGame;
    // The parent here is an ordinary layer with no play to start, so closing the hint has only its
    // own flag to clear.
    director().scene()->children().front()->addChild(create<Hint_Congratulations>())->setHint();
    closeHint(*this);
    EXPECT_FALSE(globals.isCommonPopup);
}

}  // namespace
}  // namespace pomvale
