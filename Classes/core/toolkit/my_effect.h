#pragma once

#include "core/prelude.h"

/// Jelly wobbles, each of several legs of `step` seconds. All leave the node at scale 1.
namespace pomvale::MyEffect {

inline void BouncingJelly(Node* node, float step, float wait) {
    node->run(sequence(delay(wait), scaleTo(step, 1.2f, 0.9f), scaleTo(step, 0.85f, 1), jumpBy(2 * step, {}, 25, 1),
                       scaleTo(step, 1)));
}

inline void SmartJelly(Node* node, float step, float squash) {
    node->run(sequence(scaleTo(squash, 1, 0.4f), easeBackOut(scaleTo(step, 1))));
}

inline void ShakingJelly(Node* node, float step, float wait) {
    node->run(sequence(delay(wait), scaleTo(step, 1.2f), scaleTo(step, 1, 1.2f), scaleTo(step, 1.2f, 1),
                       scaleTo(step, 1, 1.2f), scaleTo(step, 1)));
}

inline void SimpleJelly(Node* node, float step) { ShakingJelly(node, step, 0); }

}  // namespace pomvale::MyEffect
