/*
 * Collects dots that stay, and are drawn in the order they were added, until clear() drops them.
 */
#pragma once

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

/// Draws filled dots.
class DotNode : public Node {
public:
    struct Dot {
        Vec2 centre;
        float radius;
        Color color;
    };

    DotNode();

    void drawDot(Vec2 centre, float radius, Color color) { dots_.push_back({centre, radius, color}); }
    void clear() { dots_.clear(); }
    std::size_t dotCount() const { return dots_.size(); }
    const std::vector<Dot>& dots() const { return dots_; }

protected:
    void draw(Canvas& canvas, const Affine& transform) override;

private:
    // Made once in the constructor; dots of any radius share it, as draw() scales it.
    std::shared_ptr<Texture> disc_;
    std::vector<Dot> dots_;
};

}  // namespace engine
