/*
 * Holds what the popup says and shows for each mini-game, and answers questions about a game by
 * its id. popupContent finds the game's row, and closeDayPlanEntry uses the same row to switch off
 * the matching entry in the globals. Keeping the day plan numbers beside the texts means that a
 * game is described in one place. The table is constant, and the only state changed here is the
 * two sets of flags in the globals. starsForScore stands apart and depends only on its argument.
 */
#include "overlays/popup_content.h"

#include <algorithm>

#include "core/globals.h"

namespace pomvale {
namespace {

using enum PopupContent::Scores;

// One row for each game, found by gameId, so the order matters only for the first row, which
// kNoGame borrows from. A row has a chore from 1 to 6 or a request from 1 to 12, never both, and
// no number is used twice; the dress-up game has neither. A new chore also needs its place in the
// kChoreGames list of the hint animation. The initialisers are designated, so the members of a row
// must be named in the order of their declaration or it won't compile.
constexpr std::array kContent{
    PopupContent{
        .gameId = kFloorGame,
        .chore = 1,
        .character = 1,
        .hint = {"Hey the floor is dirty,Let's clean it.", "Hey the floor is dirty,Let's clean it.mp3", {580, 550}},
        .praise = {"Well done!", "Well done.mp3", {638, 60}}},
    PopupContent{.gameId = kToiletGame,
                 .request = 3,
                 .character = 5,
                 .hint = {"Aahhaaww,this toilet got cloth,Let's fix it.",
                          "Aahhaaww,this toilet got cloth,Let's fix it.mp3",
                          {550, 530}},
                 .praise = {"Aww the toilet look so clean.", "Aww the toilet look so clean.mp3"}},
    PopupContent{.gameId = kFishTankGame,
                 .chore = 3,
                 .character = 1,
                 .hint = {"Awww this fish tank is so dirty,Time for cleaning.",
                          "Awww this fish tank is so dirty,Time for cleaning.mp3",
                          {550, 530}},
                 .praise = {"Wow the tank look superb.", "Wow the tank look superb.mp3"}},
    PopupContent{.gameId = kGardenGame,
                 .chore = 6,
                 .character = 1,
                 .hint = {"Ohh Garden is an mess,arrange it.", "Ohh Garden is an mess,arrange it.mp3", {580, 500}},
                 .praise = {"You did a great Job.", "You did a great Job.mp3", {618, 60}}},
    PopupContent{
        .gameId = kPlantCareGame,
        .request = 1,
        .character = 2,
        .hint = {"Let's cut the flowers with the clippers.", "Let's cut the flowers with the clippers.mp3", {560, 520}},
        .praise = {"Wow! Beautiful flowers.", "Wow beautiful flowers.mp3", {568, 80}}},
    PopupContent{.gameId = kFishingGame,
                 .request = 6,
                 .character = 4,
                 .hint = {"Let's see,Who will win this fishing game.",
                          "Let's see,Who will win this fishing game.mp3",
                          {580, 515}},
                 .praise = {"Good Job.", "Good Job.mp3", {668, 90}},
                 .tryAgain = {.voice = "3. OH YOU LOST THE GAME .mp3"},
                 .scores = OnLossWithCaptions},
    PopupContent{.gameId = kCupcakeGame,
                 .request = 8,
                 .character = 3,
                 .hint = {"Let's prepare some frosting,and spread it on cup cakes.",
                          "Let's prepare some frosting,and spread it on cup cakes.mp3",
                          {550, 525}},
                 .praise = {"Good Job.", "Good Job.mp3", {668, 90}}},
    PopupContent{.gameId = kWashingGame,
                 .request = 11,
                 .character = 5,
                 .hint = {"Ohhh! This clothes are so dirty, time to wash the clothes.",
                          "Ohhh this cloths are so dirty,Time to wash the clothes.mp3",
                          {555, 515}},
                 .praise = {"Finally we are done,We washed all the clothes,Good Job.",
                            "Fiinally we are done,We washed all the clothes,Good Job.mp3",
                            {558, 125}}},
    PopupContent{.gameId = kIroningGame,
                 .request = 12,
                 .character = 5,
                 .hint = {"Let's do ironing.", "Let's do ironing.mp3", {630, 505}},
                 .praise = {"Finally we are done.", "Finally we are done.mp3", {598, 60}}},
    PopupContent{.gameId = kBoatRaceGame,
                 .request = 10,
                 .character = 3,
                 .hint = {"Let's play the remote control boat challenge.",
                          "Let's play the remote control boat challenge.mp3",
                          {560, 500}},
                 .praise = {.voice = "2. HE HE - YOU WON.mp3"},
                 .tryAgain = {.voice = "3. OH YOU LOST IT .mp3"},
                 .scores = Times},
    PopupContent{.gameId = kGrillGame,
                 .request = 9,
                 .character = 3,
                 .hint = {"Time to have some kababs,Let's grill them",
                          "Time to have some kababs,Let's grill them.mp3",
                          {555, 505}},
                 .praise = {"Hmmmm that's look delicious!", "Hmmmm that's look delicious.mp3", {548, 60}}},
    PopupContent{.gameId = kToysGame,
                 .chore = 5,
                 .character = 1,
                 .hint = {"Arrange the toys in the correct sequence.",
                          "Arrange the toys in the correct sequence.mp3",
                          {580, 515}},
                 .praise = {"That's Great.", "That's Great.mp3", {618, 60}},
                 .tryAgain = {"TryAgain_17", "3. FEW MORE ARE LEFT .mp3"}},
    PopupContent{.gameId = kSearchGame,
                 .request = 2,
                 .character = 2,
                 .hint = {"Can you find some items from the table that are missing?",
                          "Can you find some items from the table that are missing.mp3",
                          {580, 550}},
                 .praise = {"You Found Everything.", "you found everything.mp3"},
                 .tryAgain = {"Oh o! You lost it!", "Ohho o,you lost it.mp3"}},
    PopupContent{.gameId = kMusicBoxGame,
                 .chore = 2,
                 .character = 1,
                 .hint = {"Can you repair the music box?", "Can you repair the music box.mp3", {580, 550}},
                 .praise = {"Well done!", "Well done.mp3", {638, 60}}},
    PopupContent{.gameId = kPipesGame,
                 .chore = 4,
                 .character = 1,
                 .hint = {"Oawwwhh,this bath tub has drainage problem. Let's fix it.",
                          "Oawwwhh,this bath tub has drannage problem.Let's fix it.mp3",
                          {560, 530}},
                 .praise = {"Congratulation_14", "Wow you did it.mp3", {603, 60}},
                 .tryAgain = {"TryAgain_13", "3. FEW PARTS ARE REMAINING .mp3"}},
    PopupContent{.gameId = kCardGame,
                 .request = 4,
                 .character = 4,
                 .hint = {"HintLevel_12", "Time to play the memory game.mp3", {580, 530}},
                 .tryAgain = {.voice = "you can do better than this try again.mp3"},
                 .scores = Points},
    PopupContent{.gameId = kBlocksGame,
                 .request = 5,
                 .character = 4,
                 .hint = {"Let's play with the building blocks,and create some interesting shapes.",
                          "Let's play witht the building blocks,and create some interesting shapes.mp3",
                          {560, 515}},
                 .praise = {"Congratulation_14", "Wow you did it.mp3"},
                 .tryAgain = {"TryAgain_14", "3. SOMETHINGS ARE REMAINING .mp3"}},
    PopupContent{.gameId = kDressUpGame,
                 .character = 1,
                 .hint = {"HintLevel_4", "1. TIME TO DRESS - UP.mp3", {580, 550}},
                 .praise = {"Congratulation_4", "2. WOW READY NOW .mp3", {568, 190}}},
    PopupContent{
        .gameId = kFridgeGame,
        .request = 7,
        .character = 5,
        .hint = {"Put the unwanted items into the dustbin.", "Put the unwanted items into the dustbin.mp3", {560, 520}},
        .praise = {"Well done!", "Well done.mp3", {658, 60}}},
};

// Stands in for an id that has no row, so that callers needn't check for a missing result. It
// takes the text and position of the first row's hint, so putting another row first changes this
// fallback as well. The other members, chore and request among them, keep their defaults.
constexpr PopupContent kNoGame{.hint = {kContent[0].hint.text, "", kContent[0].hint.position}};

}  // namespace

// The reference is to a constant with static storage and stays valid for the whole run.
// Hint_Congratulations relies on this by keeping it as a member rather than a copy.
const PopupContent& popupContent(int gameId) {
    // A linear search through fewer than twenty rows. If two rows had the same id, the first would
    // hide the second.
    const auto row = std::ranges::find(kContent, gameId, &PopupContent::gameId);
    // The end must be tested before the row is read, since an unknown id leaves nothing to
    // dereference.
    return row == kContent.end() ? kNoGame : *row;
}

// Marks a game's entry in the day plan as no longer open. The pipes game has chore 4, so it clears
// DirectViewOpen[4]; the grill game has request 9, so it clears ViwCanOpen[9]. The dress-up game
// has neither number and changes nothing. Calling it twice for the same game does no more than
// calling it once.
void closeDayPlanEntry(int gameId) {
    const PopupContent& content = popupContent(gameId);
    // Zero means that the game has no such entry. The flags are indexed by the number itself,
    // counting from 1, whereas kChoreGames is indexed by one less.
    if (content.chore != 0) globals.DirectViewOpen[content.chore] = false;
    if (content.request != 0) globals.ViwCanOpen[content.request] = false;
}

// The limits belong to the higher band: 49 earns one star, 50 and 69 earn two, and 70 earns three.
// Even a score of zero or below earns one, so the result always fits Star_Action, which lights one
// to three.
int starsForScore(int score) { return score < 50 ? 1 : score < 70 ? 2 : 3; }

}  // namespace pomvale
