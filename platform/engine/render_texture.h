#pragma once

#include "engine/canvas.h"
#include "engine/sprite.h"

namespace engine {

/// A sprite whose picture can be drawn on. It starts transparent, and stays so without a renderer.
class RenderTexture : public Sprite {
public:
    explicit RenderTexture(Size size = kWindow);

    /// Draws the node and its descendants, with the texture in the place of its parent.
    void paint(Node& node);
    /// Draws what `painter` puts on the canvas, in one pass.
    void paint(const std::function<void(Canvas&)>& painter);
    void clear(Color color = kTransparent);

    std::optional<Image> readBack();
    /// Writes a PNG without alpha.
    [[nodiscard]] bool savePng(const std::string& path);
};

}  // namespace engine
