#pragma once

#include "core/prelude.h"

namespace pomvale {

/// Only the first five can be read and written by the pixel.
enum class PixelFormat { RGBA8888, RGBA4444, RGB5A1, RGB565, A8, Other };

/// Pixels in memory that can be changed one by one, and then applied to a texture. Points count from the top left.
class CCTexture2DMutable {
public:
    using Bytes = std::vector<std::uint8_t>;

    /// `size` is the part of the pixels that is in use.
    CCTexture2DMutable(Bytes data, PixelFormat format, int pixelsWide, int pixelsHigh, Size size);

    /// Transparent black outside the size.
    Color pixelAt(Vec2 point) const;
    bool setPixelAt(Vec2 point, Color color);
    void fill(Color color);
    void copy(const CCTexture2DMutable& other, Vec2 offset);

    CCTexture2DMutable copy() const { return {data, format, pixelsWide, int(size.height), size}; }
    /// A plain texture of the pixels as they are now.
    std::shared_ptr<Texture> copyAsTexture() const;

    /// Makes texture() show the pixels as they are now.
    void apply();
    void restore() const { logError("Exception:  CCMutableTexture.restore was disabled by the user."); }
    const std::shared_ptr<Texture>& texture() const { return applied; }
    bool isChanged() const { return changed; }

    const Bytes& getTexData() const { return data; }
    void setTexData(Bytes bytes) { data = std::move(bytes); }

private:
    std::optional<std::size_t> offsetOf(Vec2 point) const;
    void forEachPoint(const std::function<void(Vec2)>& visit) const;

    Bytes data;
    PixelFormat format;
    int pixelsWide;
    Size size;
    bool changed = false;
    std::shared_ptr<Texture> applied;
};

}  // namespace pomvale
