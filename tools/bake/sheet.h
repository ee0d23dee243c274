#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

namespace bake {

class SheetLibrary;

/// One SVG file of pictures, with the ids that it can see: its own, its imports', the common sheet's and the icons.
class Sheet {
public:
    Sheet(const std::filesystem::path& file, SheetLibrary& library);

    const std::filesystem::path& file() const { return file_; }
    pugi::xml_node root() const { return document_.document_element(); }

    /// Throws if nothing in sight has the id.
    pugi::xml_node find(const std::string& id) const;

    /// An SVG document that draws `content` in the frame (size, view box and paint) of the nested svg `frame`. It holds
    /// a copy of everything it refers to, so it changes exactly when the picture does.
    std::string standalone(pugi::xml_node frame, const std::vector<pugi::xml_node>& content) const;

private:
    pugi::xml_node search(const std::string& id, std::set<const Sheet*>& searched) const;

    std::filesystem::path file_;
    SheetLibrary& library_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node> ids_;
};

/// Reads each sheet and each icon once.
class SheetLibrary {
public:
    SheetLibrary(std::filesystem::path sources, const std::filesystem::path& iconFile);

    /// `file` is relative to the sources' folder, or absolute.
    const Sheet& sheet(const std::filesystem::path& file);
    pugi::xml_node icon(const std::string& name);

private:
    std::filesystem::path sources_;
    std::map<std::filesystem::path, std::unique_ptr<Sheet>> sheets_;
    std::map<std::string, std::string> iconSources_;
    std::map<std::string, pugi::xml_document> icons_;
};

}  // namespace bake
