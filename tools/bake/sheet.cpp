/*
 * Loads SVG sheets, resolves ids across them and cuts single pictures out into documents that need
 * nothing else. SheetLibrary creates sheets and icons on first request and keeps them, and each
 * Sheet refers back to it for imports, so the library must outlive its sheets. The nodes handed
 * out are handles into the kept documents and are valid only as long as those are. standalone()
 * copies a picture, then uses find() to fetch whatever the copy refers to.
 */
#include "sheet.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "system.h"

namespace bake {
namespace {

constexpr std::string_view kIconPrefix = "icon-";
constexpr const char* kCommonSheet = "common/common.svg";

// Visits an element before its children and skips text and comments.
template <class Visit>
void forEachElement(pugi::xml_node node, const Visit& visit) {
    if (node.type() != pugi::node_element) return;
    visit(node);
    for (const pugi::xml_node child : node) forEachElement(child, visit);
}

/// The ids that an element tree defines, and those that it refers to.
struct Links {
    std::set<std::string> defined;
    std::vector<std::string> wanted;

    void scan(pugi::xml_node tree) {
        forEachElement(tree, [this](pugi::xml_node element) {
            for (const pugi::xml_attribute attribute : element.attributes()) note(attribute.name(), attribute.value());
        });
    }

    void note(std::string_view name, std::string_view value) {
        constexpr std::string_view kUrl = "url(#";
        if (name == "id") defined.emplace(value);
        if (name == "href" && value.starts_with('#')) wanted.emplace_back(value.substr(1));
        // A value may hold several references. In url(#sky) the name starts at 5 and the bracket
        // is at 8, which gives sky; the search then goes on from the name.
        for (auto at = value.find(kUrl); at != value.npos; at = value.find(kUrl, at)) {
            at += kUrl.size();
            wanted.emplace_back(value.substr(at, value.find(')', at) - at));
        }
    }
};

/// A picture's x and y only arrange the sheet.
void removePlacement(pugi::xml_node picture) {
    picture.remove_attribute("x");
    picture.remove_attribute("y");
}

}  // namespace

Sheet::Sheet(const std::filesystem::path& file, SheetLibrary& library) : file_(file), library_(library) {
    const std::string text = readFile(file);
    if (const auto result = document_.load_string(text.c_str()); !result) {
        // The parser reports a byte offset, so the line is one more than the newlines before it.
        const auto line = std::count(text.begin(), text.begin() + result.offset, '\n') + 1;
        throw std::runtime_error(fmt::format("{}:{}: {}", file.filename().string(), line, result.description()));
    }
    forEachElement(root(), [this](pugi::xml_node element) {
        const std::string id = element.attribute("id").value();
        if (!id.empty() && !ids_.emplace(id, element).second) throw std::runtime_error("two elements are #" + id);
    });
}

// Icons are told by their prefix alone. Other ids are looked for in this sheet, then in its
// imports, depth first, and last in the common sheet, so a sheet's own id hides a common one.
pugi::xml_node Sheet::find(const std::string& id) const {
    if (id.starts_with(kIconPrefix)) return library_.icon(id.substr(kIconPrefix.size()));
    std::set<const Sheet*> searched;
    if (const auto found = search(id, searched)) return found;
    if (const auto found = library_.sheet(kCommonSheet).search(id, searched)) return found;
    throw std::runtime_error("nothing is #" + id);
}

pugi::xml_node Sheet::search(const std::string& id, std::set<const Sheet*>& searched) const {
    // Ends the search when sheets import each other, and spares a sheet that was already reached
    // another way.
    if (!searched.insert(this).second) return {};
    if (const auto own = ids_.find(id); own != ids_.end()) return own->second;
    for (const std::string& import : split(root().attribute("data-import").value())) {
        if (const auto found = library_.sheet(import).search(id, searched)) return found;
    }
    return {};
}

std::string Sheet::standalone(pugi::xml_node frame, const std::vector<pugi::xml_node>& content) const {
    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    for (const pugi::xml_attribute attribute : frame.attributes()) svg.append_copy(attribute);
    removePlacement(svg);
    pugi::xml_node definitions = svg.append_child("defs");
    for (const pugi::xml_node node : content) svg.append_copy(node);

    Links links;
    links.scan(svg);
    // Each copy can add references of its own, such as a gradient that builds on another, so the
    // list grows during the loop. An index stays valid when the vector reallocates; an iterator
    // would not.
    for (std::size_t i = 0; i < links.wanted.size(); ++i) {
        // scan() has noted the ids of earlier copies, so a shared definition is copied once and
        // circular references end.
        if (links.defined.contains(links.wanted[i])) continue;
        const pugi::xml_node copy = definitions.append_copy(find(links.wanted[i]));
        if (copy.attribute("data-file")) removePlacement(copy);
        links.scan(copy);
    }

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

SheetLibrary::SheetLibrary(std::filesystem::path sources, const std::filesystem::path& iconFile)
    : sources_(std::move(sources)) {
    const auto package = nlohmann::json::parse(readFile(iconFile));
    for (const auto& [name, icon] : package.at("icons").items()) {
        // The id keeps the prefix, so that a reference to #icon-name still matches once
        // standalone() has copied the symbol.
        iconSources_[name] = fmt::format(R"(<symbol id="{}{}" viewBox="0 0 {} {}">{}</symbol>)", kIconPrefix, name,
                                         icon.value("width", 32), icon.value("height", 32), icon.value("body", ""));
    }
}

const Sheet& SheetLibrary::sheet(const std::filesystem::path& file) {
    // Normalising makes different spellings of one path share one Sheet.
    const auto path = (sources_ / file).lexically_normal();
    // If loading throws, the entry stays null and the next call tries again.
    auto& sheet = sheets_[path];
    if (!sheet) sheet = std::make_unique<Sheet>(path, *this);
    return *sheet;
}

pugi::xml_node SheetLibrary::icon(const std::string& name) {
    const auto source = iconSources_.find(name);
    if (source == iconSources_.end()) throw std::runtime_error("there is no icon \"" + name + "\"");
    // Map entries do not move, so nodes returned earlier stay valid as more icons are added.
    const auto [icon, isNew] = icons_.try_emplace(name);
    if (isNew) icon->second.load_string(source->second.c_str());
    return icon->second.document_element();
}

}  // namespace bake
