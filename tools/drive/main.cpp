/*
 * Reads the options, launches a driver and lets runScript work it with standard input and output.
 * The options fill the setup directly, so they must be parsed before the launch. A runtime error
 * on the way is logged and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/command_line.h"
#include "desktop/window.h"
#include "drive/script.h"

namespace {

/// Without OpenGL the driver still plays; only pictures fail.
std::unique_ptr<pomvale::Driver> launchDriver(pomvale::DriverSetup setup) {
    try {
        setup.draws = true;
        return std::make_unique<pomvale::Driver>(setup);
    } catch (const desktop::NoWindow& error) {
        engine::logError("{}; nothing will be drawn", error.what());
        setup.draws = false;
        // The failed driver has been unwound by now, so this one is again the only one.
        return std::make_unique<pomvale::Driver>(setup);
    }
}

}  // namespace

int main(int argc, char** argv) {
    pomvale::DriverSetup setup;
    CLI::App parser("Runs Pomvale without a window, on commands from standard input", "pomvale-drive");
    parser.add_option("--seed", setup.seed, "The same seed and commands give the same run");
    parser.add_option("--data", setup.dataFolder, "The folder of the saved game; by default a temporary one")
        ->type_name("DIR")
        ->check(pomvale::kNamedFolder);
    parser.add_option("--assets", setup.assetFolder, "The folder of pictures and sounds")
        ->type_name("DIR")
        ->check(pomvale::kNamedFolder);
    parser.set_version_flag("--version", pomvale::kVersionLine);
    try {
        parser.parse(argc, argv);
        // The driver is a temporary that lives until the script has returned.
        pomvale::runScript(*launchDriver(setup), setup.seed, std::cin, std::cout);
    } catch (const CLI::ParseError& request) {
        // Requests for help or the version arrive here too, and exit() prints them and gives 0.
        // This handler must stay before the next, as ParseError is a runtime_error as well.
        return parser.exit(request);
    } catch (const std::runtime_error& error) {
        engine::logError("{}", error.what());
        return 1;
    }
}
