/*
 * Runs the desktop side of the game against real folders, an offscreen window and SDL's own
 * behaviour, and checks what it reports and what it leaves alone. The asset tests build a folder
 * of links to the baked assets, spoil a single file in it and compare the engine's list of missing
 * names and its stderr with that file's name. The sound and picture tests work through a Stage
 * instead. The last two are tables of worked cases: one for fitting the window to a screen, one
 * for the answers to sequences of window events.
 */
#include <fstream>
#include <random>

#include "core/skeleton_animation.h"
#include "desktop/desktop_host.h"
#include "desktop/sdl_mixer.h"
#include "desktop/window_events.h"
#include "desktop/window_fit.h"
#include "engine/isolated_names.h"
#include "support/stage.h"

namespace pomvale {
namespace {

namespace fs = std::filesystem;

// None is the control: the same steps with a sound file must report nothing.
enum class Damage { None, Missing, Empty, CutShort, Noise };

void inflict(Damage damage, const fs::path& file) {
    // The size is read before anything is done to the file: file_size throws for a removed file,
    // and opening the stream for noise empties it, so afterwards the old length would be lost.
    const auto size = fs::file_size(file);
    if (damage == Damage::Missing) fs::remove(file);
    if (damage == Damage::Empty) fs::resize_file(file, 0);
    if (damage == Damage::CutShort) fs::resize_file(file, 40);
    if (damage == Damage::Noise) {
        std::ofstream noise(file);
        // Noise keeps the file's length and changes only its bytes. The generator starts from its
        // default seed in each call, so a failing run can be repeated with the same bytes.
        std::generate_n(std::ostreambuf_iterator(noise), size,
                        [chance = std::mt19937()]() mutable { return char(chance()); });
    }
}

// Makes the engine load an image, a font, a particle file, a skeleton with its atlas and picture,
// an effect and a piece of music, so that each victim in the test below is asked for by at least
// one line here.
void useOneAssetOfEachKind(Engine& engine) {
    Scene* scene = create<Scene>();
    director().replaceScene(scene);
    scene->addChild(create<Sprite>("back.png"));
    scene->addChild(create<Label>("Boo", TextStyle{.font = "arialbd.ttf"}));
    scene->addChild(create<ParticleSystem>("Golden_Star.plist"));
    scene->addChild(create<SkeletonNode>(SkeletonData::read("Boy.json", "Boy.atlas")))->setAnimation(1, "Idle");
    stopEffect(playEffect("tap.mp3"));
    audio().playMusic("Wow.mp3");
    for (int frame = 0; frame < 3; ++frame) {
        engine.step();
        engine.draw();
    }
}

TEST(DamagedAssets, OfEveryKindAreReportedOnceByNameAndDoNoHarm) {
    // The dummy driver lets SDL open audio on a machine without a sound device, and must be chosen
    // before openMixer runs.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path baked = desktop::findAssetFolder({}, "pomvale");
    // One window serves all 40 runs, eight victims by five kinds of damage, while the folder,
    // mixer and engine are made anew in each, so that no loaded asset or reported name carries
    // over.
    desktop::Window window({.offscreen = true});

    for (const char* victim : {"back.png", "arialbd.ttf", "Golden_Star.plist", "Boy.json", "Boy.atlas", "Boy.atlas.png",
                               "tap.mp3", "Wow.mp3"}) {
        for (const Damage damage : {Damage::None, Damage::Missing, Damage::Empty, Damage::CutShort, Damage::Noise}) {
            const ScratchFolder assets;
            for (const auto& file : fs::directory_iterator(baked))
                fs::create_symlink(file, assets.path() / file.path().filename());
            // The link gives way to a real copy before the damage is done. Resizing or writing
            // through a link changes its target, so without this the baked asset itself would be
            // spoilt for every later run.
            fs::remove(assets.path() / victim);
            fs::copy(baked / victim, assets.path() / victim);
            inflict(damage, assets.path() / victim);

            // The mixer is declared before the engine that is given it, and so is destroyed after
            // it.
            const auto mixer = desktop::openMixer();
            Engine engine({assets.path(), assets.path()}, &window.renderer(), *mixer);
            testing::internal::CaptureStderr();
            useOneAssetOfEachKind(engine);
            const std::string messages = testing::internal::GetCapturedStderr();
            // Every kind of damage counts as missing, not just a file that is gone: an empty, cut
            // or noisy one must put its name, and no other, in the set.
            EXPECT_EQ(files().missing(), damage == Damage::None ? NameSet{} : NameSet{victim}) << victim << int(damage);
            // The first and last places are equal when the name occurs once, and also when it does
            // not occur, as both are then npos; the undamaged run relies on that. As "Boy.atlas"
            // begins "Boy.atlas.png", a message about the picture would count as a second mention
            // of the atlas.
            EXPECT_EQ(messages.find(victim), messages.rfind(victim)) << messages;
        }
    }
}

TEST(WindowIcon, AMissingOneIsReportedByNameAndTheWindowOpensAllTheSame) {
    const fs::path baked = desktop::findAssetFolder({}, "pomvale");
    const ScratchFolder empty;
    for (const fs::path& icon : {baked / "pomvale.png", empty.path() / "pomvale.png"}) {
        testing::internal::CaptureStderr();
        const desktop::Window window({.icon = icon, .offscreen = true});
        const std::string messages = testing::internal::GetCapturedStderr();
        // The expectation follows the disk: a message that quotes the icon's name must appear
        // exactly when the file does not exist.
        EXPECT_EQ(messages.find("\"pomvale.png\"") != std::string::npos, !fs::exists(icon)) << messages;
        EXPECT_EQ(window.size().width, 1024);
    }
}

TEST(Sounds, StaleIdsAndEmptyNamesAreHarmlessAndNamesAreExact) {
    Stage stage;
    const SoundId stale = loopEffect("tap.mp3");
    audio().playMusic("Wow.mp3");
    stopAllEffects();
    const SoundId fresh = loopEffect("tap.mp3");
    // The stale id belongs to a loop that has already been stopped. Were ids handed out again,
    // this would silence the fresh loop, whose key is expected to be the one left below.
    stopEffect(stale);
    stopEffect(playEffect(""));
    // It differs from the real name only in its capital, and must be reported as missing even
    // where the file system ignores case. The empty name played before it must not be reported.
    playEffect("Tap.mp3");
    EXPECT_THAT(stage.mixer.loops, ElementsAre(testing::Key(fresh)));
    // Stopping all effects leaves the music playing.
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_THAT(files().missing(), ElementsAre("Tap.mp3"));
}

TEST(DesktopHost, SavesEachPictureUnderANewName) {
    Stage stage;
    const fs::path pictures = stage.data.path() / "My Pictures";
    // The folder is named but not made here, so the pictures can be found below only if the host
    // creates it. The variable stays set for the rest of the process.
    setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    std::vector<std::string> told;
    desktop::DesktopHost host("Pomvale", [&](const std::string&, const std::string& text) { told.push_back(text); });
    for (const char* content : {"first", "and second"}) {
        // The stream is a temporary, closed at the end of this statement, so the content is on
        // disk before the host is asked to save it.
        std::ofstream(files().workingPath("photo.png")) << content;
        host.SaveImageToGallery("photo.png");
    }
    EXPECT_THAT(told, IsEmpty());
    host.SaveImageToGallery("absent.png");
    // The sizes tell which picture went where: "first" has 5 bytes and "and second" has 10, so the
    // second save took a new number and left the first file as it was.
    EXPECT_EQ(fs::file_size(pictures / "Pomvale-1.png"), 5);
    EXPECT_EQ(fs::file_size(pictures / "Pomvale-2.png"), 10);
    EXPECT_FALSE(fs::exists(pictures / "Pomvale-3.png"));
    EXPECT_THAT(told, ElementsAre(fmt::format("The picture could not be saved, as it was not written to {}.",
                                              engine::isolatedPath(files().workingPath("absent.png")))));
}

TEST(WindowFit, KeepsTheGameSizeWhereItFitsAndOtherwiseTheLargestOfItsShape) {
    using desktop::Frame, desktop::Placement, desktop::Extent;
    constexpr Frame kNone{}, kTitleBar{.top = 20, .left = 1, .bottom = 5, .right = 1};
    constexpr Extent kLeast{desktop::kLeastWidth, desktop::kLeastHeight};
    struct Screen {
        desktop::Area usable;
        Frame frame;
        // The position is that of the frame's outer corner, the size that of the game within. For
        // the usable area {0, 27, 1366, 741} with kTitleBar, the height left is 741 - 25 = 716,
        // which holds 238 steps of 4 by 3, or 952 by 714. With its frame that is 954 by 739,
        // centred at x = 412 / 2 = 206 and y = 27 + 2 / 2 = 28.
        Placement window;
        // Rows name this only where the window comes out smaller than the usual least size; its
        // least size is then its own.
        Extent least = kLeast;
    };
    for (const auto& [usable, frame, window, least] : {
             Screen{{0, 0, 1920, 1080}, desktop::kFairFrame, {440, 132, 1024, 768}},
             Screen{{0, 0, 1366, 768}, desktop::kFairFrame, {195, 0, 960, 720}},
             Screen{{0, 0, 1366, 768}, kNone, {171, 0, 1024, 768}},
             Screen{{0, 0, 800, 600}, kNone, {0, 0, 800, 600}},
             Screen{{0, 0, 640, 480}, desktop::kFairFrame, {24, 0, 576, 432}},
             // Beside a panel at the top, or at the left.
             Screen{{0, 27, 1366, 741}, kTitleBar, {206, 28, 952, 714}},
             Screen{{64, 0, 1302, 768}, kNone, {203, 0, 1024, 768}},
             // A screen on its side is fitted by its width.
             Screen{{0, 0, 768, 1366}, kTitleBar, {1, 384, 764, 573}},
             // A small touch screen has no room for the least size with a title bar: the window is smaller, and asks
             // for no more than it has, so that a window manager keeps it whole on the screen.
             Screen{{0, 0, 480, 320}, kTitleBar, {43, 0, 392, 294}, {392, 294}},
             Screen{{0, 0, 480, 320}, kNone, {28, 1, 424, 318}},
             Screen{{0, 0, 320, 240}, kTitleBar, {17, 1, 284, 213}, {284, 213}},
             Screen{{0, 0, 320, 240}, kNone, {0, 0, 320, 240}, {320, 240}},
             Screen{{10, 20, 300, 200}, kNone, {28, 21, 264, 198}, {264, 198}},
             // A frame that leaves no room still leaves a window.
             Screen{{0, 0, 30, 30}, desktop::kFairFrame, {5, 0, 4, 3}, {4, 3}},
         }) {
        const Placement placed = desktop::fitWindow(usable, frame);
        EXPECT_EQ(placed, window) << usable.width << "x" << usable.height;
        EXPECT_EQ(desktop::leastSize(placed), least) << usable.width << "x" << usable.height;
    }
}

// Each order is what SDL sends under a window manager, with the flags that it has set by each event. The game stays
// out of sight from the first event that hides it to the one after which it can be seen again, and is told once each
// way.
TEST(WindowEvents, PauseTheGameWhileTheWindowIsOutOfSightWhateverTheOrder) {
    using enum desktop::WindowEvent;
    constexpr desktop::WindowFlags kSeen{}, kHidden{.hidden = true}, kMinimised{.minimised = true},
        kHiddenAndMinimised{.hidden = true, .minimised = true};
    struct Step {
        desktop::WindowEvent event;
        // The flags as they stand once the event has been applied, so an event can arrive with
        // flags that seem to contradict it, such as Restored while still hidden.
        desktop::WindowFlags flags;
        // In each row this is true exactly when a flag is set, whatever the event. Restored with
        // kHidden therefore keeps the game paused until Shown clears the flag.
        bool inBackground;
        // This follows the event and not the flags: Hidden, Minimised and Other ask for no redraw,
        // while Shown, Exposed, Restored, Resized and Maximised ask for one even while the window
        // is still out of sight.
        bool redraw;
    };
    struct Order {
        const char* what;
        std::vector<Step> steps;
    };
    for (const auto& [what, steps] : {
             Order{"minimised, and restored",
                   {{Hidden, kHidden, true, false},
                    {Minimised, kHiddenAndMinimised, true, false},
                    {Restored, kHidden, true, true},
                    {Shown, kSeen, false, true},
                    {Exposed, kSeen, false, true}}},
             // Metacity and xfwm4: SDL takes the window manager's "maximised" after the minimising for a change of
             // size, and clears its own "minimised".
             Order{"maximised, minimised, and restored",
                   {{Maximised, kSeen, false, true},
                    {Resized, kSeen, false, true},
                    {Hidden, kHidden, true, false},
                    {Minimised, kHiddenAndMinimised, true, false},
                    {Maximised, kHidden, true, true},
                    {Restored, kHidden, true, true},
                    {Shown, kSeen, false, true},
                    {Maximised, kSeen, false, true}}},
             Order{"minimised by a compositing window manager, which keeps the window mapped",
                   {{Minimised, kMinimised, true, false},
                    {Exposed, kMinimised, true, true},
                    {Restored, kSeen, false, true}}},
             Order{"shown again before it is restored",
                   {{Minimised, kHiddenAndMinimised, true, false},
                    {Shown, kMinimised, true, true},
                    {Restored, kSeen, false, true}}},
             Order{"unmapped by the window manager, as on another workspace, and mapped again",
                   {{Hidden, kHidden, true, false}, {Other, kHidden, true, false}, {Shown, kSeen, false, true}}},
         }) {
        std::vector<bool> told;
        bool inBackground = false;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Only the event and the current flags are passed, nothing of the steps before, so the
            // answer cannot depend on the order in which a window manager sends them.
            const desktop::WindowResponse response = desktop::respondTo(steps[i].event, steps[i].flags);
            EXPECT_EQ(response.inBackground, steps[i].inBackground) << what << ", step " << i;
            EXPECT_EQ(response.redraw, steps[i].redraw) << what << ", step " << i;
            if (std::exchange(inBackground, response.inBackground) != inBackground) told.push_back(inBackground);
        }
        EXPECT_THAT(told, ElementsAre(true, false)) << what;
    }
}

}  // namespace
}  // namespace pomvale
