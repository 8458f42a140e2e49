#pragma once

/// Rewards for signing in and for time spent online.

#include <string>
#include <vector>

#include "data/records/Equipment.h"
#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "util/json/Fields.h"

/// The player's monthly sign-in state.
struct MemSignTime {
    int uid = 0;
    int signCount = 0;
    bool todayIsSign = false;
    VT_FIELDS(uid, signCount, todayIsSign);
};

/// The reward of one sign-in day.
struct MemSignGood {
    std::string name;
    std::string description;
    int endtime = 0;
    int uid = 0;
    int gid = 0;
    int count = 0;
    int id = 0;
    int resourceType = 0;
    int directUse = 0;
    int subType = 0;
    std::string subTypeDes;
    int type = 0;
    int signCount = 0;
    VT_FIELDS(name, description, endtime, uid, gid, count, id, resourceType, directUse, subType, subTypeDes, type,
              signCount);
};

/// A sign-in count reward already taken.
struct MemUserSignReward {
    int id = 0;
    int uid = 0;
    int month = 0;
    int gettime = 0;
    int days = 0;
    VT_FIELDS(id, uid, month, gettime, days);
};

/// The reward for a number of sign-in days.
struct MemSignCountReward {
    int signCount = 0;
    std::vector<MemGood> goodsList;
    std::vector<MemUserArmorInfo> armorList;
    std::vector<MemStuff> armorStuffList;
    std::vector<MemOneYearHero> heroList;
    VT_FIELDS(signCount, goodsList, armorList, armorStuffList, heroList);
};

/// The newcomer sign-in state.
struct NewComerSignInfo {
    int signCount = 0;
    bool todayIsSign = false;
    int maxSignCount = 0;
    VT_FIELDS(signCount, todayIsSign, maxSignCount);
    bool operator==(const NewComerSignInfo&) const = default;
};

/// The reward for one span of online time.
struct MemOnlineReward {
    int needOnlineTime = 0;
    MemGood packageGoods;
    std::vector<MemResourceGood> resList;
    std::vector<MemGood> goodsList;
    VT_FIELDS(needOnlineTime, packageGoods, resList, goodsList);
};
