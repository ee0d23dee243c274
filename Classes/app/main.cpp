#include <CLI/CLI.hpp>
#include <cctype>
#include <random>

#include "app/catalogue.h"
#include "app/command_line.h"
#include "core/application.h"
#include "core/saved_game.h"
#include "desktop/box/show_error.h"
#include "desktop/desktop_host.h"
#include "desktop/folders.h"
#include "desktop/sdl_mixer.h"
#include "desktop/signals.h"
#include "desktop/window.h"
#include "engine/private_folder.h"

namespace pomvale {
namespace {

struct Options {
    std::filesystem::path assets;
    std::filesystem::path data = desktop::dataFolder(kProgramName);
    bool fullscreen = false;
    bool verbose = false;
};

void play(const Options& options) {
    setVerboseLog(options.verbose);
    const auto assets = desktop::findAssetFolder(options.assets, kProgramName, kAlwaysThere);
    const SavedGameLock savedGame(options.data);
    engine::removeLeftoverFolders();

    desktop::Window window(
        {.title = kTitle, .name = kProgramName, .icon = assets / "pomvale.png", .fullscreen = options.fullscreen});
    const auto mixer = desktop::openMixer();
    desktop::DesktopHost host(
        kTitle, [&window](const std::string& title, const std::string& text) { window.tell(title, text); });
    Engine engine({assets, options.data, kSystemFont, kVoiceList, std::random_device{}(), savedGame.refusal()},
                  &window.renderer(), *mixer);

    const char* trackingId = std::getenv("POMVALE_TRACKING_ID");
    fillCatalogue();
    launch({window.size(), trackingId ? trackingId : ""});
    window.run(engine, [](bool inBackground) { inBackground ? enterBackground() : enterForeground(); });
}

/// Shows a line of the log as a sentence in a box, and waits for its OK. A signal that came while the window was
/// opening asked for a quit that went with the window's events; the game then ends without the box.
void explain(std::string line) {
    if (desktop::isQuitSignalled()) return;
    if (!line.empty()) line[0] = char(std::toupper(static_cast<unsigned char>(line[0])));
    desktop::showError(kTitle, line + ".");
}

}  // namespace
}  // namespace pomvale

int main(int argc, char** argv) {
    desktop::quitOnSignals();
    pomvale::Options options;
    CLI::App parser("Pomvale: a house full of games for young children. Escape is the back key.",
                    pomvale::kProgramName);
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_option("--assets", options.assets, "The folder of pictures and sounds")
        ->type_name("DIR")
        ->check(pomvale::kNamedFolder);
    parser.add_option("--data", options.data, "The folder of the saved game")
        ->type_name("DIR")
        ->check(pomvale::kNamedFolder);
    parser.add_flag("--verbose", options.verbose, "Log what the game does");
    parser.set_version_flag("--version", pomvale::kVersionLine);
    try {
        parser.parse(argc, argv);
        pomvale::play(options);
    } catch (const CLI::ParseError& request) {
        return parser.exit(request);
    } catch (const pomvale::AlreadyRunning& refusal) {
        engine::logError("{}", refusal.what());
        pomvale::explain(pomvale::AlreadyRunning::kMessage);
        return 1;
    } catch (const desktop::NoDisplay& error) {
        engine::logError("{}", error.what());
        return 1;
    } catch (const std::runtime_error& error) {
        // Whoever started the game from a menu reads no standard error. Where there is no display, nothing is shown.
        engine::logError("{}", error.what());
        pomvale::explain(error.what());
        return 1;
    }
}
