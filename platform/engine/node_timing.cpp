/*
 * Starts, finds and ends a node's actions and timers, each of which is also handed to the
 * scheduler as a shared object. Ending one sets a flag on that object, and the lookups here skip
 * whatever carries it. Flagged entries may stay in the node's lists until the next run() or
 * addTimer() sweeps them out.
 */
#include <algorithm>

#include "engine/node.h"
#include "engine/scheduler.h"

namespace engine {
namespace {

constexpr auto hasEnded = [](const auto& task) { return task->ended; };

}  // namespace

void Node::run(const Action& action) {
    std::erase_if(actions_, hasEnded);
    // This local pointer keeps the task alive if starting the action stops the node's actions,
    // which clears the list.
    const auto running = std::make_shared<RunningAction>(RunningAction{*this, action});
    actions_.push_back(running);
    scheduler().add(running);
    running->playback = running->action.start({*this, running->ended});
}

int Node::actionCount() const { return int(actions_.size() - std::ranges::count_if(actions_, hasEnded)); }

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(actions_,
                               [tag](const auto& running) { return !running->ended && running->action.tag() == tag; });
}

void Node::stopActions() {
    for (const auto& running : actions_) running->ended = true;
    actions_.clear();
}

void Node::stopAction(int tag) {
    // Only flags, and leaves an action that has already ended as it is. Every action with the tag
    // ends, not just the first.
    for (const auto& running : actions_) running->ended |= running->action.tag() == tag;
}

void Node::addTimer(const TimerKey& key, std::function<void(float)> callback, float interval, std::uint32_t repeats,
                    float delay) {
    // For a pending key, the new callback, repeats and delay are dropped.
    if (Timer* pending = findTimer(key)) return pending->changeInterval(toTicks(interval));

    std::erase_if(timers_, hasEnded);
    // The first wait is the delay if above 0, otherwise the interval. The first firing is not a
    // repeat, so 2 repeats make 3 firings.
    timers_.push_back(std::make_shared<Timer>(Timer{
        .node = *this,
        .key = key,
        .callback = std::move(callback),
        .wait = toTicks(delay > 0 ? delay : interval),
        .interval = toTicks(interval),
        .firingsLeft = repeats == kEndlessRepeats ? Timer::kForever : std::uint64_t{repeats} + 1,
    }));
    scheduler().add(timers_.back());
}

void Node::scheduleOnce(const TimerKey& key, float delay, std::function<void()> callback) {
    addTimer(
        key, [callback = std::move(callback)](float) { callback(); }, 0, 0, delay);
}

void Node::schedule(const TimerKey& key, float interval, std::function<void()> callback) {
    addTimer(
        key, [callback = std::move(callback)](float) { callback(); }, interval, kEndlessRepeats, 0);
}

Timer* Node::findTimer(const TimerKey& key) const {
    const auto timer =
        std::ranges::find_if(timers_, [&](const auto& each) { return !each->ended && each->key == key; });
    return timer == timers_.end() ? nullptr : timer->get();
}

bool Node::isScheduled(const TimerKey& key) const { return findTimer(key) != nullptr; }

void Node::unschedule(const TimerKey& key) {
    // The key is free at once, as findTimer() passes over ended timers, though the entry stays
    // until the next sweep.
    if (Timer* timer = findTimer(key)) timer->ended = true;
}

void Node::unscheduleAll() {
    for (const auto& timer : timers_) timer->ended = true;
    timers_.clear();
}

}  // namespace engine
