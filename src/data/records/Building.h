#pragma once

/// The buildings of a city, their levels and what goes on in them.

#include <cstdint>
#include <string>
#include <vector>

#include "data/Kinds.h"
#include "util/json/Fields.h"

/// One building of a city.
struct MemBuilding {
    BuildingKind bid{};
    int cid = 0;
    int helpId = 0;
    int id = 0;
    int level = 0;
    BuildingState state{};
    int stateStarttime = 0;
    int stateEndtime = 0;
    int originalEndtime = 0;
    VT_FIELDS(bid, cid, helpId, id, level, state, json::as<std::int64_t>(stateStarttime),
              json::as<std::int64_t>(stateEndtime), json::as<std::int64_t>(originalEndtime));

    // The slot, sent as the three digits of "xy".
    int inner = 0;
    int x = 0;
    int y = 0;

    void onDecode(const Json::Value& object);
    int xy() const { return inner * 100 + x * 10 + y; }
};

/// One condition of an upgrade.
struct UpgradeCondition {
    bool canUpgrade = false;
    int currentOwn = 0;
    int type = 0;
    int upgradeNeedLevel = 0;
    std::string upgradeNeedName;
    VT_FIELDS(canUpgrade, currentOwn, type, upgradeNeedLevel, upgradeNeedName);
};

/// A building kind at one level with its upgrade cost.
struct BuildingInfo {
    BuildingKind bid{};
    std::string name;
    std::string description;
    std::string summary;
    int level = 0;
    double woodNeed = 0.0;
    double rockNeed = 0.0;
    double ironNeed = 0.0;
    double foodNeed = 0.0;
    double goldNeed = 0.0;
    int peopleNeed = 0;
    double upgradeTime = 0.0;
    int canUpgrade = 0;
    std::vector<UpgradeCondition> conditions;
    VT_FIELDS(bid, name, description, summary, level, woodNeed, rockNeed, ironNeed, foodNeed, goldNeed, peopleNeed,
              upgradeTime, canUpgrade, conditions);
};

/// The configuration of one building kind.
struct CfgBuilding {
    BuildingKind bid{};
    std::string description;
    int inner = 0;
    std::string name;
    std::string tableName;
    VT_FIELDS(bid, description, inner, name, tableName);
};

/// The description of one level.
struct MemBuildingLevel {
    int level = 0;
    std::string info;
    VT_FIELDS(level, info);
};

/// What a finished building level gives.
struct MemBuildingLevelUpInfo {
    int prestigeAdd = 0;
    int expAdd2Chief = 0;
    BuildingKind bid{};
    int level = 0;
    int baseAdd = 0;
    int maxAdd = 0;
    VT_FIELDS(prestigeAdd, expAdd2Chief, bid, level, baseAdd, maxAdd);
};

/// The city's offers on the market.
struct MemBuildingStateMarket {
    int myCount = 0;
    std::int64_t refreshTime = 0;
    VT_FIELDS(myCount, json::as<int>(refreshTime));
};

/// Allied troops staying in the city.
struct MemBuildingStateEmbassy {
    std::int64_t refreshTime = 0;
    int troopNum = 0;
    VT_FIELDS(json::as<int>(refreshTime), troopNum);
};

/// The research running in the college.
struct MemBuildingStateCollege {
    int cid = 0;
    int id = 0;
    int level = 0;
    std::string name;
    std::int64_t original_endtime = 0;
    std::int64_t state_endtime = 0;
    std::int64_t state_starttime = 0;
    int tid = 0;
    VT_FIELDS(cid, id, level, name, json::as<int>(original_endtime), json::as<int>(state_endtime),
              json::as<int>(state_starttime), tid);
};

/// The training queue of one barracks.
struct MemBuilingStateBarrack {
    int cid = 0;
    int count = 0;
    float draft_interval = 0.0f;
    int id = 0;
    float original_draft_interval = 0.0f;
    std::int64_t original_endtime = 0;
    int queueCount = 0;
    int queueLimit = 0;
    std::int64_t queuetime = 0;
    int reserved = 0;
    int sid = 0;
    std::string sname;
    int state = 0;
    std::int64_t state_endtime = 0;
    std::int64_t state_starttime = 0;
    int xy = 0;
    VT_FIELDS(cid, count, draft_interval, id, original_draft_interval, json::as<int>(original_endtime), queueCount,
              queueLimit, json::as<int>(queuetime), reserved, sid, sname, state, json::as<int>(state_endtime),
              json::as<int>(state_starttime), xy);
};

/// The states shown on the buildings of the current city.
struct MemBuildingState {
    MemBuildingStateMarket market;
    std::vector<MemBuilingStateBarrack> soldierQueue;
    MemBuildingStateEmbassy unionTroop;
    MemBuildingStateCollege upgradingTechnic;
    int woundedNum = 0;
    int captiveHeroCount = 0;
    int escapedNum = 0;
    int starHeroNextTime = 0;
    int starHeroAppears = 0;
    int woundedQueueNum = 0;
    int trainHorseEndtime = 0;
    VT_FIELDS(market, soldierQueue, unionTroop, upgradingTechnic, woundedNum, captiveHeroCount, escapedNum,
              starHeroNextTime, starHeroAppears, woundedQueueNum, trainHorseEndtime);
};
