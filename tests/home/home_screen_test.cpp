/*
 * Plays the home screen as a user would, by taps and the back key, and checks what is shown, heard
 * and passed to the host. The helpers of home_player bring the game to a screen that is ready,
 * since taps during its entrance are ignored. The last tests also compare recorded music and saved
 * pictures, and go through the languages of the picker.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/host_bridge.h"
#include "drive/players/home_player.h"
#include "engine/isolated_names.h"
#include "engine/texture.h"
#include "support/game.h"

namespace pomvale {
namespace {

namespace player = home_player;

TEST(HomeScreen, LeadsFromTheSplashToTheFirstRoom) {
    Game game;
    game.tap(game.find("play_portrait.png"));
    game.wait(4.5f);
    game.expectHeardInOrder({"main music.mp3", "pomvale (2).mp3"});
    game.tap(game.find("img_play.png"));
    EXPECT_FALSE(game.shows("Loading_bg.png")) << "it is still making its entrance";

    player::waitForHomeScreen(game);
    game.back();
    EXPECT_THAT(game.hostCalls(), Contains("getInstance"));

    game.forgetHostCalls();
    // Of two quick taps only the first may count, so there is one loading picture. While it loads,
    // the back key must not reach the host either, which is why the earlier calls were forgotten.
    game.tap(game.find("img_play.png"));
    game.tap(game.find("img_play.png"));
    game.back();
    EXPECT_EQ(game.findAll("Loading_bg.png").size(), 1u);
    EXPECT_THAT(game.hostCalls(), Not(Contains("getInstance")));
    game.waitForScene("MainView1", 7.5f);
}

TEST(HomeScreen, TheSwitchesLastThroughAVisitToTheHouse) {
    Game game;
    player::openHomeScreen(game);
    game.tap(game.find("sound-on.png"));
    EXPECT_EQ(audio().musicVolume(), 0);
    EXPECT_EQ(audio().effectsVolume(), 1);
    game.tap(game.find("vocal-on.png"));

    player::pressPlay(game);
    player::goHome(game);
    // Volumes are not negative, so a sum of 0 means that both are off, and 2 below that both are
    // fully on. Finding the "off" pictures shows that the buttons, too, came back in the right
    // state.
    EXPECT_EQ(audio().musicVolume() + audio().effectsVolume(), 0);
    game.tap(game.find("sound-off.png"));
    game.tap(game.find("vocal-off.png"));
    EXPECT_EQ(audio().musicVolume() + audio().effectsVolume(), 2);
}

TEST(HomeScreen, FiguresAndTitleAnswerATap) {
    struct Target {
        const char *name, *voice;
        bool holdsTheScreen;
    };
    Game game;
    player::openHomeScreen(game);
    for (const auto& [name, voice, holdsTheScreen] : {
             Target{"sitting_new.json", "sidegirl_laugh.mp3", true},
             Target{"MainScreenPumpkin_Boy.json", "pumkin boy_laugh.mp3", true},
             Target{"MainScrboy.json", "boy_tap.mp3", false},
             Target{"grobbel.png", "pomvale (2).mp3", true},
         }) {
        game.forgetSounds();
        game.tap(game.find(name));
        game.tap(game.find(name));
        // Tapped by place, as the switch's picture changes with its state. Its click is heard only
        // if the figure tapped before does not hold the screen.
        game.tap({166, 96});  // The music switch.
        EXPECT_EQ(game.timesHeard(voice), 1) << name;
        EXPECT_EQ(game.timesHeard("Other button.mp3"), holdsTheScreen ? 0 : 1) << name;
        // Lets the figure finish, so that it does not block the taps on the next one.
        game.wait(2.2f);
    }
}

TEST(HomeScreen, WithTheVoicesOffTheFiguresLeaveTheMusicAsItIs) {
    // The same minute on the home screen, with the figures tapped and without.
    const auto music = [](bool tapped) {
        Game game;
        player::openHomeScreen(game);
        game.tap(game.find("vocal-on.png"));
        game.wait(4);
        game.record();
        for (const char* figure : {"sitting_new.json", "MainScreenPumpkin_Boy.json", "MainScrboy.json"}) {
            game.wait(0.5f);
            if (tapped) {
                game.tap(game.find(figure));
            } else {
                game.step();  // As long as a tap takes.
                game.step();
            }
            game.wait(2.5f);
        }
        game.stopRecording();
        return game.recording().music;
    };
    const std::vector<float> untouched = music(false), tapped = music(true);
    // The two recordings are compared sample by sample, so they must be equally long.
    ASSERT_EQ(tapped.size(), untouched.size());
    constexpr std::size_t kStretch = kMixRate / 10;
    double lowest = 0;
    for (std::size_t from = 0; from + kStretch <= tapped.size(); from += kStretch) {
        double power = 0, ownPower = 0;
        for (std::size_t i = from; i < from + kStretch; ++i) {
            power += double(tapped[i]) * tapped[i];
            ownPower += double(untouched[i]) * untouched[i];
        }
        // Equal power gives 0 decibels, and half the amplitude, a quarter of the power, about -6.
        // Silent stretches are left out, as they would divide by zero. Starting at 0, the minimum
        // notices music that was lowered but not music that got louder.
        if (ownPower > 0) lowest = std::min(lowest, 10 * std::log10(power / ownPower));
    }
    EXPECT_NEAR(lowest, 0, 0.01) << "decibels, the music in its most lowered tenth of a second";
}

TEST(HomeScreen, SharesAPictureWithoutItsButtons) {
    Game game({.draws = true});
    player::openHomeScreen(game);
    game.tap(game.find("Mainshare.png"));
    EXPECT_THAT(game.hostCalls(), Contains("SaveImageAndroidJNI"));

    const auto picture = graphics().renderer()->readPicture(files().workingPath(kPhotoFile));
    ASSERT_TRUE(picture);
    const Image screen = game.screenshot();
    const auto isAsOnScreen = [&](Vec2 point) {
        // Points count from the bottom and picture rows from the top: on a screen 768 high, y =
        // 410 is row 357.
        const int x = int(point.x), y = 767 - int(point.y);
        return picture->at(x, y) == screen.at(x, y);
    };
    // A point without a button must match, or the differences at the buttons could just as well
    // come from a wholly different picture.
    EXPECT_TRUE(isAsOnScreen({790, 410})) << "the front door";
    for (const char* button : {"img_play.png", "Mainshare.png", "vocal-on.png", "sound-on.png"}) {
        EXPECT_FALSE(isAsOnScreen(Driver::centreOf(game.find(button)))) << button;
    }
}

TEST(HomeScreen, APictureThatWasNotWrittenIsNotShared) {
    Game game({.draws = true});
    // A folder in the place of the photo file makes the writing fail, with the reason that the
    // message quotes.
    std::filesystem::create_directory(files().workingPath(kPhotoFile));
    player::openHomeScreen(game);
    game.tap(game.find("Mainshare.png"));
    EXPECT_EQ(game.timesHeard("Other button.mp3"), 2);
    EXPECT_THAT(game.hostCalls(), Not(Contains("SaveImageAndroidJNI")));
    const std::string folder = std::filesystem::path(files().workingPath(kPhotoFile)).parent_path();
    EXPECT_THAT(
        game.hostMessages(),
        ElementsAre(fmt::format("The picture could not be saved, as it could not be written in {}: Is a directory.",
                                engine::isolatedPath(folder))));
}

TEST(HomeScreen, HasATitleInEveryLanguageOfThePicker) {
    for (int button = 0; button < 10; ++button) {
        Game game;
        jumpToScene(game, "LanguageSelection");
        game.tap(game.find(fmt::format("Language_{}.png", button)));
        player::waitForHomeScreen(game);
        // The title goes by the language's ID, which the tap has set and which need not be the
        // button's number.
        EXPECT_TRUE(game.shows(fmt::format("MS_Title{}.png", globals.LanguageID)));
        EXPECT_FALSE(game.shows("title1.png"));
    }
}

}  // namespace
}  // namespace pomvale
