#include "sandbox/game/Starts.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/Armory.h"
#include "sandbox/game/Battles.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/CityAdmin.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/CrossTroops.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Government.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/Snapshot.h"
#include "sandbox/game/Tasks.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/game/WorldTiles.h"
#include "sandbox/tables/Army.h"
#include "sandbox/tables/Goods.h"
#include "sandbox/tables/Tricks.h"

namespace sandbox {
namespace {

using enum Bid;
constexpr int kOffMapRow = 600;

/// The inner places are filled with these in order, and the last one stays empty.
constexpr Requirement kInnerCity[] = {
    {House, 8},        {House, 7},  {College, 7},    {Market, 6},    {Embassy, 6},        {Tavern, 6},
    {HallOfHeroes, 6}, {House, 9},  {Blacksmith, 5}, {Workshop, 4},  {MilitarySchool, 7}, {Barracks, 8},
    {Barracks, 6},     {Stable, 5}, {House, 6},      {Warehouse, 7}, {Watchtower, 5},     {Inn, 3},
    {House, 5},        {House, 8},  {Barracks, 3},   {House, 4},     {House, 7},          {Warehouse, 2},
    {House, 3},        {House, 6},  {House, 10},     {Barracks, 1},  {House, 2},          {House, 5},
    {House, 1},
};

void place(Player& player, Bid bid, int xy, int level) {
    player.city.buildings.push_back({.id = player.nextId(), .bid = bid, .xy = xy, .level = level});
}

void buildUp(Player& player) {
    buildingOf(player.city, TownHall).level = kTopLevel;
    place(player, Wall, kWallPlace, 8);
    const std::vector<int> inner = openPlaces(Ground::Inner, kTopLevel);
    for (std::size_t i = 0; i < std::size(kInnerCity); ++i) {
        place(player, kInnerCity[i].bid, inner.at(i), kInnerCity[i].level);
    }
    const std::vector<int> outer = openPlaces(Ground::Outer, kTopLevel);
    constexpr Bid kFields[] = {Farm, LumberMill, Quarry, IronMine, Farm};
    for (std::size_t i = 0; i + 1 < outer.size(); ++i) {
        place(player, kFields[i % std::size(kFields)], outer[i], 9 - static_cast<int>(i % 7));
    }
}

int fieldTile(const City& city, int kind);

/// A field of each kind around the city, one of them being gathered.
void holdFields(Player& player) {
    auto& fields = careOf(player, player.city).fields;
    for (int kind = 1; kind <= 4; ++kind) {
        const int tile = fieldTile(player.city, kind);
        fields.push_back({.wid = gridIdOf(tile), .type = kind, .level = 2 + kind % 3});
    }
    fields.front().gatherStart = player.now - 5 * 3600;
}

void raiseArmy(Player& player) {
    for (const UnitKind& kind : soldierKinds()) player.city.soldiers[kind.id] = 3600 / kind.id / kind.size;
    for (const UnitKind& kind : defenceKinds()) player.city.defences[kind.id] = 1200 / kind.id;
    for (const TechnicKind& kind : technicKinds()) player.technics[kind.tid] = 1 + (kind.tid * 3) % 5;
    player.heroes = {{1, "Rowan", 1, 1, 4, 24, 72, 88, 54, 70},
                     {2, "Brienne", 2, 0, 5, 31, 90, 48, 94, 62},
                     {3, "Osric", 3, 1, 3, 15, 58, 60, 52, 86},
                     {4, "Wynne", 6, 0, 2, 9, 44, 62, 38, 57, 90, 0, 0, 3, 2, 1},
                     {5, "Hadrian", 9, 1, 2, 12, 66, 41, 70, 45, 80}};
    // A lord of the realm's hero, taken in battle, and one of the player's own who has gone into exile.
    player.heroes.push_back({.hid = 6,
                             .name = "Garrick the Red",
                             .face = 13,
                             .sex = 1,
                             .star = 4,
                             .level = 18,
                             .commandBase = 80,
                             .affairsBase = 52,
                             .braveryBase = 91,
                             .wisdomBase = 47,
                             .loyalty = 40,
                             .state = HeroState::Captive});
    player.heroes.push_back({.hid = 7,
                             .name = "Maelis",
                             .face = 16,
                             .sex = 0,
                             .star = 3,
                             .level = 14,
                             .commandBase = 61,
                             .affairsBase = 72,
                             .braveryBase = 40,
                             .wisdomBase = 83,
                             .loyalty = 20,
                             .state = HeroState::Exiled,
                             .deadline = player.now + 2 * kDay});
    player.city.chiefhid = player.heroes.front().hid;
    // The chief's affairs are raised for a while, and its bravery for a shorter one.
    player.heroes.front().buffs[27] = player.now + 3 * 60 * kMinute;
    player.heroes.front().buffs[28] = player.now + 40 * kMinute;
    // Skill books of every kind, the chief holding two; one stands at the top level.
    player.parts.heroes.books = {{1, 1, 40103}, {2, 0, 40107}, {3, 0, 40101}, {4, 0, 40202}, {5, 1, 40310},
                                 {6, 0, 40304}, {7, 0, 40405}, {8, 0, 40501}, {9, 0, 40109}};
    player.parts.heroes.talentStuff = 80;
    armory::startArmory(player);
}

void startQueues(Player& player) {
    City& city = player.city;
    Building& market = buildingOf(city, Market);
    market.state = Building::State::Upgrading;
    market.work = Work::lasting(player.now - kMinute, kindOf(Market).secondsOf(market.level + 1));

    const auto order = [&](QueueKind kind, Bid bid, int subject, int count, int minutes) {
        addOrder(player, {.kind = kind,
                          .xy = buildingOf(city, bid).xy,
                          .subject = subject,
                          .count = count,
                          .seconds = static_cast<int>(minutes * kMinute)});
    };
    order(QueueKind::Training, Barracks, 6, 400, 20);
    order(QueueKind::Training, Barracks, 4, 300, 10);
    order(QueueKind::Defence, Wall, 3, 180, 15);
    order(QueueKind::Defence, Wall, 1, 240, 8);
    order(QueueKind::Research, College, 9, countOf(player.technics, 9) + 1, 25);
    order(QueueKind::Healing, MilitarySchool, 5, 120, 12);
    order(QueueKind::Recall, MilitarySchool, 2, 200, 18);
    // Back from the last battles: some wounded in the school, some fled.
    player.parts.troops.wounded = {{1, 240}, {3, 85}, {6, 30}};
    player.parts.troops.escaped = {{2, 60}, {4, 25}};
    player.parts.troops.escapeLog = {{player.city.cid, "2,60,4,25", player.now - 3 * 60 * kMinute}};
    // A stratagem of the player's own at work on the city, and one of an enemy's.
    player.parts.troops.cityTricks[player.city.cid] = {{1, player.now + 20 * kMinute}, {7, player.now + 12 * kMinute}};
}

/// The lords of the realm whom the developed city knows: its allies, its enemies and its neighbour. Each stands in
/// the city of his own that the map shows; a realm without him leaves what would name him out.
constexpr int kGodric = 901, kIsolde = 903, kHrothgar = 904, kWynn = 905, kMorwen = 906;

const Player* lordOf(Realm& realm, int uid) {
    const Player* lord = realm.find(uid);
    return lord && isOnMap(lord->city.cid) ? lord : nullptr;
}

std::string heroOf(const Player& lord) {
    return lord.heroes.empty() ? "" : lord.heroes.front().name;
}

void sendMarches(Realm& realm, Player& player) {
    City& city = player.city;
    const Hero& leader = player.heroes.at(1);
    // On his neighbour, with whom he is at war: never on an ally.
    if (const Player* target = lordOf(realm, kWynn)) {
        player.marches.push_back({.id = player.nextId(),
                                  .task = March::Task::Plunder,
                                  .uid = player.user.uid,
                                  .username = player.user.name,
                                  .cid = city.cid,
                                  .fromcity = city.name,
                                  .targetcid = target->city.cid,
                                  .targetcity = target->city.name,
                                  .hid = leader.hid,
                                  .heroname = leader.name,
                                  .heroface = leader.face,
                                  .heroStar = leader.star,
                                  .heroLevel = leader.level,
                                  .soldiers = {{6, 500}, {7, 200}},
                                  .pathtime = 14 * kMinute,
                                  .work = Work::lasting(player.now - kMinute, 14 * kMinute),
                                  .targetLevel = levelOf(target->city, TownHall)});
    }

    const auto host = [&](int uid, int minutesAgo) {
        const Player* ally = lordOf(realm, uid);
        if (!ally) return;
        city.guests.push_back({.id = player.nextId(),
                               .state = March::State::Staying,
                               .uid = uid,
                               .username = ally->user.name,
                               .cid = ally->city.cid,
                               .fromcity = ally->city.name,
                               .targetcid = city.cid,
                               .targetcity = city.name,
                               .heroname = heroOf(*ally),
                               .heroface = ally->heroes.empty() ? 0 : ally->heroes.front().face,
                               .heroStar = ally->heroes.empty() ? 0 : ally->heroes.front().star,
                               .heroLevel = ally->heroes.empty() ? 0 : ally->heroes.front().level,
                               .soldiers = {{4, 800}, {6, 300}},
                               .pathtime = kMinute,
                               .work = Work::lasting(player.now - (minutesAgo + 1) * kMinute, kMinute)});
    };
    host(kGodric, 95);
    host(kIsolde, 20);
}

/// The barbarians' camp nearest to the tile, as the map shows them.
int nearestCamp(Realm& realm, int tile) {
    constexpr int kReach = 60;
    const int x = tile % kTileRow, y = tile / kTileRow;
    for (int reach = 1; reach < kReach; ++reach) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const int candidate = tileAt(x + dx, y + dy);
                if (std::max(std::abs(dx), std::abs(dy)) != reach || !isOnMap(candidate)) continue;
                const TileInfo info = tileInfo(realm, candidate);
                if (info.kind == TileKind::City && info.ownercid == candidate && !npcCityAt(candidate) &&
                    !realm.holdsCity(candidate))
                    return candidate;
            }
        }
    }
    return tile;
}

