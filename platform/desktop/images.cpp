/*
 * Reads and writes PNG files through libpng, draws text into images through SDL_ttf, and converts
 * pixels to and from premultiplied alpha. Text takes one path: typeset fetches a plain and an
 * outlined font from the cache, breaks the text into lines, stamps them onto one transparent
 * surface, and copies that out with the alpha divided back out of its colours. Cached fonts stay
 * open until their Typesetter goes. A picture that can't be read, a font or a surface comes back
 * as an empty optional.
 */
#include "desktop/images.h"

#include <SDL_ttf.h>
#include <png.h>

#include <algorithm>
#include <sstream>

namespace desktop {
namespace {

using engine::Align;
using engine::Color;
using engine::Image;

Image toImage(const SDL_Surface* surface) {
    Image image{surface->w, surface->h};
    image.pixels.reserve(std::size_t(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Rows are found by the pitch, since SDL may pad them beyond width * 4 bytes.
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
        // The first word opens a line however wide it is, so lines.back() exists below, and an
        // empty paragraph still gives an empty line.
        std::getline(words, lines.emplace_back(), ' ');
        while (std::getline(words, word, ' ')) {
            const std::string longer = lines.back() + ' ' + word;
            // A limit below 0, as a box of width 0 with a rim gives, also leaves lines whole.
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

// The pixels are decoded straight into the image: a large picture's copies would cost as much as its decoding.
std::optional<Image> readPng(const std::string& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    // Checked on the header's sizes, before memory is taken for the pixels and the sizes are
    // narrowed to int.
    if (png.width > engine::kLongestPictureSide || png.height > engine::kLongestPictureSide) {
        // Only a read given up halfway needs this: png_image_finish_read frees the state itself,
        // even when it fails.
        png_image_free(&png);
        return std::nullopt;
    }
    png.format = PNG_FORMAT_RGBA;
    Image image{int(png.width), int(png.height), std::vector<Color>(std::size_t{png.width} * png.height)};
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

bool writePng(const Image& image, const std::string& path) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(image.pixels.size() * 3);
    for (const Color pixel : image.pixels) bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b});
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(image.width),
                  .height = png_uint_32(image.height),
                  .format = PNG_FORMAT_RGB};
    const std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    // The flush brings out write errors, such as a full disk, that the deleter's fclose would
    // swallow.
    return file && png_image_write_to_stdio(&png, file.get(), 0, bytes.data(), 0, nullptr) &&
           std::fflush(file.get()) == 0;
}

Typesetter::Typesetter() { TTF_Init(); }

Typesetter::~Typesetter() {
    // Fonts must be closed before TTF_Quit shuts down the library beneath them.
    for (const auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* Typesetter::font(const std::string& path, int size, int outline) {
    // The outline is part of the key because it is set on the font itself. A font that fails to
    // open stays in the map as null, and isn't tried again.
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
    // The rim counts once for the whole block: 3 lines of 20 with a rim of 2 take 64. Centred in a
    // height of 100, they start at y = 18.
    const int inkHeight = TTF_FontHeight(face) * int(lines.size()) + 2 * rim;
    const int width = style.box.width > 0 ? int(style.box.width) : inkWidth;
    const int height = style.box.height > 0 ? int(style.box.height) : inkHeight;

    SurfaceHandle page(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!page) return std::nullopt;
    int y = offsetFor(style.vertical, height - inkHeight);
    for (const std::string& line : lines) {
        const int x = offsetFor(style.horizontal, width - widthOf(face, line) - 2 * rim);
        // The outline goes first, so that the letters, moved in by the rim, cover its middle.
        if (rim > 0) stamp(page.get(), outline, line, style.outlineColor, x, y);
        stamp(page.get(), face, line, style.color, x + rim, y + rim);
        y += TTF_FontHeight(face);
    }

    // Blending onto a transparent page has multiplied the colours by their alpha.
    Image image = toImage(page.get());
    unpremultiply(image);
    return image;
}

void premultiply(Image& image) {
    for (Color& pixel : image.pixels) {
        if (pixel.a != engine::kOpaque) pixel = pixel * Color{pixel.a, pixel.a, pixel.a};
    }
}

void unpremultiply(Image& image) {
    for (Color& pixel : image.pixels) {
        // An alpha of 0 would divide by zero, and opaque colours are already whole.
        if (pixel.a == 0 || pixel.a == engine::kOpaque) continue;
        // Rounding can leave a channel above its alpha: 130 at alpha 128 gives 258, which would
        // wrap to 2 without the cap.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = std::uint8_t(std::min(*channel * 255 / pixel.a, 255));
    }
}

}  // namespace desktop
