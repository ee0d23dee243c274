#pragma once

#include "engine/node.h"
#include "engine/service.h"

namespace engine {

/// Leads from the running scene to another, and is drawn over both. Both scenes run until it calls finish().
class Transition : public Layer {
public:
    Transition(float seconds, Scene* incoming) : seconds_(seconds), incoming_(retain(incoming)) {}

    Scene* incoming() const { return incoming_.get(); }
    bool isFinished() const { return finished_; }

protected:
    float duration() const { return seconds_; }
    void hideOutShowIn();
    void finish() { finished_ = true; }

private:
    float seconds_;
    std::shared_ptr<Scene> incoming_;
    bool finished_ = false;
};

/// Decides which scene is on stage. Changes take place at the end of the frame; of several requests the last holds.
class Director : public Service<Director> {
public:
    enum class Change { Replace, Push, Pop };

    ~Director();

    void replaceScene(Scene* scene);
    /// Input is off from the transition's start, and on again at its end.
    void replaceScene(Transition* transition);
    void pushScene(Scene* scene);
    /// Goes back to the scene that was pushed aside; without one the application ends.
    void popScene();

    /// The running scene; during a transition, the one that is being left.
    Scene* scene() const { return scene_.get(); }
    Transition* transition() const { return transition_.get(); }
    bool isChangingScene() const { return next_ || transition_; }

    /// Told of every request, with the running scene (if any) and the one to come.
    std::function<void(Change, Scene* running, Scene& next)> onSceneRequested;

    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }

    /// Carries out what was asked for in this frame. Returns true if the running scene is another now.
    bool changeScene();
    void render(Canvas& canvas);

private:
    void request(Change change, Scene* scene);
    void enter(std::shared_ptr<Scene> scene);
    void endTransition();

    std::shared_ptr<Scene> scene_, next_;
    std::shared_ptr<Transition> transition_, nextTransition_;
    std::vector<std::shared_ptr<Scene>> pushedAside_;
    bool ended_ = false, paused_ = false;
};

inline Director& director() { return Director::get(); }

}  // namespace engine
