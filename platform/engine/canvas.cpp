/*
 * Gathers the patches of a frame, drops those that cannot be seen, and hands the rest to the
 * renderer sorted by `globalZ`. Both flushes empty the list for the next frame; flush() draws
 * everything, flushChanges() only the regions that Damage finds changed.
 */
#include "engine/canvas.h"

#include <algorithm>

#include "engine/damage.h"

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

void Canvas::sort() {
    // The sort must be stable: patches with equal `globalZ` keep the order in which they were
    // added, so later ones cover earlier ones.
    if (!std::ranges::is_sorted(patches_, {}, &Patch::globalZ)) std::ranges::stable_sort(patches_, {}, &Patch::globalZ);
}

// The count tells Damage that the target was drawn on by other means, so its next comparison
// yields the whole target. flushChanges() does not count its own drawing, or every frame would be
// redrawn in full.
void Canvas::noteDrawingOn(Surface* target) {
    if (target) ++target->drawings;
    else ++Damage::windowDrawings;
}

void Canvas::flush(Surface* target, std::optional<Color> clear) {
    sort();
    if (Renderer* renderer = graphics().renderer()) renderer->draw(target, clear, patches_);
    noteDrawingOn(target);
    patches_.clear();
}

bool Canvas::flushChanges(Surface* target, std::optional<Color> clear, Damage& damage) {
    sort();
    const std::vector<Rect> region = damage.compare(target, patches_);
    Renderer* renderer = graphics().renderer();
    if (renderer && !region.empty()) renderer->redraw(target, clear, patches_, region);
    patches_.clear();
    return !region.empty();
}

}  // namespace engine
