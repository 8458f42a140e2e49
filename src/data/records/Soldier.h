#pragma once

/// Soldiers and wall defences: their kinds, their numbers and how they are made.

#include <string>
#include <vector>

#include "util/json/Fields.h"

/// A kind of soldier; costs are for one.
struct MemSoldierInfo {
    int ap = 0;
    int carry = 0;
    std::string description;
    int dp = 0;
    int foodNeed = 0;
    int foodUse = 0;
    int fromcity = 0;
    int goldNeed = 0;
    int hp = 0;
    int ironNeed = 0;
    std::string name;
    int peopleNeed = 0;
    int range = 0;
    int rockNeed = 0;
    int sid = 0;
    int speed = 0;
    int timeNeed = 0;
    int type = 0;
    int woodNeed = 0;
    VT_FIELDS(ap, carry, description, dp, foodNeed, foodUse, fromcity, goldNeed, hp, ironNeed, name, peopleNeed, range,
              rockNeed, sid, speed, timeNeed, type, woodNeed);
};

/// A kind of wall defence; costs are for one.
struct MemDefenceInfo {
    int ap = 0;
    int areaNeed = 0;
    int carry = 0;
    std::string description;
    int did = 0;
    int dp = 0;
    int foodNeed = 0;
    int goldNeed = 0;
    int hp = 0;
    int ironNeed = 0;
    std::string name;
    int range = 0;
    int rockNeed = 0;
    int speed = 0;
    int timeNeed = 0;
    int type = 0;
    int woodNeed = 0;
    VT_FIELDS(ap, areaNeed, carry, description, did, dp, foodNeed, goldNeed, hp, ironNeed, name, range, rockNeed, speed,
              timeNeed, type, woodNeed);
};

/// Soldiers of one kind in a city.
struct MemSoldierOwned {
    int cid = 0;
    int count = 0;
    int id = 0;
    int sid = 0;
    VT_FIELDS(cid, count, id, sid);
};

/// Defences of one kind on a city's wall.
struct MemDefenceOwned {
    int cid = 0;
    int count = 0;
    int id = 0;
    int did = 0;
    VT_FIELDS(cid, count, id, did);
};

/// Soldiers of one kind out of the city.
struct MemOutTroopOwned {
    int cid = 0;
    int count = 0;
    int id = 0;
    int sid = 0;
    VT_FIELDS(cid, count, id, sid);
};

/// Whether a kind of soldier is still locked.
struct MemSoldierLockTroop {
    int sid = 0;
    bool lock = false;
    VT_FIELDS(sid, lock);
};

/// Whether a kind of defence is still locked.
struct MemDefenceLockTroop {
    int sid = 0;
    bool lock = false;
    VT_FIELDS(sid, lock);
};

/// Wounded or escaped soldiers of one kind, in the healing and recall lists.
struct MemWoundedSoldier {
    int sid = 0;
    int count = 0;
    int draftTime = 0;
    float soldierValue = 0.0f;
    VT_FIELDS(sid, count, draftTime, soldierValue);
};

/// A number of soldiers of one kind.
struct MemSimpleArmy {
    int sid = 0;
    int count = 0;
    VT_FIELDS(sid, count);
};

/// One condition for unlocking a soldier, a defence or a technology.
struct MemBarrackArmyCondition {
    bool canUpgrade = false;
    int currentOwn = 0;
    int type = 0;
    int upgradeNeedLevel = 0;
    std::string upgradeNeedName;
    bool collegeBuilding = false;
    VT_FIELDS(canUpgrade, currentOwn, type, upgradeNeedLevel, upgradeNeedName, collegeBuilding);
};

/// One barracks building that can train the kind.
struct MemBarrackArmyBuildingInfo {
    int level = 0;
    int queueTimeLeft = 0;
    int totalTimeLeft = 0;
    int usedQueue = 0;
    int xy = 0;
    VT_FIELDS(level, queueTimeLeft, totalTimeLeft, usedQueue, xy);
};

/// A kind of defence as the wall offers it.
struct MemWallArmy {
    int ap = 0;
    int areaNeed = 0;
    bool canReinforce = false;
    int carry = 0;
    int count = 0;
    std::string description;
    int did = 0;
    std::string dname;
    int dp = 0;
    int foodNeed = 0;
    int goldNeed = 0;
    int hp = 0;
    int ironNeed = 0;
    int range = 0;
    int reinforceTime = 0;
    int rockNeed = 0;
    int speed = 0;
    int woodNeed = 0;
    std::vector<MemBarrackArmyCondition> conditions;
    VT_FIELDS(ap, areaNeed, canReinforce, carry, count, description, did, dname, dp, foodNeed, goldNeed, hp, ironNeed,
              range, reinforceTime, rockNeed, speed, woodNeed, conditions);
};

/// A kind of soldier as the barracks offers it.
struct MemBarrackArmy {
    int ap = 0;
    bool canDraft = false;
    int carry = 0;
    int count = 0;
    std::string description;
    int dp = 0;
    float draftTime = 0.0f;
    int foodNeed = 0;
    int foodUse = 0;
    int goldNeed = 0;
    int hp = 0;
    int ironNeed = 0;
    int peopleNeed = 0;
    int range = 0;
    int rockNeed = 0;
    int sid = 0;
    std::string sname;
    int speed = 0;
    int woodNeed = 0;
    std::vector<MemBarrackArmyCondition> conditions;
    std::vector<MemBarrackArmyBuildingInfo> armyBuildings;
    VT_FIELDS(ap, canDraft, carry, count, description, dp, draftTime, foodNeed, foodUse, goldNeed, hp, ironNeed,
              peopleNeed, range, rockNeed, sid, sname, speed, woodNeed, conditions, armyBuildings);

    /// The wall's window lists defences with the rows of the barracks.
    void refreshByMemWallArmy(const MemWallArmy& wall);
};
