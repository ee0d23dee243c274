/*
 * Wipes a painted sheet by moving one eraser sprite along a stroke and rendering it into the
 * texture, so setEraser() has to come before wipe().
 */
#include "minigames/common/erasable_layer.h"

#include <algorithm>

namespace pomvale {

void ErasableLayer::paint(std::string_view picture, Vec2 position) {
    Sprite* dirt = create<Sprite>(picture);
    dirt->setPosition(position);
    paint(*dirt);
}

void ErasableLayer::setEraser(const Eraser& newEraser) {
    eraser = newEraser;
    eraser.sprite->setBlend(eraser.blend);
}

bool ErasableLayer::wipe(Vec2 from, Vec2 to, const std::function<bool()>& mayWipe) {
    const float length = distance(from, to);
    if (length <= 1) return false;

    // Stamps that are closer than a sixteenth of the eraser's width leave the same trail, so most need no drawing.
    Sprite& sprite = *eraser.sprite;
    // An eraser of 96 by 128 at scale 1 gives 96 / 16 = 6, so stamps 0, 6, 12 and so on are drawn.
    // The minimum of 1 keeps the modulo below from dividing by zero.
    const int stride =
        std::max(1, int(std::min(sprite.size().width * sprite.scaleX(), sprite.size().height * sprite.scaleY()) / 16));
    paint([&](Canvas& canvas) {
        for (int stamp = 0, last = int(length) - 1; stamp <= last; ++stamp) {
            sprite.setPosition(lerp(from, to, float(stamp) / length) + eraser.offset);
            if (eraser.spins) sprite.setRotation(float(randomBelow(360)));
            const bool wipes = !mayWipe || mayWipe();
            // The last stamp is drawn whatever the stride, so that the trail reaches the stroke's
            // end.
            if (wipes && (stamp % stride == 0 || stamp == last)) sprite.render(canvas);
        }
    });
    return true;
}

}  // namespace pomvale
