#pragma once

/// Marches, the player's and the enemy's, and the stratagems ("tricks") that act on them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Kinds.h"
#include "util/json/Fields.h"

/// One march.
struct MemTroop {
    int id = 0;
    int uid = 0;
    int cid = 0;
    std::int64_t hid = 0;
    std::string heroname;
    int targetcid = 0;
    StartTroopOrder task{};
    TroopState state{};
    std::int64_t starttime = 0;
    std::int64_t pathtime = 0;
    std::int64_t endtime = 0;
    std::int64_t originalEndtime = 0;
    int noback = 0;
    IntMap soldiers;
    int battleid = 0;
    int people = 0;
    int fooduse = 0;
    std::int64_t lastrun = 0;
    std::int64_t lastlock = 0;
    VT_FIELDS(id, uid, cid, hid, heroname, targetcid, task, state, starttime, pathtime, endtime, originalEndtime,
              noback, soldiers, battleid, people, fooduse, lastrun, lastlock);

    /// What is carried, indexed by `ResourceType`.
    std::array<int, kResourceCount> resource{};

    void onDecode(const Json::Value& object);
};

/// A stratagem acting on a march.
struct MemTroopTrick {
    int trickId = 0;
    std::int64_t endTime = 0;
    int bufparam = 0;
    std::string name;
    int trickType = 0;
    VT_FIELDS(trickId, endTime, bufparam, name, trickType);
};

/// A march of the player's troop queue, as most march replies carry it.
struct MemReportTroop : MemTroop {
    std::string fromcity;
    std::string targetcity;
    std::string username;
    std::string unionname;
    int cityType = 0;
    int isGather = 0;
    int gatherStartTime = 0;
    int gatherSecondTime = 0;
    int gatherFoodStore = 0;
    int heroface = 0;
    int targetLevel = 0;
    int heroStar = 0;
    int heroLevel = 0;
    bool battleOperation = false;
    int gatherLevel = 0;
    int heroNpcid = 0;
    std::vector<MemTroopTrick> trickList;
    VT_FIELDS(json::base<MemTroop>(*this), fromcity, targetcity, username, unionname, cityType, isGather,
              json::as<std::int64_t>(gatherStartTime), json::as<std::int64_t>(gatherSecondTime), gatherFoodStore,
              heroface, targetLevel, heroStar, heroLevel, battleOperation, gatherLevel, heroNpcid, trickList);

    /// Takes all of `other`, except those names that it leaves empty.
    void refresh(const MemReportTroop& other);
    /// For a march that turns back, whose reply says nothing of names, hero or target.
    void refreshBackQueue(const MemReportTroop& other);
};

/// A march shown moving on the world map.
struct MemTroopInWorld {
    int id = 0;
    int uid = 0;
    int cid = 0;
    int targetcid = 0;
    StartTroopOrder task{};
    TroopState state{};
    std::int64_t starttime = 0;
    std::int64_t pathtime = 0;
    std::int64_t endtime = 0;
    std::int64_t originalEndtime = 0;
    double speed = 0.0;
    int unionId = 0;
    VT_FIELDS(id, uid, cid, targetcid, task, state, starttime, pathtime, endtime, originalEndtime, speed, unionId);
};

/// An enemy march announced to the player.
struct MemTroopSimpleInfo {
    int troopId = 0;
    int endtime = 0;
    StartTroopOrder task{};
    int soldierCount = 0;
    VT_FIELDS(troopId, endtime, task, soldierCount);
};

/// Earliest arrival first.
inline bool comp(const MemTroopSimpleInfo& a, const MemTroopSimpleInfo& b) {
    return a.endtime < b.endtime;
}

/// Food balance of one city.
struct MemFoodInfo {
    int cid = 0;
    std::string cityName;
    int govermentLevel = 0;
    int type = 0;
    float foodAdd = 0.0f;
    float cityArmyFoodUse = 0.0f;
    float myTroopFoodUse = 0.0f;
    float unionTroopFoodUse = 0.0f;
    std::vector<MemTroop> myTroops;
    std::vector<MemTroop> unionTroops;
    VT_FIELDS(cid, cityName, govermentLevel, type, foodAdd, cityArmyFoodUse, myTroopFoodUse, unionTroopFoodUse,
              myTroops, unionTroops);
};

/// A technology level sent with the march-start information.
struct MemStartTroopTechnic {
    int cid = 0;
    int tid = 0;
    int level = 0;
    int id = 0;
    VT_FIELDS(cid, tid, level, id);
};

/// A technology level shown in a march's detail.
struct MemScoutTechinic {
    int cid = 0;
    int tid = 0;
    int level = 0;
    int id = 0;
    std::string name;
    VT_FIELDS(cid, tid, level, id, name);
};

/// One kind of soldier in an enemy march, counted in words.
struct MemEnemySoldier {
    int sid = 0;
    std::string countDesc;
    VT_FIELDS(sid, countDesc);
};

/// The task and times of an enemy march.
struct MemEnemyTroopInfo {
    int id = 0;
    StartTroopOrder task{};
    TroopState state{};
    std::int64_t starttime = 0;
    std::int64_t pathtime = 0;
    std::int64_t endtime = 0;
    VT_FIELDS(id, task, state, starttime, pathtime, endtime);
};

/// An enemy march as reported to the player.
struct MemEnemyReportTroop {
    int fromCid = 0;
    std::string fromCityName;
    int targetCid = 0;
    std::string targetCityName;
    std::string enemyUser;
    std::string enemyHeroName;
    int enemyHeroLevel = 0;
    std::string enemyUnionName;
    std::string enemyUnionTag;
    int targetViewLevel = 0;
    int targetType = 0;
    std::vector<MemEnemySoldier> soldierList;
    IntMap technis;
    MemEnemyTroopInfo enemyTroop;
    VT_FIELDS(fromCid, fromCityName, targetCid, targetCityName, enemyUser, enemyHeroName, enemyHeroLevel,
              enemyUnionName, enemyUnionTag, targetViewLevel, targetType, soldierList, technis, enemyTroop);
};

/// A stratagem's configuration.
struct MemTrickInfo {
    int cost = 0;
    std::string description;
    int id = 0;
    std::string manual;
    std::string name;
    std::string useMsg;
    int usetype = 0;
    VT_FIELDS(cost, description, id, manual, name, useMsg, usetype);
};

/// A stratagem point or item the player holds.
struct MemTrickPointInfo {
    int count = 0;
    std::string description;
    int directUse = 0;
    int endtime = 0;
    int gid = 0;
    int id = 0;
    std::string name;
    int resourceType = 0;
    int type = 0;
    int uid = 0;
    VT_FIELDS(count, description, directUse, endtime, gid, id, name, resourceType, type, uid);
};
