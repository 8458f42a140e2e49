// The world map: its tiles in blocks, who holds which, the monsters, and the marches near a place.

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/game/Alliances.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Hostiles.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/Fields.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/game/WorldTiles.h"
#include "sandbox/replies/Call.h"
#include "sandbox/tables/Offers.h"

namespace sandbox {
namespace {

constexpr int kBlockSide = 10;
// Blocks count from 0 while coordinates run from 1 to kMapSize, so the tile at kMapSize falls in
// block kMapSize / 10 and this number is itself a valid block.
constexpr int kLastBlock = kMapSize / kBlockSide;
/// Marches are told when either end lies this near the place asked about.
constexpr double kMarchReach = 40;

// Packs a tile's place into the decimal number that the map replies call "wid": block row, two
// digits of block column, then row and column inside the block. For x = 123 and y = 45 that is
// 40000 + 1200 + 50 + 3 = 41253. The column has two digits, so x must stay below 1000.
// tileOfGridId undoes this, and the two must change together.
int gridIdOf(int tile) {
    const int x = tile % kTileRow;
    const int y = tile / kTileRow;
    return y / kBlockSide * 10000 + x / kBlockSide * 100 + y % kBlockSide * 10 + x % kBlockSide;
}

// The viewer affects the flag alone, which tells how the owner stands to the one who asks. An
// owner without an alliance gets zeros and empty texts, so the keys are present either way.
Json::Value describeCityOnMap(Realm& realm, const Player& viewer, const Player& owner, const City& city) {
    const parts::alliance::Alliance* alliance = findAlliance(realm, owner.user.unionId);
    return object({{"cid", city.cid},
                   {"cityName", city.name},
                   {"uid", owner.user.uid},
                   {"userName", owner.user.name},
                   {"userFace", owner.user.face},
                   {"flag", relationCode(viewer, owner)},
                   {"flagchar", owner.user.flagchar},
                   {"prestige", owner.user.prestige},
                   {"type", 0},
                   {"cityLevel", levelOf(city, Bid::TownHall)},
                   {"unionId", alliance ? alliance->id : 0},
                   {"unionName", alliance ? alliance->name : ""},
                   {"unionTag", alliance ? alliance->tag : ""},
                   {"unionFlag", alliance ? alliance->flag : 0}});
}

// For cities that belong to no player. Flag 5 is the same code that getWorldOwerRelation gives for
// land without a lord.
Json::Value describeSystemCity(int cid, int uid, int type, int level, const std::string& name) {
    return object({{"cid", cid},
                   {"cityName", name},
                   {"uid", uid},
                   {"userName", ""},
                   {"flag", 5},
                   {"type", type},
                   {"cityLevel", level},
                   {"unionId", 0}});
}

// Tries a player's city first, then one of the system's named cities, then a barbarian one, and
// gives null if the tile has none of them. getBlockData relies on that null to skip tiles.
Json::Value describeCityAt(Call& call, int cid) {
    const Realm::Found found = call.realm.findCity(cid);
    if (found.city) return describeCityOnMap(call.realm, call.player(), *found.player, *found.city);
    if (const auto npc = npcCityAt(cid)) return describeSystemCity(cid, npc->uid, npc->type, npc->level, npc->name);
    const TileInfo info = tileInfo(call.realm, cid);
    // A tile can carry the cid of a city that stands on another tile. Asking for a match with its
    // own number reports the barbarian city from that one tile and not from the others.
    if (info.kind == TileKind::City && info.ownercid == cid) {
        return describeSystemCity(cid, kBarbarianUid, 0, info.level, "Barbarians");
    }
    return Json::Value();
}

/// The cities on the tiles named; a tile without one is left out.
Json::Value getMapGridCityInfo(Call& call) {
    return object({{"blocks", arrayOf(call.numbers("cids"), [&](int cid) { return describeCityAt(call, cid); })}});
}

Json::Value describeMonster(const Monster& monster) {
    return object({{"wid", gridIdOf(monster.tile)}, {"sid", monster.sid}, {"level", monster.level}});
}

/// One block of 10 by 10 tiles a request, with the monsters on it.
Json::Value getMapRawBlockData(Call& call) {
    const Json::Value& asked = call.request["blockData"];
    require(asked.isArray() && asked.size() == 1 && asked[0].isInt(), Code::BadRequest, "Ask for one block.");
    // A block's number is its row times 100 plus its column: 1204 is column 4, row 12, which
    // covers x from 40 to 49 and y from 120 to 129.
    const int block = asked[0].asInt();
    const int bx = block % 100;
    const int by = block / 100;
    // Division and remainder keep the sign in C++, so a negative number leaves at least one of the
    // two parts negative: -1 gives column -1, and -100 gives row -1.
    require(bx >= 0 && bx <= kLastBlock && by >= 0 && by <= kLastBlock, Code::BadRequest, "No such block.");
    Json::Value blocks(Json::arrayValue);
    Json::Value monsters(Json::arrayValue);
    for (int dy = 0; dy < kBlockSide; ++dy) {
        for (int dx = 0; dx < kBlockSide; ++dx) {
            const int tile = tileAt(bx * kBlockSide + dx, by * kBlockSide + dy);
            // Blocks at the edge reach past the map, for instance to coordinate 0, so a reply can
            // hold fewer than 100 tiles.
            if (!isOnMap(tile)) continue;
            const TileInfo info = tileInfo(call.realm, tile);
            Json::Value grid = object({{"wid", gridIdOf(tile)},
                                       {"type", static_cast<int>(info.kind)},
                                       {"ownercid", info.ownercid},
                                       {"state", 0},
                                       {"level", info.level},
                                       {"maxLevel", 9},
                                       {"updatetime", 0},
                                       {"province", info.province}});
            // Monsters are looked up just on tiles whose ownercid is 0. One that is found goes
            // into the reply twice, inside its tile and in the list for the whole block.
            if (const auto monster = info.ownercid == 0 ? monsterAt(call.realm, tile) : std::nullopt) {
                grid["monsters"] = describeMonster(*monster);
                monsters.append(describeMonster(*monster));
            }
            blocks.append(grid);
        }
    }
    return object({{"blocks", blocks}, {"monsters", monsters}});
}

Json::Value getMyFieldState(Call& call) {
    call.city();
    return object({{"fieldStateList", describeFieldStates(call.realm, call.player())}});
}

Json::Value describeMarchOnMap(const Player& owner, const March& march) {
    const double tiles = distance(march.cid, march.targetcid);
    // At least one second, so that a march whose start and end coincide does not divide by zero. A
    // march of 30 tiles in 600 seconds has a speed of 0.05 tiles a second.
    const double seconds = std::max<double>(1, static_cast<double>(march.work.end - march.work.start));
    return object({{"id", march.id},
                   {"uid", owner.user.uid},
                   {"cid", march.cid},
                   {"targetcid", march.targetcid},
                   {"task", static_cast<int>(march.task)},
                   {"state", static_cast<int>(march.state)},
                   {"unionId", owner.user.unionId},
                   {"starttime", march.work.start},
                   {"pathtime", march.pathtime},
                   {"endtime", march.work.end},
                   {"originalEndtime", march.work.plannedEnd},
                   {"speed", tiles / seconds}});
}

/// The marches of everyone that start or end near the place.
Json::Value getTroopsInWorld(Call& call) {
    const int centre = tileAt(call.number("centerX", 1, kMapSize), call.number("centerY", 1, kMapSize));
    Json::Value troops(Json::arrayValue);
    for (const Player& player : call.realm.players) {
        for (const March& march : player.marches) {
            // Only the two ends are measured, not the road between them: a march that passes right
            // by the centre is left out if both ends lie more than 40 tiles away.
            const bool near =
                distance(centre, march.cid) <= kMarchReach || distance(centre, march.targetcid) <= kMarchReach;
            // Troops that stay at their target are not moving, and a march whose end has come may
            // still be in the list until it is dealt with; neither is shown.
            if (near && march.state != March::State::Staying && march.work.end > call.now) {
                troops.append(describeMarchOnMap(player, march));
            }
        }
    }
    return object({{"troops", troops}});
}

/// The provinces that a city may move to.
Json::Value getProvinceInfoList(Call&) {
    const auto entry = [](const Province& province) {
        return object({{"province", province.id}, {"name", province.name}});
    };
    return object({{"provinceList", arrayOf(provinces(), entry)}});
}

/// The nearest monster of a level within reach of a place, searched ring by ring.
Json::Value findAdjacentMonster(Call& call) {
    constexpr int kReach = 40;
    const int x = call.number("x", 1, kMapSize);
    const int y = call.number("y", 1, kMapSize);
    const int level = call.number("level");
    // A ring holds the tiles whose larger offset, across or down, equals its number, so "nearest"
    // is measured in squares and not by distance(). Ring 1 is the 8 tiles around the place; the
    // place itself is not searched. Within a ring the smaller y wins, then the smaller x. A search
    // that finds nothing looks at up to 6560 tiles and answers with wid 0.
    for (int ring = 1; ring <= kReach; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const int tile = tileAt(x + dx, y + dy);
                if (!isOnMap(tile)) continue;
                const auto monster = monsterAt(call.realm, tile);
                if (monster && monster->level == level) return object({{"wid", gridIdOf(tile)}});
            }
        }
    }
    return object({{"wid", 0}});
}

