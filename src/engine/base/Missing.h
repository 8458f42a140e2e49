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

/// Thrown, once the miss is reported, by code that cannot go on without a part that is missing. What runs callbacks
/// (timers, actions, posted calls, touches, the back key, events and replies) passes over the one that threw and
/// carries on with the rest.
struct MissingPart {};

/// Calls `call`; a `MissingPart` that it throws ends it alone.
template <class Call>
void passOverMissing(Call&& call) {
    try {
        call();
    } catch (const MissingPart&) {
        // Reported where it was found.
    }
}

}  // namespace engine
