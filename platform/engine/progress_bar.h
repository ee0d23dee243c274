#pragma once

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

/// Shows a share of a picture, and is placed by its centre. It starts at 0 percent.
class ProgressBar : public Node {
public:
    /// Grows from `midpoint` (as shares of the size) along the axes whose `changeRate` is 1.
    ProgressBar(std::string_view picture, Vec2 midpoint, Vec2 changeRate);
    /// Sweeps round the centre, clockwise from the top.
    static ProgressBar* createRadial(std::string_view picture);

    float percentage() const { return percentage_; }
    /// Held between 0 and 100.
    void setPercentage(float percentage);
    void setPicture(std::string_view picture) { texture_ = graphics().texture(picture); }

    std::string name() const override { return texture_->name(); }

protected:
    void draw(Canvas& canvas, const Affine& transform) override;

private:
    Rect filledArea() const;
    std::vector<Vec2> filledFan() const;

    std::shared_ptr<Texture> texture_;
    Vec2 midpoint_, changeRate_;
    float percentage_ = 0;
    bool radial_ = false;
};

}  // namespace engine
