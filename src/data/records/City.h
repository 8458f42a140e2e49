/*
 * Keeps the figures of cities as the server sends them: identity, stocks, production, government,
 * buffs and losses. The records are plain data filled through their VT_FIELDS lists, where a
 * member's name is also its JSON key, so renaming a member changes what is read. Most are replaced
 * by a fresh read, while ProductInfo can also be updated in place by refresh, which is why its
 * entries are optional. City list entries can come from JSON or be made from a city of the world
 * map.
 */
#pragma once

/// A city, its resources and its government.

#include <cstdint>
#include <string>

#include "data/kinds/World.h"
#include "util/json/Fields.h"

/// The current city.
struct MemCity {
    // Held in 64 bits here and in CityListInfo; a copy into an int could cut it short.
    std::int64_t chiefhid = 0;
    int cid = 0;
    std::string name;
    int province = 0;
    int state = 0;
    CityType type = CityType::Player;
    int uid = 0;
    int currentCityHeroCount = 0;
    int currentCityCaptiveHeroCount = 0;
    VT_FIELDS(chiefhid, cid, name, province, state, type, uid, currentCityHeroCount, currentCityCaptiveHeroCount);
};

/// A city's resources.
struct MemCityResource {
    int changing = 0;
    int chiefLoyalty = 0;
    int cid = 0;
    int complaint = 0;
    // The stocks, their additions and their limits are floats, which hold every whole number
    // exactly up to 16,777,216. Beyond that they round, 16,777,217 becoming 16,777,216, so do not
    // test large stocks for exact equality.
    float food = 0.0f;
    float foodAdd = 0.0f;
    float foodArmyUse = 0.0f;
    float foodArmyUseRate = 0.0f;
    float foodMax = 0.0f;
    float gold = 0.0f;
    float goldMax = 0.0f;
    int goldRate = 0;
    float heroFee = 0.0f;
    float iron = 0.0f;
    float ironAdd = 0.0f;
    float ironMax = 0.0f;
    std::int64_t lastupdate = 0;
    int morale = 0;
    int moraleStable = 0;
    int people = 0;
    int peopleBuilding = 0;
    int peopleStable = 0;
    int peopleMax = 0;
    int peopleWorking = 0;
    float rock = 0.0f;
    float rockAdd = 0.0f;
    float rockMax = 0.0f;
    int tax = 0;
    float wood = 0.0f;
    float woodAdd = 0.0f;
    float woodMax = 0.0f;
    // foodArmyUseRate is a float in this record but is listed with int as its JSON type;
    // ProductInfo holds its member of that name as an int.
    VT_FIELDS(changing, chiefLoyalty, cid, complaint, food, foodAdd, foodArmyUse, json::as<int>(foodArmyUseRate),
              foodMax, gold, goldMax, goldRate, heroFee, iron, ironAdd, ironMax, lastupdate, morale, moraleStable,
              people, peopleBuilding, peopleStable, peopleMax, peopleWorking, rock, rockAdd, rockMax, tax, wood,
              woodAdd, woodMax);
};

/// One city of the player's city list with its state.
struct MemCityShortInfo {
    std::string chiefname;
    int cid = 0;
    int morale = 0;
    std::int64_t moveCityEndTime = 0;
    int complaint = 0;
    std::string name;
    int people = 0;
    int peopleMax = 0;
    int province = 0;
    int state = 0;
    CityType type = CityType::Player;
    int moveCityType = 0;
    // The spelling is that of the key, so the two have to change together or be tied by json::key.
    int govermentLevel = 0;
    VT_FIELDS(chiefname, cid, morale, moveCityEndTime, complaint, name, people, peopleMax, province, state, type,
              moveCityType, govermentLevel);
};

// A declaration is enough here because fromWorldCity takes the city by reference. The source file
// includes the full definition, which spares this header that include.
struct MemWorldCityInfo;

/// One entry of the city list kept by `PlayerStore`.
struct CityListInfo {
    // These are the members of MemCity without its two hero counts.
    std::int64_t chiefhid = 0;
    int cid = 0;
    std::string name;
    int province = 0;
    int state = 0;
    CityType type = CityType::Player;
    int uid = 0;
    VT_FIELDS(chiefhid, cid, name, province, state, type, uid);

