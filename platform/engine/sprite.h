#pragma once

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

/// Shows a picture, and is placed by its centre. With a missing picture it is an empty node.
class Sprite : public Node {
public:
    Sprite() { setAnchor({0.5f, 0.5f}); }
    explicit Sprite(std::string_view picture) : Sprite() { setPicture(picture); }
    explicit Sprite(std::shared_ptr<Texture> texture) : Sprite() { setTexture(std::move(texture)); }

    /// A sprite keeps the size of its first picture. A missing picture changes nothing.
    void setPicture(std::string_view picture) { setTexture(graphics().texture(picture)); }
    void setTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// Shows only this area of the picture, and takes its size.
    void crop(const Rect& area);

    /// Flipping mirrors the picture alone, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setBlend(Blend blend) { blend_ = blend; }

    std::string name() const override { return texture_ ? texture_->name() : ""; }

protected:
    void draw(Canvas& canvas, const Affine& transform) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect area_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
};

}  // namespace engine
