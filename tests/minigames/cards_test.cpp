/*
 * Checks the card game in two ways: the rules for dealing and for the computer's picks by drawing
 * many times from a fixed seed, and whole games by tapping cards. A pair is worth ten points and a
 * game has eight pairs, so the two scores add up to 80 and decide between stars and a loss. Flips
 * and the computer's turn take time in which taps must not count, so tests wait for the child's
 * turn before they pick.
 */
#include <set>

#include "drive/players/cards_player.h"
#include "minigames/puzzles/cards/card_rules.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = cards_player;
using namespace card_rules;

constexpr const char* kFlip = "Card Tap flip.mp3";

/// The result shows, beside the child, the character who played for the computer at the table.
void expectOpponentShown(const Game& game) {
    std::vector<const Node*> players = game.findByPrefix("TV_Char");
    std::erase_if(players, [](const Node* player) { return player->name() == "TV_Char1.png"; });
    ASSERT_EQ(players.size(), 1u);
    // Keeps what follows the common beginning: TV_Char3.png leaves 3.png, which makes
    // Congratulation_Char3.png below.
    const std::string number = players.front()->name().substr(std::string_view("TV_Char").size());
    EXPECT_THAT(game.resultPortraits(), ElementsAre("Congratulation_Char1.png", "Congratulation_Char" + number));
}

void playUpToFirstTurn(Game& game) {
    game.beginPlay(kCardGame);
    player::waitForTurn(game);
    game.forgetSounds();
}

TEST(CardRules, ADealHasEightDifferentPicturesAndFillsEverySlot) {
    seedRandom(1);
    for (int deal = 0; deal < 100; ++deal) {
        const auto pictures = FindRandomCard();
        const auto slots = FindRandomPosition();
        EXPECT_THAT(std::set(pictures.begin(), pictures.end()),
                    testing::AllOf(testing::SizeIs(8), testing::IsSubsetOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})));
        // Sixteen different slots mean that no two cards lie in the same place.
        EXPECT_EQ(std::set(slots.begin(), slots.end()).size(), 16u);
    }
}

TEST(CardRules, TheComputerTakesTwoFreeCardsAndIsLessLuckyAtFirst) {
    seedRandom(1);
    // Cards 0 to 3 are gone, which leaves twelve to choose from.
    const ForEachCard<bool> matched{true, true, true, true};
    for (const auto& [hasPicked, luck] : {std::pair{false, 1.0 / 9}, std::pair{true, 1.0 / 4}}) {
        constexpr int kTurns = 5000;
        double pairs = 0;
        for (int turn = 0; turn < kTurns; ++turn) {
            const auto [first, second] = FindTwoCloseCard(matched, hasPicked);
            ASSERT_TRUE(first != second && !matched[first] && !matched[second]);
            pairs += second == partnerOf(first);
        }
        // With the chance luck the computer goes straight for the partner; otherwise it draws
        // among the eleven other free cards and may still hit it. That gives about 0.19 for 1/9
        // and 0.32 for 1/4.
        EXPECT_NEAR(pairs / kTurns, luck + (1 - luck) / 11, 0.02);
    }
}

TEST(CardGame, TheScoreDecidesTheStarsAndATieWins) {
    // Four pairs make 40 against 40, and this tie still wins, with one star.
    for (const auto& [pairs, stars] : {std::pair{8, 3}, std::pair{5, 2}, std::pair{4, 1}}) {
        Game game({.seed = std::uint32_t(pairs)});
        game.begin(kCardGame);
        player::playFor(game, pairs);
        EXPECT_EQ(globals.yourScore, 10 * pairs);
        EXPECT_EQ(globals.compScore, 80 - 10 * pairs);
        game.wait(1);
        expectOpponentShown(game);
        game.expectHeardInOrder({"Card entry in screen.mp3", kFlip, "YOU WON THE GAME .mp3", "congratulations.mp3"});
        game.expectWin(stars);
    }
}

TEST(CardGame, IsLostToTheComputer) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        Game game({.seed = seed});
        game.begin(kCardGame);
        // Three pairs make 30 against 50.
        player::playFor(game, 3);
        game.wait(1);
        expectOpponentShown(game);
        game.expectHeardInOrder({"wrong tap.mp3", "Tap button.mp3", "A AW YOU LOST IT .mp3", "Try again please.mp3"});
        game.expectLoss();
    }
}

TEST(CardGame, ShowsTheFacesOnceThenWaitsForTheChildWithoutABackKey) {
    Game game;
    game.beginPlay(kCardGame);
    game.wait(5);
    EXPECT_FALSE(game.shows("Main_Card.png"));
    // A tap while the faces are shown must take no card, so all sixteen are hidden at the first
    // turn.
    game.tap({341, 523});
    player::waitForTurn(game);
    EXPECT_EQ(player::hiddenFaces(game).size(), 16u);

    game.expectBackLeadsTo("PlayingCardView");
    game.wait(22.5f);
    EXPECT_EQ(game.timesHeard("Let's win this game.mp3"), 2);
}

TEST(CardGame, NoPickCountsDuringAFlipOrTheComputersTurn) {
    Game game;
    playUpToFirstTurn(game);
    const auto faces = player::hiddenFaces(game);
    // Input comes on again after each step, so switching it off cannot be what protects the game;
    // it must refuse these taps by its own state.
    game.afterStep = enableInput;  // As an overlay may, at any moment.

    // The first tap flips card 0. The second one on it and the one on card 1 come during the flip
    // and must be lost.
    for (const int card : {0, 0, 1}) game.tap(faces[card]->position());
    game.wait(0.3f);
    game.tap(faces[0]->position());
    EXPECT_EQ(game.timesHeard(kFlip), 1);

    // A miss, and taps all through it and the computer's first pick.
    game.tap(faces[2]->position());
    game.pester(faces[4]->position(), 3);
    EXPECT_EQ(game.timesHeard(kFlip), 2);
    EXPECT_EQ(game.timesHeard("Tap button.mp3"), 1);
    // Both scores still read 00, so the miss and the taps after it brought no points.
    EXPECT_EQ(game.findAll("00").size(), 2u);
}

}  // namespace
}  // namespace pomvale