/// A war is told by its own push; the reply says nothing more.
Json::Value startWar(Call& call) {
    Player* target = call.realm.find(call.number("targetUid"));
    // Must come before declareWar, which is handed the target by reference.
    require(target != nullptr, Code::NotFound, "No lord goes by that name.");
    declareWar(call.player(), *target, call.now);
    return object();
}

// ---- Decrees

constexpr int kRanks = 12;
constexpr int kGoverningTypes = 4;

// In the units of distance(), with the limit itself included. The list of cities and the check in
// governOthers share it, so a listed city is not refused as out of reach.
constexpr double kDecreeReach = 50;

/// Decrees a day for a rank and a type of governing city; a player's own town governs nobody.
int decreesADay(int nobility, int cityType) {
    if (cityType < 1 || cityType > kGoverningTypes) return 0;
    return cityType * 2 + std::clamp(nobility, 0, kRanks - 1) / 3;
}

/// Today's decrees, forgetting yesterday's.
std::vector<parts::world::Decree>& decreesOfToday(Call& call) {
    auto& world = call.player().parts.world;
    const Time today = call.now / kDay;
    if (world.decreeDay != today) {
        world.decreeDay = today;
        world.decrees.clear();
    }
    return world.decrees;
}

// The keys differ from the field names: "type" carries the method and "object_id" the soldier.
Json::Value describeDecree(const parts::world::Decree& decree) {
    return object({{"cid", decree.cid},
                   {"target_id", decree.target},
                   {"type", decree.method},
                   {"count", decree.count},
                   {"object_id", decree.soldier},
                   {"time", decree.time},
                   {"targetCityName", decree.targetName}});
}

