#include "desktop/sdl_renderer.h"

#include <malloc.h>

#include <algorithm>

#include "desktop/coverage.h"
#include "desktop/occlusion.h"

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
        for (std::size_t i = 2; i < points.size(); ++i) {
            for (const Vec2 point : {points[0], points[i - 1], points[i]}) addVertex(point);
        }
    }

    void addBox(const Rect& box) {
        const Vec2 corners[]{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}};
        addFan(corners);
    }

    void draw(SDL_Renderer* renderer) const {
        if (vertices_.empty()) return;
        SDL_SetTextureBlendMode(surface_.texture.get(), mode_);
        SDL_RenderGeometry(renderer, surface_.texture.get(), vertices_.data(), int(vertices_.size()), nullptr, 0);
    }

private:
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

    void draw(SDL_Renderer* renderer) const {
        std::for_each(meshes_.rbegin(), meshes_.rend(), [=](const Mesh& mesh) { mesh.draw(renderer); });
    }

private:
    void addArea(const Rect& area, const Affine& transform, bool isSolid, Mesh& mesh) {
        if (area.isEmpty()) return;
        const Rect box = transform(area).clipped(bounds_);
        const std::vector<Rect> seen = occlusion_.uncovered(box);
        if (seen.empty()) return;
        if (!transform.isUpright()) return mesh.addBox(area);

        for (const Rect& part : seen) {
            const Vec2 corner = transform.undo({part.x, part.y});
            const Vec2 extent = transform.undo({part.right(), part.top()}) - corner;
            mesh.addBox({corner.x, corner.y, extent.x, extent.y});
        }
        if (isSolid) occlusion_.cover(box);
    }

    Rect bounds_;
    Affine toPixels_;
    Occlusion occlusion_;
    std::vector<Mesh> meshes_;
};

}  // namespace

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
        throw std::runtime_error(std::string("OpenGL is not available: ") + SDL_GetError());
    }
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
    SDL_RenderDrawPoint(renderer_.get(), 0, 0);
    finish();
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
    SDL_SetRenderTarget(renderer_.get(), target ? own(target).texture.get() : nullptr);
    SDL_Point pixels{};
    SDL_GetRendererOutputSize(renderer_.get(), &pixels.x, &pixels.y);
    return pixels;
}

void SdlRenderer::draw(Surface* target, std::optional<Color> clear, std::span<const Patch> patches) {
    const SDL_Point pixels = select(target);
    const Size size = target ? own(target).size : kWindow;
    const Affine toPixels{float(pixels.x) / size.width, 0, 0, -float(pixels.y) / size.height, 0, float(pixels.y)};
    MeshBuilder meshes({0, 0, size.width, size.height}, toPixels);
    std::for_each(patches.rbegin(), patches.rend(), [&](const Patch& patch) { meshes.addBehind(patch); });

    if (clear && !meshes.coversAll()) {
        const Color color = *clear * Color{clear->a, clear->a, clear->a};
        SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer_.get());
    }
    meshes.draw(renderer_.get());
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

void SdlRenderer::present() {
    select(nullptr);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace desktop
