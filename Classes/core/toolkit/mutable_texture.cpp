/*
 * Holds raw pixel bytes in one of several formats and lets them be read and written as colours of
 * 8 bits a channel. `pixelAt` and `setPixelAt` find the bytes through `offsetOf` and their layout
 * through `packingOf`; filling, copying and making a texture are built on these two. Writes change
 * the bytes only, and the texture in `applied` follows when `apply` is called.
 */
#include "core/toolkit/mutable_texture.h"

#include <algorithm>

namespace pomvale {
namespace {

/// Where a channel lies in a pixel, read as a little-endian number. One that a format lacks reads as full.
struct Field {
    int shift = 0, bits = 0;

    std::uint8_t unpack(std::uint32_t pixel) const {
        if (bits == 0) return 255;
        const std::uint32_t value = pixel >> shift & ((1u << bits) - 1);
        // One bit reads as 0 or 255, and four bits are spread over the full range, 15 giving 255.
        // Wider fields are only shifted up, so 31 in five bits reads as 248.
        return std::uint8_t(bits == 1 ? value * 255 : bits == 4 ? value * 17 : value << (8 - bits));
    }

    std::uint32_t pack(std::uint32_t channel) const {
        // One bit is set by anything but 0. A missing channel has no bits, so the shift by 8
        // leaves 0 and the pixel is not touched.
        return (bits == 1 ? channel != 0 : channel >> (8 - bits)) << shift;
    }
};

struct Packing {
    std::size_t bytes;
    Field red, green, blue, alpha;
};

const Packing& packingOf(PixelFormat format) {
    // The format is the index, so the rows must keep the order of `PixelFormat`. Each field is
    // given as shift and number of bits.
    static constexpr std::array kPackings{
        Packing{4, {0, 8}, {8, 8}, {16, 8}, {24, 8}},  // RGBA8888
        Packing{2, {12, 4}, {8, 4}, {4, 4}, {0, 4}},   // RGBA4444
        Packing{2, {11, 5}, {6, 5}, {1, 5}, {0, 1}},   // RGB5A1
        Packing{2, {11, 5}, {5, 6}, {0, 5}, {}},       // RGB565
        Packing{1, {}, {}, {}, {0, 8}},                // A8
        Packing{0},
    };
    return kPackings[std::size_t(format)];
}

}  // namespace

CCTexture2DMutable::CCTexture2DMutable(Bytes data, PixelFormat format, int pixelsWide, int pixelsHigh, Size size)
    : data(std::move(data)),
      format(format),
      pixelsWide(pixelsWide),
      size{std::min(size.width, float(pixelsWide)), std::min(size.height, float(pixelsHigh))},
      applied(copyAsTexture()) {}

std::optional<std::size_t> CCTexture2DMutable::offsetOf(Vec2 point) const {
    // Negative values must be turned away before the casts below, which have no sign.
    if (point.x < 0 || point.y < 0 || point.x >= size.width || point.y >= size.height) return std::nullopt;
    const std::size_t bytes = packingOf(format).bytes;
    // Rows are `pixelsWide` apart even where `size` is narrower. In RGBA8888 with 64 pixels to a
    // row, the point {3, 2} lies at (2 * 64 + 3) * 4 = 524.
    const std::size_t offset = (std::size_t(point.y) * pixelsWide + std::size_t(point.x)) * bytes;
    // Data shorter than the size promises gives no offset, so nothing is read or written past its
    // end.
    return offset + bytes <= data.size() ? std::optional(offset) : std::nullopt;
}

Color CCTexture2DMutable::pixelAt(Vec2 point) const {
    const auto offset = offsetOf(point);
    if (!offset || format == PixelFormat::Other) return kTransparent;
    const auto& [bytes, red, green, blue, alpha] = packingOf(format);
    std::uint32_t pixel = 0;
    for (std::size_t i = 0; i < bytes; ++i) pixel |= std::uint32_t{data[*offset + i]} << (8 * i);
    return {red.unpack(pixel), green.unpack(pixel), blue.unpack(pixel), alpha.unpack(pixel)};
}

bool CCTexture2DMutable::setPixelAt(Vec2 point, Color color) {
    const auto offset = offsetOf(point);
    if (!offset) return false;
    const auto& [bytes, red, green, blue, alpha] = packingOf(format);
    const std::uint32_t pixel = red.pack(color.r) | green.pack(color.g) | blue.pack(color.b) | alpha.pack(color.a);
    for (std::size_t i = 0; i < bytes; ++i) data[*offset + i] = std::uint8_t(pixel >> (8 * i));
    // The format `Other` has no bytes to a pixel, so the loop wrote nothing and the answer is
    // false.
    return changed = format != PixelFormat::Other;
}

void CCTexture2DMutable::forEachPoint(const std::function<void(Vec2)>& visit) const {
    for (int y = 0; y < int(size.height); ++y) {
        for (int x = 0; x < int(size.width); ++x) visit({float(x), float(y)});
    }
}

void CCTexture2DMutable::fill(Color color) {
    forEachPoint([&](Vec2 point) { setPixelAt(point, color); });
}

void CCTexture2DMutable::copy(const CCTexture2DMutable& other, Vec2 offset) {
    // The points are those of this texture. With an offset of {10, 0} and a width of 64, columns 0
    // to 53 land on 10 to 63 and the rest are dropped. Points that the other texture lacks are
    // read as transparent and written as such.
    forEachPoint([&](Vec2 point) { setPixelAt(point + offset, other.pixelAt(point)); });
}

std::shared_ptr<Texture> CCTexture2DMutable::copyAsTexture() const {
    Image image{int(size.width), int(size.height)};
    // Pixels are appended row by row, so this relies on the order in which `forEachPoint` visits
    // them.
    forEachPoint([&](Vec2 point) { image.pixels.push_back(pixelAt(point)); });
    return Texture::fromImage(std::move(image));
}

void CCTexture2DMutable::apply() {
    if (data.empty()) return;
    if (format == PixelFormat::Other) logError("NSInternalInconsistencyException");
    else *applied = std::move(*copyAsTexture());
    changed = false;
}

}  // namespace pomvale
