/*
 * Serves the festival looks from a table that the first lookup reads, and hands ticket counts to
 * the list registered at the moment. The view pointer is borrowed, so a list has to be forgotten
 * before it is destroyed. Lookups in both the looks and the counters fall back to a default rather
 * than fail.
 */
#include "data/OneYearEventDataManager.h"

#include <vector>

#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "util/json/TryRead.h"

namespace {

const MemOneYearEventConfig kDefaultConfig{
    .type = 1, .name = "newyear_activity", .titleKey = "", .positionX = 50, .positionY = 50, .scale = 1};

}  // namespace

MemOneYearEventConfig OneYearEventDataManager::getConfigByType(int type) {
    if (!loaded_) loadConfigs();
    const auto found = configsByType_.find(type);
    return found == configsByType_.end() ? kDefaultConfig : found->second;
}

std::unordered_map<int, MemOneYearEventConfig> OneYearEventDataManager::readConfigs(
    const std::optional<Json::Value>& root) {
    std::unordered_map<int, MemOneYearEventConfig> byType;
    if (!root || !root->isObject()) return byType;
    const auto configs = json::tryRead<std::vector<MemOneYearEventConfig>>((*root)["configs"], kConfigFile);
    if (!configs) return byType;
    // With types 1, 2, 1 the third entry is dropped, because `try_emplace` leaves a taken key
    // alone.
    for (const MemOneYearEventConfig& config : *configs) byType.try_emplace(config.type, config);
    return byType;
}

void OneYearEventDataManager::loadConfigs() {
    // Set whatever the read yields: a missing or malformed file leaves the map empty and is not
    // read again on each lookup.
    loaded_ = true;
    configsByType_ = readConfigs(engine::Director::get().files().readJson(kConfigFile));
}

void OneYearEventDataManager::setTotalScore(int score) {
    totalScore_ = score;
    showOnList(score);
}

void OneYearEventDataManager::showOnList(int tickets) const {
    if (ticketView_) ticketView_->refreshTicketCount(tickets);
}

void OneYearEventDataManager::forgetTicketView(const FestivalTicketView* view) {
    // When a new list registers before the old one leaves, the old one's call must not clear the
    // new pointer.
    if (ticketView_ == view) ticketView_ = nullptr;
}

int OneYearEventDataManager::countOf(const std::unordered_map<int, int>& counts, int gid) {
    const auto found = counts.find(gid);
    return found == counts.end() ? 0 : found->second;
}
