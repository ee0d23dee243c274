/*
 * Fits the chosen area of a texture to the node's size when drawing, so the two can differ.
 */
#include "engine/sprite.h"

#include "engine/canvas.h"

namespace engine {

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    // An empty texture is accepted only as the first one.
    if (!texture || (texture_ && texture->area().isEmpty())) return;
    if (size() == Size{}) setSize(texture->size());
    area_ = texture->area();
    texture_ = std::move(texture);
}

void Sprite::crop(const Rect& area) {
    area_ = area;
    setSize({area.width, area.height});
}

void Sprite::draw(Canvas& canvas, const Affine& transform) {
    if (!texture_ || area_.isEmpty()) return;
    const Vec2 stretch{size().width / area_.width * (flippedX_ ? -1.0f : 1.0f), size().height / area_.height};
    // Centres the area on the origin, stretches or mirrors it there, then moves it to the node's
    // middle.
    const Affine fit = Affine::placement(size().centre(), 0, stretch) * Affine::translation(-area_.centre());
    canvas.add(*texture_, {.transform = transform * fit, .area = area_, .color = color(), .blend = blend_});
}

}  // namespace engine
