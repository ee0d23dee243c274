/*
 * Builds actions that play sounds, swap pictures or set a node's tag and order. Their functions
 * capture arguments by value, since they run long after the call that made them has returned. For
 * a timed sound, the function returned at the start is the one that runs when the time is up.
 */
#include "core/timed_actions.h"

#include <utility>

namespace pomvale {
namespace {

/// Loops an effect until its time is up, or it leaves the stage with its parent.
class SoundLoop : public Node {
public:
    explicit SoundLoop(std::string_view file) : id(loopEffect(file)) {}

    void timeUp(float seconds) {
        // The id is cleared before the node is removed, so `onExit` no longer holds the voice that
        // `cutOff` is dealing with.
        cutOff(std::exchange(id, 0), seconds);
        removeFromParent();
    }

private:
    void onExit() override { stopEffect(id); }

    SoundId id;
};

}  // namespace

Action CCSoundAction(std::string file, float seconds, bool loop) {
    return lasting(seconds, [=](Node& node) -> std::function<void()> {
        if (!loop) return [id = playEffect(file), seconds] { cutOff(id, seconds); };
        // The loop is retained so that `timeUp` still has a node to work on if its parent has
        // dropped it meanwhile.
        return [looping = retain(node.addChild(create<SoundLoop>(file))), seconds] { looping->timeUp(seconds); };
    });
}

Action CCImageChange(std::string picture, float seconds) {
    return lasting(seconds, [=](Node& sprite) {
        sprite.run(sequence(delay(seconds), animate({picture}, 0.1f)));
        return nullptr;
    });
}

Action CCTagChange(int tag) {
    return callWithNode([=](Node& node) { node.setTag(tag); });
}

Action CCZorderGlobal(int z) {
    return callWithNode([=](Node& node) { node.setGlobalZ(float(z)); });
}

Action CCZorderLocal(int z) {
    return callWithNode([=](Node& node) { node.setZ(z); });
}

Action sound(std::string file) {
    return call([=] { playEffect(file); });
}

}  // namespace pomvale