Json::Value decreeLog(Call& call) {
    return arrayOf(decreesOfToday(call), describeDecree);
}

/// The player cities that a city may command: the others' cities in reach of it, nearest first.
std::vector<std::pair<const Player*, const City*>> citiesInReach(Call& call, int cid) {
    std::vector<std::pair<const Player*, const City*>> found;
    for (const Player& player : call.realm.players) {
        if (player.user.uid == call.player().user.uid || !isOnMap(player.city.cid)) continue;
        if (distance(cid, player.city.cid) <= kDecreeReach) found.emplace_back(&player, &player.city);
    }
    std::ranges::sort(found, {}, [&](const auto& entry) { return distance(cid, entry.second->cid); });
    return found;
}

// Type 0 when none of the system's cities stands at the place of the player's city. decreesADay
// turns that into no decrees at all, so governOthers refuses.
int governingType(Call& call) {
    const City& city = call.city();
    if (const auto npc = npcCityAt(city.cid)) return npc->type;
    return 0;
}

Json::Value getGovernGeneralInfo(Call& call) {
    const City& city = call.city();
    const int most = decreesADay(call.player().user.nobility, governingType(call));
    return object({{"governCount", static_cast<int>(decreesOfToday(call).size())},
                   {"maxGovernCount", most},
                   {"lastGovernTime", 0},
                   {"controlCityCount", static_cast<int>(citiesInReach(call, city.cid).size())},
                   {"userGovernLogList", decreeLog(call)}});
}

