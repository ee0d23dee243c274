/*
 * Lets a sprite's own texture serve as a drawing target. Painting collects patches on a temporary
 * Canvas and flushes them to the texture's surface.
 */
#include "engine/render_texture.h"

namespace engine {

RenderTexture::RenderTexture(Size size)
    : Sprite(std::make_shared<Texture>("", size, [size](Renderer& renderer) { return renderer.makeTarget(size); })) {}

void RenderTexture::paint(Node& node) {
    paint([&](Canvas& canvas) { node.render(canvas); });
}

void RenderTexture::paint(const std::function<void(Canvas&)>& painter) {
    Canvas canvas(texture()->size());
    painter(canvas);
    // No clear colour is passed, so new painting goes over what is there.
    if (Surface* target = texture()->surface()) canvas.flush(target, std::nullopt);
}

void RenderTexture::clear(Color color) {
    if (Surface* target = texture()->surface()) Canvas(size()).flush(target, color);
}

std::optional<Image> RenderTexture::readBack() {
    Surface* target = texture()->surface();
    // To the renderer a null target means the window, so a missing surface must stop here.
    return target ? graphics().renderer()->readBack(target) : std::nullopt;
}

bool RenderTexture::savePng(const std::string& path) {
    const auto image = readBack();
    return image && graphics().renderer()->writePicture(*image, path);
}

}  // namespace engine
