#include "sandbox/game/CrossTroops.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"

namespace sandbox {

using Goal = CrossTroop::Goal;

namespace crossTiles {
namespace {

constexpr int kRow = 1000;

constexpr int tile(int x, int y) {
    return y * kRow + x;
}

}  // namespace

bool isOnMap(int cid) {
    const int x = cid % kRow;
    const int y = cid / kRow;
    return cid > 0 && x >= 1 && x <= kSide && y >= 1 && y <= kSide;
}

const std::vector<StrongPoint>& strongPoints() {
    static const std::vector<StrongPoint> kPoints = {
        {tile(30, 30), "Crown of Valtorre", 14, 6}, {tile(12, 12), "Ashen Keep", 13, 4},
        {tile(48, 12), "Gullwatch", 12, 3},         {tile(12, 48), "Mirewood Hold", 12, 3},
        {tile(48, 48), "Stormgate", 13, 4},         {tile(30, 10), "Northern Vigil", 11, 3},
        {tile(30, 50), "Southern Vigil", 11, 3},    {tile(10, 30), "Western Ford", 11, 3},
        {tile(50, 30), "Eastern Ford", 11, 3},
    };
    return kPoints;
}

const StrongPoint* strongPointAt(int cid) {
    const auto& points = strongPoints();
    const auto found = std::ranges::find(points, cid, &StrongPoint::cid);
    return found == points.end() ? nullptr : &*found;
}

int campOf(const Player& player) {
    // Camps lie in a band of the south-west, one a player, away from the strong points.
    const int index = std::max(player.user.uid, 0) % 40;
    return tile(4 + index % 20, 20 + 2 * (index / 20));
}

}  // namespace crossTiles

namespace {

constexpr Time kSecondsToStart = 5;
constexpr double kSecondsPerTile = 2.0;
constexpr Time kWaitSeconds = 5;
constexpr Time kBattleSeconds = 10;
constexpr int kPlunderScore = 50;
constexpr int kInvadeScore = 100;
/// The cross-server ids of the bots that first hold the strong points' slots begin here.
constexpr int kFirstBotUid = 900;
constexpr int kFirstBotServer = 10002;
constexpr const char* kBotNames[] = {"Ysolde", "Brannoc", "Merewen", "Tavish", "Oriel", "Cadfael", "Sunniva"};
constexpr const char* kBotHeroes[] = {"Garrick", "Liesl", "Anselm", "Rowena", "Hakon", "Edda", "Thibault"};
constexpr int kBotCount = static_cast<int>(std::size(kBotNames));

int marchSeconds(int from, int to) {
    const double dx = from % 1000 - to % 1000;
    const double dy = from / 1000 - to / 1000;
    return static_cast<int>(kSecondsToStart + std::hypot(dx, dy) * kSecondsPerTile);
}

void beginLeg(CrossTroop& troop, int state, Time now, Time seconds) {
    troop.state = state;
    troop.start = now;
    troop.end = seconds > 0 ? now + seconds : 0;
    troop.plannedEnd = troop.end;
}

void march(const Player& player, CrossTroop& troop, int targetCid, const std::string& name, int task, Goal goal) {
    troop.cid = troop.targetcid;
    troop.targetcid = targetCid;
    troop.targetName = name;
    troop.task = task;
    troop.goal = goal;
    troop.slot = 0;
    beginLeg(troop, 0, player.now, marchSeconds(troop.cid, targetCid));
}

void station(CrossTroop& troop, Time now) {
    troop.cid = troop.targetcid;
    beginLeg(troop, 4, now, 0);
}

/// The bot that first holds a slot, or -1 for a slot that was empty from the start.
int firstHolder(int cid, int slot) {
    const int seed = cid / 1000 * 7 + cid % 1000 * 3 + slot;
    return seed % 3 == 0 ? -1 : seed % kBotCount;
}

int holderUid(Realm& realm, int cid, int slot) {
    const auto& taken = realm.parts.crossBattle.takenSlots;
    if (const auto point = taken.find(cid); point != taken.end()) {
        if (const auto held = point->second.find(slot); held != point->second.end()) return held->second;
    }
    const int bot = firstHolder(cid, slot);
    return bot < 0 ? 0 : kFirstBotUid + bot;
}

bool isBot(int uid) {
    return uid >= kFirstBotUid && uid < kFirstBotUid + kBotCount;
}

/// One step of the timeline: what follows the leg that has ended.
void nextLeg(Realm& realm, Player& player, CrossTroop& troop, Time at) {
    switch (troop.state) {
        case 0:
            if (troop.goal == Goal::Plunder) {
                troop.cid = troop.targetcid;
                return beginLeg(troop, 3, at, kBattleSeconds);
            }
            if (troop.goal == Goal::Invade && holderUid(realm, troop.targetcid, troop.slot) != 0) {
                troop.cid = troop.targetcid;
                return beginLeg(troop, 2, at, kWaitSeconds);
            }
            return station(troop, at);
        case 2: return beginLeg(troop, 3, at, kBattleSeconds);
        case 3:
            if (troop.goal == Goal::Plunder) {
                troop.score += kPlunderScore;
                troop.targetcid = crossTiles::campOf(player);
                troop.targetName.clear();
                troop.goal = Goal::Station;
                return beginLeg(troop, 1, at, marchSeconds(troop.cid, troop.targetcid));
            }
            troop.score += kInvadeScore;
            realm.parts.crossBattle.takenSlots[troop.targetcid][troop.slot] = player.user.uid;
            return station(troop, at);
        default: return station(troop, at);
    }
}

City& cityOf(Player& player, int cid) {
    if (player.city.cid == cid) return player.city;
    const auto other = std::ranges::find(player.otherCities, cid, &City::cid);
    return other == player.otherCities.end() ? player.city : *other;
}

void takeSoldiers(City& city, const Counts& soldiers, Counts& into) {
    for (const auto& [sid, count] : soldiers) {
        require(count > 0 && countOf(city.soldiers, sid) >= count, Code::NotAllowed, "You do not have that many.");
    }
    for (const auto& [sid, count] : soldiers) {
        city.soldiers[sid] -= count;
        into[sid] += count;
    }
}

void requireStationed(const CrossTroop& troop) {
    require(troop.state == 4, Code::NotAllowed, "That troop is on its way already.");
}

Json::Value describeBotHero(int bot) {
    return object({{"hid", bot + 1},
                   {"name", kBotHeroes[bot]},
                   {"level", 20 + 3 * bot},
                   {"star", 1 + bot % 5},
                   {"face", bot % 6},
                   {"npcid", 0}});
}

}  // namespace

void seedCrossTroop(Player& player) {
    constexpr int kSeasonedScore = 120;
    const auto idle = std::find_if(player.heroes.rbegin(), player.heroes.rend(),
                                   [&](const Hero& hero) { return stateOf(player, hero) == HeroState::Free; });
    if (idle == player.heroes.rend()) return;
    const int camp = crossTiles::campOf(player);
    player.parts.crossBattle.troops.push_back({.id = player.nextId(),
                                               .hid = idle->hid,
                                               .homeCid = player.city.cid,
                                               .cid = camp,
                                               .targetcid = camp,
                                               .state = 4,
                                               .soldiers = {{4, 800}, {6, 450}, {7, 300}, {10, 40}},
                                               .score = kSeasonedScore});
}

void settleCrossTroops(Realm& realm, Player& player) {
    for (CrossTroop& troop : player.parts.crossBattle.troops) {
        while (troop.end > 0 && troop.end <= player.now) nextLeg(realm, player, troop, troop.end);
    }
}

CrossTroop* findCrossTroop(Player& player, int troopId) {
    auto& troops = player.parts.crossBattle.troops;
    const auto found = std::ranges::find(troops, troopId, &CrossTroop::id);
    return found == troops.end() ? nullptr : &*found;
}

CrossTroop& crossTroopOf(Player& player, int troopId) {
    CrossTroop* troop = findCrossTroop(player, troopId);
    require(troop != nullptr, Code::NotFound, "There is no such troop.");
    return *troop;
}

bool isOnCrossServer(const Player& player, int hid) {
    return std::ranges::any_of(player.parts.crossBattle.troops,
                               [&](const CrossTroop& troop) { return troop.hid == hid; });
}

CrossTroop& stationCrossTroop(Player& player, City& city, int hid, const Counts& soldiers) {
    auto& troops = player.parts.crossBattle.troops;
    require(troops.size() < kMostCrossTroops, Code::QueueFull, "You have two troops there already.");
    const Hero& hero = heroOf(player, hid);
    require(stateOf(player, hero) == HeroState::Free, Code::NotAllowed, "That hero is busy.");
    require(!soldiers.empty(), Code::NotAllowed, "Send some soldiers.");
    CrossTroop troop{.id = player.nextId(), .hid = hid, .homeCid = city.cid};
    takeSoldiers(city, soldiers, troop.soldiers);
    troop.targetcid = crossTiles::campOf(player);
    march(player, troop, troop.targetcid, {}, 1, Goal::Station);
    troop.cid = troop.targetcid;
    return troops.emplace_back(std::move(troop));
}

void addCrossSoldiers(City& city, CrossTroop& troop, const Counts& soldiers) {
    require(!soldiers.empty(), Code::NotAllowed, "Send some soldiers.");
    takeSoldiers(city, soldiers, troop.soldiers);
}

void moveCrossTroop(Player& player, CrossTroop& troop, int targetCid) {
    require(crossTiles::isOnMap(targetCid), Code::NotFound, "There is no such place.");
    requireStationed(troop);
    require(targetCid != troop.cid, Code::NotAllowed, "Your troop is there already.");
    march(player, troop, targetCid, {}, 1, Goal::Station);
}

void plunderCrossCamp(Player& player, CrossTroop& troop, int targetCid) {
    require(crossTiles::isOnMap(targetCid), Code::NotFound, "There is no such place.");
    requireStationed(troop);
    require(targetCid != crossTiles::campOf(player), Code::NotAllowed, "That is your own camp.");
    march(player, troop, targetCid, {}, 3, Goal::Plunder);
}

void invadeCrossSlot(Realm& realm, Player& player, CrossTroop& troop, int targetCid, int slot) {
    const crossTiles::StrongPoint* point = crossTiles::strongPointAt(targetCid);
    require(point != nullptr, Code::NotFound, "There is no strong point there.");
    require(slot >= 1 && slot <= point->slots, Code::NotFound, "The strong point has no such place.");
    require(holderUid(realm, targetCid, slot) != player.user.uid, Code::NotAllowed, "That place is yours already.");
    requireStationed(troop);
    march(player, troop, targetCid, point->name, 4, Goal::Invade);
    troop.slot = slot;
}

void callCrossTroopBack(Player& player, CrossTroop& troop) {
    const int camp = crossTiles::campOf(player);
    require(troop.state != 1 && !(troop.state == 4 && troop.cid == camp), Code::NotAllowed,
            "That troop is at its camp.");
    troop.cid = troop.state == 0 ? troop.cid : troop.targetcid;
    troop.targetcid = camp;
    troop.targetName.clear();
    troop.goal = Goal::Station;
    beginLeg(troop, 1, player.now, marchSeconds(troop.cid, camp));
}

bool isCrossTroopMarching(const CrossTroop& troop) {
    return (troop.state == 0 || troop.state == 1) && troop.end > 0;
}

Json::Value hastenCrossTroop(Player& player, CrossTroop& troop, int percent) {
    troop.end -= std::max<Time>(troop.end - player.now, 0) * std::clamp(percent, 0, 100) / 100;
    return describeCrossTroop(player, troop);
}

void bringCrossTroopHome(Player& player, int troopId) {
    const CrossTroop troop = crossTroopOf(player, troopId);
    City& home = cityOf(player, troop.homeCid);
    for (const auto& [sid, count] : troop.soldiers) home.soldiers[sid] += count;
    std::erase_if(player.parts.crossBattle.troops, [&](const CrossTroop& kept) { return kept.id == troopId; });
}

std::string soldierText(const Counts& soldiers) {
    std::string text = std::to_string(soldiers.size());
    for (const auto& [sid, count] : soldiers) text += fmt::format(",{},{}", sid, count);
    return text;
}

Json::Value describeCrossTroop(const Player& player, const CrossTroop& troop) {
    const auto hero = std::ranges::find(player.heroes, troop.hid, &Hero::hid);
    const bool known = hero != player.heroes.end();
    return object({{"id", troop.id},
                   {"uid", player.user.uid},
                   {"username", player.user.name},
                   {"serverId", kHomeServerId},
                   {"hid", troop.hid},
                   {"heroname", known ? hero->name : ""},
                   {"heroLevel", known ? hero->level : 0},
                   {"heroStar", known ? hero->star : 0},
                   {"heroface", known ? hero->face : 0},
                   {"cid", troop.cid},
                   {"targetcid", troop.targetcid},
                   {"fromcity", player.city.name},
                   {"targetcity", troop.targetName},
                   {"task", troop.task},
                   {"state", troop.state},
                   {"starttime", troop.start},
                   {"endtime", troop.end},
                   {"originalEndtime", troop.plannedEnd},
                   {"soldiers", soldierText(troop.soldiers)},
                   {"battleid", troop.battleId},
                   {"battleOperation", 0}});
}

Json::Value describeMyCrossTroop(const Player& player, const CrossTroop& troop) {
    const auto hero = std::ranges::find(player.heroes, troop.hid, &Hero::hid);
    return object({{"id", troop.id},
                   {"cid", troop.cid},
                   {"uid", player.user.uid},
                   {"hero", hero == player.heroes.end() ? object() : describeHero(player, *hero)},
                   {"score", troop.score},
                   {"state", troop.state},
                   {"soldiers", soldierText(troop.soldiers)}});
}

Json::Value describeMyCrossTroops(Realm& realm, Player& player) {
    settleCrossTroops(realm, player);
    return arrayOf(player.parts.crossBattle.troops,
                   [&](const CrossTroop& troop) { return describeMyCrossTroop(player, troop); });
}

Json::Value describeCrossTroopGoingHome(const Player& player, const CrossTroop& troop) {
    const Json::Value mine = describeMyCrossTroop(player, troop);
    return object({{"troopId", troop.id},
                   {"uid", player.user.uid},
                   {"hero", mine["hero"]},
                   {"time", marchSeconds(troop.cid, crossTiles::campOf(player))},
                   {"soldiers", mine["soldiers"]}});
}

Json::Value describeStrongPointSlots(Realm& realm, int cid) {
    const crossTiles::StrongPoint* point = crossTiles::strongPointAt(cid);
    require(point != nullptr, Code::NotFound, "There is no strong point there.");
    Json::Value slots(Json::arrayValue);
    for (int slot = 1; slot <= point->slots; ++slot) {
        const int uid = holderUid(realm, cid, slot);
        Json::Value row = object({{"id", 0}, {"uid", uid}, {"cid", cid}, {"positon", slot}, {"state", 4}});
        if (isBot(uid)) {
            const int bot = uid - kFirstBotUid;
            row = with(row, {{"id", 5000 + cid % 1000 * 10 + slot},
                             {"serverId", kFirstBotServer + bot},
                             {"cityName", kBotNames[bot]},
                             {"unionName", fmt::format("Banner of {}", kBotNames[bot])},
                             {"score", 200 + 37 * bot},
                             {"soldiers", fmt::format("2,4,{},7,{}", 800 + 100 * bot, 300 + 50 * bot)},
                             {"heroStar", 1 + bot % 5},
                             {"hero", describeBotHero(bot)}});
        } else if (Player* holder = uid != 0 ? realm.find(uid) : nullptr) {
            const auto& troops = holder->parts.crossBattle.troops;
            const auto troop = std::ranges::find_if(troops, [&](const CrossTroop& held) {
                return held.state == 4 && held.cid == cid && held.slot == slot;
            });
            if (troop != troops.end()) {
                const Json::Value mine = describeMyCrossTroop(*holder, *troop);
                row = with(row, {{"id", troop->id},
                                 {"serverId", kHomeServerId},
                                 {"cityName", holder->city.name},
                                 {"unionName", ""},
                                 {"score", troop->score},
                                 {"soldiers", mine["soldiers"]},
                                 {"hero", mine["hero"]}});
            } else {
                row["uid"] = 0;
            }
        }
        slots.append(row);
    }
    return slots;
}

Json::Value describeCrossUser(Realm& realm, int crossUserId) {
    const int uid = crossUserId / 1000;
    const int server = crossUserId % 1000 + 10000;
    if (isBot(uid)) {
        const int bot = uid - kFirstBotUid;
        if (kFirstBotServer + bot != server) return {};
        return object({{"cuid", crossUserId},
                       {"face", bot % 6},
                       {"name", kBotNames[bot]},
                       {"server_id", server},
                       {"battleScore", 12000 + 4321 * bot},
                       {"myRank", 3 + bot}});
    }
    Player* player = server == 10000 + kHomeServerId ? realm.find(uid) : nullptr;
    if (!player) return {};
    int score = 0;
    for (const CrossTroop& troop : player->parts.crossBattle.troops) score += troop.score;
    return object({{"cuid", crossUserId},
                   {"face", player->user.face},
                   {"name", player->user.name},
                   {"server_id", server},
                   {"battleScore", score},
                   {"myRank", score > 0 ? 12 : 0}});
}

}  // namespace sandbox