// Uses the same formula that governOthers enforces, so the table of 12 ranks by 4 types cannot
// drift from the real limits.
Json::Value getGovernCountInfo(Call&) {
    Json::Value list = array();
    for (int nobility = 0; nobility < kRanks; ++nobility) {
        for (int type = 1; type <= kGoverningTypes; ++type) {
            list.append(object({{"cityType", type}, {"nobility", nobility}, {"count", decreesADay(nobility, type)}}));
        }
    }
    return object({{"countInfoList", list}});
}

Json::Value getGovernCityList(Call& call) {
    const int start = call.number("startIndex", 0);
    const int end = call.number("endIndex", start);
    const auto cities = citiesInReach(call, call.city().cid);
    Json::Value list = array();
    // Both ends are included: 0 to 9 gives ten cities. An end past the last city is cut short, and
    // a start past it gives an empty list.
    for (int i = start; i <= end && i < static_cast<int>(cities.size()); ++i) {
        const auto& [owner, city] = cities[static_cast<std::size_t>(i)];
        const parts::alliance::Alliance* alliance = findAlliance(call.realm, owner->user.unionId);
        list.append(object({{"cid", city->cid},
                            {"cityName", city->name},
                            {"userName", owner->user.name},
                            {"unionName", alliance ? alliance->name : ""},
                            {"unionTag", alliance ? alliance->tag : ""}}));
    }
    return object({{"cityList", list}});
}

Json::Value governOthers(Call& call) {
    const City& city = call.city();
    const int method = call.number("governType", 0, 4);
    const int target = call.number("targetCid");
    auto& decrees = decreesOfToday(call);
    // Strictly below the allowance, since the new decree is added afterwards: with 8 a day, the
    // eighth passes and the ninth is refused.
    require(static_cast<int>(decrees.size()) < decreesADay(call.player().user.nobility, governingType(call)),
            Code::ConditionsNotMet, "No decrees are left today.");
    const Realm::Found found = call.realm.findCity(target);
    // The tests run before the push, so a refused decree does not use up the day's allowance. The
    // city pointer is read below for its name and must not be null there.
    require(found.city != nullptr && found.player != &call.player(), Code::NotFound, "No city of another there.");
    require(distance(city.cid, target) <= kDecreeReach, Code::NotAllowed, "The city is out of reach.");
    constexpr int kYield = 1200;
    constexpr int kFirstSoldier = 1;
    decrees.push_back({.cid = city.cid,
                       .target = target,
                       .method = method,
                       .count = kYield / (method + 1),
                       .soldier = kFirstSoldier,
                       .time = call.now,
                       .targetName = found.city->name});
    return object({{"userGovernLogList", decreeLog(call)}});
}

// ---- Favourites

constexpr int kMostFavourites = 30;
constexpr std::size_t kLongestFavouriteName = 20;

// The text must be exactly one of three digits, so taking '0' from its first character gives 1, 2
// or 3 and an empty text never gets that far.
int labelOf(Call& call) {
    const std::string text = call.text("comments");
    require(text == "1" || text == "2" || text == "3", Code::BadRequest, "A favourite is marked 1, 2 or 3.");
    return text[0] - '0';
}

std::string favouriteName(Call& call) {
    std::string name = call.text("name");
    require(!name.empty() && name.size() <= kLongestFavouriteName, Code::BadName, "Name the place in 1 to 20 letters.");
    return name;
}

