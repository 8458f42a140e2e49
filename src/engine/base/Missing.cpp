/*
 * Gathers misses as joined text in one ordered set behind a mutex, so that something asked for
 * again and again is logged once until the set is cleared.
 */
#include "engine/base/Missing.h"

#include <mutex>
#include <set>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

std::mutex mutex;
std::set<std::string> misses;

}  // namespace

void reportMissing(std::string_view kind, std::string_view name) {
    const std::scoped_lock lock(mutex);
    const auto [miss, isNew] = misses.insert(fmt::format("{} {}", kind, name));
    if (isNew) spdlog::warn("Missing or damaged: {}", *miss);
}

std::vector<std::string> missingThings() {
    const std::scoped_lock lock(mutex);
    // Copied under the lock, so the caller's list is unaffected by later reports.
    return {misses.begin(), misses.end()};
}

void clearMissingThings() {
    const std::scoped_lock lock(mutex);
    misses.clear();
}

}  // namespace engine
