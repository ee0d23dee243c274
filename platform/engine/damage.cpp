#include "engine/damage.h"

#include <algorithm>

namespace engine {
namespace {

/// How far the comparison looks ahead for patches that have come or gone, before it takes a pair for changed.
constexpr std::size_t kLookAhead = 16;
/// Beyond this share of the target, one pass over all of it costs less.
constexpr float kWholeShare = 0.6f;

float areaOf(const Rect& box) { return box.width * box.height; }

void joinOverlapping(std::vector<Rect>& areas) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                if (!areas[i].overlaps(areas[j])) continue;
                areas[i] = areas[i].united(areas[j]);
                areas.erase(areas.begin() + std::ptrdiff_t(j));
                joined = true;
                j = i;
            }
        }
    }
}

/// Joins the two areas whose joint box adds the least.
void joinCheapestPair(std::vector<Rect>& areas) {
    std::size_t first = 0, second = 1;
    float leastAdded = INFINITY;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            const float added = areaOf(areas[i].united(areas[j])) - areaOf(areas[i]) - areaOf(areas[j]);
            if (added < leastAdded) std::tie(leastAdded, first, second) = std::tuple(added, i, j);
        }
    }
    areas[first] = areas[first].united(areas[second]);
    areas.erase(areas.begin() + std::ptrdiff_t(second));
}

}  // namespace

std::vector<Rect> simplified(std::vector<Rect> areas) {
    std::erase_if(areas, &Rect::isEmpty);
    joinOverlapping(areas);
    while (areas.size() > kMostDamageAreas) {
        joinCheapestPair(areas);
        joinOverlapping(areas);
    }
    return areas;
}

bool Damage::Drawn::operator==(const Drawn& other) const {
    return surface == other.surface && drawings == other.drawings && area == other.area && color == other.color &&
           blend == other.blend && transform.a == other.transform.a && transform.b == other.transform.b &&
           transform.c == other.transform.c && transform.d == other.transform.d && transform.tx == other.transform.tx &&
           transform.ty == other.transform.ty && fan == other.fan;
}

Damage::Drawn Damage::remember(const Patch& patch) const {
    return {.surface = patch.surface->serial,
            .drawings = patch.surface->drawings,
            .transform = patch.transform,
            .area = patch.area,
            .color = patch.color,
            .blend = patch.blend,
            .fan = patch.fan,
            .box = patch.transform(patch.area).clipped(bounds_)};
}

std::vector<Rect> Damage::compare(const Surface* target, std::span<const Patch> patches) {
    std::vector<Drawn> now;
    now.reserve(patches.size());
    for (const Patch& patch : patches) now.push_back(remember(patch));

    const std::uint64_t id = target ? target->serial : 0, drawings = target ? target->drawings : windowDrawings;
    const bool isKnown = known_ && id == target_ && drawings == targetDrawings_;
    std::vector<Rect> areas = isKnown ? changes(frame_, now) : std::vector{bounds_};
    frame_ = std::move(now);
    known_ = true;
    target_ = id;
    targetDrawings_ = drawings;

    areas = simplified(std::move(areas));

    float changed = 0;
    for (const Rect& area : areas) changed += areaOf(area);
    if (changed > kWholeShare * areaOf(bounds_)) return {bounds_};
    return areas;
}

// Whatever is left out of the areas is drawn by the same patches in the same order in both frames. Patches that are
// alike in both are paired off in order; each of the rest, old or new, adds its box.
std::vector<Rect> Damage::changes(const std::vector<Drawn>& last, const std::vector<Drawn>& now) const {
    std::vector<Rect> areas;
    const auto addBoxes = [&](const std::vector<Drawn>& drawn, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) areas.push_back(drawn[i].box);
    };
    std::size_t i = 0, j = 0;
    while (i < last.size() && j < now.size()) {
        if (last[i] == now[j]) {
            ++i, ++j;
            continue;
        }
        std::size_t skip = 1;
        for (; skip <= kLookAhead; ++skip) {
            if (j + skip < now.size() && now[j + skip] == last[i]) {
                addBoxes(now, j, j + skip);
                j += skip;
                break;
            }
            if (i + skip < last.size() && last[i + skip] == now[j]) {
                addBoxes(last, i, i + skip);
                i += skip;
                break;
            }
        }
        if (skip <= kLookAhead) continue;
        areas.push_back(last[i++].box);
        areas.push_back(now[j++].box);
    }
    addBoxes(last, i, last.size());
    addBoxes(now, j, now.size());
    return areas;
}

}  // namespace engine
