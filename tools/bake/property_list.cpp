/*
 * Builds jobs that write JSON values as XML property lists. The XML is made only when the job
 * runs, while the JSON dump is passed along at planning time.
 */
#include "property_list.h"

#include <plist/plist.h>

#include "system.h"

namespace bake {
namespace {

plist_t convert(const nlohmann::json& value) {
    if (value.is_boolean()) return plist_new_bool(value.get<bool>());
    // Only unsigned integers become plist integers. A plain int such as 1 falls through to a real,
    // so callers write 1u or 0u.
    if (value.is_number_unsigned()) return plist_new_uint(value.get<std::uint64_t>());
    if (value.is_number()) return plist_new_real(value.get<double>());
    if (value.is_object()) {
        plist_t dictionary = plist_new_dict();
        // The dictionary takes over the converted item, so freeing the root frees the whole tree.
        for (const auto& [key, item] : value.items()) plist_dict_set_item(dictionary, key.c_str(), convert(item));
        return dictionary;
    }
    if (value.is_array()) {
        plist_t array = plist_new_array();
        for (const auto& item : value) plist_array_append_item(array, convert(item));
        return array;
    }
    // What is left must be a string; get() throws on null.
    return plist_new_string(value.get<std::string>().c_str());
}

std::string toXml(const nlohmann::json& content) {
    const std::unique_ptr<void, decltype(&plist_free)> root(convert(content), plist_free);
    char* text = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(root.get(), &text, &length);
    const std::unique_ptr<char, decltype(&std::free)> owner(text, std::free);
    return {text, length};
}

}  // namespace

Job propertyListJob(const fs::path& source, const std::string& name, const nlohmann::json& content) {
    return {source, {name}, content.dump(), [=](const fs::path& folder) { writeFile(folder / name, toXml(content)); }};
}

}  // namespace bake
