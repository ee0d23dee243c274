#include "desktop/sdl_renderer.h"

#include <malloc.h>

#include <algorithm>

#include "desktop/coverage.h"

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

bool keepsSolidInk(const Patch& patch) { return patch.blend == Blend::Normal && patch.color.a == kOpaque; }

bool hidesAll(const Patch& patch, const Rect& bounds) {
    if (!keepsSolidInk(patch) || !patch.transform.isUpright() || !patch.fan.empty()) return false;
    return std::ranges::any_of(own(patch.surface).coverage.pieces, [&](const Coverage::Piece& piece) {
        const Rect area = piece.area.clipped(patch.area);
        return piece.opaque && !area.isEmpty() && patch.transform(area).clipped(bounds) == bounds;
    });
}

/// Triangles of one patch.
class Mesh {
public:
    Mesh(const Patch& patch, const Affine& toPixels)
        : surface_(own(patch.surface)),
          transform_(toPixels * patch.transform),
          color_(patch.color * Color{patch.color.a, patch.color.a, patch.color.a}) {}

    void addFan(std::span<const Vec2> points) {
        for (std::size_t i = 2; i < points.size(); ++i) {
            for (const Vec2 point : {points[0], points[i - 1], points[i]}) addVertex(point);
        }
    }

    void addBox(const Rect& box) {
        const Vec2 corners[]{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}};
        addFan(corners);
    }

    void draw(SDL_Renderer* renderer, SDL_BlendMode mode) const {
        if (vertices_.empty()) return;
        SDL_SetTextureBlendMode(surface_.texture.get(), mode);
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
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window* window, bool waitForDisplay) {
#ifdef __GLIBC__
    // Left to itself, the allocator would keep the room of every large picture that has passed through it.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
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
    TextureHandle texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            image.width, image.height));
    if (!texture) return nullptr;
    premultiply(image);
    SDL_UpdateTexture(texture.get(), nullptr, image.pixels.data(), image.width * int(sizeof(Color)));
    return std::make_unique<SdlSurface>(std::move(texture), Size{float(image.width), float(image.height)},
                                        Coverage::of(image));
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
    const Rect bounds{0, 0, size.width, size.height};

    const auto backdrop =
        std::find_if(patches.rbegin(), patches.rend(), [&](const Patch& patch) { return hidesAll(patch, bounds); });
    if (backdrop != patches.rend()) {
        patches = patches.last(backdrop - patches.rbegin() + 1);
    } else if (clear) {
        const Color color = *clear * Color{clear->a, clear->a, clear->a};
        SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer_.get());
    }

    const Affine toPixels{float(pixels.x) / size.width, 0, 0, -float(pixels.y) / size.height, 0, float(pixels.y)};
    for (const Patch& patch : patches) drawPatch(patch, toPixels, bounds);
}

void SdlRenderer::drawPatch(const Patch& patch, const Affine& toPixels, const Rect& bounds) {
    Mesh solid(patch, toPixels), blended(patch, toPixels);
    if (patch.fan.empty()) {
        for (const Coverage::Piece& piece : own(patch.surface).coverage.pieces) {
            const Rect area = piece.area.clipped(patch.area);
            if (area.isEmpty() || !patch.transform(area).overlaps(bounds)) continue;
            (piece.opaque && keepsSolidInk(patch) ? solid : blended).addBox(area);
        }
    } else {
        blended.addFan(patch.fan);
    }
    solid.draw(renderer_.get(), SDL_BLENDMODE_NONE);
    blended.draw(renderer_.get(), modeOf(patch.blend));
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
