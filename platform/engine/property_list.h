#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

/// The dictionary of a property-list asset. A file that is missing or damaged is reported, and gives an empty one.
nlohmann::json readPropertyList(std::string_view name);

}  // namespace engine
