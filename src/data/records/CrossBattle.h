#pragma once

/// The cross-server battle: standings, troops and the places of its map.

#include <cstdint>
#include <string>

#include "data/Kinds.h"
#include "data/kinds/World.h"
#include "data/records/Hero.h"
#include "data/records/World.h"
#include "util/json/Fields.h"

/// The player's own standing.
struct MemCrossServerMyInfo {
    int myRank = 0;
    int myScore = 0;
    int myUnionRank = 0;
    int myUnionScore = 0;
    int myServerRank = 0;
    int myServerScore = 0;
    int serverId = 0;
    int face = 0;
    std::string serverName;
    std::string userName;
    std::string unionName;
    std::string unionTag;
    VT_FIELDS(myRank, myScore, myUnionRank, myUnionScore, myServerRank, myServerScore, serverId, face, serverName,
              userName, unionName, unionTag);
};

/// A march on the cross-server map.
struct MemCrossBattleTroopInfo {
    std::string fromcity;
    std::string targetcity;
    std::string username;
    std::string unionname;
    std::string heroname;
    int heroLevel = 0;
    int heroStar = 0;
    int heroface = 0;
    int heroNpcid = 0;
    int cityType = 0;
    int id = 0;
    int uid = 0;
    int cid = 0;
    std::int64_t hid = 0;
    int targetcid = 0;
    StartTroopOrder task{};
    TroopState state{};
    int starttime = 0;
    int endtime = 0;
    std::string soldiers;
    std::string resource;
    int battleid = 0;
    int people = 0;
    int fooduse = 0;
    int originalEndtime = 0;
    float midwayX = 0.0f;
    float midwayY = 0.0f;
    float speed = 0.0f;
    int targetLevel = 0;
    int battleOperation = 0;
    int serverId = 0;
    VT_FIELDS(fromcity, targetcity, username, unionname, heroname, heroLevel, heroStar, heroface, heroNpcid, cityType,
              id, uid, cid, hid, targetcid, task, state, starttime, endtime, soldiers, resource, battleid, people,
              fooduse, originalEndtime, midwayX, midwayY, speed, targetLevel, battleOperation, serverId);
};

/// One of the player's cross-server troops.
struct MemCrossBattleMyTroopInfo {
    int id = 0;
    int cid = 0;
    int uid = 0;
    MemHero hero;
    int score = 0;
    int state = 0;
    IntMap soldiers;
    VT_FIELDS(id, cid, uid, hero, score, state, soldiers);
};

/// A troop being called back.
struct MemCrossBattleCallBackTroopInfo {
    int troopId = 0;
    int uid = 0;
    MemHero hero;
    int time = 0;
    IntMap soldiers;
    VT_FIELDS(troopId, uid, hero, time, soldiers);
};

/// A troop stationed at a strong point.
struct MemCrossBattleStrongPointTroopInfo {
    int id = 0;
    int uid = 0;
    int cid = 0;
    std::string cityName;
    std::string soldiers;
    int heroStar = 0;
    int score = 0;
    int state = 0;
    std::string unionName;
    int positon = 0;
    int serverId = 0;
    MemHero hero;
    VT_FIELDS(id, uid, cid, cityName, soldiers, heroStar, score, state, unionName, positon, serverId, hero);

    bool hasHero = false;

    void onDecode(const Json::Value& object);
};

/// The state of one tile of the map, as its blocks send it; the world map's tile record with the map's own kinds.
struct MemCrossGridInfo {
    int wid = 0;
    CrossTileType type = CrossTileType::City;
    int ownercid = 0;
    int state = 0;
    int level = 0;
    int maxLevel = 0;
    std::int64_t updatetime = 0;
    int province = 0;
    MemWorldGridMonsters monsters;
    VT_FIELDS(wid, type, ownercid, state, level, maxLevel, json::as<int>(updatetime), province, monsters);
};

/// A strong point of the map.
struct MemCrossMapStrongPointInfo {
    std::string name;
    int cid = 0;
    CrossTileType type = CrossTileType::City;
    int troopCount = 0;
    int serverId = 0;
    VT_FIELDS(name, cid, type, troopCount, serverId);
};

/// A camp on the map.
struct MemPvpCampInfo {
    std::string userName;
    int userFace = 0;
    int serverId = 0;
    int cid = 0;
    VT_FIELDS(userName, userFace, serverId, cid);
};

/// A player's card on the map.
struct MemCrossBattleUserInfo {
    int cuid = 0;
    int face = 0;
    std::string name;
    int server_id = 0;
    int battleScore = 0;
    int myRank = 0;
    VT_FIELDS(cuid, face, name, server_id, battleScore, myRank);
};

/// The cross-server battle-operation setting for non-player and player targets.
struct MemCrossServerOperation {
    int npc = 0;
    int player = 0;
    VT_FIELDS(npc, player);
};
