#pragma once

/// The rows of the leaderboards.

#include <cstdint>
#include <string>

#include "data/kinds/Alliance.h"
#include "util/json/Fields.h"

/// A player row of the ranking windows.
struct MemRankUserItem {
    int city = 0;
    int hero = 0;
    std::string name;
    int people = 0;
    int prestige = 0;
    int rank = 0;
    int uid = 0;
    std::string unionName;
    std::string unionTag;
    std::string nobilityName;
    int face = 0;
    int rankValue = 0;
    int winCount = 0;
    int loseCount = 0;
    int drawCount = 0;
    VT_FIELDS(city, hero, name, people, prestige, rank, uid, json::key("union", unionName), unionTag, nobilityName,
              face, rankValue, winCount, loseCount, drawCount);
};

/// A city row of the ranking windows.
struct MemRankCityItem {
    int cid = 0;
    std::string name;
    int people = 0;
    int rank = 0;
    int level = 0;
    int type = 0;
    std::string unionName;
    std::string unionTag;
    std::string user;
    VT_FIELDS(cid, name, people, rank, level, type, json::key("union", unionName), unionTag, user);
};

/// An alliance row of the ranking windows.
struct MemRankUnionItem {
    std::string creator;
    std::string leader;
    int member = 0;
    int maxMember = 0;
    std::string name;
    std::int64_t prestige = 0;
    int rank = 0;
    int relationType = 0;
    int uid = 0;
    int unionFlag = 0;
    std::string unionTag;
    std::string language;
    int rankValue = 0;
    int powers = 0;
    VT_FIELDS(creator, leader, member, maxMember, name, prestige, rank, relationType, uid, unionFlag, unionTag,
              language, rankValue, powers);
};

/// A player's damage against a world boss.
struct MemUserRank {
    int uid = 0;
    std::string userName;
    int face = 0;
    std::int64_t damage = 0;
    int rank = 0;
    int count = 0;
    VT_FIELDS(uid, userName, face, damage, rank, count);
};

/// An alliance's damage against world bosses.
struct MemUnionRank {
    int unionId = 0;
    std::string unionName;
    std::string unionTag;
    std::string leaderName;
    int rank = 0;
    int flag = 0;
    std::int64_t damage = 0;
    int thinsCount = 0;
    VT_FIELDS(unionId, unionName, unionTag, leaderName, rank, flag, damage, thinsCount);
};

/// A player row of the war prestige ranking.
struct MemUserWarPrestigeRank {
    int rank = 0;
    int uid = 0;
    std::string name;
    std::string unionName;
    int rankValue = 0;
    std::string unionTag;
    int face = 0;
    VT_FIELDS(rank, uid, name, json::key("union", unionName), rankValue, unionTag, face);
};

/// An alliance row of the alliance battle ranking.
struct MemPvpUnionRankItemInfo {
    int flag = 0;
    std::string name;
    std::string leader;
    std::string tag;
    std::int64_t totalScore = 0;
    int union_id = 0;
    VT_FIELDS(flag, name, leader, tag, totalScore, union_id);
};

/// A member's score in an alliance battle ranking.
struct MemSoldierKillUnionMemberItem {
    std::int64_t battleScore = 0;
    std::string name;
    UnionPosition unionPos = UnionPosition::Member;
    VT_FIELDS(battleScore, name, unionPos);
};

/// A player's row of the kill ranking.
struct MemSoliderKillRankItemInfo {
    int rank = 0;
    int face = 0;
    int uid = 0;
    std::string userName;
    std::string unionName;
    std::string unionTag;
    int prestige = 0;
    std::int64_t battleScore = 0;
    VT_FIELDS(rank, face, uid, userName, unionName, unionTag, prestige, battleScore);
};

/// Soldiers killed of one kind.
struct MemSoliderKillSoldierItemInfo {
    int id = 0;
    int uid = 0;
    int sid = 0;
    int count = 0;
    VT_FIELDS(id, uid, sid, count);
};

/// A player's row of a cross-server ranking.
struct MemCrossServerPersonRank {
    int rank = 0;
    int serverId = 0;
    std::string serverName;
    std::string userName;
    std::string unionName;
    std::string unionTag;
    int battleScore = 0;
    int face = 0;
    VT_FIELDS(rank, serverId, serverName, userName, unionName, unionTag, battleScore, face);
};

/// A row of the cross-server alliance or server kill ranking.
struct MemCrossServerUnionRank {
    int rank = 0;
    int serverId = 0;
    std::string serverName;
    std::string unionName;
    std::string unionTag;
    int battleScore = 0;
    int face = 0;
    MemCrossServerPersonRank firstUser;
    VT_FIELDS(rank, serverId, serverName, unionName, unionTag, battleScore, face, firstUser);
};
