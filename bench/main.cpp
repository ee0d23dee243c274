// Measures the release build on software OpenGL. docs/performance.md explains the figures.
// With class names as arguments, it measures only those scenes.

#include <fmt/ranges.h>
#include <sched.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <thread>

#include "app/catalogue.h"
#include "core/application.h"
#include "core/helpers.h"
#include "core/skeleton_cache.h"
#include "desktop/box/message_box.h"
#include "desktop/folders.h"
#include "desktop/window.h"
#include "drive/players.h"
#include "drive/players/day_player.h"
#include "drive/players/home_player.h"
#include "drive/scene_tour.h"
#include "drive/scratch_folder.h"
#include "drive/shortcuts.h"
#include "measures.h"

namespace pomvale::bench {
namespace {

using Figures = std::vector<double>;

constexpr const char* kFloorPicture = "splash_quorvix_landscape.png";
constexpr int kStarts = 7;
constexpr int kDrawEvery = 3;  // Frames. The others are only stepped, which keeps the run short.

// Seconds of real time in the real window.
constexpr double kFloorTime = 2;
constexpr double kSettlingTime = 2;  // After a scene opens, before it is measured.
constexpr double kSceneTime = 4;
constexpr float kSplashIntro = 8;  // Game seconds, after which the splash stands still.

/// The floor: the same window, renderer and engine, showing one full-window picture.
class Floor {
public:
    Floor() {
        Scene* scene = create<Scene>();
        createSprite(scene, kFloorPicture, kWindowCentre);
        director().replaceScene(scene);
        engine.step();
    }

