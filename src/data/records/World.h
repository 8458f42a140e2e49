#pragma once

/// The world map: tiles, cities, fields, monsters and bosses. `wid` and `cid` are positions.

#include <cstdint>
#include <string>

#include "data/kinds/World.h"
#include "util/json/Fields.h"

/// The monster on a tile.
struct MemWorldGridMonsters {
    int wid = 0;
    int sid = 0;
    int level = 0;
    VT_FIELDS(wid, sid, level);
};

/// The state of one tile.
struct MemWorldGridInfo {
    int wid = 0;
    TileKind type = TileKind::City;
    int ownercid = 0;
    int state = 0;
    int level = 0;
    int maxLevel = 0;
    std::int64_t updatetime = 0;
    int province = 0;
    MemWorldGridMonsters monsters;
    VT_FIELDS(wid, type, ownercid, state, level, maxLevel, json::as<int>(updatetime), province, monsters);
};

/// A city on the map.
struct MemWorldCityInfo {
    int cid = 0;
    std::string cityName;
    CityRelation flag = CityRelation::Own;
    std::string flagchar;
    int unionFlag = 0;
    int prestige = 0;
    CityType type = CityType::Player;
    int uid = 0;
    std::string unionName;
    int unionId = 0;
    std::string unionTag;
    std::string userName;
    int cityLevel = 0;
    int state = 0;
    std::int64_t attackedShowEndTime = 0;
    int userFace = 0;
    VT_FIELDS(cid, cityName, flag, flagchar, unionFlag, prestige, type, uid, unionName, unionId, unionTag, userName,
              cityLevel, state, attackedShowEndTime, userFace);
};

/// A city on the whole-world overview.
struct MemMapOverviewCityInfo {
    int cid = 0;
    int uid = 0;
    int unionId = 0;
    std::string cityName;
    std::string userName;
    std::string unionTag;
    int unionFlag = 0;
    int unionRelation = 0;
    int province = 0;
    VT_FIELDS(cid, uid, unionId, cityName, userName, unionTag, unionFlag, unionRelation, province);
};

/// A province's name.
struct MemProvinceInfo {
    int province = 0;
    std::string name;
    VT_FIELDS(province, name);
};

/// One of the player's own cities in the favourites list.
struct MemMyCityFavour {
    int cid = 0;
    std::string name;
    CityType cityType = CityType::Player;
    int level = 0;
    VT_FIELDS(cid, name, cityType, level);
};

/// A saved place.
struct MemWildFavour {
    int id = 0;
    int uid = 0;
    int cid = 0;
    std::string name;
    TileKind type = TileKind::City;
    int level = 0;
    CityType cityType = CityType::Player;
    VT_FIELDS(id, uid, cid, name, type, level, cityType);

    /// 1 to 3, or 0 for a place without a mark.
    int favourType = 0;

    void onDecode(const Json::Value& object);
};

/// A wild field held by a city.
struct MemCityField {
    int level = 0;
    int maxlevel = 0;
    int ownercid = 0;
    int province = 0;
    int state = 0;
    TileKind type = TileKind::City;
    int updatetime = 0;
    int wid = 0;
    int gatherStarttime = 0;
    VT_FIELDS(level, maxlevel, ownercid, province, state, type, updatetime, wid, gatherStarttime);
};

/// The state of one of the player's fields.
struct MemFieldState {
    int wid = 0;
    int battleState = 0;
    bool isGather = false;
    int stayTroop = 0;
    int ownerState = 0;
    int ownerCid = 0;
    VT_FIELDS(wid, battleState, json::as<int>(isGather), stayTroop, ownerState, ownerCid);
};

/// Gathering on a field.
struct MemGatherInfo {
    int fooduse = 0;
    int level = 0;
    std::int64_t starttime = 0;
    int troopid = 0;
    int wid = 0;
    VT_FIELDS(fooduse, level, starttime, troopid, wid);
};

/// A monster kind's configuration.
struct MemCfgMonsterInfo {
    std::string des;
    int face = 0;
    int level = 0;
    std::string name;
    VT_FIELDS(des, face, level, name);
};

/// One entry of what a monster can drop.
struct MemDropListItem {
    int type = 0;
    int image = 0;
    std::string name;
    VT_FIELDS(type, image, name);
};

/// A world boss.
struct MemBoss {
    int wid = 0;
    std::int64_t hp = 0;
    int endTime = 0;
    int finishTime = 0;
    int type = 0;
    int face = 0;
    std::int64_t oriHp = 0;
    std::string name;
    std::string description;
    int finalBlowGold = 0;
    std::string unionTag;
    int unionFlag = 0;
    VT_FIELDS(wid, hp, endTime, finishTime, type, face, oriHp, name, description, finalBlowGold, unionTag, unionFlag);
};