    // Copies the city's id, name, type and owner. chiefhid, province and state stay 0 in the
    // result, so a 0 there does not mean that the server sent one.
    static CityListInfo fromWorldCity(const MemWorldCityInfo& city);
};

/// Alliance soldiers staying in one of the player's cities.
struct MemUnionStayTroop {
    // Holds a single soldier kind with its count, so several kinds in one city take several
    // records.
    int cid = 0;
    int count = 0;
    int id = 0;
    int sid = 0;
    VT_FIELDS(cid, count, id, sid);
};

/// The warehouse figures.
struct MemStoreInfo {
    std::int64_t foodBase = 0;
    std::int64_t ironBase = 0;
    std::int64_t rockBase = 0;
    std::int64_t woodBase = 0;
    int foodRate = 0;
    int ironRate = 0;
    int rockRate = 0;
    int woodRate = 0;
    int storageCount = 0;
    float storageTechFactor = 0.0f;
    std::int64_t totalCapacity = 0;
    VT_FIELDS(foodBase, ironBase, rockBase, woodBase, foodRate, ironRate, rockRate, woodRate, storageCount,
              storageTechFactor, totalCapacity);
};

/// The additions part of `ProductInfo`.
struct CityResAdd {
    // Every member is marked optional, as in the ProductInfo that contains this record. A member
    // added here needs the same mark to be treated alike when a reply is partial.
    int chiefAdd = 0;
    int cid = 0;
    int fieldFoodAdd = 0;
    int fieldIronAdd = 0;
    int fieldRockAdd = 0;
    int fieldWoodAdd = 0;
    int foodRate = 0;
    int foodStore = 0;
    int woodRate = 0;
    int woodStore = 0;
    int rockRate = 0;
    int rockStore = 0;
    int ironRate = 0;
    int ironStore = 0;
    int goodsFoodAdd = 0;
    int goodsWoodAdd = 0;
    int goodsRockAdd = 0;
    int goodsIronAdd = 0;
    int resourceChanging = 0;
    VT_FIELDS(json::optional(chiefAdd), json::optional(cid), json::optional(fieldFoodAdd), json::optional(fieldIronAdd),
              json::optional(fieldRockAdd), json::optional(fieldWoodAdd), json::optional(foodRate),
              json::optional(foodStore), json::optional(woodRate), json::optional(woodStore), json::optional(rockRate),
              json::optional(rockStore), json::optional(ironRate), json::optional(ironStore),
              json::optional(goodsFoodAdd), json::optional(goodsWoodAdd), json::optional(goodsRockAdd),
              json::optional(goodsIronAdd), json::optional(resourceChanging));
};

/// A city's production breakdown. A key that the object lacks leaves its field as it was: a record read afresh is
/// zero there, one that is refreshed keeps its figure.
struct ProductInfo {
    // Nested under its own key, apart from the members of the same kind below: chiefAdd exists
    // both in here and in ProductInfo itself, and the two are read separately.
    CityResAdd cityResAdd;
    int foodAddBase = 0;
    int foodAddRateTechnic = 0;
    int foodAllPeople = 0;
    int foodArmyUse = 0;
    int ironAddBase = 0;
    int ironAddRateTechnic = 0;
    int ironAllPeople = 0;
    int people = 0;
    int peopleBuilding = 0;
    float chiefLeadPeopleRate = 0.0f;
    int rockAddBase = 0;
    int rockAddRateTechnic = 0;
    int rockAllPeople = 0;
    int woodAddBase = 0;
    int woodAddRateTechnic = 0;
    int woodAllPeople = 0;
    // The final figures are read like their parts and are not summed here. A refresh that brings a
    // new foodAddBase without foodAddFinal therefore leaves the old final figure standing.
    int foodAddFinal = 0;
    int woodAddFinal = 0;
    int rockAddFinal = 0;
    int ironAddFinal = 0;
    int chiefAdd = 0;
    int foodUseInUnionMemberTroops = 0;
    int goldRate = 0;
    float produceEffect = 0.0f;
    int chiefLevel = 0;
    int foodArmyUseRate = 0;
    int foodAddRateVip = 0;
    int woodAddRateVip = 0;
    int rockAddRateVip = 0;
    int ironAddRateVip = 0;
    int goldAddRateVip = 0;
    /// Takes the keys that `object` holds and keeps the others: a reply may send only what changed.
    void refresh(const Json::Value& object);
    // The optional marks are what refresh relies on. With foodAddBase 100 and woodAddBase 80, a
    // reply holding just foodAddBase 120 leaves 120 and 80. A new member without the mark would
    // not be covered by that rule.
    VT_FIELDS(json::optional(cityResAdd), json::optional(foodAddBase), json::optional(foodAddRateTechnic),
              json::optional(foodAllPeople), json::optional(foodArmyUse), json::optional(ironAddBase),
              json::optional(ironAddRateTechnic), json::optional(ironAllPeople), json::optional(people),
              json::optional(peopleBuilding), json::optional(chiefLeadPeopleRate), json::optional(rockAddBase),
              json::optional(rockAddRateTechnic), json::optional(rockAllPeople), json::optional(woodAddBase),
              json::optional(woodAddRateTechnic), json::optional(woodAllPeople), json::optional(foodAddFinal),
              json::optional(woodAddFinal), json::optional(rockAddFinal), json::optional(ironAddFinal),
              json::optional(chiefAdd), json::optional(foodUseInUnionMemberTroops), json::optional(goldRate),
              json::optional(produceEffect), json::optional(chiefLevel), json::optional(foodArmyUseRate),
              json::optional(foodAddRateVip), json::optional(woodAddRateVip), json::optional(rockAddRateVip),
              json::optional(ironAddRateVip), json::optional(goldAddRateVip));
};

