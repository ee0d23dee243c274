/*
 * Runs the game frame by frame on simulated time, and lets a program press, look, listen and take
 * pictures. Game time passes only through step(), and the waits and gestures are loops or
 * sequences of it. Questions about the stage walk the running scene's nodes afresh on each call,
 * while sounds and host calls come from the recorders in Parts. Pictures need the window, which
 * exists only if the setup asked for drawing or showing; without it they throw a DriveError.
 */
#include "drive/driver.h"

#include <cxxabi.h>

#include <algorithm>

#include "app/catalogue.h"
#include "core/application.h"
#include "core/saved_game.h"
#include "desktop/folders.h"
#include "desktop/window.h"
#include "drive/recorders.h"
#include "drive/scratch_folder.h"
#include "engine/canvas.h"
#include "overlays/hint_congratulations.h"

namespace pomvale {
namespace {

// The getters return references, so without a recording host they need an empty list that lives
// on.
const std::vector<std::string> kNothing;

// Adding one tick less than a frame makes the division round up: one tick more than two frames
// gives three.
int framesIn(float seconds) { return int((toTicks(seconds) + kFrameTicks - 1) / kFrameTicks); }

void collect(const Node& node, std::vector<const Node*>& found) {
    found.push_back(&node);
    for (const auto& child : node.children()) collect(*child, found);
}

}  // namespace

// The members are made in the order of their declaration and destroyed in reverse. The data folder
// may therefore use the scratch folder, and the engine may use the window and the mixer for its
// whole life. Moving a declaration changes this.
struct Driver::Parts {
    explicit Parts(const DriverSetup& setup)
        : assetFolder(desktop::findAssetFolder(setup.assetFolder, kProgramName, kAlwaysThere)),
          dataFolder(setup.dataFolder.empty() ? scratch.path().string() : setup.dataFolder),
          savedGame(dataFolder),
          window(setup.draws || setup.shows ? std::make_unique<desktop::Window>(
                                                  desktop::WindowSetup{.title = "Pomvale", .offscreen = !setup.shows})
                                            : nullptr),
          mixer(assetFolder),
          host(setup.recordsHost ? std::make_unique<RecordingHost>() : nullptr),
          engine({assetFolder, dataFolder, kSystemFont, kVoiceList, setup.seed, savedGame.refusal()},
                 window ? &window->renderer() : nullptr, mixer) {}

    desktop::Window& requireWindow() const {
        if (!window) throw DriveError("there is no renderer to draw with");
        return *window;
    }

    std::string assetFolder;  ///< Found first, so that nothing is made for assets that can't be played.
    ScratchFolder scratch;
    std::string dataFolder;
    SavedGameLock savedGame;  ///< Outlives the engine, so that the store is closed before another may open it.
    std::unique_ptr<desktop::Window> window;
    RecordingMixer mixer;
    std::unique_ptr<RecordingHost> host;
    Engine engine;
    std::string recordingFile;
};

Driver::Driver(const DriverSetup& setup) : parts_(std::make_unique<Parts>(setup)) {
    fillCatalogue();
    launch({});
    // The hooks are still empty here, so the first frame passes without them.
    step();
}

Driver::~Driver() {
    // An exception that left a destructor would end the program, so a recording that can't be
    // written is only logged.
    try {
        stopRecording();
    } catch (const std::runtime_error& error) {
        logError("{}", error.what());
    }
}

void Driver::step() {
    if (beforeStep) beforeStep();
    parts_->engine.step();
    parts_->mixer.advance();
    if (afterStep) afterStep();
}

void Driver::wait(float seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) step();
}

void Driver::waitUntil(std::string_view what, const Condition& condition, float limit) {
    // The condition is tested before the first step and again after the last. One that is true
    // already costs no frame, and one that comes true in the very last frame still counts.
    for (int frames = framesIn(limit); !condition(); --frames) {
        if (frames == 0) throw DriveError(fmt::format("waited {} s in {} for {}", limit, sceneName(), what));
        step();
    }
}

void Driver::waitForScene(std::string_view name, float limit) {
    // While the scene is changing, the name isn't looked up at all.
    waitUntil(
        name, [&] { return !director().isChangingScene() && sceneName() == name; }, limit);
}

void Driver::waitForSound(std::string_view file, float limit) {
    waitUntil(
        file, [&] { return timesHeard(file) > 0; }, limit);
}

void Driver::waitForInput() {
    waitUntil("input", [] { return input().isEnabled(); });
}

float Driver::now() const { return toSeconds(scheduler().now()); }

void Driver::down(Vec2 point) {
    // The point is kept because slide() starts from it and up() without a point lets go there.
    input().postDown(finger_ = point);
    step();
}

void Driver::move(Vec2 point) {
    input().postMove(finger_ = point);
    step();
}

void Driver::up(Vec2 point) {
    input().postUp(finger_ = point);
    step();
}

void Driver::back() {
    input().postKeyRelease(Key::Back);
    step();
}

void Driver::tap(Vec2 point) {
    // Each call takes its own step, so the press and the release fall in different frames.
    down(point);
    up(point);
}

void Driver::slide(Vec2 to, float seconds, const Condition& until) {
    // This has to be a copy, since each move() overwrites finger_.
    const Vec2 from = finger_;
    // A slide of zero seconds still makes one move, straight to its goal.
    const int frames = std::max(framesIn(seconds), 1);
    // Each point is reckoned from the start, so rounding doesn't add up: four frames go to 0.25,
    // 0.5, 0.75 and 1 of the way. `until` is asked before each move, and stopping early leaves the
    // finger where it got to.
    for (int frame = 1; frame <= frames && !(until && until()); ++frame)
        move(lerp(from, to, float(frame) / float(frames)));
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    down(from);
    slide(to, seconds);
    up(to);
}

