/*
 * Plans one job for each drawing in a sheet that names its file, and one for the window's icon;
 * each draws its SVG text into a PNG. That text is also the recipe, so a changed drawing is
 * redone.
 */
#include "planners.h"
#include "raster.h"
#include "system.h"

namespace bake {

void planPictures(const Sheet& sheet, Jobs& jobs) {
    for (const pugi::xpath_node found : sheet.root().select_nodes("//svg[@data-file]")) {
        const pugi::xml_node picture = found.node();
        const std::string name = picture.attribute("data-file").value();
        const int width = picture.attribute("width").as_int();
        const int height = picture.attribute("height").as_int();
        const std::string svg = sheet.standalone(picture, {picture.begin(), picture.end()});
        // Everything is captured by copy, because the job runs after this loop is over.
        jobs.push_back({sheet.file(), {name}, svg, [=](const fs::path& folder) {
                            Raster::fromSvg(svg, width, height).savePng(folder / name);
                        }});
    }
}

void planWindowIcon(const fs::path& icon, Jobs& jobs) {
    // Large enough for a window switcher; the task bar scales it down.
    constexpr int kSide = 128;
    const std::string svg = readFile(icon);
    // The side is not in the recipe, but changing it rebuilds the tool, which alters every
    // fingerprint.
    jobs.push_back({icon, {kWindowIcon}, svg, [=](const fs::path& folder) {
                        Raster::fromSvg(svg, kSide, kSide).savePng(folder / kWindowIcon);
                    }});
}

}  // namespace bake