/// The levy window's figures.
struct MemLevyInfo {
    int food = 0;
    int gold = 0;
    int iron = 0;
    int lastTime = 0;
    int morale = 0;
    int rock = 0;
    int wood = 0;
    VT_FIELDS(food, gold, iron, lastTime, morale, rock, wood);
};

/// The pacifying window's options and costs.
struct MemPacifyPeopleInfo {
    int jtFood = 0;
    int jtGold = 0;
    int lastTime = 0;
    int qfGold = 0;
    int zdFood = 0;
    int zdPeople = 0;
    int zzFood = 0;
    // Starts at -1 and is optional, so a reply without the key leaves -1, which can be told from a
    // sent 0. Code that uses it as an index or a code must handle -1 first.
    int lastAction = -1;
    VT_FIELDS(jtFood, jtGold, lastTime, qfGold, zdFood, zdPeople, zzFood, json::optional(lastAction));
};

/// One line of the log of governing other cities.
struct MemGovernLog {
    int cid = 0;
    // The underscores belong to the JSON keys, which mix both styles within this one record.
    int target_id = 0;
    int type = 0;
    int count = 0;
    int object_id = 0;
    int time = 0;
    std::string targetCityName;
    VT_FIELDS(cid, target_id, type, count, object_id, time, targetCityName);
};

/// A city that the player governs.
struct MemControlCity {
    int cid = 0;
    std::string unionTag;
    std::string userName;
    std::string unionName;
    std::string cityName;
    VT_FIELDS(cid, unionTag, userName, unionName, cityName);
};

/// One active buff of the player, a city or a hero.
struct MemBuffer {
    int id = 0;
    std::string name;
    std::string useName;
    int cost = 0;
    std::string description;
    int type = 0;
    // One record serves buffs of the player, a city or a hero. The id has 64 bits, like chiefhid
    // in the city records.
    std::int64_t hid = 0;
    int buftype = 0;
    int bufparam = 0;
    // A 64-bit time, unlike the int times of the logs and notices here; keep the width when
    // copying or comparing.
    std::int64_t endtime = 0;
    int gid = 0;
    int trickId = 0;
    VT_FIELDS(id, name, useName, cost, description, type, hid, buftype, bufparam, endtime, gid, trickId);
};

/// A notice that one of the player's cities was taken.
struct MemInvadeCity {
    int id = 0;
    int uid = 0;
    std::string name;
    int cid = 0;
    std::string attacker;
    // The id that goes with the name in attacker, while uid above is a separate member.
    int attackeruid = 0;
    int time = 0;
    int leftCityCount = 0;
    VT_FIELDS(id, uid, name, cid, attacker, attackeruid, time, leftCityCount);
};
