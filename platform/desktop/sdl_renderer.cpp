#include "desktop/sdl_renderer.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>

#include "desktop/coverage.h"
#include "desktop/occlusion.h"
#include "engine/damage.h"

namespace desktop {
namespace {

using namespace engine;
using TextureHandle = Owned<SDL_Texture, SDL_DestroyTexture>;

struct SdlSurface : Surface {
    SdlSurface(TextureHandle texture, Size size, Coverage coverage)
        : texture(std::move(texture)), size(size), coverage(std::move(coverage)) {}

    TextureHandle texture;
    Size size;
    Coverage coverage;
};

const SdlSurface& own(const Surface* surface) { return static_cast<const SdlSurface&>(*surface); }

SDL_BlendMode modeOf(Blend blend) {
    const auto mode = [](SDL_BlendFactor source, SDL_BlendFactor color, SDL_BlendFactor alpha) {
        return SDL_ComposeCustomBlendMode(source, color, SDL_BLENDOPERATION_ADD, source, alpha, SDL_BLENDOPERATION_ADD);
    };
    constexpr auto kZero = SDL_BLENDFACTOR_ZERO, kOne = SDL_BLENDFACTOR_ONE;
    constexpr auto kUncovered = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    switch (blend) {
        case Blend::Additive: return mode(kOne, kOne, kOne);
        case Blend::EraseByAlpha: return mode(kZero, kUncovered, kUncovered);
        case Blend::EraseByColor: return mode(kZero, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, kUncovered);
        default: return mode(kOne, kUncovered, kUncovered);
    }
}

/// Triangles of one patch.
class Mesh {
public:
    Mesh(const Patch& patch, const Affine& toPixels, SDL_BlendMode mode)
        : surface_(own(patch.surface)),
          transform_(toPixels * patch.transform),
          color_(patch.color * Color{patch.color.a, patch.color.a, patch.color.a}),
          mode_(mode) {}

    void addFan(std::span<const Vec2> points) {
        Shape shape{.first = vertices_.size()};
        for (std::size_t i = 2; i < points.size(); ++i) {
            for (const Vec2 point : {points[0], points[i - 1], points[i]}) addVertex(point);
        }
        shape.end = vertices_.size();
        if (shape.end == shape.first) return;
        for (std::size_t i = shape.first; i < shape.end; ++i) {
            const SDL_FPoint at = vertices_[i].position;
            shape.left = std::min(shape.left, at.x), shape.right = std::max(shape.right, at.x);
            shape.top = std::min(shape.top, at.y), shape.bottom = std::max(shape.bottom, at.y);
        }
        shapes_.push_back(shape);
    }

    void addBox(const Rect& box) {
        const Vec2 corners[]{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}};
        addFan(corners);
    }

    /// With a clip, only the shapes that reach into it are drawn: what it holds comes out the same, for less.
    void draw(SDL_Renderer* renderer, const SDL_Rect* clip = nullptr) const {
        std::vector<SDL_Vertex> within;
        if (clip) {
            for (const Shape& shape : shapes_) {
                if (!shape.reaches(*clip)) continue;
                const auto first = vertices_.begin() + std::ptrdiff_t(shape.first);
                within.insert(within.end(), first, first + std::ptrdiff_t(shape.end - shape.first));
            }
        }
        const std::vector<SDL_Vertex>& shown = clip ? within : vertices_;
        if (shown.empty()) return;
        SDL_SetTextureBlendMode(surface_.texture.get(), mode_);
        SDL_RenderGeometry(renderer, surface_.texture.get(), shown.data(), int(shown.size()), nullptr, 0);
    }

private:
    /// The triangles of one fan, and the box of pixels around them.
    struct Shape {
        std::size_t first = 0, end = 0;
        float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;

        bool reaches(const SDL_Rect& clip) const {
            return right >= float(clip.x) && left <= float(clip.x + clip.w) && bottom >= float(clip.y) &&
                   top <= float(clip.y + clip.h);
        }
    };