// The layer is the first child of the scene, so there must be a running scene with a child.
const Node& Driver::layer() const { return *director().scene()->children().front(); }

std::string Driver::sceneName() const { return className(typeid(layer())); }

std::string Driver::result() const {
    using enum Hint_Congratulations::Outcome;
    // Only direct children of the layer are looked at. A popup without an outcome is passed over,
    // and the search goes on behind it.
    for (const auto& child : layer().children()) {
        const auto* popup = dynamic_cast<const Hint_Congratulations*>(child.get());
        if (popup && popup->outcome() != None) return popup->outcome() == Won ? "won" : "lost";
    }
    return "none";
}

std::vector<const Node*> Driver::nodes() const {
    std::vector<const Node*> found;
    collect(*director().scene(), found);
    return found;
}

std::vector<const Node*> Driver::findAll(std::string_view name) const {
    std::vector<const Node*> found = nodes();
    std::erase_if(found, [&](const Node* node) { return node->name() != name; });
    return found;
}

const Node& Driver::find(std::string_view name) const {
    const std::vector<const Node*> found = findAll(name);
    if (found.empty()) throw DriveError(fmt::format("{} has no \"{}\"", sceneName(), name));
    const auto seen = std::ranges::find_if(found, [](const Node* node) { return isSeen(*node); });
    // This refers to the node in the scene itself, so it is good only as long as the scene keeps
    // that node.
    return seen == found.end() ? *found.front() : **seen;
}

std::vector<const Node*> Driver::findByPrefix(std::string_view prefix) const {
    std::vector<const Node*> found = nodes();
    std::erase_if(found, [&](const Node* node) { return !node->name().starts_with(prefix); });
    return found;
}

int Driver::countSeen(std::string_view name) const {
    return int(std::ranges::count_if(findAll(name), [](const Node* node) { return isSeen(*node); }));
}

bool Driver::isSeen(const Node& node) {
    // The clipped box is empty in two cases, for a node shrunk to nothing and for one wholly
    // outside the window.
    return node.isVisibleWithAncestors() && node.opacity() > 0 && !node.windowBox().clipped(kWindowBox).isEmpty();
}

const std::vector<std::string>& Driver::sounds() const { return parts_->mixer.played; }

int Driver::timesHeard(std::string_view file) const { return int(std::ranges::count(sounds(), file)); }

Driver::Condition Driver::hears(std::string_view file) const {
    // The count is taken now and compared later: after two plays it takes a third to come true.
    // The name is copied, as the caller's text may be gone by then. The condition uses this
    // driver, so it must not outlive it, and forgetSounds() in between makes the old count stale.
    return [this, file = std::string(file), before = timesHeard(file)] { return timesHeard(file) > before; };
}

const std::vector<std::string>& Driver::stoppedSounds() const { return parts_->mixer.stopped; }

void Driver::forgetSounds() { parts_->mixer.forget(); }

std::vector<std::string> Driver::loops() const {
    std::vector<std::string> names;
    for (const auto& [id, name] : parts_->mixer.loops) names.push_back(name);
    return names;
}

void Driver::record(const std::string& file) {
    // A recording that is still running is finished and written under its own name before the new
    // name replaces it.
    stopRecording();
    parts_->mixer.record(true);
    parts_->recordingFile = file;
}

void Driver::stopRecording() {
    parts_->mixer.record(false);
    if (parts_->recordingFile.empty()) return;
    // The name is taken out before the writing, so a later stop, such as the destructor's, doesn't
    // write the file again even if this fails.
    writeWav(std::exchange(parts_->recordingFile, {}), parts_->mixer.recording().mix);
}

const Recording& Driver::recording() const { return parts_->mixer.recording(); }

const std::vector<std::string>& Driver::hostCalls() const { return parts_->host ? parts_->host->calls : kNothing; }

const std::vector<std::string>& Driver::hostMessages() const {
    return parts_->host ? parts_->host->messages : kNothing;
}

void Driver::forgetHostCalls() {
    if (!parts_->host) return;
    parts_->host->calls.clear();
    parts_->host->messages.clear();
}

Image Driver::screenshot() {
    Renderer& renderer = parts_->requireWindow().renderer();
    // The scene is drawn on a target of its own and no step is taken, so a picture costs no game
    // time.
    const auto target = renderer.makeTarget(kWindow);
    parts_->engine.draw(target.get());
    auto image = renderer.readBack(target.get());
    if (!image) throw DriveError("cannot read the picture back");
    return std::move(*image);
}

void Driver::shot(const std::string& file) {
    if (!parts_->requireWindow().renderer().writePicture(screenshot(), file)) throw DriveError("cannot write " + file);
}

void Driver::drawFrame() {
    parts_->engine.draw();
    parts_->requireWindow().present();
}

void Driver::drawInstead(Texture& picture) {
    Canvas canvas(kWindow);
    canvas.add(picture, {}, kWindowBox, kWhite);
    canvas.flush(nullptr, kBlack);
    parts_->requireWindow().present();
}

bool Driver::drawChanges(Surface* target) {
    // The result isn't needed. The call is here to throw before the engine draws if there is no
    // renderer.
    parts_->requireWindow();
    return parts_->engine.drawChanges(target);
}

bool Driver::showChanges() {
    if (!drawChanges(nullptr)) return false;
    // drawChanges() has thrown already if there is no window, so the pointer is set here.
    parts_->window->present();
    return true;
}

Renderer& Driver::renderer() const { return parts_->requireWindow().renderer(); }

std::string className(const std::type_info& type) {
    // The demangled name is allocated with malloc, so it has to go back through free.
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = full.get();
    // In "pomvale::Driver" the last colon is at 8, and the name starts at 9. Without a colon, npos
    // + 1 wraps round to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace pomvale
