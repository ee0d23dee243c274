/*
 * Reads a property list into a recipe, with a default for each absent key but the picture, which
 * must be there. A missing picture, a value of the wrong type or a colour that is not hexadecimal
 * throws, and read() turns that into a report and an empty recipe.
 */
#include "engine/particle_recipe.h"

#include "engine/files.h"
#include "engine/property_list.h"

namespace engine {
namespace {

// Skips the first character and reads pairs of hexadecimal digits: "#FF8000" gives 255, 128, 0 and
// full opacity, and "#FF800080" the same with an alpha of 128.
Color parseColor(const std::string& text) {
    const auto channel = [&](std::size_t at) { return std::uint8_t(std::stoi(text.substr(at, 2), nullptr, 16)); };
    return {channel(1), channel(3), channel(5), text.size() > 7 ? channel(7) : kOpaque};
}

ParticleRecipe parse(const nlohmann::json& list) {
    // A "life" of 2 with a "lifeSpread" of 0.5 gives {2, 0.5}; without the second key the value
    // does not vary.
    const auto varied = [&](const std::string& key, float base) {
        return ParticleRecipe::Varied{list.value(key, base), list.value(key + "Spread", 0.0f)};
    };
    // Without a duration the recipe gets -1, which ParticleSystem::emit() takes as endless.
    ParticleRecipe recipe{
        .picture = list.at("picture"),
        .duration = list.value("duration", -1.0f),
        .burst = list.value("burst", 0.0f),
        .rate = list.value("rate", 0.0f),
        .life = varied("life", 1),
        .x = varied("x", 0),
        .y = varied("y", 0),
        .angle = varied("angle", 90),
        .speed = varied("speed", 0),
        .size = varied("size", 16),
        .spin = varied("spin", 0),
        .gravity = {list.value("gravityX", 0.0f), list.value("gravityY", 0.0f)},
        .endScale = list.value("endScale", 1.0f),
        .fadeIn = list.value("fadeIn", 0.0f),
        .fadeOut = list.value("fadeOut", 0.3f),
        .additive = list.value("additive", false),
        .follow = list.value("follow", false),
    };
    for (const auto& color : list.value("colors", nlohmann::json::array())) recipe.colors.push_back(parseColor(color));
    return recipe;
}

}  // namespace

ParticleRecipe ParticleRecipe::read(std::string_view file) {
    try {
        return parse(readPropertyList(file));
    } catch (const std::exception&) {
        files().reportMissing(file, "does not describe particles");
        return {};
    }
}

}  // namespace engine
