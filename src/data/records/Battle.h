/*
 * Describes a battle from its header through its live rounds to its result, and the stored
 * reports, as plain records filled from JSON. VT_FIELDS lists the members that map straight onto
 * keys, each key being the member's own name. What needs converting stands below that list and is
 * filled by the record's onDecode, so such members keep their defaults until it has run. The
 * records share no state and refer to each other by battle id alone.
 */
#pragma once

/// Battles, live and replayed, and their reports.

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "util/json/Fields.h"

/// The header of a battle, for live control and replay.
struct MemBattleMainInfo {
    int battleid = 0;
    int type = 0;
    int attackcid = 0;
    std::string attackcity;
    std::string attackhero;
    int attackheroLevel = 0;
    std::string attackuser;
    int attackuserFace = 0;
    int attackheroStar = 0;
    int attackuid = 0;
    IntMap attacksoldiers;
    IntMap attackpos;
    int resistcid = 0;
    std::string resistcity;
    std::string resisthero;
    int resistheroLevel = 0;
    std::string resistuser;
    int resistuserFace = 0;
    int resistheroStar = 0;
    int resistuid = 0;
    IntMap resistsoldiers;
    IntMap resistpos;
    int wallhp = 0;
    int walllevel = 0;
    int fieldrange = 0;
    int attackheroFace = 0;
    int resistheroFace = 0;
    // Totals of hit points take 64 bits, while a single unit's hp in MemBattleSoldier is an int.
    std::int64_t originalTotalAttackHp = 0;
    std::int64_t originalTotalResistHp = 0;
    VT_FIELDS(battleid, type, attackcid, attackcity, attackhero, attackheroLevel, attackuser, attackuserFace,
              attackheroStar, attackuid, attacksoldiers, attackpos, resistcid, resistcity, resisthero, resistheroLevel,
              resistuser, resistuserFace, resistheroStar, resistuid, resistsoldiers, resistpos, wallhp, walllevel,
              fieldrange, attackheroFace, resistheroFace, originalTotalAttackHp, originalTotalResistHp);

    // Defence kind to its number, left out of VT_FIELDS because it arrives as a flat text of
    // numbers. The numbers 2, 1, 50, 0, 2, 30, 0 announce two groups and give 1 -> 50 and 2 -> 30.
    IntMap resistdefence;

    // Empties resistdefence first, so decoding into a used record keeps nothing old. It stops at
    // the announced count or at the last complete group, whichever comes first; an empty text
    // gives an empty map.
    void onDecode(const Json::Value& object);
};

/// One unit on the battle field.
struct MemBattleSoldier {
    int position = 0;
    int action = 0;
    int target = 0;
    int sid = 0;
    int type = 0;
    int count = 0;
    int hp = 0;
    VT_FIELDS(position, action, target, sid, type, count, hp);
};

/// A new round of a live battle, pushed by the server.
struct MemBattleNewRoundInfo {
    int round = 0;
    // Kept as the text that came; this record does not take it apart.
    std::string oneRoundPlay;
    std::int64_t nextRoundTime = 0;
    std::vector<MemBattleSoldier> attackSoldierList;
    std::vector<MemBattleSoldier> resistSoldierList;
    std::vector<MemBattleSoldier> defenceList;
    VT_FIELDS(round, oneRoundPlay, nextRoundTime, attackSoldierList, resistSoldierList, defenceList);
};

/// A live battle begins.
struct MemBattleStartInfo {
    int battleId = 0;
    int attackUid = 0;
    int resistUid = 0;
    VT_FIELDS(battleId, attackUid, resistUid);
};

/// One soldier kind in a result or log.
struct MemBattleResultSoldier {
    int sid = 0;
    int originalCount = 0;
    int leftCount = 0;
    int woundedCount = 0;
    VT_FIELDS(sid, originalCount, leftCount, woundedCount);
};

/// A live battle ended.
struct MemBattleResult {
    int result = 0;
    std::string attackName;
    int attackPrestige = 0;
    std::string resistName;
    int resistPrestige = 0;
    int attackUid = 0;
    int resistUid = 0;
    MemHero attackHero;
    int attackHeroExpAdd = 0;
    MemHero resistHero;
    int resistHeroExpAdd = 0;
    int food = 0;
    int wood = 0;
    int stone = 0;
    int iron = 0;
    int gold = 0;
    std::vector<MemBattleResultSoldier> attackSoldierList;
    std::vector<MemBattleResultSoldier> resistSoldierList;
    std::vector<MemBattleResultSoldier> defenceList;
    std::vector<MemHero> captiveHeroList;
    std::vector<MemGood> attackDropGoodsList;
    std::vector<MemGood> resistDropGoodsList;
    std::vector<MemThing> attackTaskDropThingsList;
    std::vector<MemThing> resistTaskDropThingsList;
    VT_FIELDS(result, attackName, attackPrestige, resistName, resistPrestige, attackUid, resistUid, attackHero,
              attackHeroExpAdd, resistHero, resistHeroExpAdd, food, wood, stone, iron, gold, attackSoldierList,
              resistSoldierList, defenceList, captiveHeroList, attackDropGoodsList, resistDropGoodsList,
              attackTaskDropThingsList, resistTaskDropThingsList);

    // Set from the presence of the hero's key. Look here before using attackHero or resistHero:
    // they are held by value, so a hero that was not sent is still an object with default
    // contents.
    bool hasAttackHero = false;
    bool hasResistHero = false;

    void onDecode(const Json::Value& object);
};

/// The replay text of one round of a battle.
struct MemBattleReport {
    int id = 0;
    int battleid = 0;
    int round = 0;
    std::string report;
    VT_FIELDS(id, battleid, round, report);
};

/// An entry of the report list.
struct MemReport {
    int id = 0;
    int uid = 0;
    int origincid = 0;
    std::string origincity;
    int happencid = 0;
    std::string happencity;
    int title = 0;
    int actionResult = 0;
    int time = 0;
    int read = 0;
    int battleid = 0;
    VT_FIELDS(id, uid, origincid, origincity, happencid, happencity, title, actionResult, json::as<std::int64_t>(time),
              read, battleid);

    // Read as text and turned into a number by onDecode, hence its absence from VT_FIELDS.
    int type = 0;
    // True for a sent 1 alone; 0 or any other number gives false.
    bool favourite = false;

    void onDecode(const Json::Value& object);
};
