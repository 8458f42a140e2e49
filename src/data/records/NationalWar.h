#pragma once

/// The war of the alliances over the capital ("Roma" in the protocol).

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Battle.h"
#include "data/records/Hero.h"
#include "data/records/Union.h"
#include "util/json/Fields.h"

/// The phase that an alliance is in.
enum class NationalWarState {
    None = 0,
    BeforeConvene = 1,
    Convene = 2,
    Wait = 3,
    Find = 4,
    Battling = 5,
    Adjust = 6,
    Occupy = 7,
    March = 8,
};

/// The war's schedule and the player's part, shown at login and on joining.
struct MemNationalWarShowInfo {
    int starttime = 0;
    int endtime = 0;
    NationalWarState state{};
    int battleOperation = 0;
    int battleId = 0;
    int supportCid = 0;
    int hasJoin = 0;
    int nextStartTime = 0;
    VT_FIELDS(starttime, endtime, state, battleOperation, battleId, supportCid, hasJoin, nextStartTime);
    bool operator==(const MemNationalWarShowInfo&) const = default;
};

/// The player's alliance in the war.
struct MemNationalWarTotalInfo {
    int unionId = 0;
    int commanderUid = 0;
    std::string commanderName;
    MemHero hero;
    int conveneCid = 0;
    NationalWarState state{};
    int starttime = 0;
    int endtime = 0;
    int takeRoma = 0;
    int takeRomaTime = 0;
    int oriUnitScore = 0;
    int unitScore = 0;
    std::int64_t score = 0;
    int limitCount = 0;
    int battleId = 0;
    IntMap campSoldiers;
    IntMap reinforceSoldiers;
    int maxReinforcement = 0;
    int reinforcement = 0;
    VT_FIELDS(unionId, commanderUid, commanderName, hero, conveneCid, state, starttime, endtime, takeRoma, takeRomaTime,
              oriUnitScore, unitScore, score, limitCount, battleId, campSoldiers, reinforceSoldiers, maxReinforcement,
              reinforcement);
};

/// A member's soldiers in the convened camp.
struct MemUserCampInfo {
    int uid = 0;
    std::string name;
    int face = 0;
    std::string soldiers;
    int marchingTroopsSize = 0;
    int lastTroopEndTime = 0;
    IntMap soldierMap;
    VT_FIELDS(uid, name, face, soldiers, marchingTroopsSize, lastTroopEndTime, json::key("soldiers", soldierMap));
};

/// The camp the alliance convened.
struct MemConveneCampInfo {
    int unionId = 0;
    int commanderUid = 0;
    std::string commanderName;
    std::int64_t commandHid = 0;
    std::vector<MemHero> commandHeroList;
    int conveneCid = 0;
    std::string conveneCityName;
    NationalWarState state{};
    int starttime = 0;
    int endtime = 0;
    int limitCount = 0;
    std::string campSoldiers;
    std::vector<MemUserCampInfo> userSoldierList;
    IntMap campSoldierMap;
    VT_FIELDS(unionId, commanderUid, commanderName, commandHid, commandHeroList, conveneCid, conveneCityName, state,
              starttime, endtime, limitCount, campSoldiers, userSoldierList, json::key("campSoldiers", campSoldierMap));
};

/// A member's reinforcement.
struct MemNationalUserReinforce {
    std::string name;
    int force = 0;
    VT_FIELDS(name, force);
};

/// An alliance fighting for the capital.
struct MemNationalWarFightInfo {
    int takeRoma = 0;
    std::string unionName;
    std::string unionTag;
    NationalWarState warState{};
    std::int64_t score = 0;
    VT_FIELDS(takeRoma, unionName, unionTag, warState, score);
};

/// The capital's state.
struct MemNationalWarRomaInfo {
    int appointEndtime = 0;
    bool canAppoint = false;
    std::string description;
    int endtime = 0;
    std::vector<MemNationalWarFightInfo> fightList;
    int kingFace = 0;
    std::string kingName;
    int kingUnionFag = 0;
    std::string kingUnionName;
    std::string kingUnionTag;
    int myOfficepos = 0;
    int starttime = 0;
    std::vector<MemUnionMemberInfo> unionUserList;
    VT_FIELDS(appointEndtime, canAppoint, description, endtime, fightList, kingFace, kingName, kingUnionFag,
              kingUnionName, kingUnionTag, myOfficepos, starttime, unionUserList);
};

/// An office of the kingdom and its holder.
struct MemNationalWarOfficeInfo {
    int officepos = 0;
    std::string name;
    std::string description;
    int uid = 0;
    std::string userName;
    int face = 0;
    VT_FIELDS(officepos, name, description, uid, userName, face);
};

/// A king of an earlier war.
struct MemHallOfFame {
    int session = 0;
    int uid = 0;
    int face = 0;
    int time = 0;
    std::string union_tag;
    std::string union_name;
    std::string userName;
    VT_FIELDS(session, uid, face, time, union_tag, union_name, userName);
};

/// An alliance's row of the war ranking.
struct MemNationalRank {
    int unionId = 0;
    std::string unionName;
    std::string unionTag;
    std::int64_t score = 0;
    VT_FIELDS(unionId, unionName, unionTag, score);
};

/// A scoring rule for holding the capital.
struct MemNationalTimeRule {
    int oriUnitScore = 0;
    int unitScore = 0;
    int totalMinutes = 0;
    int id = 0;
    VT_FIELDS(oriUnitScore, unitScore, totalMinutes, id);
};

/// A scoring rule for kills.
struct MemNationalKillRule {
    std::string description;
    int score = 0;
    int stype = 0;
    VT_FIELDS(description, score, stype);
};

/// A line of the war log.
struct MemNationalLog {
    int contentId = 0;
    int res = 0;
    int srcuid = 0;
    std::string srcUserName;
    int targetuid = 0;
    std::string targetUserName;
    MemHero srchero;
    MemHero targetHero;
    std::string targetUnionName;
    std::string targetUnionTag;
    int time = 0;
    std::vector<MemBattleResultSoldier> srcSoldierList;
    std::vector<MemBattleResultSoldier> targetSoldierList;
    int originCity = 0;
    VT_FIELDS(contentId, res, srcuid, srcUserName, targetuid, targetUserName, srchero, targetHero, targetUnionName,
              targetUnionTag, time, srcSoldierList, targetSoldierList, originCity);
};

/// One line of the national-war event log: who used which privilege and when.
struct MemPrivilegeLog {
    int id = 0;
    int uid = 0;
    int type = 0;
    int time = 0;
    std::string userName;
    VT_FIELDS(id, uid, type, time, userName);
};
