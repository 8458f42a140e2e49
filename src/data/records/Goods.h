#pragma once

/// Goods, items and forge materials: what the player owns and what rewards are made of.

#include <string>

#include "data/Kinds.h"
#include "util/json/Fields.h"

/// A goods item: an owned stack, an offer's content or a reward.
struct MemGood {
    std::string name;
    std::string description;
    std::string special;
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
    int ownCount = 0;
    int value = 0;
    bool artifact = false;
    std::string userName;
    int cid = 0;
    int state = 0;
    int stateEndtime = 0;
    bool canOpen = false;
    VT_FIELDS(name, description, special, endtime, uid, gid, count, id, resourceType, directUse, subType, subTypeDes,
              type, ownCount, value, artifact, userName, cid, state, stateEndtime, canOpen);
};

/// An amount of one resource in a reward.
struct MemResourceGood {
    ResourceType type{};
    int count = 0;
    VT_FIELDS(type, count);
};

/// How many of a goods item the player owns.
struct MemUserGoodsCount {
    int gid = 0;
    int count = 0;
    VT_FIELDS(gid, count);
};

/// A goods item that can be given to a hero.
struct MemLargessInfo {
    std::string name;
    std::string description;
    int index = 0;
    int gid = 0;
    int ownCount = 0;
    VT_FIELDS(name, description, index, gid, ownCount);
};

/// An item that is not a goods item: task items, gathering and battle drops, exchange objects.
struct MemThing {
    int uid = 0;
    int tid = 0;
    int count = 0;
    int id = 0;
    std::string name;
    std::string description;
    std::string special;
    VT_FIELDS(uid, tid, count, id, name, description, special);
};

/// How many of an item the player holds, in the exchange lists.
struct MemUserThingCount {
    int tid = 0;
    int count = 0;
    VT_FIELDS(tid, count);
};

/// A forge material the player holds or receives.
struct MemStuff {
    int cfgId = 0;
    int count = 0;
    std::string name;
    std::string description;
    int type = 0;
    int tab = 0;
    int group = 0;
    VT_FIELDS(cfgId, count, name, description, type, tab, group);
};
