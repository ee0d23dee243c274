/*
 * Delivers queued events to the listening nodes, found afresh for each down and key release. A
 * down is offered from the top, and the listeners that accept it are kept as claims; moves and the
 * up go only to these, until the up clears them. A consumed event reaches no further listener.
 */
#include "engine/input.h"

#include <algorithm>
#include <utility>

#include "engine/node.h"

namespace engine {
namespace {

using Layered = std::pair<float, Node*>;

void collectListening(Node& node, float globalZ, std::vector<Layered>& found) {
    // Zero means inherited: under a node with 5, a child with 0 is sorted at 5 and a child with 2
    // at 2.
    if (node.globalZ() != 0) globalZ = node.globalZ();
    node.inDrawingOrder([&](Node& child) { collectListening(child, globalZ, found); },
                        [&] {
                            if (!node.touchListeners().empty() || !node.keyListeners().empty()) {
                                found.emplace_back(globalZ, &node);
                            }
                        });
}

/// Hidden nodes listen too. A node that a handler removes stays alive until the end of the frame.
std::vector<Layered> listeningTopFirst(Node* root) {
    std::vector<Layered> found;
    if (root) collectListening(*root, 0, found);
    // Must be stable, so that equal depths keep their drawing order. A, B and C, drawn in that
    // order at 0, 1 and 0, sort to A, C, B and reverse to B, C, A.
    std::ranges::stable_sort(found, {}, &Layered::first);
    std::ranges::reverse(found);
    return found;
}

}  // namespace

void Input::postMove(Vec2 point) {
    // Only moves in a row are merged; one that follows a down or an up keeps its place.
    if (!queue_.empty() && queue_.back().kind == Kind::Move) queue_.pop_back();
    queue_.push_back({Kind::Move, point});
}

void Input::dispatch(Node* root) {
    for (bool hasMoved = false; !queue_.empty(); queue_.pop_front()) {
        const Posted event = queue_.front();
        // Returning skips the pop, so a second move and all that follows it wait for the next
        // frame. Of down, move, up, down, move, the first four are delivered now.
        if (event.kind == Kind::Move && std::exchange(hasMoved, true)) return;
        Node* receiver = enabled_ ? root : nullptr;
        switch (event.kind) {
            case Kind::Down: begin(receiver, event.point); break;
            case Kind::Move: carryOn(receiver, event.point, false); break;
            case Kind::Up: carryOn(receiver, event.point, true); break;
            case Kind::Key: release(receiver, event.key); break;
        }
    }
}

void Input::begin(Node* root, Vec2 point) {
    // A second down before the up is ignored, and keeps the claims of the first.
    if (std::exchange(fingerDown_, true)) return;
    touch_ = {point, point, point};
    Event event;
    for (const auto& [z, node] : listeningTopFirst(root)) {
        for (TouchListener& listener : node->touchListeners()) {
            // Checked for each listener, as an earlier handler may have stopped the node or
            // disabled the listener.
            if (!node->isRunning() || !listener.enabled || !listener.began) continue;
            const bool claims = listener.began(&touch_, &event);
            // The claim doesn't keep its node alive, so carryOn() must lock the node before it
            // touches the listener.
            if (claims) claims_.push_back({node->weak_from_this(), &listener});
            if (event.isConsumed() || (claims && listener.swallows)) return;
        }
    }
}

void Input::carryOn(Node* root, Vec2 point, bool ends) {
    if (!fingerDown_) return;
    touch_.previousLocation = std::exchange(touch_.location, point);
    Event event;
    for (const auto& [owner, listener] : claims_) {
        const auto node = owner.lock();
        if (!root || !node || !node->isRunning() || !listener->enabled || event.isConsumed()) continue;
        if (const auto& handler = ends ? listener->ended : listener->moved) handler(&touch_, &event);
    }
    // Done without a root too, as a finger left down would make begin() ignore later touches.
    if (ends) {
        claims_.clear();
        fingerDown_ = false;
    }
}

void Input::release(Node* root, Key key) {
    Event event;
    for (const auto& [z, node] : listeningTopFirst(root)) {
        for (KeyListener& listener : node->keyListeners()) {
            if (node->isRunning() && listener.enabled) listener.released(key, &event);
            if (event.isConsumed()) return;
        }
    }
}

}  // namespace engine
