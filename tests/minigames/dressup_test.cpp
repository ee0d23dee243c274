/*
 * Plays the dress-up minigame through simulated input and compares three records of the outfit:
 * the selections in the globals, the numbers in the store, and the parts drawn on the girl's
 * skeleton. `enter` writes the store before it jumps to the scene, because the scene loads the
 * outfit from there. The drawn outfit is reduced to a multiset of part sizes, so the girl of the
 * wardrobe can be compared with the other skeleton that stands in the rooms. The later tests read
 * the photo back from its file, and put obstacles at its path to make writing fail.
 */
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/host_bridge.h"
#include "drive/players/dressup_player.h"
#include "drive/players/house_player.h"
#include "drive/scratch_folder.h"
#include "engine/isolated_names.h"
#include "minigames/dressup/wardrobe/categories.h"
#include "skeleton/skeleton_node.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = dressup_player;
using enum wardrobe::CategoryNumber;
using testing::Each;
using testing::Gt;

using Outfit = std::array<int, 4>;
// The order is that of the fields `worn` returns, so an index means the same category in the
// store, in the globals and in an `Outfit`. A key moved here alone would make stored and worn
// outfits disagree.
constexpr std::array kKeys{"CapMaintain", "GlassMaintain", "ClothMaintain", "ClipArtMaintain"};
constexpr Vec2 kPanelClose{449, 582};

Outfit worn() {
    return {globals.Selected_Cap, globals.Selected_Glass, globals.Selected_Cloth, globals.Selected_ClipArt};
}

Outfit stored() {
    // Needs no initial value, as the transform writes one number for each of the four keys.
    Outfit outfit;
    std::ranges::transform(kKeys, outfit.begin(), [](const char* key) { return store().getInt(key); });
    return outfit;
}

// Without an outfit, four zeros are stored, which means that nothing is worn. The store has to be
// filled before the jump, or the scene would load what was there earlier.
void enter(Game& game, const Outfit& outfit = {}) {
    for (std::size_t i = 0; i < kKeys.size(); ++i) store().set(kKeys[i], outfit[i]);
    jumpToGame(game, kDressUpGame);
    player::waitForWardrobe(game);
}

const SkeletonNode& skeleton(const Game& game, std::string_view file = "Girl.json") {
    // The cast is to a reference, so a node that is no skeleton throws and fails the test at once
    // instead of handing on a null.
    return dynamic_cast<const SkeletonNode&>(game.find(file));
}

/// The sizes of the parts that a figure wears beyond its first ones. They tell the drawings apart, whatever their slots
/// are called.
using Look = std::multiset<std::pair<float, float>>;
// A part counts when its slot is now more opaque than in the skeleton's own data, so what an item
// reveals is in the look and what it hides is not. A girl who wears nothing has an empty look. Two
// parts of equal size both stay, as the set is a multiset.
Look lookOf(const SkeletonNode& figure) {
    Look look;
    for (const auto& slot : figure.data().slots) {
        if (figure.slotAlpha(slot.name) > slot.alpha) look.emplace(slot.box.width, slot.box.height);
    }
    return look;
}

/// The thumbnails that have a tick, in whichever category.
std::vector<std::string> ticked(const Game& game) {
    std::vector<std::string> names;
    for (const Node* tick : game.findAll("PC_RightMark.png")) {
        // The tick is a child of its thumbnail, so the parent's name tells which item it marks.
        if (tick->isVisible()) names.push_back(tick->parent()->name());
    }
    return names;
}

float subPanelX(const Game& game) { return game.find("Dressup_SubPanel.png").x(); }
int galleryCalls(const Game& game) { return int(std::ranges::count(game.hostCalls(), "SaveImageToGallery")); }
std::string photoPath() { return files().workingPath(kPhotoFile); }

