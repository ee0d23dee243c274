#pragma once

#include <nlohmann/json.hpp>

#include "job.h"

namespace bake {

/// A job that writes `content` as an XML property list.
Job propertyListJob(const fs::path& source, const std::string& name, const nlohmann::json& content);

}  // namespace bake
