/*
 * Runs one frame in a fixed order, from posted work and input to the scene change and the release
 * of unowned nodes. Both ways of drawing render the scene into a fresh canvas; they differ in
 * whether all of it or only the changed part is flushed.
 */
#include "engine/engine.h"

#include <unistd.h>

#include <filesystem>

#include "engine/canvas.h"
#include "engine/random.h"

namespace engine {
namespace {

constexpr const char* kStoreFile = "store.db";

/// The store leaves its folder alone where it is refused it or can't write there, and so does everything else.
bool mayWriteData(const EngineSetup& setup) {
    const std::string store = setup.dataFolder + "/" + kStoreFile;
    std::error_code error;
    // A store that doesn't exist yet is no obstacle, as the folder's own permissions decide
    // whether it can be made.
    return setup.dataRefusal.empty() && mayWrite(setup.dataFolder, W_OK | X_OK) &&
           (!std::filesystem::exists(store, error) || mayWrite(store, W_OK));
}

}  // namespace

// Members are built in the order of their declaration, so files_ must stay ahead of store_, which
// asks it for a path.
Engine::Engine(const EngineSetup& setup, Renderer* renderer, Mixer& mixer)
    : files_(setup.assetFolder, setup.dataFolder, mayWriteData(setup)),
      store_(files_.writablePath(kStoreFile), setup.dataRefusal),
      graphics_(renderer, setup.systemFont),
      audio_(mixer, setup.voiceList) {
    seedRandom(setup.seed);
}

void Engine::step() {
    mailbox_.deliver();
    const bool takesInput = !director_.isPaused() && !director_.isChangingScene();
    // A null root still takes events off the queue, so taps made during a pause don't act after
    // it.
    input_.dispatch(takesInput ? director_.scene() : nullptr);
    // Asked again after the dispatch, so that a pause set by a handler already holds in this
    // frame.
    if (director_.isPaused()) return;

    scheduler_.step();
    audio_.update();
    const bool sceneChanged = director_.changeScene();
    scheduler_.releaseUnowned();
    if (sceneChanged) graphics_.trimCache();
}

void Engine::draw(Surface* target) {
    Canvas canvas(kWindow);
    director_.render(canvas);
    canvas.flush(target, kBlack);
}

bool Engine::drawChanges(Surface* target) {
    // While scenes change, all of the window does.
    if (director_.isChangingScene() || director_.scene() != drawnScene_) damage_.forget();
    // Only compared, never followed, so it may outlast its scene.
    drawnScene_ = director_.scene();
    Canvas canvas(kWindow);
    director_.render(canvas);
    return canvas.flushChanges(target, kBlack, damage_);
}

}  // namespace engine