// It is left by its back button, by the back key, and by the end of the program after a throw of the dice.
TEST(DressUp, IsPlayedFromTheBedroomAndTheOutfitSurvivesARestart) {
    // The seed also picks the way out: 1 taps the back button, 2 presses the back key, and 3
    // throws the dice and lets the game be destroyed inside the minigame.
    for (const std::uint32_t seed : {1, 2, 3}) {
        // Declared outside the inner block, so the folder outlives the first game and the second
        // one can read what was stored there.
        const ScratchFolder data;
        Outfit outfit;
        Look look;
        {
            Game game({.seed = seed, .dataFolder = data.path()});
            jumpToRoom(game, 1);
            house_player::openDressUp(game);
            game.waitForScene("Dressup_View");
            EXPECT_EQ(globals.whichLevel, kDressUpGame);
            // Noted on entry and compared after leaving, since a visit to the wardrobe must not
            // change it.
            const int entryMode = globals.FromLevelScreen;
            play(game);
            game.expectHeardInOrder({"pop up open.mp3", "Panel Entry.mp3", "particle 1.mp3",
                                     "Choose your favorite hair accesories.mp3", "Sparkle 1.mp3", "Pick a eye mask.mp3",
                                     "Sparkle 2.mp3", "Select the dress.mp3", "Sparkle 3.mp3",
                                     "Select a beautiful accesories.mp3", "Sparkle 4.mp3", "particle 2.mp3"});
            const bool endsHere = seed == 3;
            if (endsHere) player::throwDice(game);
            outfit = worn();
            // Taken while the scene is still there, as the figure is looked up in the current
            // scene.
            look = lookOf(skeleton(game));
            EXPECT_THAT(outfit, Each(Gt(0)));

            if (seed == 1) game.tap(game.find("back.png"));
            if (seed == 2) game.back();
            if (!endsHere) {
                game.waitForScene("MainView1", 1);
                EXPECT_TRUE(input().isEnabled());
                EXPECT_EQ(globals.FromLevelScreen, entryMode);
            }
        }
        // Built only after the inner block has destroyed the first game. The data folder is all
        // that the two share, so an equal outfit must have come from the disk.
        Game game({.dataFolder = data.path()});
        EXPECT_EQ(stored(), outfit);
        jumpToRoom(game, 5);
        EXPECT_EQ(lookOf(skeleton(game, "Side_girl.json")), look);
    }
}

// Puts on the 8 items of each of the 4 categories, one at a time. Each tap replaces the item
// before it, and a second tap on item 8 empties the category, so every outfit on the way has one
// number from 1 to 8 and three zeros.
TEST(DressUp, EveryItemIsItsOwnDrawingAndTheSameInTheRooms) {
    Game game;
    std::map<Outfit, Look> looks;
    enter(game);
    for (const int category : wardrobe::kCategoryNumbers) {
        player::pressCategory(game, category);
        for (int item = 1; item <= 8; ++item) {
            player::tapItem(game, category, item);
            EXPECT_THAT(ticked(game), ElementsAre(player::thumbnail(game, category, item).name()));
            // `Dress_2` is shown until a dress takes its place, and `R_Hand_3` gives way only to
            // the first two items of `kClipArt`.
            EXPECT_EQ(skeleton(game).slotAlpha("Dress_2"), category == kDresses ? 0 : 1);
            EXPECT_EQ(skeleton(game).slotAlpha("R_Hand_3"), category == kClipArt && item <= 2 ? 0 : 1);
            // The new look is compared with all earlier ones before it joins them, so by the end
            // each of the 32 * 31 / 2 = 496 pairs has been checked once.
            for (const auto& [other, look] : looks) {
                EXPECT_NE(lookOf(skeleton(game)), look) << testing::PrintToString(std::pair(worn(), other));
            }
            looks[worn()] = lookOf(skeleton(game));
            if (item == 1) game.wait(3);  // Time for the celebration, if it is due.
        }
        // Item 8 is still on from the last round of the loop, so this tap takes it off.
        player::tapItem(game, category, 8);
        EXPECT_EQ(worn(), Outfit{});
        EXPECT_THAT(ticked(game), IsEmpty());
        EXPECT_THAT(lookOf(skeleton(game)), IsEmpty());
        EXPECT_EQ(skeleton(game).slotAlpha("Dress_2"), 1);
    }
    EXPECT_EQ(game.timesHeard("particle 2.mp3"), 1);

    ASSERT_EQ(looks.size(), 32);
    for (const auto& [outfit, look] : looks) {
        // Writes the outfit past the wardrobe, straight into the store, and the jump then has to
        // dress the girl of the room from it.
        for (std::size_t i = 0; i < kKeys.size(); ++i) store().set(kKeys[i], outfit[i]);
        jumpToRoom(game, 1);
        EXPECT_EQ(lookOf(skeleton(game, "Side_girl.json")), look) << testing::PrintToString(outfit);
    }
}

