/*
 * Plays the ironing game with each set of clothes and checks the ironing, the folding and the
 * final stack. The game draws its set at random, so helpers recognise the set from the nodes in
 * the scene and begin again until the wanted one comes up. The parameterised test plays whole
 * games; the others use single drags and swipes to test partial ironing and the order of folds.
 * One test compares rendered pixels, since wrinkles cannot be told from sounds or node names.
 */
#include <algorithm>

#include "drive/players/ironing_player.h"
#include "minigames/laundry/ironing/cloth_sets.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = ironing_player;

/// The set whose crumpled clothes wait in the scene.
int setInPlay(const Game& game) {
    // Waiting clothes are recognised by the one position they share, compared exactly, and are
    // collected in the order of the nodes.
    std::vector<std::string> waiting;
    for (const Node* node : game.nodes()) {
        if (node->position() == Vec2{-254, 304}) waiting.push_back(node->name());
    }
    for (int set = 1; set <= kClothSetCount; ++set) {
        // A set matches only if the names of its crumpled pictures agree in number and order. If
        // no set does, the result is 0, which is no valid set number.
        if (std::ranges::equal(clothSet(set), waiting, {}, &Garment::crumpled)) return set;
    }
    return 0;
}

/// Opens the game again and again until it draws this set.
void beginWithSet(Game& game, int set) {
    for (int tries = 0; tries < 100; ++tries) {
        game.begin(kIroningGame);
        // The set is read before the hint is closed, because the match needs every crumpled cloth
        // to be at its waiting place still.
        const bool isDrawn = setInPlay(game) == set;
        closeHint(game);
        if (isDrawn) return game.forgetSounds();
    }
    // FAIL() returns from this helper only, not from the test that called it, and it can be used
    // here because the function returns nothing.
    FAIL() << "set " << set << " is never drawn";
}

class IroningSet : public testing::TestWithParam<int> {};

TEST_P(IroningSet, IsIronedFoldedAndStacked) {
    Game game;
    beginWithSet(game, GetParam());
    play(game);

    const std::vector<Garment> clothes = clothSet(GetParam());
    const int count = int(clothes.size());
    for (int number = 1; number <= count; ++number) {
        // The folded clothes lie at growing distances: the square of the number is added to 833,
        // so the first three have x at 834, 837 and 842.
        EXPECT_EQ(game.find(clothes[number - 1].folded).position(), (Vec2{833.0f + float(number * number), 204}));
    }
    EXPECT_EQ(game.timesHeard("Now let's fold it.mp3"), count);
    // The flap is expected once for each garment that is not a pant.
    EXPECT_EQ(game.timesHeard("Cloth Flap 2.mp3"), std::ranges::count(clothes, false, &Garment::isPant));
    // Two different lines may announce a next cloth, so only their sum is fixed. For a set of five
    // it is three.
    EXPECT_EQ(game.timesHeard("Time for the next cloth.mp3") + game.timesHeard("So let's take it another cloth.mp3"),
              count - 2);
    EXPECT_EQ(game.timesHeard("Hey be careful.mp3"), 1);
    // The comparison yields 1 or 0, so the line is expected once in a set of five and not at all
    // in other sets.
    EXPECT_EQ(game.timesHeard("Yes you are doing good.mp3"), count == 5);
    game.expectHeardInOrder({"Iron on Cloth.mp3", "Hurry Up.mp3", "Finally we are done.mp3", "congratulations.mp3"});
    EXPECT_EQ(game.layer().children().back().get(), game.find("rply.png").parent()->parent());
    game.expectWin();
}

// The end of testing::Range is exclusive, hence the added one.
INSTANTIATE_TEST_SUITE_P(IroningGame, IroningSet, testing::Range(1, kClothSetCount + 1));

TEST(IroningGame, WrinklesGoUnderTheIron) {
    Game game({.draws = true});
    game.beginPlay(kIroningGame);
    player::takeIron(game);
    const Image before = game.screenshot();
    game.slide({300, 190}, 0.2f);
    game.slide({800, 190}, 0.5f);
    game.up();
    game.wait(1);
    const Image after = game.screenshot();

    // The iron passes at a height of 190. Of the 250 columns compared close to that path nearly
    // half must change, while the row at 350, away from it, must stay exactly as it was.
    EXPECT_GT(changedInRow(before, after, 180, 400, 650), 120);
    EXPECT_EQ(changedInRow(before, after, 350, 400, 650), 0);
}

TEST(IroningGame, AClothCanBeIronedInSeveralGoes) {
    Game game;
    game.beginPlay(kIroningGame);
    game.drag({150, 289}, {520, 300});
    EXPECT_EQ(game.timesHeard("Iron on Cloth.mp3"), 0) << "the iron waits for the cloth";

    // The check at the head of the loop also runs after the first stroke, so it proves that the
    // strip at 420 alone does not finish the cloth. Only both strips together do.
    for (const float y : {420.0f, 230.0f}) {
        EXPECT_EQ(game.timesHeard("Now let's fold it.mp3"), 0);
        player::takeIron(game);
        game.slide({300, y}, 0.1f);
        game.slide({680, y}, 0.5f);
        game.up();
        game.wait(1.5f);
    }
    EXPECT_EQ(game.timesHeard("Now let's fold it.mp3"), 1);
}

TEST(IroningGame, AShirtFoldsOnlyInItsOrder) {
    Game game;
    beginWithSet(game, 3);
    player::iron(game);
    game.wait(1.3f);

    struct Swipe {
        Vec2 from, to;
        const char* leaves;
    };
    // Each row gives a swipe and the picture that must show after it, so a refused swipe repeats
    // the picture before it. The shirt accepts a swipe to the right from the left side, then one
    // to the left from the right side, then one upwards; y grows upwards, so 400 to 200 is a
    // downward swipe and is refused.
    for (const Swipe& swipe : {
             Swipe{{650, 200}, {450, 400}, "Iron_shirt_1.png"},  // Left and up come later.
             Swipe{{300, 600}, {700, 600}, "Iron_shirt_1.png"},  // Off the cloth.
             Swipe{{250, 300}, {500, 300}, "Iron_shirt_2.png"},
             Swipe{{420, 300}, {340, 300}, "Iron_shirt_2.png"},  // Too far from the right sleeve.
             Swipe{{700, 300}, {500, 300}, "Iron_shirt_3.png"},
             Swipe{{520, 400}, {520, 200}, "Iron_shirt_3.png"},
             Swipe{{520, 200}, {520, 400}, "Iron_shirt_4.png"},
         }) {
        game.drag(swipe.from, swipe.to);
        game.wait(1.1f);
        EXPECT_TRUE(game.shows(swipe.leaves)) << swipe.leaves;
    }
}

TEST(IroningGame, TheBackKeyLeadsToTheLaundry) {
    Game game;
    game.beginPlay(kIroningGame);
    game.wait(2);
    game.expectBackLeadsTo("MainView7");
}

}  // namespace
}  // namespace pomvale
