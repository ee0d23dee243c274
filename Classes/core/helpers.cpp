/*
 * Makes sprites and particle systems that are already attached to a parent and placed, and lists
 * numbered file names.
 */
#include "core/helpers.h"

namespace pomvale {

Sprite* createSprite(Node* parent, std::string_view picture, Vec2 position, int z) {
    Sprite* sprite = parent->addChild(create<Sprite>(picture), z);
    sprite->setPosition(position);
    return sprite;
}

ParticleSystem* AddParticle(Node* parent, std::string_view file, Vec2 position, bool stopped, bool removeWhenFinished,
                            int z) {
    ParticleSystem* particles = parent->addChild(create<ParticleSystem>(file), z);
    particles->setPosition(position);
    particles->setRemoveWhenFinished(removeWhenFinished);
    // Particles emit once created, so a stopped system has to be halted here.
    if (stopped) particles->stop();
    return particles;
}

// Both ends are included, so 1 to 3 gives three names. If first is above last, the list is empty.
std::vector<std::string> numbered(fmt::format_string<int&> pattern, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) names.push_back(fmt::format(pattern, number));
    return names;
}

}  // namespace pomvale
