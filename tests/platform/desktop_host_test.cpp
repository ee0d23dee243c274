#include "desktop/desktop_host.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "core/host_bridge.h"
#include "core/store_keys.h"
#include "drive/players/dressup_player.h"
#include "drive/players/home_player.h"
#include "support/permissions.h"
#include "support/stage.h"
#include "support/variable.h"

namespace pomvale {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Told {
    std::string title, text;
    std::thread::id thread;

    friend void PrintTo(const Told& told, std::ostream* out) { *out << told.title << ": " << told.text; }
};

/// A desktop host whose messages are kept, over a stage whose data folder holds a picture to save.
struct PictureDesk {
    PictureDesk() { std::ofstream(files().workingPath("photo.png")) << "a picture"; }

    /// Steps the engine in real time until something is told, for at most `seconds`.
    void stepUntilTold(float seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (told.empty() && std::chrono::steady_clock::now() < end) {
            stage.engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    Stage stage;
    std::vector<Told> told;
    desktop::DesktopHost host{"Pomvale", [this](const std::string& title, const std::string& text) {
                                  told.push_back({title, text, std::this_thread::get_id()});
                              }};
};

/// A folder of programs that stand in for the desktop's opener. The opener notes what it was given to open, waits while
/// a file "hold" is beside it, and exits with its status.
class Openers {
public:
    Openers() { fs::create_directory(bin()); }

    void install(int status) const {
        const fs::path opener = bin() / "xdg-open";
        std::ofstream(opener) << fmt::format(
            "#!/bin/sh\n"
            "printf '%s\\n' \"$1\" >> '{0}/opened'\n"
            "for wait in $(/usr/bin/seq 1500); do [ -e '{0}/hold' ] || break; /bin/sleep 0.02; done\n"
            "exit {1}\n",
            folder_.path().string(), status);
        fs::permissions(opener, fs::perms::owner_all);
    }
    /// Only these programs can be found, while this lives.
    void useAlone() { path_.emplace("PATH", bin()); }

    fs::path bin() const { return folder_.path() / "bin"; }
    fs::path hold() const { return folder_.path() / "hold"; }
    std::string opened() const {
        return fs::exists(folder_.path() / "opened") ? textOf(folder_.path() / "opened") : "";
    }

private:
    ScratchFolder folder_;
    std::optional<Variable> path_;
};

std::vector<fs::path> contentsOf(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) found.push_back(entry.path());
    std::ranges::sort(found);
    return found;
}

TEST(DesktopHost, SaysWhyAPictureCouldNotBeSavedAndOpensNothing) {
    struct Case {
        const char* name;
        /// Makes the pictures folder, or what stands in its way, in a home; returns the folder's name.
        fs::path (*make)(const fs::path& home);
        bool needsPermissions;
        const char* reason;
    };
    constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::owner_exec;
    for (const auto& [name, make, needsPermissions, reason] : {
             Case{"a plain file",
                  [](const fs::path& home) {
                      std::ofstream(home / "Pictures") << "not a folder";
                      return home / "Pictures";
                  },
                  false, "Not a directory"},
             Case{"a folder under a plain file",
                  [](const fs::path& home) {
                      std::ofstream(home / "Pictures") << "not a folder";
                      return home / "Pictures" / "Mine";
                  },
                  false, "Not a directory"},
             Case{"a read-only folder",
                  [](const fs::path& home) {
                      fs::create_directory(home / "Pictures");
                      fs::permissions(home / "Pictures", kReadOnly);
                      return home / "Pictures";
                  },
                  true, "Permission denied"},
             Case{"a missing folder under a read-only one",
                  [](const fs::path& home) {
                      fs::permissions(home, kReadOnly);
                      return home / "Pictures";
                  },
                  true, "Permission denied"},
         }) {
        const ScratchFolder home;
        const auto expectTold = [&] {
            const fs::path pictures = make(home.path());
            const Variable picturesFolder("XDG_PICTURES_DIR", pictures);
            Openers openers;
            openers.install(0);
            openers.useAlone();
            PictureDesk desk;
            desk.host.SaveImageToGallery("photo.png");
            desk.host.SaveImageAndroidJNI("photo.png");
            desk.stepUntilTold(0.2f);

            ASSERT_EQ(desk.told.size(), 2) << name;
            for (const Told& told : desk.told) {
                EXPECT_EQ(told.title, "Pomvale");
                EXPECT_EQ(told.text,
                          fmt::format("The picture could not be saved in {}: {}.", pictures.string(), reason))
                    << name;
            }
            EXPECT_EQ(openers.opened(), "") << name;
            EXPECT_FALSE(fs::exists(pictures / "Pomvale-1.png")) << name;
        };
        if (needsPermissions) inChildBoundByPermissions(expectTold);
        else expectTold();
        fs::permissions(home.path(), fs::perms::owner_all);
        if (fs::is_directory(home.path() / "Pictures")) fs::permissions(home.path() / "Pictures", fs::perms::owner_all);
    }
}

TEST(DesktopHost, SaysWhereASharedPictureIsWhenItCannotBeOpened) {
    struct Case {
        const char* name;
        std::optional<int> openerStatus;
        const char* reason;  ///< Empty where it opens.
    };
    for (const auto& [name, openerStatus, reason] : {
             Case{"an opener that opens", 0, ""},
             Case{"an opener that fails", 1, "xdg-open failed with exit status 1"},
             Case{"an opener with nothing to open it", 3, "xdg-open found no program to open it"},
             Case{"no opener", std::nullopt, "xdg-open, the program that opens files on the desktop, is missing"},
         }) {
        const ScratchFolder home;
        const Variable picturesFolder("XDG_PICTURES_DIR", home.path() / "Pictures");
        Openers openers;
        if (openerStatus) openers.install(*openerStatus);
        openers.useAlone();
        PictureDesk desk;
        desk.host.SaveImageAndroidJNI("photo.png");
        desk.stepUntilTold(*reason ? 30 : 1);

        const fs::path saved = home.path() / "Pictures" / "Pomvale-1.png";
        EXPECT_EQ(textOf(saved), "a picture") << name;
        EXPECT_EQ(openers.opened(), openerStatus ? saved.string() + "\n" : "") << name;
        if (!*reason) {
            EXPECT_THAT(desk.told, IsEmpty()) << name;
            continue;
        }
        ASSERT_EQ(desk.told.size(), 1) << name;
        EXPECT_EQ(desk.told[0].text,
                  fmt::format("The picture is saved as {}, but it could not be opened: {}.", saved.string(), reason));
        EXPECT_EQ(desk.told[0].thread, std::this_thread::get_id()) << "told on the game's thread";
    }
}

TEST(DesktopHost, NeverWaitsForTheOpener) {
    const ScratchFolder home;
    const Variable picturesFolder("XDG_PICTURES_DIR", home.path());
    Openers openers;
    openers.install(1);
    openers.useAlone();
    std::ofstream(openers.hold()) << "";
    PictureDesk desk;

    desk.host.SaveImageAndroidJNI("photo.png");
    for (int second = 0; second < 30 && openers.opened().empty(); ++second) desk.stepUntilTold(1);
    ASSERT_NE(openers.opened(), "") << "the opener to be started";
    desk.stepUntilTold(0.3f);
    EXPECT_THAT(desk.told, IsEmpty()) << "while the opener still runs";

    fs::remove(openers.hold());
    desk.stepUntilTold(30);
    ASSERT_EQ(desk.told.size(), 1);
    EXPECT_THAT(desk.told[0].text, HasSubstr("could not be opened: xdg-open failed with exit status 1"));
}

TEST(WorkingFiles, AreKeptInAFolderOfTheirOwnWhereTheDataFolderIsLeftAlone) {
    const ScratchFolder data, runtime, temporary;
    const Variable temporaryFolder("TMPDIR", temporary.path());
    const std::string assets = desktop::findAssetFolder({}, "pomvale");
    RecordingMixer mixer(assets);
    {
        const Engine engine({assets, data.path()}, nullptr, mixer);
        EXPECT_EQ(files().workingPath("a.png"), (data.path() / "a.png").string())
            << "a data folder that can be written";
    }
    const auto inData = contentsOf(data.path());
    for (const char* place : {runtime.path().c_str(), ""}) {
        const Variable runtimeFolder("XDG_RUNTIME_DIR", *place ? std::optional<std::string>(place) : std::nullopt);
        fs::path folder;
        {
            const Engine engine({.assetFolder = assets, .dataFolder = data.path(), .dataRefusal = "it is locked"},
                                nullptr, mixer);
            const fs::path working = files().workingPath("a.png");
            folder = working.parent_path();
            EXPECT_EQ(folder.parent_path(), *place ? runtime.path() : temporary.path());
            EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
            std::ofstream(working) << "a picture";
            EXPECT_EQ(files().workingPath("b.png"), (folder / "b.png").string());
        }
        EXPECT_FALSE(fs::exists(folder)) << "after the engine";
    }
    EXPECT_EQ(contentsOf(data.path()), inData);
    EXPECT_THAT(contentsOf(runtime.path()), IsEmpty());
    EXPECT_THAT(contentsOf(temporary.path()), IsEmpty());
}

// As a child would: the home screen's share and the dress-up's photo, on a saved game that can't be written.
TEST(WorkingFiles, OfASavedGameThatCannotBeWrittenStillBringPicturesToThePicturesFolder) {
    const ScratchFolder data, home, runtime;
    {
        Game earlier({.dataFolder = data.path()});
        store().save(keys::kStars, 7);
    }
    const auto before = contentsOf(data.path());
    std::vector<std::string> bytes;
    for (const auto& file : before) bytes.push_back(textOf(file));
    for (const auto& file : before) fs::permissions(file, fs::perms::owner_read);
    fs::permissions(data.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const Variable picturesFolder("XDG_PICTURES_DIR", home.path() / "Pictures");
    const Variable runtimeFolder("XDG_RUNTIME_DIR", runtime.path());
    Openers openers;
    openers.install(0);
    openers.useAlone();

    inChildBoundByPermissions([&] {
        std::vector<std::string> told;
        const desktop::DesktopHost host("Pomvale",
                                        [&](const std::string&, const std::string& text) { told.push_back(text); });
        Game game({.dataFolder = data.path(), .draws = true, .recordsHost = false});
        home_player::openHomeScreen(game);
        game.tap(game.find("Mainshare.png"));
        EXPECT_THAT(files().workingPath(kPhotoFile), testing::StartsWith(runtime.path().string()));
        jumpToGame(game, kDressUpGame);
        dressup_player::waitForWardrobe(game);
        dressup_player::takePhoto(game);
        dressup_player::savePhoto(game);
        game.wait(1);
        EXPECT_THAT(told, IsEmpty());
        EXPECT_EQ(store().getInt(keys::kStars), 7);
    });

    EXPECT_THAT(contentsOf(home.path() / "Pictures"),
                ElementsAre(home.path() / "Pictures/Pomvale-1.png", home.path() / "Pictures/Pomvale-2.png"));
    EXPECT_EQ(openers.opened(), (home.path() / "Pictures/Pomvale-1.png").string() + "\n");
    EXPECT_EQ(contentsOf(data.path()), before);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(textOf(before[i]), bytes[i]) << before[i];
    EXPECT_THAT(contentsOf(runtime.path()), IsEmpty());
    fs::permissions(data.path(), fs::perms::owner_all);
}

}  // namespace
}  // namespace pomvale
