/*
 * Draws SVG documents into Cairo image surfaces, measures what was painted, copies scaled areas
 * between rasters and writes the result as PNG. Pixels stay in Cairo's form, 32-bit words with
 * alpha in the top byte and colours already multiplied by it, until savePng() divides the alpha
 * out. Copies of a Raster share one surface, so a paste into one shows in the others.
 */
#include "raster.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

namespace bake {
namespace {

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

[[noreturn]] void throwError(GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

}  // namespace

Raster::Raster(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    // A width or height that is missing from a sheet is read as 0 and ends here.
    if (width <= 0 || height <= 0) throw std::runtime_error("a picture needs a width and a height");
}

Raster Raster::fromSvg(const std::string& document, int width, int height) {
    Raster raster(width, height);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    if (!svg) throwError(error);

    const Painter painter(cairo_create(raster.surface_.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    if (!rsvg_handle_render_document(svg.get(), painter.get(), &viewport, &error)) throwError(error);
    return raster;
}

Area Raster::inkedArea() const {
    // Cairo must finish pending drawing before the pixels are read directly.
    cairo_surface_flush(surface_.get());
    const int width = cairo_image_surface_get_width(surface_.get());
    const int height = cairo_image_surface_get_height(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());

    // Right and bottom are exclusive. One painted pixel at (3, 5) gives left 3, right 4, top 5 and
    // bottom 6, so the area is {3, 5, 1, 1}.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            if (row[x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // Right is still 0 only if no pixel was painted.
    return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

void Raster::paste(const Raster& source, Area from, Area to) {
    // An empty area, as inkedArea() gives for a blank raster, would divide by zero below.
    if (from.width == 0) return;
    const Painter painter(cairo_create(surface_.get()), cairo_destroy);
    cairo_translate(painter.get(), to.x, to.y);
    cairo_scale(painter.get(), double(to.width) / from.width, double(to.height) / from.height);
    // After the translation and scaling, one unit is one source pixel and the origin is the corner
    // of the target, so this shift brings the corner of the source area there.
    cairo_set_source_surface(painter.get(), source.surface_.get(), -from.x, -from.y);
    cairo_rectangle(painter.get(), 0, 0, from.width, from.height);
    cairo_fill(painter.get());
}

// Written without row filters: flat art hardly gains by them, and undoing them would slow every scene's loading.
void Raster::savePng(const std::filesystem::path& file) const {
    cairo_surface_flush(surface_.get());
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(cairo_image_surface_get_width(surface_.get())),
                  .height = png_uint_32(cairo_image_surface_get_height(surface_.get())),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_.get()));
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t pixel : std::span(pixels, png.width * png.height)) {
        const std::uint32_t alpha = pixel >> 24;
        // Red, green and blue in turn, divided by alpha and rounded: a channel of 64 under alpha
        // 128 becomes (64 * 255 + 64) / 128 = 128.
        for (const int shift : {16, 8, 0})
            bytes.push_back(alpha == 0 ? 0 : ((pixel >> shift & 255) * 255 + alpha / 2) / alpha);
        bytes.push_back(alpha);
    }
    if (!png_image_write_to_file(&png, file.c_str(), 0, bytes.data(), 0, nullptr))
        throw std::runtime_error(png.message);
}

}  // namespace bake
