#pragma once

#include <optional>
#include <string_view>

#include <json/json.h>

namespace json {

/// Texts nested deeper than this are refused, which also bounds every recursion over a parsed value.
inline constexpr int kMaxDepth = 64;

/// Parses a text from anywhere, on any thread. Empty when it is not JSON; never throws.
std::optional<Json::Value> parse(std::string_view text);
/// The same into `root`, which spares moving a large value; false, with `root` unspecified, when it is not JSON.
bool parse(std::string_view text, Json::Value& root);

}  // namespace json