// What is stored is just the place, its name and its label. Everything else is looked up at each
// call, so a favourite shows who holds the place now and not who held it when it was kept.
Json::Value describeFavourite(Call& call, const parts::world::Favourite& favourite) {
    Json::Value entry = object({{"id", favourite.id},
                                {"cid", favourite.cid},
                                {"name", favourite.name},
                                {"comments", std::to_string(favourite.label)}});
    const Realm::Found found = call.realm.findCity(favourite.cid);
    const auto npc = npcCityAt(favourite.cid);
    const TileInfo info = tileInfo(call.realm, favourite.cid);
    // The same three sources as in describeCityAt, with the same rule for barbarian cities.
    const bool city = found.city || npc || (info.kind == TileKind::City && info.ownercid == favourite.cid);
    entry["type"] = city ? 0 : static_cast<int>(info.kind);
    // The order matters: a player's uid wins over a system city's, and a city with neither is the
    // barbarians'. Plain land has uid 0.
    entry["uid"] = found.player ? found.player->user.uid : npc ? npc->uid : city ? kBarbarianUid : 0;
    entry["cityType"] = npc ? npc->type : 0;
    entry["level"] = found.city ? levelOf(*found.city, Bid::TownHall) : npc ? npc->level : info.level;
    return entry;
}

Json::Value describeOwnCity(const City& city) {
    return object({{"cid", city.cid}, {"name", city.name}, {"cityType", 0}, {"level", levelOf(city, Bid::TownHall)}});
}

Json::Value favouritesList(Call& call) {
    Player& player = call.player();
    Json::Value cities = array();
    cities.append(describeOwnCity(player.city));
    for (const City& city : player.otherCities) cities.append(describeOwnCity(city));
    const auto describe = [&](const parts::world::Favourite& favourite) { return describeFavourite(call, favourite); };
    return object({{"maxCount", kMostFavourites},
                   {"cityList", cities},
                   {"favourList", arrayOf(player.parts.world.favourites, describe)}});
}

// The reference points into the player's list and holds until that list changes.
parts::world::Favourite& favouriteOf(Call& call) {
    return getBy(call.player().parts.world.favourites, &parts::world::Favourite::id, call.number("favourId"),
                 "favourite");
}

Json::Value getFavouritesList(Call& call) {
    return favouritesList(call);
}

Json::Value addFavourites(Call& call) {
    auto& world = call.player().parts.world;
    const int cid = call.number("targetCid");
    require(isOnMap(cid), Code::BadRequest, "That place is off the map.");
    require(static_cast<int>(world.favourites.size()) < kMostFavourites, Code::ConditionsNotMet,
            "No more places can be kept.");
    require(std::ranges::none_of(world.favourites, [&](const auto& kept) { return kept.cid == cid; }), Code::NotAllowed,
            "That place is kept already.");
    // Ids come from a counter that deleting does not lower, so an id is not given to a second
    // favourite. The fields are filled in order: a refused name or label uses up a number but adds
    // no entry.
    world.favourites.push_back(
        {.id = ++world.lastFavourite, .cid = cid, .name = favouriteName(call), .label = labelOf(call)});
    return object({{"favour", describeFavourite(call, world.favourites.back())}});
}

Json::Value setFavouritesName(Call& call) {
    parts::world::Favourite& favourite = favouriteOf(call);
    favourite.name = favouriteName(call);
    favourite.label = labelOf(call);
    return object({{"favour", describeFavourite(call, favourite)}});
}

Json::Value deleteFavourites(Call& call) {
    // The id is copied first. Erasing shifts the entries, so a reference into the list could show
    // another favourite's id while the rest are still being compared.
    const int id = favouriteOf(call).id;
    std::erase_if(call.player().parts.world.favourites, [&](const auto& kept) { return kept.id == id; });
    Json::Value list = favouritesList(call);
    list.removeMember("maxCount");
    return list;
}

// ---- The overview

constexpr int kRegionSide = 50;

/// The region of 50 by 50 tiles that holds a tile, by the tile at its middle, which is the province's id.
int regionOf(int tile) {
    const auto middle = [](int coordinate) {
        return std::min(coordinate - 1, kMapSize - 1) / kRegionSide * kRegionSide + kRegionSide / 2;
    };
    return tileAt(middle(tile % kTileRow), middle(tile / kTileRow));
}

