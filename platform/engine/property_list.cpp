/*
 * Reads an XML property list into JSON. The text is parsed into a libplist tree, which convert()
 * walks recursively through its dictionary and array helpers, copying values out before the tree
 * is freed.
 */
#include "engine/property_list.h"

#include <plist/plist.h>

#include "engine/files.h"

namespace engine {
namespace {

using Json = nlohmann::json;
template <class T>
using Allocated = std::unique_ptr<T, decltype(&std::free)>;

// Turns libplist's getters, which write through a pointer, into expressions. The value starts at
// zero or null in case the getter writes nothing.
template <class Value>
Value valueOf(plist_t node, void (*get)(plist_t, Value*)) {
    Value value{};
    get(node, &value);
    return value;
}

Json convert(plist_t node);

Json convertDictionary(plist_t node) {
    Json dictionary = Json::object();
    const Allocated<void> cursor(valueOf(node, plist_dict_new_iter), std::free);
    while (true) {
        char* key = nullptr;
        plist_t item = nullptr;
        // The key is a fresh allocation that must be freed each round, while the item still
        // belongs to the dictionary. A null item marks the end.
        plist_dict_next_item(node, cursor.get(), &key, &item);
        const Allocated<char> owner(key, std::free);
        if (!item) return dictionary;
        dictionary[key] = convert(item);
    }
}

Json convertArray(plist_t node) {
    Json array = Json::array();
    for (std::uint32_t i = 0; i < plist_array_get_size(node); ++i)
        array.push_back(convert(plist_array_get_item(node, i)));
    return array;
}

Json convert(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_DICT: return convertDictionary(node);
        case PLIST_ARRAY: return convertArray(node);
        case PLIST_STRING: return plist_get_string_ptr(node, nullptr);
        case PLIST_BOOLEAN: return valueOf(node, plist_get_bool_val) != 0;
        case PLIST_REAL: return valueOf(node, plist_get_real_val);
        // The unsigned 64 bits are read as signed, so a stored 2^64 - 1 becomes -1.
        case PLIST_UINT: return std::int64_t(valueOf(node, plist_get_uint_val));
        // Other kinds, such as dates and raw data, become JSON null.
        default: return nullptr;
    }
}

}  // namespace

Json readPropertyList(std::string_view name) {
    const auto text = files().read(name);
    if (!text) return Json::object();

    plist_t parsed = nullptr;
    plist_from_xml(text->data(), std::uint32_t(text->size()), &parsed);
    // Owns the whole tree, so freeing the root covers each return below.
    const std::unique_ptr<void, decltype(&plist_free)> root(parsed, plist_free);
    if (root && plist_get_node_type(parsed) == PLIST_DICT) return convert(parsed);
    files().reportMissing(name, "is not a property list");
    return Json::object();
}

}  // namespace engine
