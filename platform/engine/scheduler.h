#pragma once

#include <vector>

#include "engine/action.h"
#include "engine/service.h"
#include "engine/timer_key.h"

namespace engine {

// A node owns its actions and timers, and ends them when it goes. The scheduler only keeps them in order of starting.

struct RunningAction {
    Node& node;
    Action action;
    bool ended = false;
    Ticks elapsed = 0;
    std::unique_ptr<Playback> playback;

    void advance();
};

struct Timer {
    static constexpr std::uint64_t kForever = UINT64_MAX;

    Node& node;
    TimerKey key;
    std::function<void(float)> callback;
    Ticks wait;  ///< From the last firing, or the start, to the next firing.
    Ticks interval;
    std::uint64_t firingsLeft;
    bool ended = false;
    Ticks elapsed = 0;

    void advance();
    void changeInterval(Ticks newInterval);
};

class Scheduler : public Service<Scheduler> {
public:
    void add(std::shared_ptr<RunningAction> action) { actions_.push_back(std::move(action)); }
    void add(std::shared_ptr<Timer> timer) { timers_.push_back(std::move(timer)); }

    /// Advances the actions and then the timers of running nodes by a frame. What they start waits for the next one.
    void step();

    /// Keeps a node that has no parent alive until releaseUnowned().
    void hold(std::shared_ptr<Node> node) { held_.push_back(std::move(node)); }
    void releaseUnowned();

    /// Game time since the launch.
    Ticks now() const { return now_; }

private:
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Node>> held_;
    Ticks now_ = 0;
};

inline Scheduler& scheduler() { return Scheduler::get(); }

}  // namespace engine
