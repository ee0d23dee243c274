/*
 * Keeps the scene on stage, the one asked for, and a stack of those pushed aside. Requests only
 * fill `next_` and `nextTransition_`; changeScene() carries them out later, so a scene can ask for
 * its own replacement while it is still running.
 */
#include "engine/director.h"

#include <utility>

#include "engine/canvas.h"
#include "engine/input.h"

namespace engine {

void Transition::hideOutShowIn() {
    if (Scene* outgoing = director().scene()) outgoing->hide();
    incoming_->show();
    graphics().unloadAll();  // So that the two scenes' pictures are never in memory together.
}

Director::~Director() {
    if (transition_) transition_->incoming()->setRunning(false);
    if (scene_) scene_->setRunning(false);
}

void Director::request(Change change, Scene* scene) {
    next_ = retain(scene);
    // A plain request cancels a transition asked for earlier, which is why
    // replaceScene(Transition*) sets its own only after calling this.
    nextTransition_.reset();
    if (onSceneRequested) onSceneRequested(change, scene_.get(), *scene);
}

void Director::replaceScene(Scene* scene) { request(Change::Replace, scene); }

void Director::replaceScene(Transition* transition) {
    request(Change::Replace, transition->incoming());
    nextTransition_ = retain(transition);
}

void Director::pushScene(Scene* scene) {
    if (scene_) pushedAside_.push_back(scene_);
    request(Change::Push, scene);
}

void Director::popScene() {
    if (pushedAside_.empty()) return end();
    // The request retains the scene before pop_back() gives up the stack's hold on it, so the
    // order matters.
    request(Change::Pop, pushedAside_.back().get());
    pushedAside_.pop_back();
}

bool Director::changeScene() {
    const Scene* before = scene_.get();
    // A new request ends a running transition early: its incoming scene takes the stage first and
    // is then the one being left. This also turns input on again before the next transition turns
    // it off.
    if (transition_ && (transition_->isFinished() || next_)) endTransition();
    if (nextTransition_) {
        transition_ = std::exchange(nextTransition_, nullptr);
        disableInput();
        // Both scenes run from here on; `scene_` stays the old one until endTransition().
        std::exchange(next_, nullptr)->setRunning(true);
        transition_->setRunning(true);
    } else if (next_) {
        enter(std::exchange(next_, nullptr));
    }
    return scene_.get() != before;
}

void Director::endTransition() {
    transition_->setRunning(false);
    enter(retain(transition_->incoming()));
    // The transition is kept until the end of the frame instead of being released in the middle of
    // the change.
    holdUntilEndOfFrame(std::exchange(transition_, nullptr));
    enableInput();
}

void Director::enter(std::shared_ptr<Scene> scene) {
    if (scene_) {
        scene_->setRunning(false);
        holdUntilEndOfFrame(scene_);
    }
    scene_ = std::move(scene);
    scene_->show();
    scene_->setRunning(true);
}

void Director::render(Canvas& canvas) {
    if (scene_) scene_->render(canvas);
    if (transition_) transition_->incoming()->render(canvas);
    // Infinite `globalZ` sorts the transition's patches above everything that both scenes have
    // added.
    canvas.globalZ = INFINITY;
    if (transition_) transition_->render(canvas);
}

}  // namespace engine
