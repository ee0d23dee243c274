#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// A picture file that claims to be larger is taken for damaged.
constexpr std::uint32_t kLongestPictureSide = 8192;

/// Pixels in rows from the top, with straight (not premultiplied) alpha.
struct Image {
    int width = 0, height = 0;
    std::vector<Color> pixels;

    Color at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

enum class Blend {
    Normal,
    Additive,
    EraseByAlpha,  ///< Multiplies what lies beneath by one minus the picture's alpha.
    EraseByColor,  ///< The same with each of the picture's channels.
};

enum class Align { Start, Centre, End };

struct TextStyle {
    std::string font;
    float size = 24;
    bool isSystemFont = false;
    Size box;  ///< Lines wrap at its width. A side of 0 fits the text.
    Align horizontal = Align::Start;
    Align vertical = Align::Start;
    Color color = kWhite;
    Color outlineColor = kBlack;
    int outlineWidth = 0;
};

/// The renderer's own copy of a picture.
class Surface {
public:
    Surface() : serial(++made_) {}
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    virtual ~Surface() = default;

    /// Tells surfaces apart, also one that has taken the place in memory of another that has gone.
    const std::uint64_t serial;
    /// Counts the times something was drawn on this surface as a target.
    std::uint64_t drawings = 0;

private:
    static inline std::uint64_t made_ = 0;
};

/// Something to draw: a part of a picture, and where it goes. A picture's space is its pixels, from the bottom left.
struct Patch {
    Surface* surface = nullptr;
    Affine transform;
    Rect area;
    Color color;
    Blend blend = Blend::Normal;
    std::vector<Vec2> fan;  ///< If not empty, only this fan of triangles within the area is drawn.
    float globalZ = 0;
};

/// What makes the pixels. A null target is the window.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual std::optional<Image> readPicture(const std::string& path) = 0;
    /// Writes a PNG without alpha.
    virtual bool writePicture(const Image& image, const std::string& path) = 0;
    virtual std::optional<Image> typeset(const std::string& text, const TextStyle& style,
                                         const std::string& fontPath) = 0;

    virtual std::unique_ptr<Surface> upload(Image image) = 0;
    virtual std::unique_ptr<Surface> makeTarget(Size size) = 0;
    /// Frees the memory of the surfaces that have just gone, which would otherwise be held until the next frame.
    virtual void reclaimMemory() = 0;

    /// Draws the patches in order, after clearing the target if a colour is given.
    virtual void draw(Surface* target, std::optional<Color> clear, std::span<const Patch> patches) = 0;
    /// The same, but only the pixels within the region may change; the rest of the target keeps its last frame. The
    /// region is in the target's units, as the patches are.
    virtual void redraw(Surface* target, std::optional<Color> clear, std::span<const Patch> patches,
                        std::span<const Rect> region) = 0;
    virtual std::optional<Image> readBack(Surface* target) = 0;
};

}  // namespace engine