/// The player's field of this kind, as `holdFields` laid them out.
int fieldTile(const City& city, int kind) {
    return city.cid + kind * 2 - kind * kTileRow;
}

/// The lord's march of the hostile record, on its way as the record tells: it fights, or scouts, when it gets there.
/// Its soldiers leave his city, and a free hero of his leads it where its task needs one.
void marchOn(Player& lord, parts::troops::Hostile& hostile, March::Task task) {
    March march{.id = hostile.id,
                .task = task,
                .uid = lord.user.uid,
                .username = lord.user.name,
                .cid = lord.city.cid,
                .fromcity = lord.city.name,
                .targetcid = hostile.targetCid,
                .targetcity = hostile.targetCityName,
                .soldiers = hostile.soldiers,
                .pathtime = static_cast<int>(hostile.end - hostile.start),
                .work = {.start = hostile.start, .end = hostile.end, .plannedEnd = hostile.end}};
    for (const auto& [sid, count] : hostile.soldiers) {
        if (const auto home = lord.city.soldiers.find(sid); home != lord.city.soldiers.end())
            home->second = std::max(0, home->second - count);
    }
    if (task != March::Task::Scout) {
        const auto free =
            std::ranges::find_if(lord.heroes, [&](const Hero& hero) { return stateOf(lord, hero) == HeroState::Free; });
        if (free != lord.heroes.end()) {
            march.hid = free->hid;
            march.heroname = hostile.heroName = free->name;
            march.heroface = free->face;
            march.heroStar = free->star;
            march.heroLevel = hostile.heroLevel = free->level;
        }
    }
    lord.marches.push_back(std::move(march));
}

