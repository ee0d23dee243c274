#include "engine/engine.h"

#include "engine/canvas.h"
#include "engine/random.h"

namespace engine {

Engine::Engine(const EngineSetup& setup, Renderer* renderer, Mixer& mixer)
    : files_(setup.assetFolder, setup.dataFolder),
      store_(files_.writablePath("store.db"), setup.dataRefusal),
      graphics_(renderer, setup.systemFont),
      audio_(mixer, setup.voiceList) {
    seedRandom(setup.seed);
}

void Engine::step() {
    const bool takesInput = !director_.isPaused() && !director_.isChangingScene();
    input_.dispatch(takesInput ? director_.scene() : nullptr);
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
    drawnScene_ = director_.scene();
    Canvas canvas(kWindow);
    director_.render(canvas);
    return canvas.flushChanges(target, kBlack, damage_);
}

}  // namespace engine