    void addVertex(Vec2 point) {
        const Vec2 pixel = transform_(point);
        const auto share = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
        vertices_.push_back({{pixel.x, pixel.y},
                             {color_.r, color_.g, color_.b, color_.a},
                             {share(point.x / surface_.size.width), share(1 - point.y / surface_.size.height)}});
    }

    const SdlSurface& surface_;
    Affine transform_;
    Color color_;
    SDL_BlendMode mode_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Shape> shapes_;
};

/// Turns a target's patches into meshes, front to back, and leaves out what is transparent, outside or covered.
class MeshBuilder {
public:
    MeshBuilder(const Rect& bounds, const Affine& toPixels) : bounds_(bounds), toPixels_(toPixels) {}

    void addBehind(const Patch& patch) {
        Mesh solid(patch, toPixels_, SDL_BLENDMODE_NONE), blended(patch, toPixels_, modeOf(patch.blend));
        if (patch.fan.empty()) {
            const bool keepsSolidInk = patch.blend == Blend::Normal && patch.color.a == kOpaque;
            for (const Coverage::Piece& piece : own(patch.surface).coverage.pieces) {
                const bool isSolid = piece.opaque && keepsSolidInk;
                addArea(piece.area.clipped(patch.area), patch.transform, isSolid, isSolid ? solid : blended);
            }
        } else {
            blended.addFan(patch.fan);
        }
        meshes_.push_back(std::move(solid));
        meshes_.push_back(std::move(blended));
    }

    bool coversAll() const { return occlusion_.uncovered(bounds_).empty(); }

    void draw(SDL_Renderer* renderer, const SDL_Rect* clip = nullptr) const {
        std::for_each(meshes_.rbegin(), meshes_.rend(), [=](const Mesh& mesh) { mesh.draw(renderer, clip); });
    }

private:
    /// Cuts an upright area along a grid that is fixed to the target, and leaves out the cells that are covered. So an
    /// area is cut the same way whatever lies in front of it, and a pixel comes out the same in every frame where its
    /// own patches are the same: which a frame drawn in part relies on.
    void addArea(const Rect& area, const Affine& transform, bool isSolid, Mesh& mesh) {
        if (area.isEmpty()) return;
        const Rect box = transform(area).clipped(bounds_);
        if (!occlusion_.shows(box)) return;
        if (!transform.isUpright()) return mesh.addBox(area);

        for (float y = std::floor(box.y / kCell) * kCell; y < box.top(); y += kCell) {
            for (float x = std::floor(box.x / kCell) * kCell; x < box.right(); x += kCell) {
                const Rect part = Rect{x, y, kCell, kCell}.clipped(box);
                if (part.isEmpty() || !occlusion_.shows(part)) continue;
                const Vec2 corner = transform.undo({part.x, part.y});
                const Vec2 extent = transform.undo({part.right(), part.top()}) - corner;
                mesh.addBox({corner.x, corner.y, extent.x, extent.y});
            }
        }
        if (isSolid) occlusion_.cover(box);
    }

    static constexpr float kCell = 64;

    Rect bounds_;
    Affine toPixels_;
    Occlusion occlusion_;
    std::vector<Mesh> meshes_;
};

SDL_Rect toSdl(const Rect& box) { return {int(box.x), int(box.y), int(box.width), int(box.height)}; }

/// The pixels of a target that a region in its units can touch, in a few boxes that don't overlap.
std::vector<SDL_Rect> pixelBoxes(std::span<const Rect> region, Size size, SDL_Point pixels) {
    const float across = float(pixels.x) / size.width, down = float(pixels.y) / size.height;
    const Rect all{0, 0, float(pixels.x), float(pixels.y)};
    std::vector<Rect> boxes;
    for (const Rect& area : region) {
        // A triangle fills the pixels whose centres it holds, and those lie within these.
        const float left = std::floor(area.x * across), right = std::ceil(area.right() * across);
        const float top = std::floor((size.height - area.top()) * down);
        const float bottom = std::ceil((size.height - area.y) * down);
        boxes.push_back(Rect{left, top, right - left, bottom - top}.clipped(all));
    }
    std::vector<SDL_Rect> joined;
    std::ranges::transform(simplified(std::move(boxes)), std::back_inserter(joined), toSdl);
    return joined;
}

}  // namespace

