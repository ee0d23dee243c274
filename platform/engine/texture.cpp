/*
 * Gives each picture a size before its pixels are loaded. An asset's size comes from the PNG
 * header at the first request, and a stored loader makes the surface at the first call to
 * surface() that finds a renderer. Graphics keeps one shared Texture per asset name and numbers
 * the requests, so that trimCache can tell which were asked for longest ago. Textures made by
 * fromImage or fromFile stay outside that cache.
 */
#include "engine/texture.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <utility>

#include "engine/files.h"

namespace engine {
namespace {

std::optional<Size> readPngSize(const std::string& path) {
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    std::array<char, 24> header{};
    if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size())) return std::nullopt;
    if (std::string_view(header.data(), kSignature.size()) != kSignature) return std::nullopt;

    // PNG stores numbers with the highest byte first: 00 00 01 40 gives 320. The cast to unsigned
    // keeps a byte above 127 from being sign-extended.
    const auto bigEndianAt = [&](int start) {
        std::uint32_t value = 0;
        for (int i = start; i < start + 4; ++i) value = value << 8 | std::uint8_t(header[i]);
        return value;
    };
    const std::uint32_t width = bigEndianAt(16), height = bigEndianAt(20);
    if (width > kLongestPictureSide || height > kLongestPictureSide) return std::nullopt;
    return Size{float(width), float(height)};
}

std::shared_ptr<Texture> openAsset(const std::string& name) {
    const auto reportDamage = [name] { files().reportMissing(name, "is not a picture that can be read"); };
    const auto path = files().find(name);
    const auto size = path ? readPngSize(*path) : std::nullopt;
    // Without a loader, surface() returns null and tries nothing. The texture is cached all the
    // same, so the damage isn't reported again at each request.
    if (!size) {
        reportDamage();
        return std::make_shared<Texture>(name, Size{}, nullptr);
    }
    return std::make_shared<Texture>(name, *size, [=](Renderer& renderer) -> std::unique_ptr<Surface> {
        if (auto image = renderer.readPicture(*path)) return renderer.upload(std::move(*image));
        reportDamage();
        return nullptr;
    });
}

}  // namespace

std::shared_ptr<Texture> Texture::fromImage(Image image, std::string name) {
    const Size size{float(image.width), float(image.height)};
    return std::make_shared<Texture>(std::move(name), size,
                                     [image = std::move(image)](Renderer& renderer) { return renderer.upload(image); });
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, std::string name) {
    auto image = graphics().renderer() ? graphics().renderer()->readPicture(path) : std::nullopt;
    return image ? fromImage(std::move(*image), std::move(name)) : nullptr;
}

Surface* Texture::surface() {
    // The flag is set only once there is a renderer, and before the load, so a failed load isn't
    // repeated until unload() clears it.
    if (load_ && graphics().renderer() && !std::exchange(fetched_, true)) surface_ = load_(*graphics().renderer());
    return surface_.get();
}

void Texture::unload() {
    surface_.reset();
    fetched_ = false;
}

std::shared_ptr<Texture> Graphics::texture(std::string_view name) {
    auto entry = cache_.find(name);
    if (entry == cache_.end()) entry = cache_.emplace(name, Entry{openAsset(std::string(name))}).first;
    entry->second.lastAsked = ++askCount_;
    return entry->second.texture;
}

void Graphics::unloadAll() {
    for (auto& [name, entry] : cache_) entry.texture->unload();
    if (renderer_) renderer_->reclaimMemory();
}

void Graphics::trimCache(std::size_t budgetBytes) {
    std::vector<const Entry*> unused;
    for (const auto& [name, entry] : cache_) {
        // A count of one means that the cache alone holds the texture.
        if (entry.texture.use_count() == 1) unused.push_back(&entry);
    }
    std::ranges::sort(unused, std::greater{}, &Entry::lastAsked);

    std::size_t bytes = 0;
    // The sum starts at the latest asked and includes what is dropped. With 3, 2 and 2 MB against
    // 6 MB it runs 3, 5, 7, so the third goes, and so does every older one.
    for (const Entry* entry : unused) {
        bytes += entry->texture->loadedBytes();
        if (bytes > budgetBytes) cache_.erase(cache_.find(entry->texture->name()));
    }
}

}  // namespace engine
