#include "engine/canvas.h"

#include <algorithm>

namespace engine {

void Canvas::add(Texture& texture, Patch patch) {
    if (patch.color.a == 0 || patch.area.isEmpty() || !patch.transform(patch.area).overlaps(bounds_)) return;
    patch.surface = texture.surface();
    patch.globalZ = globalZ;
    if (patch.surface) patches_.push_back(std::move(patch));
}

void Canvas::add(Texture& texture, const Affine& transform, const Rect& box, Color color, Blend blend) {
    const Rect area = texture.area();
    if (area.isEmpty()) return;
    add(texture, {.transform = transform * Affine::fitting(area, box), .area = area, .color = color, .blend = blend});
}

void Canvas::flush(Surface* target, std::optional<Color> clear) {
    if (!std::ranges::is_sorted(patches_, {}, &Patch::globalZ)) std::ranges::stable_sort(patches_, {}, &Patch::globalZ);
    if (Renderer* renderer = graphics().renderer()) renderer->draw(target, clear, patches_);
    patches_.clear();
}

}  // namespace engine