std::string noOpenGl(const std::string& why) {
    return fmt::format(
        "OpenGL is not available: {}. Install an OpenGL driver for this computer's graphics, such as "
        "Mesa's (the package libgl1-mesa-dri), and start the game again",
        why);
}

SdlRenderer::SdlRenderer(SDL_Window* window, bool waitForDisplay) {
#ifdef __GLIBC__
    // Left to itself, the allocator would keep the room of every large picture that has passed through it.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    renderer_.reset(SDL_CreateRenderer(window, -1, flags | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)));
    if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_.get(), modeOf(Blend::EraseByAlpha)) != 0) {
        throw std::runtime_error(noOpenGl(SDL_GetError()));
    }
    subBufferCopy_ = SubBufferCopy::find(window);
}

std::unique_ptr<Surface> SdlRenderer::upload(Image image) {
    const Size size{float(image.width), float(image.height)};
    Coverage coverage = Coverage::of(image);
    // A veil of one colour needs only one pixel.
    if (!image.pixels.empty() && std::ranges::adjacent_find(image.pixels, std::not_equal_to{}) == image.pixels.end()) {
        image = {1, 1, {image.pixels.front()}};
    }

    TextureHandle texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            image.width, image.height));
    if (!texture) return nullptr;
    premultiply(image);
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * int(sizeof(Color)));
    return std::make_unique<SdlSurface>(std::move(texture), size, std::move(coverage));
}

// OpenGL drivers hold on to the textures of the last frame until they are given another, however small.
void SdlRenderer::reclaimMemory() {
    select(nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);  // Erases nothing, so the kept frame stays as it is.
    SDL_RenderDrawPoint(renderer_.get(), 0, 0);
    finish();
#ifdef __GLIBC__
    // The allocator keeps the free room that pictures and the driver's work leave between what lives on, in an arena
    // for each thread; over days of play it adds up. This gives it back, in a few milliseconds.
    malloc_trim(0);
#endif
}

std::unique_ptr<Surface> SdlRenderer::makeTarget(Size size) {
    TextureHandle texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                            int(size.width), int(size.height)));
    if (!texture) return nullptr;
    auto target = std::make_unique<SdlSurface>(std::move(texture), size, Coverage::whole(size));
    draw(target.get(), kTransparent, {});
    return target;
}

SDL_Point SdlRenderer::select(Surface* target) {
    if (!target) return selectWindow();
    SDL_SetRenderTarget(renderer_.get(), own(target).texture.get());
    SDL_Point pixels{};
    SDL_GetRendererOutputSize(renderer_.get(), &pixels.x, &pixels.y);
    return pixels;
}

SDL_Point SdlRenderer::selectWindow() {
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_Point pixels{};
    SDL_GetRendererOutputSize(renderer_.get(), &pixels.x, &pixels.y);
    if (pixels.x != framePixels_.x || pixels.y != framePixels_.y) {
        framePixels_ = pixels;
        frameIsKept_ = false;
        // The back buffer takes the window's new size only at a swap, and is not kept by one.
        swapsToCome_ = 2;
        frame_.reset();
        if (!subBufferCopy_) {
            frame_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixels.x,
                                           pixels.y));
            SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeNearest);
        }
    }
    if (frame_) SDL_SetRenderTarget(renderer_.get(), frame_.get());
    return pixels;
}

