#pragma once

#include "engine/audio.h"
#include "engine/damage.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/mailbox.h"
#include "engine/scheduler.h"
#include "engine/store.h"
#include "engine/texture.h"

namespace engine {

struct EngineSetup {
    std::string assetFolder;
    std::string dataFolder;  ///< Empty where there is none: nothing is saved.
    std::string systemFont;  ///< The font asset that stands in for system fonts.
    std::string voiceList;   ///< The asset that names the sounds that are voices, one a line.
    std::uint32_t seed = 0;
    /// Why the data folder must be left alone, if it must: the store then works from memory and reports this.
    std::string dataRefusal;
};

/// Owns the services for one run of a game, and steps them. The same seed and input give the same run.
class Engine {
public:
    /// Without a renderer nothing is drawn, and only the sizes of pictures are read.
    Engine(const EngineSetup& setup, Renderer* renderer, Mixer& mixer);

    /// One frame of 1/60 s: what other threads posted, input, actions, timers and updates, scene replacement, release
    /// of unowned nodes.
    void step();
    /// Draws what is on stage; a null target is the window.
    void draw(Surface* target = nullptr);
    /// Draws on a target that keeps its last frame only what has changed since this last drew on it. Returns whether
    /// anything has, and so needs to be shown.
    bool drawChanges(Surface* target = nullptr);
    /// The next frame drawn by drawChanges() changes all of the window, as after a resize.
    void damageAll() { damage_.forget(); }

private:
    Mailbox mailbox_;
    Files files_;
    Store store_;
    Graphics graphics_;
    Audio audio_;
    Input input_;
    Scheduler scheduler_;
    Director director_;
    Damage damage_;
    const Scene* drawnScene_ = nullptr;
};

}  // namespace engine
