/*
 * Builds the timed actions out of a single Playback class, Tween. An Action pairs a duration with
 * a factory; at each start the factory runs a `begin` function on the performer's node, which
 * reads the start values and returns a Blender. Updates then feed that Blender the share of time
 * passed, and a finish callback, where given, runs on stop. Blenders hold the node by reference
 * and do not keep it alive, so the node has to outlast the playback.
 */
#include <algorithm>
#include <utility>

#include "engine/actions.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"

namespace engine {
namespace {

class Tween : public Playback {
public:
    Tween(Ticks duration, Blender blend, std::function<void()> finish = {})
        : duration_(duration), blend_(std::move(blend)), finish_(std::move(finish)) {}

    // The share is passed on unclamped: 30 ticks of 120 give 0.25, and 150 would give 1.25.
    void update(double ticks) override {
        // A zero duration would divide by zero, so it counts as complete at once; callWithNode()
        // relies on this. An empty Blender is allowed and makes an action that only takes time.
        if (blend_) blend_(duration_ == 0 ? 1 : float(ticks / double(duration_)));
    }
    void stop() override {
        if (finish_) finish_();
    }

private:
    Ticks duration_;
    Blender blend_;
    std::function<void()> finish_;
};

/// Takes a node along `path`, which starts where the node stands, and keeps whatever else moves the node meanwhile.
template <class Path>
Blender follow(Node& node, Path path) {
    // `last` is where the previous update left the node, so any difference now was caused by
    // something else and is added to `drift`. Example: a path from x 0 to 10 puts the node at 5,
    // other code moves it to 8, so drift becomes 3 and the path ends at 13.
    return [&node, path, last = node.position(), drift = Vec2{}](float share) mutable {
        drift += node.position() - last;
        last = path(share) + drift;
        node.setPosition(last);
    };
}

Blender jump(Node& node, Vec2 target, float height, int jumps) {
    return follow(node, [=, from = node.position()](float share) {
        // Each jump is a parabola that peaks at `height` when phase is 0.5. With 2 jumps, share
        // 0.25 gives phase 0.5 and the full height; share 1 gives phase 0, so the node lands
        // exactly on the target.
        const float phase = std::fmod(share * float(jumps), 1.0f);
        return lerp(from, target, share) + Vec2{0, height * 4 * phase * (1 - phase)};
    });
}

Blender rescale(Node& node, Vec2 target) {
    return [&node, target, from = Vec2{node.scaleX(), node.scaleY()}](float share) {
        const Vec2 scale = lerp(from, target, share);
        node.setScale(scale.x, scale.y);
    };
}

Blender turn(Node& node, float from, float by) {
    return [=, &node](float share) { node.setRotation(from + by * share); };
}

std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float share) {
    // The clamp matters when the share leaves 0 to 1, because converting an out-of-range float to
    // an 8-bit integer is undefined. Fractions are cut off: halfway from 0 to 255 is 127.
    return std::uint8_t(std::clamp(std::lerp(float(from), float(to), share), 0.0f, 255.0f));
}

Action progress(float seconds, std::optional<float> from, float to) {
    return tween(seconds, [=](Node& node) -> Blender {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        // On a node that is no progress bar nothing is changed, but the action still takes its
        // full time.
        if (!bar) return {};
        return [=, start = from.value_or(bar->percentage())](float share) {
            bar->setPercentage(std::lerp(start, to, share));
        };
    });
}

}  // namespace

Action tween(float seconds, std::function<Blender(Node&)> begin) {
    const Ticks duration = toTicks(seconds);
    // `begin` is copied into the factory, so one action can be started repeatedly, and each start
    // reads fresh values from the node.
    return {duration,
            [=](const Performer& performer) { return std::make_unique<Tween>(duration, begin(performer.node)); }};
}

Action lasting(float seconds, std::function<std::function<void()>(Node&)> begin) {
    return {toTicks(seconds),
            [=](const Performer& performer) { return std::make_unique<Tween>(0, nullptr, begin(performer.node)); }};
}

// With zero jumps the phase stays 0, so the arc vanishes and a straight line remains.
Action moveTo(float seconds, Vec2 target) { return jumpTo(seconds, target, 0, 0); }

