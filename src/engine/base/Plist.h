#pragma once

#include <optional>
#include <string_view>

#include <json/value.h>

namespace engine {

/// Reads an XML property list: dict becomes object, and array, string, integer, real, true and false their JSON
/// likes. Nothing when the text is damaged.
std::optional<Json::Value> parsePlist(std::string_view xml);

}  // namespace engine
