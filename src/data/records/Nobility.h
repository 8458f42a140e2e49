#pragma once

/// VIP levels and ranks of nobility.

#include <string>

#include "util/json/Fields.h"

/// One row of the VIP privilege table: the value of privilege `type` at VIP `level`.
struct MemVipDetailItem {
    int level = 0;
    int type = 0;
    int effectValue = 0;
    VT_FIELDS(level, type, effectValue);
};

/// The VIP points of one level.
struct MemLevelPoint {
    int level = 0;
    int upgradePoint = 0;
    int totalPoint = 0;
    VT_FIELDS(level, upgradePoint, totalPoint);
};

/// A nobility rank.
struct MemNobilityInfo {
    int cityCount = 0;
    int id = 0;
    std::string name;
    int sarary = 0;
    int tid = 0;
    VT_FIELDS(cityCount, id, name, sarary, tid);
};

/// A requirement of the next nobility rank.
struct MemNobilityRequireInfo {
    std::string content;
    int goalCount = 0;
    std::string name;
    int ownerCount = 0;
    int reduce = 0;
    VT_FIELDS(content, goalCount, name, ownerCount, reduce);
};

/// A reward of a nobility rank.
struct MemNobilityRewardInfo {
    int type = 0;
    int count = 0;
    VT_FIELDS(type, count);
};

/// How many cities of one kind a nobility rank may govern.
struct MemCountInfo {
    int cityType = 0;
    int nobility = 0;
    int count = 0;
    VT_FIELDS(cityType, nobility, count);
};
