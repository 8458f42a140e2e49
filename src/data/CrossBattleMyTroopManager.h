#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "data/RecordTable.h"
#include "data/records/CrossBattle.h"

/// The player's troops on the cross-server map, and when each may next be asked about. It says what has changed or is
/// due; its callers fire the events and send the request.
class CrossBattleMyTroopManager {
public:
    using Troops = RecordTable<MemCrossBattleTroopInfo, &MemCrossBattleTroopInfo::id>;

    struct Route {
        int cid = 0;
        int targetcid = 0;
    };
    struct Change {
        bool stored = false;
        /// Where a known troop was going, when its state has changed: both tiles need redrawing.
        std::optional<Route> endedRoute;
    };

    /// A troop without a hero is ignored.
    Change refreshTroop(const MemCrossBattleTroopInfo& troop);
    /// Replaces all, also with none: what listens must then hear of it, or rows of troops that have gone stay.
    void refreshAllTroops(const std::vector<MemCrossBattleTroopInfo>& troops);

    /// For a troop whose countdown is over: true when the server should be asked now.
    [[nodiscard]] bool checkTroopQueue(int troopId);
    /// With the server's answer to such a check. Unless it asks for a retry, the next check need not wait.
    void refreshTroopNeedRetry(int troopId, bool needRetry);

    const MemCrossBattleTroopInfo* getTroopInfoMyTroopId(int troopId) const { return troops_.find(troopId); }
    const Troops& getAllMyTroops() const { return troops_; }

private:
    Troops troops_;
    std::map<int, std::int64_t> refreshTimes_;
};
