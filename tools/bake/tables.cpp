/*
 * Turns JSON tables into bake jobs: particle systems and texts become property lists, and fonts
 * become copies of installed font files. Each planner parses its table and appends its jobs to the
 * caller's list. A table that can't be read, a missing key or a font that isn't installed ends the
 * planning with an exception.
 */
#include <fontconfig/fontconfig.h>

#include "planners.h"
#include "property_list.h"
#include "system.h"

namespace bake {
namespace {

using Json = nlohmann::json;

/// The file of the installed font that a fontconfig pattern names.
fs::path findFont(const std::string& name) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(FcObjectSetBuild(FC_FILE, nullptr),
                                                                             FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), wanted.get()), FcFontSetDestroy);

    FcChar8* file = nullptr;
    if (!fonts || fonts->nfont == 0 || FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error("the font \"" + name + "\" is not installed");
    }
    // The string belongs to the font set, so it is copied into the path before the set is freed on
    // return.
    return reinterpret_cast<const char*>(file);
}

}  // namespace

void planParticles(const fs::path& table, Jobs& jobs) {
    const Json systems = Json::parse(readFile(table));
    for (const auto& [name, own] : systems.items()) {
        // The own values are laid over a copy of the system named by "like": with x 1 and y 2
        // there and y 3 here, the result has x 1 and y 3. This goes one level deep, since the copy
        // is the raw entry.
        Json system = own.contains("like") ? systems.at(own["like"].get<std::string>()) : Json::object();
        system.update(own);
        system.erase("like");
        jobs.push_back(propertyListJob(table, name, system));
    }
}

void planTexts(const fs::path& table, Jobs& jobs) {
    const Json source = Json::parse(readFile(table));
    Json lines = Json::object();
    for (const auto& [key, english] : source.at("english").items()) {
        // There are no translations yet, so every language has the English line.
        lines[key] = std::vector<std::string>(source.at("languages").get<std::size_t>(), english);
    }
    jobs.push_back(propertyListJob(table, source.at("file"), lines));
}

void planFonts(const fs::path& table, Jobs& jobs) {
    const Json fonts = Json::parse(readFile(table));
    for (const auto& font : fonts.items()) {
        const std::string name = font.key();
        const std::string content = readFile(findFont(font.value()));
        // The function captures copies, as the name and the content end with this pass of the
        // loop.
        jobs.push_back({table, {name}, content, [=](const fs::path& folder) { writeFile(folder / name, content); }});
    }
}

}  // namespace bake
