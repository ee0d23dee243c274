#pragma once

#include <functional>
#include <map>

#include "engine/renderer.h"
#include "engine/service.h"

namespace engine {

/// A picture whose size is known at once, and whose pixels are only fetched when it is first drawn.
class Texture {
public:
    using Loader = std::function<std::unique_ptr<Surface>(Renderer&)>;

    Texture(std::string name, Size size, Loader load) : name_(std::move(name)), size_(size), load_(std::move(load)) {}

    static std::shared_ptr<Texture> fromImage(Image image, std::string name = {});
    /// Reads a PNG that is not an asset, past the cache. Null if that fails.
    static std::shared_ptr<Texture> fromFile(const std::string& path, std::string name);

    const std::string& name() const { return name_; }
    Size size() const { return size_; }
    Rect area() const { return {0, 0, size_.width, size_.height}; }

    /// Null without a renderer, and for a damaged picture.
    Surface* surface();
    /// Lets the pixels go; they are fetched again when they are next drawn.
    void unload();
    std::size_t loadedBytes() const { return surface_ ? std::size_t(size_.width * size_.height) * sizeof(Color) : 0; }

private:
    std::string name_;
    Size size_;
    Loader load_;
    std::unique_ptr<Surface> surface_;
    bool fetched_ = false;
};

/// The renderer, if there is one, and the cache of the assets' pictures.
class Graphics : public Service<Graphics> {
public:
    Graphics(Renderer* renderer, std::string systemFont) : renderer_(renderer), systemFont_(std::move(systemFont)) {}

    Renderer* renderer() const { return renderer_; }
    /// The font asset that stands in for every system font.
    const std::string& systemFont() const { return systemFont_; }

    /// Never null: a missing or damaged picture is reported, and has no size.
    std::shared_ptr<Texture> texture(std::string_view name);
    /// Drops pictures that no node uses, the longest unasked first, until the rest are within the budget.
    void trimCache(std::size_t budgetBytes = 6 << 20);
    /// Lets the pixels of all pictures go, for a moment at which everything on stage is exchanged.
    void unloadAll();

private:
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::uint64_t lastAsked = 0;
    };

    Renderer* renderer_;
    std::string systemFont_;
    std::map<std::string, Entry, std::less<>> cache_;
    std::uint64_t askCount_ = 0;
};

inline Graphics& graphics() { return Graphics::get(); }

}  // namespace engine
