/*
 * Runs a text script against the driver, one command per line. runScript splits the input into
 * lines, Arguments reads typed words from a line, and carryOut picks the command, which fetches
 * its own arguments as it needs them. Results leave as one line of JSON for each `state` command.
 * The first error stops the script, and is passed on with the line's number and text.
 */
#include "drive/script.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/application.h"
#include "drive/monkey.h"
#include "drive/players.h"
#include "drive/shortcuts.h"

namespace pomvale {
namespace {

using Json = nlohmann::json;

class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    std::string word() { return next<std::string>("a word"); }
    int integer() { return next<int>("a whole number"); }
    // Braces evaluate from left to right, so x is read before y; the arguments of a plain call
    // would have no such order.
    Vec2 point() { return {next<float>("a number"), next<float>("a number")}; }

    float seconds() {
        constexpr float kLongest = 1e6f;
        const float value = next<float>("a number of seconds");
        if (value < 0 || value > kLongest) throw DriveError("the time is out of range");
        return value;
    }

    // Skips white space first, so trailing blanks don't count as words. It also holds after the
    // last word has been read, since the end-of-file flag stays set.
    bool isAtEnd() { return (words_ >> std::ws).eof(); }

private:
    template <class Value>
    Value next(const char* what) {
        Value value{};
        // Reading stops at the first character that doesn't fit: 12.5 read as a whole number gives
        // 12, and .5 is left over for the check at the end of carryOut.
        if (!(words_ >> value)) throw DriveError(fmt::format("expected {}", what));
        return value;
    }

    std::istringstream words_;
};

Json describe(const Node& node) {
    const Rect box = node.windowBox();
    return {{"name", node.name()},
            {"box", {box.x, box.y, box.width, box.height}},
            {"visible", node.isVisibleWithAncestors()},
            {"opacity", node.opacity()},
            {"tag", node.tag()}};
}

// Lists only nodes that have a name. The sounds and host calls are forgotten once they are copied,
// so the next state tells only of what came after this one.
Json takeState(Driver& driver) {
    Json state{{"scene", driver.sceneName()},       {"input", input().isEnabled()}, {"result", driver.result()},
               {"store", Json::object()},           {"sounds", driver.sounds()},    {"host", driver.hostCalls()},
               {"messages", driver.hostMessages()}, {"missing", files().missing()}, {"nodes", Json::array()}};
    for (const auto& entry : store().values()) {
        // Stored values have several types, and the visit lets each become the matching JSON type.
        std::visit([&](const auto& value) { state["store"][entry.first] = value; }, entry.second);
    }
    for (const Node* node : driver.nodes()) {
        if (!node->name().empty()) state["nodes"].push_back(describe(*node));
    }
    driver.forgetSounds();
    driver.forgetHostCalls();
    return state;
}

void open(Driver& driver, Arguments& arguments) {
    const std::string what = arguments.word();
    if (what == "room") jumpToRoom(driver, arguments.integer());
    else if (what == "game") jumpToGame(driver, arguments.integer());
    else jumpToScene(driver, what == "splash" ? "SplashActivity" : what == "home" ? "ZIVUDUZOVERIZIV" : what);
}

void setStored(Arguments& arguments) {
    // Read in a statement of its own, because C++ doesn't fix the order in which a call's
    // arguments are evaluated.
    const std::string key = arguments.word();
    store().save(key, arguments.integer());
}

void drag(Driver& driver, Arguments& arguments) {
    const Vec2 from = arguments.point();
    const Vec2 to = arguments.point();
    driver.drag(from, to, arguments.seconds());
}

void film(Driver& driver, Arguments& arguments) {
    const std::string folder = arguments.word();
    // Turns seconds into a number of steps, and at least 1: a time of 0 films each step, and the
    // remainder below never divides by zero.
    const Ticks interval = std::max(toTicks(arguments.seconds()) / kFrameTicks, Ticks{1});
    std::filesystem::create_directories(folder);
    // The hook outlives this call, so it holds its own folder name and counter, and the driver
    // must outlive the hook. With an interval of 3, steps 3 and 6 become 00001.png and 00002.png.
    driver.afterStep = [&driver, folder, interval, frame = Ticks{0}]() mutable {
        if (++frame % interval == 0) driver.shot(fmt::format("{}/{:05}.png", folder, frame / interval));
    };
}

void record(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.word();
    if (file == "off") driver.stopRecording();
    else driver.record(file);
}

// For `state`, bytes that aren't valid UTF-8 are replaced, as dump would otherwise throw on them,
// and std::endl flushes so that a reader gets the line at once.
void carryOut(Arguments& arguments, Driver& driver, Monkey& monkey, std::ostream& out) {
    const std::string command = arguments.word();
    if (command == "open") open(driver, arguments);
    else if (command == "chore") planChore(arguments.integer());
    else if (command == "request") planRequest(arguments.integer());
    else if (command == "store") setStored(arguments);
    else if (command == "wait") driver.wait(arguments.seconds());
    else if (command == "tap") driver.tap(arguments.point());
    else if (command == "down") driver.down(arguments.point());
    else if (command == "move") driver.move(arguments.point());
    else if (command == "up") driver.up(arguments.point());
    else if (command == "drag") drag(driver, arguments);
    else if (command == "back") driver.back();
    else if (command == "background") enterBackground();
    else if (command == "foreground") enterForeground();
    else if (command == "play") play(driver);
    else if (command == "monkey") monkey.romp(arguments.seconds());
    else if (command == "shot") driver.shot(arguments.word());
    else if (command == "film") film(driver, arguments);
    else if (command == "record") record(driver, arguments);
    else if (command == "state")
        out << takeState(driver).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    else throw DriveError("unknown command");

    if (!arguments.isAtEnd()) throw DriveError("too many words");
}

}  // namespace

void runScript(Driver& driver, std::uint32_t seed, std::istream& in, std::ostream& out) {
    // One monkey serves the whole script, so later `monkey` commands carry on with it instead of
    // starting again from the seed.
    Monkey monkey(driver, seed);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        Arguments arguments(line);
        // Skipped lines still count, so the numbers in errors match the script. A # makes a
        // comment only as the very first character.
        if (arguments.isAtEnd() || line.starts_with('#')) continue;
        try {
            carryOut(arguments, driver, monkey, out);
        } catch (const std::runtime_error& error) {
            throw DriveError(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
        }
    }
}

}  // namespace pomvale