void SdlRenderer::draw(Surface* target, std::optional<Color> clear, std::span<const Patch> patches) {
    const SDL_Point pixels = select(target);
    drawPatches(target, pixels, clear, patches, {});
    if (target) return;
    frameIsKept_ = (subBufferCopy_ && swapsToCome_ == 0) || frame_;
    unshown_.assign(1, {0, 0, pixels.x, pixels.y});
}

void SdlRenderer::redraw(Surface* target, std::optional<Color> clear, std::span<const Patch> patches,
                         std::span<const Rect> region) {
    const SDL_Point pixels = select(target);
    if (!target && !frameIsKept_) return draw(target, clear, patches);
    const std::vector<SDL_Rect> boxes = pixelBoxes(region, target ? own(target).size : kWindow, pixels);
    if (boxes.empty()) return;
    drawPatches(target, pixels, clear, patches, boxes);
    if (!target) unshown_.insert(unshown_.end(), boxes.begin(), boxes.end());
}

// Where only a region is drawn, the meshes are still made for the whole target, so that each pixel in the region comes
// out as it would in a whole frame.
void SdlRenderer::drawPatches(Surface* target, SDL_Point pixels, std::optional<Color> clear,
                              std::span<const Patch> patches, std::span<const SDL_Rect> region) {
    const Size size = target ? own(target).size : kWindow;
    const Affine toPixels{float(pixels.x) / size.width, 0, 0, -float(pixels.y) / size.height, 0, float(pixels.y)};
    MeshBuilder meshes({0, 0, size.width, size.height}, toPixels);
    std::for_each(patches.rbegin(), patches.rend(), [&](const Patch& patch) { meshes.addBehind(patch); });

    const bool clears = clear && !meshes.coversAll();
    const Color color = clear ? *clear * Color{clear->a, clear->a, clear->a} : Color{};
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    if (region.empty()) {
        if (clears) SDL_RenderClear(renderer_.get());
        return meshes.draw(renderer_.get());
    }
    for (const SDL_Rect& box : region) {
        SDL_RenderSetClipRect(renderer_.get(), &box);
        if (clears) {  // A clear would ignore the clip.
            SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_.get(), &box);
            SDL_SetRenderDrawBlendMode(renderer_.get(), modeOf(Blend::EraseByAlpha));
        }
        meshes.draw(renderer_.get(), &box);
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

std::optional<Image> SdlRenderer::readBack(Surface* target) {
    const SDL_Point size = select(target);
    Image image{size.x, size.y, std::vector<Color>(std::size_t(size.x) * size.y)};
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             size.x * int(sizeof(Color))) != 0) {
        return std::nullopt;
    }
    unpremultiply(image);
    return image;
}

void SdlRenderer::finish() {
    select(nullptr);
    const SDL_Rect corner{0, 0, 1, 1};
    Color pixel;
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void SdlRenderer::paintOver(const std::function<void(SDL_Renderer*)>& paint) {
    const SDL_Point pixels = selectWindow();
    paint(renderer_.get());
    unshown_.assign(1, {0, 0, pixels.x, pixels.y});
}

void SdlRenderer::present() {
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    // A copy from beyond the back buffer would end the program, so a window whose size is changing is swapped whole.
    if (subBufferCopy_ && swapsToCome_ == 0 && !subBufferCopy_->hasSize(framePixels_)) {
        swapsToCome_ = 2;
        frameIsKept_ = false;
    }
    if (subBufferCopy_ && swapsToCome_ == 0) {
        SDL_RenderFlush(renderer_.get());
        std::vector<Rect> parts;
        for (const SDL_Rect& box : unshown_) parts.push_back({float(box.x), float(box.y), float(box.w), float(box.h)});
        for (const Rect& part : simplified(std::move(parts))) subBufferCopy_->show(toSdl(part), framePixels_.y);
    } else {
        if (frame_) SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer_.get());
        swapsToCome_ = std::max(swapsToCome_ - 1, 0);
    }
    unshown_.clear();
}

}  // namespace desktop
