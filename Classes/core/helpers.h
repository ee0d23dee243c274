#pragma once

#include "core/prelude.h"

namespace pomvale {

// Each of these adds what it makes to the parent. A file that can't be read gives an empty node.

Sprite* createSprite(Node* parent, std::string_view picture, Vec2 position, int z = 0);
/// Emits from the start, unless it is `stopped`.
ParticleSystem* AddParticle(Node* parent, std::string_view file, Vec2 position, bool stopped, bool removeWhenFinished,
                            int z);

inline ParticleSystem* addParticles(Node* parent, std::string_view file, Vec2 position, int z = 0) {
    return AddParticle(parent, file, position, false, false, z);
}
inline ParticleSystem* addStoppedParticles(Node* parent, std::string_view file, Vec2 position, int z = 0) {
    return AddParticle(parent, file, position, true, false, z);
}

/// The file names of a numbered family, such as numbered("Dust{}.png", 1, 5).
std::vector<std::string> numbered(fmt::format_string<int&> pattern, int first, int last);

/// Far outside the window, where a node is neither seen nor touched.
constexpr Vec2 kParked{100000, 100000};
inline void park(Node* node) { node->setPosition(kParked); }
inline bool isParked(const Node* node) { return node->x() > 5000; }

/// Scales to `peak` and back to `rest`, in `seconds` each way.
inline Action pulse(float seconds, float peak, float rest = 1) {
    return sequence(scaleTo(seconds, peak), scaleTo(seconds, rest));
}

inline void TapSound() { playEffect("Other button.mp3"); }
inline void TapButtonSound() { playEffect("tap button.mp3"); }

constexpr int kTapTag = 555;
constexpr int kPulseTag = 5556;

// Both pulse a node once, and leave it at scale 1 whatever it had before.
inline void TapEffect(Node* node) { node->run(easeBackOut(pulse(0.2f, 1.1f)).tagged(kTapTag)); }
inline void ScaleInOutEffectOnce(Node* node) { node->run(pulse(0.2f, 1.1f).tagged(kPulseTag)); }

}  // namespace pomvale