Action moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0, 0); }

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
    return tween(seconds, [=](Node& node) { return jump(node, target, height, jumps); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    // The target is worked out at the start, not when the action is made, so each repetition moves
    // on from where the node then stands.
    return tween(seconds, [=](Node& node) { return jump(node, node.position() + offset, height, jumps); });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target) {
    return tween(seconds, [=](Node& node) {
        return follow(node, [=, from = node.position()](float t) {
            const float u = 1 - t;
            // The weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. At t = 0 only
            // `from` counts, which keeps the path starting at the node as follow() requires.
            return from * (u * u * u) + control1 * (3 * t * u * u) + control2 * (3 * t * t * u) + target * (t * t * t);
        });
    });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) { return rescale(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    return tween(seconds, [=](Node& node) { return rescale(node, Vec2{node.scaleX(), node.scaleY()} * factor); });
}

Action rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // Whole turns already made are dropped first, then a way longer than half a turn is
        // corrected by one turn. From 350 to 10 the way is -340, which becomes 20, so the node
        // ends at 370, which looks the same as 10.
        const float from = std::fmod(node.rotation(), 360.0f);
        const float way = degrees - from;
        return turn(node, from, way > 180 ? way - 360 : way < -180 ? way + 360 : way);
    });
}

Action rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turn(node, node.rotation(), degrees); });
}

Action skewTo(float seconds, float degreesX, float degreesY) {
    return tween(seconds, [=](Node& node) -> Blender {
        return [=, &node, from = node.skew()](float share) { node.setSkew(lerp(from, {degreesX, degreesY}, share)); };
    });
}

Action fadeTo(float seconds, Opacity opacity) {
    return tween(seconds, [=](Node& node) -> Blender {
        return [=, &node, from = node.opacity()](float share) { node.setOpacity(mixChannel(from, opacity, share)); };
    });
}

Action tintTo(float seconds, Color to) {
    return tween(seconds, [=](Node& node) -> Blender {
        return [=, &node, from = node.color()](float share) {
            node.setColor(
                {mixChannel(from.r, to.r, share), mixChannel(from.g, to.g, share), mixChannel(from.b, to.b, share)});
        };
    });
}

Action blink(float seconds, int times) {
    const Ticks duration = toTicks(seconds);
    return {duration, [=](const Performer& performer) {
                Node& node = performer.node;
                // Built without tween(), because it needs a finish callback. Each period is hidden
                // first and visible after its middle; at share 1 the remainder is 0, which means
                // hidden, so stop() has to restore the visibility found at the start.
                return std::make_unique<Tween>(
                    duration,
                    [=, &node](float share) { node.setVisible(std::fmod(share * float(times), 1.0f) > 0.5f); },
                    [&node, wasVisible = node.isVisible()] { node.setVisible(wasVisible); });
            }};
}

Action animate(std::vector<std::string> pictures, float secondsEach) {
    std::vector<Action> frames;
    for (const std::string& picture : pictures) {
        // The texture is looked up while the action is being built, not when its frame is due.
        frames.push_back(callWithNode([texture = graphics().texture(picture)](Node& node) {
            if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setTexture(texture);
        }));
        // The last picture gets its delay too, so 4 pictures at 0.1 seconds make a sequence of 0.4
        // seconds.
        frames.push_back(delay(secondsEach));
    }
    return sequence(std::move(frames));
}

Action progressTo(float seconds, float percent) { return progress(seconds, std::nullopt, percent); }

Action progressFromTo(float seconds, float fromPercent, float toPercent) {
    return progress(seconds, fromPercent, toPercent);
}

Action delay(float seconds) {
    return tween(seconds, [](Node&) { return Blender{}; });
}

Action callWithNode(std::function<void(Node&)> callback) {
    return tween(0, [callback = std::move(callback)](Node& node) -> Blender {
        // The flag is fresh at each start and set before the call, so further updates do not call
        // again. `callback` is a reference into the action's `begin` function, which must
        // therefore live as long as the playback.
        return [&node, &callback, called = false](float) mutable {
            if (!std::exchange(called, true)) callback(node);
        };
    });
}

Action call(std::function<void()> callback) {
    return callWithNode([callback = std::move(callback)](Node&) { callback(); });
}

Action place(Vec2 position) {
    // A move running on the same node takes this jump as drift and carries on from the new place.
    return callWithNode([=](Node& node) { node.setPosition(position); });
}

Action showSelf() { return callWithNode(&Node::show); }

Action hideSelf() { return callWithNode(&Node::hide); }

Action removeSelf() { return callWithNode(&Node::removeFromParent); }

}  // namespace engine