TEST(DressUp, ATapThatWobblesChoosesWhereverOnTheThumbnailItLands) {
    Game game;
    enter(game);
    player::pressCategory(game, kGlasses);
    for (int item = 1; item <= 3; ++item) {
        // Near the top edge, in the middle and near the bottom edge.
        const Rect box = player::thumbnail(game, kGlasses, item).windowBox();
        // Goes from the top edge downwards, 3 units inside the box. With a height of 100, item 1
        // is tapped at 97, item 2 at 97 - 47 = 50 and item 3 at 97 - 94 = 3 above the lower edge.
        const Vec2 point{box.centre().x, box.y + box.height - 3 - float(item - 1) * (box.height - 6) / 2};
        game.down(point);
        // The finger strays by a few units between press and release, which must still count as a
        // tap and not as a drag.
        game.move(point + Vec2{2, -1});
        game.move(point + Vec2{-1, 1});
        game.up();
        game.wait(0.5f);
        EXPECT_EQ(globals.Selected_Glass, item);
    }
}

TEST(DressUp, ADragOnlyPutsOnAndOnlyOverTheGirl) {
    Game game;
    enter(game, {0, 0, 5, 0});
    player::pressCategory(game, kDresses);
    // Dress 5 is already on. A tap would take it off, but a drag to the girl has to leave it on.
    player::dragItemToGirl(game, kDresses, 5);
    EXPECT_EQ(globals.Selected_Cloth, 5);

    const Node& thumbnail = player::thumbnail(game, kDresses, 2);
    const Vec2 home = thumbnail.position();
    // Both drags pass through the same point on the stage and are let go elsewhere, the second 40
    // units below where it began. The place of release decides, so dress 5 stays and the thumbnail
    // is back home and visible.
    for (const Vec2 end : {Vec2{700, 680}, home - Vec2{0, 40}}) {
        game.down(home);
        game.slide({245, 300}, 0.2f);
        game.slide(end, 0.2f);
        game.up();
        game.wait(0.5f);
        EXPECT_EQ(globals.Selected_Cloth, 5);
        EXPECT_EQ(thumbnail.position(), home);
        EXPECT_TRUE(thumbnail.isVisible());
    }
    player::dragItemToGirl(game, kDresses, 2);
    EXPECT_EQ(globals.Selected_Cloth, 2);
    EXPECT_EQ(skeleton(game).currentAnimation(1), "Dress_Happy");
}

TEST(DressUp, TheDiceDressesHerWhollyButEarnsNoCelebration) {
    Game game;
    // A 9 loads in the first category although the panel offers 8 items, so the upper bound
    // checked below also shows that the dice replaced it.
    enter(game, {9, 0, 0, 0});
    player::pressCategory(game, kGlasses);  // The dice slides aside with the stage.
    std::set<Outfit> outfits;
    for (int round = 0; round < 12; ++round) {
        player::throwDice(game);
        outfits.insert(worn());
        EXPECT_THAT(worn(), Each(testing::AllOf(Gt(0), testing::Le(8))));
        // One tick for each category, so a new throw has to clear the ticks of the last one.
        EXPECT_EQ(ticked(game).size(), 4);
        EXPECT_THAT(lookOf(skeleton(game)).size(), testing::AnyOf(4, 6));  // Some dresses have sleeves.
    }
    // The set drops repeats. With 8 items in 4 categories there are 4096 outfits, and 12 throws
    // must give at least 10 different ones.
    EXPECT_GT(outfits.size(), 9);
    EXPECT_EQ(game.timesHeard("particle 2.mp3"), 0);
}

TEST(DressUp, StoredNumbersThatNameNoItemLoadAsNothing) {
    Game game;
    // Only the first category knows a ninth item, which shows in `hair_band`. The other 9, the -1
    // and the 1000 load as 0, so exactly one part is worn.
    enter(game, {9, 9, -1, 1000});
    EXPECT_EQ(worn(), (Outfit{9, 0, 0, 0}));
    EXPECT_EQ(skeleton(game).slotAlpha("hair_band"), 1);
    EXPECT_EQ(skeleton(game).slotAlpha("Dress_2"), 1);
    EXPECT_EQ(lookOf(skeleton(game)).size(), 1);
}

