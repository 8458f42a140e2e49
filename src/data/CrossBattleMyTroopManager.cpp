/*
 * Stores the player's troops and, by troop id, the time from which the pause before the next
 * question to the server counts. Storing a troop restarts its pause, and an answer without a retry
 * erases it.
 */
#include "data/CrossBattleMyTroopManager.h"

#include "util/ServerClock.h"

CrossBattleMyTroopManager::Change CrossBattleMyTroopManager::refreshTroop(const MemCrossBattleTroopInfo& troop) {
    if (troop.hid <= 0) return {};
    Change change{.stored = true};
    // The comparison and the copy of the route come before `put`, which replaces the known record.
    if (const auto* known = troops_.find(troop.id); known && known->state != troop.state) {
        change.endedRoute = Route{known->cid, known->targetcid};
    }
    troops_.put(troop);
    refreshTimes_[troop.id] = serverSeconds();
    return change;
}

void CrossBattleMyTroopManager::refreshAllTroops(const std::vector<MemCrossBattleTroopInfo>& troops) {
    troops_.clear();
    for (const MemCrossBattleTroopInfo& troop : troops) refreshTroop(troop);
}

bool CrossBattleMyTroopManager::checkTroopQueue(int troopId) {
    constexpr double kPauseSeconds = 2.0;
    // A troop without a time gets one here and passes at once. With a stored time of 100, a check
    // at 101.5 fails and one at 102.5 passes.
    const auto [refreshed, isFirst] = refreshTimes_.try_emplace(troopId, serverSeconds());
    const double waited = ServerClock::getInstance().getCurrentTimeSeconds() - static_cast<double>(refreshed->second);
    return isFirst || waited > kPauseSeconds;
}

void CrossBattleMyTroopManager::refreshTroopNeedRetry(int troopId, bool needRetry) {
    if (!needRetry) refreshTimes_.erase(troopId);
}
