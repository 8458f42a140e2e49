#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/PlayerStatus.h"
#include "data/RecordTable.h"
#include "data/records/City.h"
#include "data/records/Event.h"
#include "data/records/Goods.h"
#include "data/records/Nobility.h"
#include "data/records/Sign.h"
#include "data/records/Task.h"
#include "data/records/Troop.h"
#include "data/records/User.h"

/// The logged-in player: who they are, their nobility, tasks, sign-in, cities and alerts, and the flags,
/// counters and times of `LoginStatus` and `LastingStatus`. Data only: it sends nothing and fires no event.
struct PlayerStore : LoginStatus, LastingStatus {
    MemUser user;
    MemAccountBinding accountBinding;
    std::optional<MemNobilityInfo> nobilityInfo;
    std::optional<MemNobilityInfo> realNobilityInfo;
    std::optional<MemTaskInfos> taskInfos;
    /// Until the login information tells, there is nothing to sign today.
    static constexpr NewComerSignInfo kNewComerSignStart{.todayIsSign = true};
    NewComerSignInfo newComerSignInfo = kNewComerSignStart;
    RecordTable<CityListInfo, &CityListInfo::cid> cityList;
    /// Enemy marches that raise an alert, earliest arrival first.
    std::vector<MemTroopSimpleInfo> attackTroopList;
    std::vector<MemInvadeCity> invadeCityList;
    /// Heroes with points to assign.
    std::vector<std::int64_t> pointHeroIdList;
    std::vector<int> discountGidList;
    /// The contents of the premium pack that is being bought.
    std::vector<MemGood> purchaseGoods;
    std::vector<MemMainEventStartEndInfo> eventTimeList;

    int attackTroopCount() const { return static_cast<int>(attackTroopList.size()); }
    int invadeCityCount() const { return static_cast<int>(invadeCityList.size()); }
    /// Whether a march is large enough for the player's threshold of its task.
    bool raisesAlert(const MemTroopSimpleInfo& troop) const;
    void addCityListInfo(const CityListInfo& info) { cityList.put(info); }
    void removeCityListInfo(int cid) { cityList.remove(cid); }
    /// The value of a privilege at the player's VIP level; 0 once VIP has run out.
    int getVipValueByType(int type) const;
    /// The task to offer on the main screen, which depends on the running queues. Its `tid` is 0 when there is none.
    MemTaskItemInfo getRecommendTaskItem() const;

private:
    friend class GameState;

    /// The fewest soldiers of an enemy march with that task that raise an alert.
    int alertThreshold(StartTroopOrder task) const;
    /// Drops the alerts below the player's thresholds, and puts the earliest arrival first.
    void keepAlertingTroops();
    void dealTranslateUrl();
};

/// The player, for reading. Handlers change it through `data/stores/Writable.h`.
const PlayerStore& playerStore();
