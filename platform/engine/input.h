#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/listeners.h"
#include "engine/service.h"

namespace engine {

class Node;

/// Queues the events of one finger and the keys, and hands them to the listeners, topmost first.
class Input : public Service<Input> {
public:
    /// The one switch for all touches and keys. Events that come while it is off are dropped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void postDown(Vec2 point) { queue_.push_back({Kind::Down, point}); }
    void postMove(Vec2 point);
    void postUp(Vec2 point) { queue_.push_back({Kind::Up, point}); }
    void postKeyRelease(Key key) { queue_.push_back({Kind::Key, {}, key}); }

    /// Delivers a frame's events to the listeners under `root`. With no root they are dropped.
    void dispatch(Node* root);

private:
    enum class Kind { Down, Move, Up, Key };

    struct Posted {
        Kind kind;
        Vec2 point;
        Key key{};
    };

    struct Claim {
        std::weak_ptr<Node> node;
        TouchListener* listener;
    };

    void begin(Node* root, Vec2 point);
    void carryOn(Node* root, Vec2 point, bool ends);
    void release(Node* root, Key key);

    bool enabled_ = true;
    bool fingerDown_ = false;
    Touch touch_;
    std::deque<Posted> queue_;
    std::vector<Claim> claims_;
};

inline Input& input() { return Input::get(); }

inline void enableInput() { input().setEnabled(true); }
inline void disableInput() { input().setEnabled(false); }

}  // namespace engine