/// Each region goes to the alliance with the most cities in it.
std::map<int, int> holdersOfRegions(Realm& realm) {
    std::map<int, std::map<int, int>> counts;
    for (const Player& player : realm.players) {
        if (player.user.unionId <= 0 || !isOnMap(player.city.cid)) continue;
        ++counts[regionOf(player.city.cid)][player.user.unionId];
    }
    std::map<int, int> holders;
    for (const auto& [region, alliances] : counts) {
        // The first of equal counts is taken, and the map is sorted by alliance id, so a tie goes
        // to the lower id. An inner map exists only once a city was counted in it, so there is an
        // entry to read.
        holders[region] =
            std::ranges::max_element(alliances, {}, [](const auto& entry) { return entry.second; })->first;
    }
    return holders;
}

// Null if the alliance does not exist or its leader is not among the realm's players.
const Player* leaderOf(Realm& realm, int unionId) {
    const parts::alliance::Alliance* alliance = findAlliance(realm, unionId);
    if (!alliance) return nullptr;
    for (const Player& player : realm.players) {
        if (player.user.uid == alliance->leaderUid) return &player;
    }
    return nullptr;
}

/// How an alliance stands to the player's, as the overview colours it.
enum class Standing { Own, Friend, Neutral, Enemy };

Standing standingOf(Call& call, int unionId) {
    if (unionId == call.player().user.unionId) return Standing::Own;
    const Player* leader = leaderOf(call.realm, unionId);
    // The leader's relation to the player stands for that of the whole alliance. Without a leader
    // the code 3 is used, which falls through to Neutral.
    switch (leader ? relationCode(call.player(), *leader) : 3) {
        case 2: return Standing::Friend;
        case 4:
        case 8: return Standing::Enemy;
        default: return Standing::Neutral;
    }
}

/// The overview's own code of a rival alliance: 0 a friend, 1 neutral, 2 an enemy.
int overviewRelation(Standing standing) {
    switch (standing) {
        case Standing::Friend: return 0;
        case Standing::Enemy: return 2;
        default: return 1;
    }
}

/// The capital and the provinces' cities, each with the leader of the alliance that holds its region.
Json::Value getWorldMapOverview(Call& call) {
    const std::map<int, int> holders = holdersOfRegions(call.realm);
    Json::Value capitals = array();
    for (int y = 1; y <= kMapSize; ++y) {
        for (int x = 1; x <= kMapSize; ++x) {
            // Asks every tile of the map, so the work grows with the square of kMapSize. Cities of
            // a type below 3 are passed over.
            const auto npc = npcCityAt(tileAt(x, y));
            if (!npc || npc->type < 3) continue;
            Json::Value entry = object({{"cid", npc->cid},
                                        {"uid", npc->uid},
                                        {"cityName", npc->name},
                                        {"userName", ""},
                                        {"unionTag", ""},
                                        {"unionId", 0},
                                        {"unionFlag", 0},
                                        {"unionRelation", 0},
                                        {"province", tileInfo(call.realm, npc->cid).province}});
            const auto holder = holders.find(regionOf(npc->cid));
            const Player* leader = holder == holders.end() ? nullptr : leaderOf(call.realm, holder->second);
            if (leader) {
                // Not checked for null, because leaderOf gives a leader only if it has found this
                // alliance. If the region has no such leader, the entry keeps the system's uid and
                // the empty alliance set above.
                const parts::alliance::Alliance* alliance = findAlliance(call.realm, holder->second);
                entry["uid"] = leader->user.uid;
                entry["userName"] = leader->user.name;
                entry["unionId"] = alliance->id;
                entry["unionTag"] = alliance->tag;
                entry["unionFlag"] = alliance->flag;
                entry["unionRelation"] = overviewRelation(standingOf(call, alliance->id));
            }
            capitals.append(entry);
        }
    }
    Json::Value mine = array();
    mine.append(call.player().city.cid);
    for (const City& city : call.player().otherCities) mine.append(city.cid);
    return object({{"capitalCityList", capitals}, {"myCityList", mine}});
}

