#include "desktop/images.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <sstream>

namespace desktop {
namespace {

using engine::Align;
using engine::Color;
using engine::Image;

std::optional<Image> toImage(SurfaceHandle surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    Image image{surface->w, surface->h};
    image.pixels.reserve(std::size_t(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const auto* row =
            reinterpret_cast<const Color*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    return image;
}

int widthOf(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

/// Breaks at line feeds, and between words where a line would be wider than `limit` (unless that is 0).
std::vector<std::string> breakLines(TTF_Font* font, const std::string& text, int limit) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        std::istringstream words(paragraph);
        std::string word;
        std::getline(words, lines.emplace_back(), ' ');
        while (std::getline(words, word, ' ')) {
            const std::string longer = lines.back() + ' ' + word;
            if (limit > 0 && widthOf(font, longer) > limit) lines.push_back(word);
            else lines.back() = longer;
        }
    }
    return lines;
}

int offsetFor(Align align, int spare) { return align == Align::Start ? 0 : align == Align::Centre ? spare / 2 : spare; }

void stamp(SDL_Surface* page, TTF_Font* font, const std::string& line, Color color, int x, int y) {
    const SurfaceHandle ink(TTF_RenderUTF8_Blended(font, line.c_str(), {color.r, color.g, color.b, color.a}));
    SDL_Rect place{x, y, 0, 0};
    if (ink) SDL_BlitSurface(ink.get(), nullptr, page, &place);
}

}  // namespace

std::optional<Image> readPng(const std::string& path) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path.c_str(), "rb"), SDL_RWclose);
    return file ? toImage(SurfaceHandle(IMG_LoadPNG_RW(file.get()))) : std::nullopt;
}

bool writePng(const Image& image, const std::string& path) {
    const SurfaceHandle pixels(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                                                  image.height, 32, image.width * 4,
                                                                  SDL_PIXELFORMAT_RGBA32));
    const SurfaceHandle opaque(pixels ? SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr);
    return opaque && IMG_SavePNG(opaque.get(), path.c_str()) == 0 && readPng(path);  // A full disk goes unreported.
}

Typesetter::Typesetter() { TTF_Init(); }

Typesetter::~Typesetter() {
    for (const auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* Typesetter::font(const std::string& path, int size, int outline) {
    const auto [entry, isNew] = fonts_.try_emplace({path, size, outline});
    if (isNew) entry->second = TTF_OpenFont(path.c_str(), size);
    if (isNew && entry->second) TTF_SetFontOutline(entry->second, outline);
    return entry->second;
}

std::optional<Image> Typesetter::typeset(const std::string& text, const engine::TextStyle& style,
                                         const std::string& fontPath) {
    const int rim = style.outlineWidth;
    TTF_Font* face = font(fontPath, int(style.size), 0);
    TTF_Font* outline = font(fontPath, int(style.size), rim);
    if (!face || !outline) return std::nullopt;

    const std::vector<std::string> lines = breakLines(face, text, int(style.box.width) - 2 * rim);
    int inkWidth = 1;
    for (const std::string& line : lines) inkWidth = std::max(inkWidth, widthOf(face, line) + 2 * rim);
    const int inkHeight = TTF_FontHeight(face) * int(lines.size()) + 2 * rim;
    const int width = style.box.width > 0 ? int(style.box.width) : inkWidth;
    const int height = style.box.height > 0 ? int(style.box.height) : inkHeight;

    SurfaceHandle page(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!page) return std::nullopt;
    int y = offsetFor(style.vertical, height - inkHeight);
    for (const std::string& line : lines) {
        const int x = offsetFor(style.horizontal, width - widthOf(face, line) - 2 * rim);
        if (rim > 0) stamp(page.get(), outline, line, style.outlineColor, x, y);
        stamp(page.get(), face, line, style.color, x + rim, y + rim);
        y += TTF_FontHeight(face);
    }

    // Blending onto a transparent page has multiplied the colours by their alpha.
    auto image = toImage(std::move(page));
    if (image) unpremultiply(*image);
    return image;
}

void premultiply(Image& image) {
    for (Color& pixel : image.pixels) {
        if (pixel.a != engine::kOpaque) pixel = pixel * Color{pixel.a, pixel.a, pixel.a};
    }
}

void unpremultiply(Image& image) {
    for (Color& pixel : image.pixels) {
        if (pixel.a == 0 || pixel.a == engine::kOpaque) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = std::uint8_t(std::min(*channel * 255 / pixel.a, 255));
    }
}

}  // namespace desktop
