/*
 * Reads two tables of skeleton settings from JSON when the manager is constructed and then answers
 * lookups by id from memory. An id that is not in its table gets a fixed default record, so
 * callers need no check for a missing one.
 */
#include "features/hud/bars/PromoteSpineManager.h"

#include <vector>

#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "util/json/TryRead.h"

namespace {

template <class Config>
std::map<int, Config> readTable(const char* file, const char* key) {
    const auto root = engine::Director::get().files().readJson(file);
    // A file that cannot be read or is not an object gives an empty table, and each lookup in it
    // then falls back to the default.
    if (!root || !root->isObject()) return {};
    std::map<int, Config> table;
    if (const auto configs = json::tryRead<std::vector<Config>>((*root)[key], file)) {
        // With emplace the first entry of an id is kept and later duplicates are ignored.
        for (const Config& config : *configs) table.emplace(config.id, config);
    }
    return table;
}

}  // namespace

PromoteSpineManager::PromoteSpineManager()
    : promotions_(readTable<MemPromoteSpineConfig>("Animation/promote_spine_config.json", "configs")),
      heroes_(readTable<MemHeroSpineConfig>("Animation/hero_spine_config.json", "heros")) {}

MemPromoteSpineConfig PromoteSpineManager::getConfigBySpineId(int id) const {
    if (const auto found = promotions_.find(id); found != promotions_.end()) return found->second;
    return {.id = 24, .name = "tongyong", .positionX = 47, .positionY = 64, .width = 90, .height = 90};
}

MemHeroSpineConfig PromoteSpineManager::getConfigByHeroId(int id) const {
    if (const auto found = heroes_.find(id); found != heroes_.end()) return found->second;
    // The id is not set in this default, so it does not tell the caller which hero was asked for.
    return {.name = "hero6", .positionX = 60, .positionY = 59, .colorR = 255, .colorG = 255, .colorB = 255};
}