// The comma is put before every id but the first, so 7 and 9 give "7,9" and an empty list gives an
// empty text.
std::string joined(const std::vector<int>& ids) {
    std::string text;
    for (const int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

/// The regions by who holds them: the land nobody holds is the realm's own.
Json::Value getUnionPowers(Call& call) {
    const std::map<int, int> holders = holdersOfRegions(call.realm);
    std::vector<int> npc;
    std::map<Standing, std::vector<int>> held;
    // A flat text that starts with the number of held regions and goes on with pairs of region and
    // tag: one region 5 held by "AB" reads "1,5,AB".
    std::string tags = std::to_string(holders.size());
    // Steps through the middles 25, 75, 125 and so on, the same points that regionOf gives. The
    // lookup in `holders` finds nothing if the two stop agreeing.
    for (int y = kRegionSide / 2; y < kMapSize; y += kRegionSide) {
        for (int x = kRegionSide / 2; x < kMapSize; x += kRegionSide) {
            const int region = tileAt(x, y);
            const auto holder = holders.find(region);
            if (holder == holders.end()) {
                npc.push_back(region);
                continue;
            }
            held[standingOf(call, holder->second)].push_back(region);
            const parts::alliance::Alliance* alliance = findAlliance(call.realm, holder->second);
            tags += "," + std::to_string(region) + "," + (alliance ? alliance->tag : "");
        }
    }
    std::vector<int> positions;
    for (const Player& player : call.realm.players) {
        const int unionId = call.player().user.unionId;
        // Players without an alliance share a unionId that is not positive. Without the first
        // test, a player who has none would see all of them as allies.
        if (unionId > 0 && player.user.unionId == unionId && isOnMap(player.city.cid)) {
            positions.push_back(player.city.cid);
        }
    }
    return object({{"myUnionPositionList", joined(positions)},
                   {"npcPowerList", joined(npc)},
                   {"myUnionPowerList", joined(held[Standing::Own])},
                   {"noramlUnionPowerList", joined(held[Standing::Neutral])},
                   {"friendUnionPowerList", joined(held[Standing::Friend])},
                   {"enemyUnionPowerList", joined(held[Standing::Enemy])},
                   {"cid2UnionTag", tags}});
}

// ---- Founding, blocks, relations and labels

int tileOfGridId(int wid) {
    return tileAt(wid % 10000 / 100 * kBlockSide + wid % 10, wid / 10000 * kBlockSide + wid % 100 / 10);
}

/// A troop that occupies empty land founds a city there, and its soldiers become the city's.
Json::Value createCityFromLand(Call& call) {
    Player& player = call.player();
    const int tile = tileOfGridId(call.number("wid"));
    // The troop must have arrived: its task is to occupy, it is staying, and its target is this
    // very tile.
    const auto troop = std::ranges::find_if(player.marches, [tile](const March& march) {
        return march.task == March::Task::Occupy && march.state == March::State::Staying && march.targetcid == tile;
    });
    require(troop != player.marches.end(), Code::ConditionsNotMet, "No troop of yours stays on that land.");
    const TileInfo info = tileInfo(call.realm, tile);
    require(info.kind == TileKind::Ground && info.ownercid == -1, Code::NotAllowed,
            "A city is founded on empty land only.");
    // Counted before the city is founded, so a player with two cities gets "New City 3".
    const std::string name = fmt::format("New City {}", citiesOf(player).size() + 1);
    City& city = foundCityAt(call.realm, player, tile, name);
    // Added to what the city has rather than set, so soldiers already there are kept.
    for (const auto& [sid, count] : troop->soldiers) city.soldiers[sid] += count;
    // The reply is made before the erase, after which `troop` no longer refers to a march.
    // Removing the march keeps the soldiers from being counted both in the city and on the road.
    const Json::Value entered = array({describe(*troop)});
    player.marches.erase(troop);
    return object({{"newCityInfo", describeCityOnMap(call.realm, player, player, city)}, {"enterCityTroops", entered}});
}

/// The cities that stand on the blocks of 10 by 10 tiles named.
Json::Value getBlockData(Call& call) {
    const Json::Value& asked = call.request["blockData"];
    require(asked.isArray(), Code::BadRequest, "Name the blocks.");
    Json::Value cities = array();
    // Takes any number of blocks, numbered as in getMapRawBlockData; none gives an empty list, and
    // a block named twice gives its cities twice.
    for (const Json::Value& each : asked) {
        require(each.isInt(), Code::BadRequest, "A block is named by its number.");
        const int bx = each.asInt() % 100;
        const int by = each.asInt() / 100;
        // The sign is tested on the whole number, because the upper limits alone would let -1
        // through as column -1, row 0.
        require(each.asInt() >= 0 && bx <= kLastBlock && by <= kLastBlock, Code::BadRequest, "No such block.");
        for (int dy = 0; dy < kBlockSide; ++dy) {
            for (int dx = 0; dx < kBlockSide; ++dx) {
                const int tile = tileAt(bx * kBlockSide + dx, by * kBlockSide + dy);
                if (!isOnMap(tile)) continue;
                if (Json::Value city = describeCityAt(call, tile); !city.isNull()) cities.append(city);
            }
        }
    }
    return object({{"blocks", cities}});
}

/// How the lord of the place stands to the player, as the map's flags say; 5 for the system's land.
Json::Value getWorldOwerRelation(Call& call) {
    const int tile = tileAt(call.number("posx"), call.number("posy"));
    require(isOnMap(tile), Code::BadRequest, "That place is off the map.");
    const TileInfo info = tileInfo(call.realm, tile);
    // Land that belongs to a city is judged by that city's lord; a tile with no owner's cid is
    // looked up as a city itself.
    const Realm::Found found = call.realm.findCity(info.ownercid > 0 ? info.ownercid : tile);
    return object({{"relation", found.player ? relationCode(call.player(), *found.player) : 5}});
}

/// The labels of several favourites: the n-th of "commentsStr" for the n-th of "favourIds".
Json::Value setFavouritesLabels(Call& call) {
    const std::vector<int> ids = call.numbers("favourIds");
    const std::string comments = call.text("commentsStr");
    std::vector<int> labels;
    // Cuts the text at its commas: "1,3" gives 1 and 3. The last label has no comma, so its end is
    // the end of the text, and the next start then lies past it and stops the loop. Because a
    // start equal to the size is still read, "1," yields an empty second label and is refused. An
    // empty text gives no labels, which suits an empty list of ids.
    for (std::size_t at = 0; !comments.empty() && at <= comments.size();) {
        const std::size_t comma = std::min(comments.find(',', at), comments.size());
        const std::string label = comments.substr(at, comma - at);
        require(label == "1" || label == "2" || label == "3", Code::BadRequest, "A favourite is marked 1, 2 or 3.");
        labels.push_back(label[0] - '0');
        at = comma + 1;
    }
    // Tested before the first label is written, as the loop below uses one index for both lists.
    require(labels.size() == ids.size(), Code::BadRequest, "Each favourite needs its label.");
    auto& favourites = call.player().parts.world.favourites;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        getBy(favourites, &parts::world::Favourite::id, ids[i], "favourite").label = labels[i];
    }
    return object();
}

}  // namespace

