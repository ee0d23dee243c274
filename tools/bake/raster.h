#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace bake {

/// Pixels counted from the top left.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

class Raster {
public:
    /// A transparent raster.
    Raster(int width, int height);
    static Raster fromSvg(const std::string& document, int width, int height);

    /// The smallest area that holds every pixel that is not transparent.
    Area inkedArea() const;
    void paste(const Raster& source, Area from, Area to);
    void savePng(const std::filesystem::path& file) const;

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

}  // namespace bake