    void drawFrame() {
        engine.draw();
        window.present();
    }

private:
    ScratchFolder data;
    desktop::Window window{{.offscreen = true}};
    Mixer silence;
    Engine engine{{desktop::findAssetFolder({}, kProgramName), data.path()}, &window.renderer(), silence};
};

template <class Program, class... Setup>
double startToFirstFrame(Setup... setup) {
    Figures starts;
    for (int i = 0; i < kStarts; ++i) {
        starts.push_back(inOwnProcess([&] {
            const Stopwatch watch;
            Program program(setup...);
            program.drawFrame();
            return Figures{watch.milliseconds()};
        })[0]);
    }
    return percentile(starts, 50);
}

Figures measureFloorMemory() {
    Floor floor;
    for (int frame = 0; frame < 600; ++frame) floor.drawFrame();
    return {peakMemory()};
}

/// Builds the scene with nothing cached, and draws its first frame.
double buildCold(Driver& driver, const SceneRow& scene) {
    director().replaceScene(createScene<Layer>());
    driver.step();
    graphics().trimCache(0);
    resetSkeletonCache();
    return millisecondsOf([&] {
        director().replaceScene(scene.factory());
        driver.step();
        driver.drawFrame();
    });
}

struct SceneFigures {
    double frame, floorFrame;  ///< Medians.
    double logic;              ///< The 99th percentile.
    double build;
};

/// The machine's speed drifts, so each frame of the scene is followed by one of the floor.
SceneFigures measureScene(Driver& driver, const SceneRow& scene) {
    jumpToScene(driver, className(scene.layer));  // Leaves the globals as the scene expects them.
    const double build = buildCold(driver, scene);
    jumpToScene(driver, className(scene.layer));

    const auto floorPicture = graphics().texture(kFloorPicture);
    Figures frames, floorFrames, logic;
    Stopwatch watch;
    driver.beforeStep = [&] { watch = {}; };
    driver.afterStep = [&] {
        logic.push_back(watch.milliseconds());
        if (logic.size() % kDrawEvery != 0) return;
        frames.push_back(millisecondsOf([&] { driver.drawFrame(); }));
        floorFrames.push_back(millisecondsOf([&] { driver.drawInstead(*floorPicture); }));
    };
    tourScene(driver, scene);
    driver.beforeStep = driver.afterStep = nullptr;
    return {percentile(frames, 50), percentile(floorFrames, 50), percentile(logic, 99), build};
}

/// Calls `frame` 60 times a second for `seconds`, and returns the processor time per second of all threads: the cores
/// that it keeps busy.
double coresWhile(double seconds, const std::function<void()>& frame) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    const double before = processorSeconds();
    for (auto next = start; next < end; std::this_thread::sleep_until(next)) {
        frame();
        next += std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
    }
    return (processorSeconds() - before) / std::chrono::duration<double>(Clock::now() - start).count();
}

struct CoreFigures {
    double scene, floor;  ///< Cores.
    double shown;         ///< Frames shown a second.
};

/// The scene as it stands after it opens, untouched, played and shown as the game does it; and before it, the floor in
/// the same window.
CoreFigures measureCores(Driver& driver, const std::string& name) {
    const auto floorPicture = graphics().texture(kFloorPicture);
    const double floor = coresWhile(kFloorTime, [&] { driver.drawInstead(*floorPicture); });
    jumpToScene(driver, name);
    if (name == "SplashActivity") driver.wait(kSplashIntro);
    int shown = 0;
    const auto frame = [&] {
        driver.step();
        shown += driver.showChanges();
    };
    coresWhile(kSettlingTime, frame);
    shown = 0;
    const double scene = coresWhile(kSceneTime, frame);
    return {scene, floor, shown / kSceneTime};
}

/// Prints a row for each scene. Returns the splash's cores, the first room's and the home screen's floors, and the
/// worst scene's.
Figures measureSceneCores(const std::vector<std::string>& only) {
    Driver driver({.shows = true});
    driver.showChanges();
    fmt::print(
        "\n| scene                | cores | floor cores | x floor | frames shown a second |\n|---|---|---|---|---|\n");
    Figures goals(4);
    for (const SceneRow& scene : allScenes()) {
        const std::string name = className(scene.layer);
        if (!only.empty() && std::ranges::count(only, name) == 0) continue;
        const auto [cores, floor, shown] = measureCores(driver, name);
        fmt::print("| {:20} | {:5.3f} | {:11.2f} | {:7.2f} | {:21.1f} |\n", name, cores, floor, cores / floor, shown);
        if (name == "SplashActivity") goals[0] = cores;
        if (scene.role == SceneRow::Role::Room && scene.number == 1) goals[1] = cores / floor;
        if (scene.role == SceneRow::Role::Home) goals[2] = cores / floor;
        goals[3] = std::max(goals[3], cores / floor);
    }
    return goals;
}

/// Prints a row for each scene. Returns the worst frame in floors, the worst logic and build, and the peak memory.
Figures measureScenes(const std::vector<std::string>& only) {
    Driver driver({.draws = true});
    driver.drawFrame();
    fmt::print(
        "| scene                | frame ms | floor ms | x floor | logic ms | build ms |\n|---|---|---|---|---|---|\n");
    Figures worst(3);
    for (const SceneRow& scene : allScenes()) {
        const std::string name = className(scene.layer);
        if (!only.empty() && std::ranges::count(only, name) == 0) continue;
        const auto [frame, floorFrame, logic, build] = measureScene(driver, scene);
        fmt::print("| {:20} | {:8.2f} | {:8.2f} | {:7.1f} | {:8.3f} | {:8.1f} |\n", name, frame, floorFrame,
                   frame / floorFrame, logic, build);
        std::ranges::transform(worst, Figures{frame / floorFrame, logic, build}, worst.begin(), std::ranges::max);
    }
    worst.push_back(peakMemory());
    return worst;
}

/// The resident memory after two days of play, and after twenty; and its peak, which takes in the changes between
/// scenes.
Figures measureDays() {
    Driver driver({.draws = true});
    driver.afterStep = [&, frame = 0]() mutable {
        if (++frame % 15 == 0) driver.drawFrame();
    };
    home_player::enterHouse(driver);
    Figures memory;
    for (int day = 1; day <= 20; ++day) {
        day_player::playDay(driver);
        home_player::startNewDay(driver);
        driver.forgetSounds();
        driver.forgetHostCalls();
        if (day == 2 || day == 20) memory.push_back(residentMemory());
    }
    memory.push_back(peakMemory());
    return memory;
}

Figures measureBaking() {
    cpu_set_t cores;
    sched_getaffinity(0, sizeof cores, &cores);
    for (int core = CPU_SETSIZE - 1; CPU_COUNT(&cores) > 8; --core) CPU_CLR(core, &cores);
    sched_setaffinity(0, sizeof cores, &cores);

    const ScratchFolder folder;
    setenv("OUTPUT", (folder.path() / "assets").c_str(), 1);
    const Stopwatch watch;
    if (std::system(POMVALE_BAKE_COMMAND " --output \"$OUTPUT\"") != 0) throw std::runtime_error("baking failed");
    return {watch.milliseconds() / 1000};
}

/// A box that names a folder of 4,096 bytes in 1,300 different Han letters, over a game of 1024 by 768: the time from
/// the box made to its first frame drawn, and the longest that a frame takes after a change of the window's size.
Figures measureBox() {
    std::string name = "/home/sam/";
    for (char32_t letter = 0; name.size() + 3 <= 4096; ++letter) {
        const char32_t han = 0x4E00 + letter % 1300 * 7;
        name += {char(0xE0 | han >> 12), char(0x80 | (han >> 6 & 0x3F)), char(0x80 | (han & 0x3F))};
    }
    const auto drawIn = [](desktop::MessageBox& box, SDL_Point size) {
        const desktop::SurfaceHandle page(
            SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
        const desktop::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(page.get()));
        box.drawOverGame(renderer.get(), {1024, 768});
    };
    const Stopwatch shown;
    desktop::MessageBox box("Pomvale", "The picture could not be saved in " + name + ": Permission denied.");
    drawIn(box, {1024, 768});
    Figures figures{shown.milliseconds(), 0};
    for (const SDL_Point size : {SDL_Point{1000, 740}, {800, 600}, {640, 480}, {400, 300}, {1920, 1080}, {1024, 768}})
        figures[1] = std::max(figures[1], millisecondsOf([&] { drawIn(box, size); }));
    return figures;
}

void printTotal(std::string_view figure, double measured, double limit, std::string_view unit,
                std::string_view beside = "") {
    fmt::print("| {:44} | {:7.2f} {:3} | {:7.2f} {:3} | {:7} | {}\n", figure, measured, unit, limit, unit,
               measured <= limit ? "reached" : "MISSED", beside);
}

void printGoal(std::string_view figure, double measured, double limit, std::string_view unit, bool isReached) {
    fmt::print("| {:44} | {:7.3f} {:6} | {:7.3f} {:6} | {:7} |\n", figure, measured, unit, limit, unit,
               isReached ? "reached" : "MISSED");
}

void printBox() {
    const Figures box = inOwnProcess(measureBox);
    printTotal("a box of 1,300 Han letters, made to drawn", box[0], 1000, "ms");
    printTotal("the same box, a frame after a resize, worst", box[1], 200, "ms");
}

void run(const std::vector<std::string>& only, bool boxOnly) {
    if (boxOnly) {
        fmt::print("| figure | measured | limit | verdict | beside it\n|---|---|---|---|---\n");
        return printBox();
    }
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const Figures worst = inOwnProcess([&] { return measureScenes(only); });
    const bool hasDisplay = std::getenv("DISPLAY") != nullptr;
    const Figures cores = hasDisplay ? inOwnProcess([&] { return measureSceneCores(only); }) : Figures{};
    if (!hasDisplay) fmt::print("\nThere is no display, so the real window is not measured.\n");
    if (!only.empty()) return;

    if (hasDisplay) {
        fmt::print("\n| goal in the real window | measured | limit | verdict |\n|---|---|---|---|\n");
        printGoal("still screen: the splash after its intro", cores[0], 0.03, "cores", cores[0] <= 0.03);
        printGoal("first room", cores[1], 0.25, "floors", cores[1] <= 0.25);
        printGoal("home screen", cores[2], 0.5, "floors", cores[2] <= 0.5);
        printGoal("worst scene", cores[3], 1, "floors", cores[3] < 1);
    }

    fmt::print("\n| figure | measured | limit | verdict | beside it\n|---|---|---|---|---\n");
    printTotal("drawn frame, median, worst scene", worst[0], 3, "x", "of the floor");
    printTotal("game logic, 99th percentile, worst scene", worst[1], 0.25, "ms");
    printTotal("building a scene cold, worst scene", worst[2], 100, "ms");
    const double floorStart = startToFirstFrame<Floor>();
    printTotal("start to first frame", startToFirstFrame<Driver>(DriverSetup{.draws = true}), 1.5 * floorStart, "ms",
               fmt::format("floor {:.0f} ms", floorStart));
    const double floorMemory = inOwnProcess(measureFloorMemory)[0];
    const Figures days = inOwnProcess(measureDays);
    printTotal("peak memory over all scenes", std::max(worst[3], days[2]), floorMemory + 64, "MiB",
               fmt::format("floor {:.0f} MiB; the scenes {:.0f}, the days {:.0f}", floorMemory, worst[3], days[2]));
    printTotal("memory after 20 game days", days[1], days[0] + 5, "MiB",
               fmt::format("after 2 days {:.1f} MiB", days[0]));
    printBox();
    if (std::string_view(POMVALE_BAKE_COMMAND).empty())
        return fmt::print("\nThis build has no baker, so baking is not measured.\n");
    printTotal("baking all assets from nothing, 8 cores", inOwnProcess(measureBaking)[0], 60, "s");
}

/// The names of the scenes, a few to an indented line.
std::string sceneList() {
    constexpr std::size_t kWidth = 100;
    std::string list = " ";
    std::size_t width = 1;
    for (const std::string& name : sceneNames()) {
        if (width + 1 + name.size() > kWidth) {
            list += "\n ";
            width = 1;
        }
        list += " " + name;
        width += 1 + name.size();
    }
    return list;
}

/// Takes a scene's name in any case, and gives it as the catalogue spells it; refuses a name that no scene has.
std::string knownScene(std::string& name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const std::string& known : sceneNames()) {
        if (std::ranges::equal(known, name, {}, lower, lower)) {
            name = known;
            return {};
        }
    }
    return fmt::format("there is no scene {}. The scenes are:\n{}", name, sceneList());
}

}  // namespace
}  // namespace pomvale::bench

int main(int argc, char** argv) {
    std::vector<std::string> only;
    bool boxOnly = false;
    CLI::App parser(
        "Measures the release build on software OpenGL, and prints each figure beside its limit: every\n"
        "scene's frame, logic and build in an offscreen window; the cores that it keeps busy in a real\n"
        "window, where there is a display; then the start, the memory through twenty game days and the\n"
        "baking of the assets. docs/performance.md explains the figures. A whole run takes some ten minutes.\n",
        "pomvale-bench");
    parser.add_option("SCENE", only, "Measure only these scenes, and none of the totals")
        ->type_name("NAME")
        ->transform(CLI::Validator(pomvale::bench::knownScene, ""));
    parser.add_flag("--box", boxOnly, "Measure only the message box");
    parser.footer("The scenes, by the name of their layer's class, in the order in which they are measured:\n" +
                  pomvale::bench::sceneList());
    try {
        parser.parse(argc, argv);
        pomvale::bench::run(only, boxOnly);
    } catch (const CLI::ParseError& request) {
        return parser.exit(request);
    } catch (const std::runtime_error& error) {
        engine::logError("{}", error.what());
        return 1;
    }
}