// The functions above are private to this source, so a new one can be reached by the client only
// once it is listed here under the name of its request.
Replies repliesOfWorld() {
    return {
        {"getMapGridCityInfo", getMapGridCityInfo},
        {"getMapRawBlockData", getMapRawBlockData},
        {"getMyFieldState", getMyFieldState},
        {"getTroopsInWorld", getTroopsInWorld},
        {"getProvinceInfoList", getProvinceInfoList},
        {"findAdjacentMonster", findAdjacentMonster},
        {"startWar", startWar},
        {"getGovernGeneralInfo", getGovernGeneralInfo},
        {"getGovernCountInfo", getGovernCountInfo},
        {"getGovernCityList", getGovernCityList},
        {"governOthers", governOthers},
        {"getFavouritesList", getFavouritesList},
        {"addFavourites", addFavourites},
        {"setFavouritesName", setFavouritesName},
        {"deleteFavourites", deleteFavourites},
        {"getWorldMapOverview", getWorldMapOverview},
        {"getUnionPowers", getUnionPowers},
        {"createCityFromLand", createCityFromLand},
        {"getBlockData", getBlockData},
        {"getWorldOwerRelation", getWorldOwerRelation},
        {"setFavouritesLabels", setFavouritesLabels},
    };
}

}  // namespace sandbox