/// Two lords march on the city and its field, one of whom has declared war; a second war is fought already. Their
/// marches are under way for real, and what they find when they get there is settled as any other march's.
void threaten(Realm& realm, Player& player) {
    const City& city = player.city;
    auto& troops = player.parts.troops;
    constexpr int kIronField = 4;
    if (lordOf(realm, kHrothgar)) {
        Player* enemy = realm.find(kHrothgar);
        const auto* alliance = findAlliance(realm, enemy->user.unionId);
        troops.hostiles.push_back({.id = 700'001,
                                   .task = 3,
                                   .user = enemy->user.name,
                                   .heroName = heroOf(*enemy),
                                   .heroLevel = enemy->heroes.empty() ? 0 : enemy->heroes.front().level,
                                   .unionName = alliance ? alliance->name : "",
                                   .unionTag = alliance ? alliance->tag : "",
                                   .fromCid = enemy->city.cid,
                                   .fromCityName = enemy->city.name,
                                   .targetCid = city.cid,
                                   .targetCityName = city.name,
                                   .viewLevel = 5,
                                   .start = player.now - 5 * kMinute,
                                   .end = player.now + 40 * kMinute,
                                   .soldiers = {{4, 1200}, {6, 640}, {7, 300}},
                                   .technics = {{1, 6}, {7, 3}}});
        marchOn(*enemy, troops.hostiles.back(), March::Task::Plunder);
        troops.wars.push_back({.otherName = enemy->user.name,
                               .otherUnion = alliance ? alliance->name : "",
                               .otherUnionTag = alliance ? alliance->tag : "",
                               .state = 0,
                               .end = player.now + 50 * kMinute,
                               .otherUid = enemy->user.uid});
    }
    if (lordOf(realm, kMorwen)) {
        Player* scout = realm.find(kMorwen);
        troops.hostiles.push_back({.id = 700'002,
                                   .task = 2,
                                   .user = scout->user.name,
                                   .fromCid = scout->city.cid,
                                   .fromCityName = scout->city.name,
                                   .targetCid = fieldTile(city, kIronField),
                                   .targetCityName = "Iron hills",
                                   .targetType = 1,
                                   .viewLevel = 2,
                                   .start = player.now - kMinute,
                                   .end = player.now + 9 * kMinute,
                                   .soldiers = {{3, 40}}});
        marchOn(*scout, troops.hostiles.back(), March::Task::Scout);
    }
    if (const Player* attacked = lordOf(realm, kWynn)) {
        troops.wars.push_back({.otherName = attacked->user.name,
                               .playerAttacks = true,
                               .state = 1,
                               .end = player.now + 5 * 60 * kMinute,
                               .otherUid = attacked->user.uid});
    }
}

