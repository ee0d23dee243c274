#pragma once

#include <functional>

#include "engine/geometry.h"

namespace engine {

/// In window points.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

enum class Key { Back = 6 };

class Event {
public:
    /// Keeps the event from the listeners further down.
    void consume() { consumed_ = true; }
    bool isConsumed() const { return consumed_; }

private:
    bool consumed_ = false;
};

struct TouchListener {
    /// Returns true to claim the touch, and with it the moves and the end.
    std::function<bool(Touch*, Event*)> began;
    std::function<void(Touch*, Event*)> moved;
    std::function<void(Touch*, Event*)> ended;
    /// A touch that this listener claims reaches none below it.
    bool swallows = false;
    bool enabled = true;
};

struct KeyListener {
    std::function<void(Key, Event*)> released;
    bool enabled = true;
};

}  // namespace engine