TEST(DressUp, TakesNoTapDuringTheGreetingAndRemindsOnlyAfterOne) {
    Game game;
    // Jumps by itself, as `enter` would return only after the greeting. The loop below throws the
    // dice until the main panel shows, and none of those throws may dress her.
    jumpToGame(game, kDressUpGame);
    while (!game.shows("Dressup_MainPanel.png")) player::throwDice(game);
    EXPECT_EQ(worn(), Outfit{});
    game.wait(1);
    game.forgetSounds();
    game.wait(20);
    EXPECT_THAT(game.sounds(), IsEmpty());

    // The first touch starts the reminders. Nothing is heard for 14.9 seconds, and after 14.9 +
    // 15.3 = 30.2 seconds there have been two sounds, which fits one about every 15 seconds.
    game.tap({700, 700});
    game.wait(14.9f);
    EXPECT_THAT(game.sounds(), IsEmpty());
    game.wait(15.3f);
    EXPECT_EQ(game.sounds().size(), 2);
}

TEST(DressUp, ThePanelsCloseButtonWaitsForThePanelToRest) {
    Game game;
    enter(game);
    const Node& close = *game.findAll("Dressup_Close.png").front();
    // Presses a category, keeps at the close button while the panel moves, and then lets it come
    // to rest, so the place read afterwards is final.
    const auto pressAndPester = [&](int category, float seconds) {
        game.tap(game.find(fmt::format("Dressup_MainItem{}.png", category)));
        game.pester(close, seconds);
        game.wait(1.5f);
    };
    pressAndPester(kCaps, 0.4f);
    // The panel rests at 704 when open and at 1354 when shut. Pressing another category keeps it
    // open with new thumbnails, while pressing the same one again shuts it.
    EXPECT_EQ(subPanelX(game), 704);
    pressAndPester(kDresses, 0.9f);
    EXPECT_EQ(subPanelX(game), 704);
    EXPECT_TRUE(game.shows("Dressup_Panel_Dress1.png"));
    EXPECT_FALSE(game.shows("Dressup_Panel_Cap1.png"));
    pressAndPester(kDresses, 0.4f);
    EXPECT_EQ(subPanelX(game), 1354);

    // It closes the panel before the opening's lock is over, and then keeps the buttons waiting in its turn.
    game.tap(game.find("Dressup_MainItem1.png"));
    game.wait(1.05f);
    game.tap(kPanelClose);
    game.wait(0.2f);
    // Comes 0.2 seconds after the panel was told to close, so the press is ignored: no button
    // lights up and the girl goes back to her place at 504.
    player::pressCategory(game, kGlasses);
    EXPECT_EQ(subPanelX(game), 1354);
    EXPECT_FALSE(game.shows("Dressup_ButtonBack1.png"));
    EXPECT_EQ(game.find("Girl.json").windowPosition().x, 504);
}

TEST(DressUp, ThePhotoShowsHerUprightWithoutTheControlsAndIsSavedInItsFrame) {
    Game game({.draws = true});
    enter(game, {0, 0, 3, 0});
    player::takePhoto(game);
    // Reads the file anew on each call, so the same point can be checked in the bare photo and
    // again after saving. A picture that can't be read throws.
    const auto at = [](Vec2 point) { return pixelAt(graphics().renderer()->readPicture(photoPath()).value(), point); };
    constexpr Vec2 kSkirt{450, 290}, kOnBackButton{75, 709};
    const auto isOrange = [](Color color) { return color.r > 200 && color.g < 160 && color.b < 80; };
    EXPECT_TRUE(isOrange(at(kSkirt))) << "the pumpkin dress";
    EXPECT_FALSE(isOrange(at(kOnBackButton)));

    // With the photo open, neither the dice nor a category button may do anything behind it.
    player::throwDice(game);
    player::pressCategory(game, kCaps);
    EXPECT_EQ(worn(), (Outfit{0, 0, 3, 0}));
    EXPECT_EQ(subPanelX(game), 1354);

    player::savePhoto(game);
    player::savePhoto(game);
    EXPECT_EQ(galleryCalls(game), 1);
    // Saving has rewritten the file with the frame around the photo, so the corner that showed the
    // room is now black and the centre is not.
    EXPECT_EQ(at(kOnBackButton), kBlack);
    EXPECT_NE(at(kWindowCentre), kBlack);

    player::closePhoto(game);
    EXPECT_TRUE(game.shows("back.png"));
    player::pressCategory(game, kDresses);
    player::tapItem(game, kDresses, 2);
    player::pressCategory(game, kDresses);
    game.wait(3);
    player::takePhoto(game);
    // The path is the same as for the first photo, so a picture kept in memory under that name
    // would still show the orange dress.
    EXPECT_FALSE(isOrange(at(kSkirt)));
    EXPECT_EQ(game.findAll(kPhotoFile).size(), 1);
}