/// The fight that the reports begin with: the player's army stormed the walled city of his neighbour.
void recordStartingBattle(Realm& realm, Player& player) {
    const Player* neighbour = lordOf(realm, kWynn);
    if (!neighbour) return;
    const Hero& leader = player.heroes.front();
    recordStormedCity(player,
                      {.uid = player.user.uid,
                       .cid = player.city.cid,
                       .user = player.user.name,
                       .city = player.city.name,
                       .hero = leader.name,
                       .heroLevel = leader.level},
                      {.uid = neighbour->user.uid,
                       .cid = neighbour->city.cid,
                       .user = neighbour->user.name,
                       .city = neighbour->city.name,
                       .hero = heroOf(*neighbour),
                       .heroLevel = neighbour->heroes.empty() ? 0 : neighbour->heroes.front().level});
}

}  // namespace

City& foundOutpost(Realm& realm, Player& player) {
    constexpr int kEastward = 24;
    City& outpost = foundCityAt(realm, player, freeTileNear(realm, player.city.cid + kEastward), "Thornwick");
    outpost.buildings.front().level = 3;
    outpost.soldiers = {{1, 420}, {2, 180}, {5, 60}};
    outpost.stock = {12'400, 58'000, 41'000, 26'500, 9'800};
    return outpost;
}

int homeTile(const Player& player) {
    constexpr int kFirst = 200;
    constexpr int kSpacing = 4;
    constexpr int kPerRow = 50;
    const int uid = player.user.uid;
    return (kFirst + uid / kPerRow * kSpacing) * kTileRow + kFirst + uid % kPerRow * kSpacing;
}

void foundCity(Player& player, const std::string& name) {
    player.user.state = 0;
    player.user.money = 500;
    player.user.rank = 1000 + player.user.uid;
    player.goods = {{67, 5}, {68, 2}, {71, 2}, {612, 1}, {613, 1}};
    player.city = newCity(player, kOffMapRow * kTileRow + player.user.uid, name);
}

void foundDevelopedCity(Realm& realm, Player& player, int tile) {
    foundCity(player, "Highgarth");
    User& user = player.user;
    user.name = user.uid == 1 ? "Edmund" : fmt::format("Edmund{}", user.uid);
    // A lord of a developed city has chosen his name already; his next change costs a seal.
    player.parts.player.renamed = true;
    user.flagchar = "E";
    user.face = user.gender = 1;
    user.money = 5000;
    user.prestige = 48'250;
    user.nobility = 4;
    user.rank = 37;
    user.unionId = kUnionId;
    user.unionPos = kViceLeader;
    player.vipPoints = 1200;
    player.vipEnd = player.now + 7 * kDay;
    player.city.cid = tile;
    player.city.stock = {86'000, 640'000, 520'000, 480'000, 350'000};
    for (const GoodsKind& kind : goodsKinds()) player.goods[kind.gid] = 3;
    // Some are lacking, so that there is something to buy.
    for (const int gid : {56, 70, 75, 76, 84, 124, 132, 534, 115, 29, 999802}) player.goods.erase(gid);
    player.goods[kPaperGoods] = 24;
    // Enough moon points for a few treasure maps at the mid-autumn exchange.
    player.goods[519] = 65;
    // A wood boost at work, and a food boost that ran out an hour ago.
    player.parts.cityAdmin.boosts[2] = player.now + 5 * 3600;
    player.parts.cityAdmin.boosts[1] = player.now - 3600;
    player.parts.shop.things = {{1, 2}, {2, 1}};
    // Chips for a few paid spins of the wheel, once today's free one is made.
    player.parts.events.wheel.chips = 4'500;
    // A hunter who has spent some stamina and beaten the lowest bands.
    player.parts.world.stamina = 64;
    player.parts.world.nextPoint = player.now + 200;
    player.parts.world.boughtStamina = 37;
    player.parts.world.monstersBeaten = 4;
    // The march buffs: attack runs, defence has run out.
    player.parts.troops.buffs = {{5, player.now + 6 * 60 * kMinute}, {6, player.now - 60 * kMinute}};
    // Places kept under each label: the capital, a province's city, fields near home and a barbarians' camp.
    constexpr int kProvince = tileAt(150, 150);
    const int camp = nearestCamp(realm, tile);
    player.parts.world.favourites = {{.id = 1, .cid = kCapitalTile, .name = npcCityAt(kCapitalTile)->name, .label = 1},
                                     {.id = 2, .cid = kProvince, .name = npcCityAt(kProvince)->name, .label = 2},
                                     {.id = 3, .cid = fieldTile(player.city, 4), .name = "Iron hills", .label = 1},
                                     {.id = 4, .cid = fieldTile(player.city, 2), .name = "The old wood", .label = 2},
                                     {.id = 5, .cid = camp, .name = "Barbarians", .label = 3}};
    player.parts.world.lastFavourite = 5;

    buildUp(player);
    player.city.people = peopleLimit(player.city);
    holdFields(player);
    raiseArmy(player);
    startQueues(player);
    sendMarches(realm, player);
    threaten(realm, player);
    recordStartingBattle(realm, player);
    seedCrossTroop(player);
    for (const TaskKind& task : taskKinds()) {
        if (task.goal.level < 5 && isFinished(player, task)) player.rewardedTasks.push_back(task.tid);
    }
}

}  // namespace sandbox
