#pragma once

#include <functional>
#include <memory>

#include "engine/ticks.h"

namespace engine {

class Node;

constexpr int kNoTag = -1;

/// Who plays an action.
struct Performer {
    Node& node;
    const bool& stopped;  ///< Set if a callback removes the action, which must then go no further.
};

/// One playing of an action.
class Playback {
public:
    virtual ~Playback() = default;
    /// `ticks` runs from 0 to the action's duration; an easing may take it beyond either end.
    virtual void update(double ticks) = 0;
    /// Called when the action completes, or a composite moves past it. Never when it is removed early.
    virtual void stop() {}
};

/// A change over time, as a value: it can be kept, and run any number of times. actions.h makes them.
class Action {
public:
    using Starter = std::function<std::unique_ptr<Playback>(const Performer&)>;

    Action(Ticks duration, Starter start)
        : duration_(duration), start_(std::make_shared<const Starter>(std::move(start))) {}

    Ticks duration() const { return duration_; }
    std::unique_ptr<Playback> start(const Performer& performer) const { return (*start_)(performer); }

    int tag() const { return tag_; }
    Action tagged(int tag) const {
        Action copy = *this;
        copy.tag_ = tag;
        return copy;
    }

private:
    Ticks duration_;
    std::shared_ptr<const Starter> start_;
    int tag_ = kNoTag;
};

}  // namespace engine
