/*
 * Plain value records for technologies: a stored level, a descriptive text, a running job and a
 * row of the college window. They hold no pointers to each other; the tid they all carry is what
 * matches one with another. Each hands its members to VT_FIELDS, so a new member needs an entry
 * there as well.
 */
#pragma once

/// Technologies and their research.

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Soldier.h"
#include "util/json/Fields.h"

/// A technology the player has researched.
struct MemSysTechnic {
    int cid = 0;
    int id = 0;
    int level = 0;
    int state = 0;
    int stateEndtime = 0;
    int stateStarttime = 0;
    int tid = 0;
    int uid = 0;
    VT_FIELDS(cid, id, level, state, stateEndtime, stateStarttime, tid, uid);
};

/// The name and description of a technology.
struct MemTechnicInfo {
    int tid = 0;
    std::string name;
    std::string description;
    VT_FIELDS(tid, name, description);
};

/// A running research.
struct MemTechnicQueue {
    int cid = 0;
    int helpId = 0;
    int id = 0;
    int level = 0;
    // The times here are 64-bit, while MemSysTechnic and MemCollegeTech keep theirs in int, so
    // copying one across narrows it.
    std::int64_t stateEndtime = 0;
    int tid = 0;
    std::int64_t stateStarttime = 0;
    std::int64_t originalEndtime = 0;
    std::string name;
    VT_FIELDS(cid, helpId, id, level, stateEndtime, tid, stateStarttime, originalEndtime, name);
};

/// One technology as the college window lists it.
struct MemCollegeTech {
    bool canUpgrade = false;
    int cid = 0;
    std::string cityName;
    std::string description;
    int foodNeed = 0;
    int goldNeed = 0;
    int ironNeed = 0;
    int level = 0;
    bool needCollegeLevel = false;
    std::string nextlevelDescription;
    int rockNeed = 0;
    int sharelevel = 0;
    int state = 0;
    int stateEndtime = 0;
    // Spelled with a capital T, as is stateStartTime, unlike the matching members of
    // MemTechnicQueue.
    int originalEndTime = 0;
    int stateStartTime = 0;
    int stateTimeleft = 0;
    int tid = 0;
    std::string tname;
    int upgradeTime = 0;
    int woodNeed = 0;
    // Held by value, so copying a row copies its conditions too.
    std::vector<MemBarrackArmyCondition> conditions;
    VT_FIELDS(canUpgrade, cid, cityName, description, foodNeed, goldNeed, ironNeed, level, needCollegeLevel,
              nextlevelDescription, rockNeed, sharelevel, state, stateEndtime, originalEndTime, stateStartTime,
              stateTimeleft, tid, tname, upgradeTime, woodNeed, conditions);
};
