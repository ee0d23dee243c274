#pragma once

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

// Durations are seconds and angles are degrees, clockwise. An action takes its start values when it starts.

// Moves are relative each frame, so several on one node add up, also with a position set from outside.
Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 target, float height, int jumps);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
/// Takes the short way, but saves one turn at most: repeating rotateTo(t, 720) keeps turning.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action skewTo(float seconds, float degreesX, float degreesY);

Action fadeTo(float seconds, Opacity opacity);
inline Action fadeIn(float seconds) { return fadeTo(seconds, kOpaque); }
inline Action fadeOut(float seconds) { return fadeTo(seconds, 0); }
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times);

/// On a sprite: shows each picture in turn, and keeps the last.
Action animate(std::vector<std::string> pictures, float secondsEach);
// On a progress bar.
Action progressTo(float seconds, float percent);
Action progressFromTo(float seconds, float fromPercent, float toPercent);

Action delay(float seconds);
Action place(Vec2 position);
Action showSelf();
Action hideSelf();
Action removeSelf();
Action call(std::function<void()> callback);
Action callWithNode(std::function<void(Node&)> callback);

template <class Object, class Owner, class Result>
Action call(Object* object, Result (Owner::*member)()) {
    return call([=] { (object->*member)(); });
}

Action sequence(std::vector<Action> members);
/// Starts its members together, and lasts as long as the longest.
Action spawn(std::vector<Action> members);
/// A member without duration is repeated once a frame.
Action repeat(Action member, std::uint32_t times);
Action forever(Action member);

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action spawn(Action first, More... more) {
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

Action easeBackIn(Action member);
Action easeBackOut(Action member);
Action easeBackInOut(Action member);
Action easeSineIn(Action member);
Action easeSineOut(Action member);
Action easeSineInOut(Action member);
Action easeElasticOut(Action member, float period = 0.3f);
Action easeElasticInOut(Action member, float period = 0.3f);

/// Makes new kinds of action. `begin` is called at each start, and returns what to do with the share of the time that
/// has passed, from 0 to 1.
using Blender = std::function<void(float share)>;
Action tween(float seconds, std::function<Blender(Node&)> begin);

/// Makes an action that only waits. `begin` is called at each start, and returns what to do when the action stops.
Action lasting(float seconds, std::function<std::function<void()>(Node&)> begin);

}  // namespace engine
