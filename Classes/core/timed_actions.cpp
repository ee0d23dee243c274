#include "core/timed_actions.h"

namespace pomvale {

Action CCSoundAction(std::string file, float seconds, bool loop) {
    return lasting(seconds, [=](Node&) { return [id = audio().playEffect(file, loop)] { stopEffect(id); }; });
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