TEST(DressUp, TheBackKeyClosesTheFrameAtAnyMoment) {
    Game game({.draws = true});
    enter(game);
    const Node& frame = game.find("Dressup_Popup.png");
    for (const float seconds : {0.1f, 0.4f, 1.0f}) {
        game.tap(game.find("Camera.png"));
        game.wait(seconds);
        // At this moment the save has just been asked for. The back key still wins, and the
        // gallery is never called.
        if (seconds == 1) game.tap(game.find("Save.png"));
        game.expectBackLeadsTo("Dressup_View");
        EXPECT_FALSE(Driver::isSeen(frame)) << seconds;
        EXPECT_FALSE(game.shows("Dressup_black_bg.png"));
    }
    EXPECT_EQ(galleryCalls(game), 0);

    player::takePhoto(game);
    // The frame may have made full turns on its way in, which the remainder takes off: 714 degrees
    // and -6 degrees both give -6.
    EXPECT_NEAR(std::remainder(frame.rotation(), 360), -6, 0.01);
    game.expectBackLeadsTo("Dressup_View");
    game.expectBackLeadsTo("MainView1");
}

TEST(DressUp, APictureThatCannotBeWrittenIsNeitherShownNorSaved) {
    Game game({.draws = true});
    enter(game);
    player::takePhoto(game);
    std::filesystem::remove(photoPath());
    // A folder at the photo's path makes every write there fail, whatever the user's rights. The
    // file has to go first, or the folder could not be created.
    std::filesystem::create_directory(photoPath());
    player::savePhoto(game);
    EXPECT_EQ(galleryCalls(game), 0);
    const std::string folder = std::filesystem::path(photoPath()).parent_path();
    const std::string notSaved =
        fmt::format("The picture could not be saved, as it could not be written in {}: Is a directory.",
                    engine::isolatedPath(folder));
    EXPECT_THAT(game.hostMessages(), ElementsAre(notSaved));

    player::closePhoto(game);
    player::takePhoto(game);
    EXPECT_FALSE(game.shows("Dressup_Popup.png"));
    EXPECT_THAT(game.hostMessages(),
                ElementsAre(notSaved, fmt::format("The photo could not be taken, as it could not be written in {}: "
                                                  "Is a directory.",
                                                  engine::isolatedPath(folder))));
    // A failed photo must give the controls back, which a working dice shows.
    player::throwDice(game);
    EXPECT_THAT(worn(), Each(Gt(0)));
}

TEST(DressUp, AnOlderPhotoThatCannotBeReplacedIsNotShownAsTheNewOne) {
    Game game({.draws = true});
    enter(game);
    player::takePhoto(game);
    player::closePhoto(game);

    // A sealed file can be read but not written, even by root.
    const int sealed = memfd_create("photo", MFD_ALLOW_SEALING);
    const std::string older = fmt::format("/proc/self/fd/{}", sealed);
    // Filled before it is sealed. Both streams are temporaries, so the copy is flushed and closed
    // by the end of this statement.
    std::ofstream(older) << std::ifstream(photoPath()).rdbuf();
    ASSERT_EQ(fcntl(sealed, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_SHRINK), 0);
    std::filesystem::remove(photoPath());
    std::filesystem::create_symlink(older, photoPath());

    player::takePhoto(game);
    EXPECT_FALSE(game.shows("Dressup_Popup.png"));
    // Closed only now, because the link at the photo's path leads to this descriptor and would
    // dangle without it.
    close(sealed);
}

}  // namespace
}  // namespace pomvale
