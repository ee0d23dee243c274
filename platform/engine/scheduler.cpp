/*
 * Advances actions and timers by one fixed frame per step. Entries that end are only marked while
 * the lists are walked, and are erased afterwards.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/node.h"

namespace engine {
namespace {

template <class Task>
void advanceFirst(std::size_t count, std::vector<std::shared_ptr<Task>>& tasks) {
    // Goes by index up to a count taken beforehand, because a task may append to the list and move
    // its storage.
    for (std::size_t i = 0; i < count; ++i) {
        Task& task = *tasks[i];
        if (!task.ended && task.node.isRunning()) task.advance();
    }
    std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

}  // namespace

void RunningAction::advance() {
    elapsed = std::min(elapsed + kFrameTicks, action.duration());
    playback->update(double(elapsed));
    // The update may itself end the action, and then stop() is not called here.
    if (ended || elapsed < action.duration()) return;
    playback->stop();
    ended = true;
}

void Timer::advance() {
    elapsed += kFrameTicks;
    while (!ended && elapsed >= wait) {
        const Ticks waited = wait == 0 ? elapsed : wait;
        elapsed -= waited;
        wait = interval;
        ended = --firingsLeft == 0;  // Before the call, so that a one-shot can ask for itself again.
        callback(toSeconds(waited));
        // A wait of zero means once a frame; without this return the loop would never finish.
        if (wait == 0) return;
    }
}

void Timer::changeInterval(Ticks newInterval) {
    if (firingsLeft == 1) return;
    // Unequal values mean a separate first delay is still running, which is left as it is.
    if (wait == interval) {
        wait = newInterval;
        elapsed = std::min(elapsed, wait);
    }
    interval = newInterval;
}

void Scheduler::step() {
    now_ += kFrameTicks;
    // Counted before the actions run, so that timers they start wait for the next frame.
    const std::size_t timerCount = timers_.size();
    advanceFirst(actions_.size(), actions_);
    advanceFirst(timerCount, timers_);
}

// The list is emptied before its nodes die, and the loop catches nodes held during their
// destruction.
void Scheduler::releaseUnowned() {
    while (!held_.empty()) std::exchange(held_, {});
}

}  // namespace engine
