#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The log of content that was asked for and is absent or damaged. Usable from any thread.
namespace engine {

/// Logs the miss unless it has been logged before. `kind` is a word such as "picture" or "frame".
void reportMissing(std::string_view kind, std::string_view name);

/// Every miss so far as "<kind> <name>", sorted.
std::vector<std::string> missingThings();

void clearMissingThings();

}  // namespace engine
