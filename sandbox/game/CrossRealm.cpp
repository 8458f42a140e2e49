/*
 * Computes the shared map from the realm's seed instead of storing it, so gridAt gives a tile the
 * same ground each time it is asked. What is stored is the places at the strong points, which
 * slotsOf fills on first use and occupySlot changes, and the time up to which marches have been
 * told. Foreign marches follow from the clock alone; marchesNear filters them by distance and
 * tellNewMarches pushes the ones that began since its last call. A tile is y * 1000 + x, with both
 * from 1 to kMapSize.
 */
#include "sandbox/game/CrossRealm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Pushes.h"

namespace sandbox::cross {
namespace {

using parts::crossBattle::Slot;

constexpr int kCentre = 31;
/// Strong points stand inside the ring nine tiles in from the edge, camps outside it.
constexpr int kRingLow = 9;
constexpr int kRingHigh = kMapSize - 8;
constexpr int kLevels = 3;
constexpr std::uint32_t kPlainShare = 52;
constexpr std::uint32_t kCampShare = 9;
constexpr int kNewTroopPush = 1013;

struct Place {
    int x;
    int y;
    Kind kind;
};
// marchAt copies these 16 places into a table of 17 stops with the capital last, so a change in
// their number must be made there too.
constexpr std::array<Place, 16> kStrongPoints{{
    {20, 20, Kind::Province},
    {42, 20, Kind::Province},
    {20, 42, Kind::Province},
    {42, 42, Kind::Province},
    {31, 16, Kind::Shire},
    {16, 31, Kind::Shire},
    {46, 31, Kind::Shire},
    {31, 46, Kind::Shire},
    {13, 13, Kind::County},
    {49, 13, Kind::County},
    {13, 49, Kind::County},
    {49, 49, Kind::County},
    {25, 36, Kind::County},
    {36, 25, Kind::County},
    {26, 26, Kind::County},
    {37, 37, Kind::County},
}};

// A foreigner's uid is kFirstForeignUid plus his index here, so a new order would give known uids
// to other names.
constexpr std::array<Foreigner, 12> kForeigners{{
    {"Brannoc", "Sir Aldous", 10001},
    {"Ysolde", "Maren", 10002},
    {"Thessaly", "Corvin", 10003},
    {"Gaheris", "Dame Isolt", 10004},
    {"Rowena", "Halvard", 10001},
    {"Osric", "Berenike", 10002},
    {"Linnet", "Tarquin", 10003},
    {"Wystan", "Elowen", 10004},
    {"Cedric", "Morwen", 10001},
    {"Hild", "Aurelian", 10002},
    {"Perrin", "Saoirse", 10003},
    {"Ulfric", "Gwendolen", 10004},
}};
constexpr std::array<const char*, 8> kPointNames{"Ashford",   "Blackmere", "Coldharbour", "Dunstan",
                                                 "Eastwatch", "Fairhold",  "Greyfen",     "Highmoor"};

constexpr int kMarches = 20;
constexpr Time kFirstPeriod = 120;

// A fixed number for a realm, a tile and a salt, mixed with the steps of SplitMix64. Each use has
// its own salt so that its results do not follow another's: 1 for ground and level, 2 for camps, 3
// for a camp's guard, 5 for how many places are taken and 10 upwards for who takes them. Changing
// a salt changes the map of existing realms.
std::uint32_t roll(const Realm& realm, int tile, std::uint32_t salt) {
    std::uint64_t value = (std::uint64_t{realm.parts.world.seed} << 32 | static_cast<std::uint32_t>(tile)) ^
                          (std::uint64_t{salt + 77} * 0x9E3779B97F4A7C15ULL);
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>(value ^ (value >> 31));
}

// The same mixing without the realm's seed, so the marches are alike in every realm.
std::uint32_t mix(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>(value ^ (value >> 31));
}

std::optional<Kind> strongPointAt(int tile) {
    if (tile == capitalTile()) return Kind::Capital;
    for (const Place& place : kStrongPoints) {
        if (tileAt(place.x, place.y) == tile) return place.kind;
    }
    return std::nullopt;
}

/// The three tiles above the capital's main tile belong to it.
bool isUnderCapital(int x, int y) {
    return (x == kCentre - 1 || x == kCentre) && (y == kCentre - 1 || y == kCentre) && !(x == kCentre && y == kCentre);
}

/// The four corners of the diamond, beyond a line across each, are open sea.
bool isSea(int x, int y) {
    constexpr int kShore = 7;
    return x + y <= kShore + 1 || x + y >= 2 * kMapSize - kShore || x - y >= kMapSize - kShore ||
           y - x >= kMapSize - kShore;
}

// Both bounds are exclusive, which leaves nine tiles outside on each side: 1 to 9, and kMapSize -
// 8 to kMapSize.
bool isInsideRing(int x, int y) {
    return x > kRingLow && x < kRingHigh && y > kRingLow && y < kRingHigh;
}

// The last two digits choose between plain and the rest, the digits above them the kind: 4251 is
// plain, while 4252 gives 42 % 5 = 2, a lake.
Kind terrain(std::uint32_t dice) {
    constexpr std::array<Kind, 5> kKinds{Kind::Hill, Kind::Hillside, Kind::Lake, Kind::Stone, Kind::Forest};
    if (dice % 100 < kPlainShare) return Kind::Plain;
    return kKinds[dice / 100 % kKinds.size()];
}

const Foreigner& foreigner(std::uint32_t dice) {
    return kForeigners[dice % kForeigners.size()];
}

// Takes the same remainder as foreigner(), so uid and name belong together when both get the same
// dice.
int foreignUid(std::uint32_t dice) {
    return kFirstForeignUid + static_cast<int>(dice % kForeigners.size());
}

std::vector<Slot> seededSlots(const Realm& realm, int tile) {
    std::vector<Slot> slots(kSlotsPerPoint);
    // The remainder is below kSlotsPerPoint, so a fresh strong point has at least one free place.
    // Places are taken from the front, and one foreigner may hold several.
    const std::uint32_t taken = roll(realm, tile, 5) % kSlotsPerPoint;
    for (std::uint32_t i = 0; i < taken; ++i) {
        const std::uint32_t dice = roll(realm, tile, 10 + i);
        const Foreigner& who = foreigner(dice);
        slots[i] = {.uid = foreignUid(dice),
                    .serverId = who.server,
                    .name = who.name,
                    .heroName = who.hero,
                    .heroLevel = 10 + static_cast<int>(dice % 30),
                    .score = 500 + static_cast<int>(dice % 4000)};
    }
    return slots;
}

// Distance from a point to a stretch of line, not to the endless line. `length` is the squared
// length. For the point (5, 3) and the stretch from (0, 0) to (4, 0), t would be 20 / 16 and is
// cut to 1, so the distance is measured to the end (4, 0). A stretch without length counts as its
// starting point.
double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax;
    const double dy = by - ay;
    const double length = dx * dx + dy * dy;
    const double t = length == 0 ? 0 : std::clamp(((px - ax) * dx + (py - ay) * dy) / length, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

/// March `index` of the cycle that holds `now`: it walks for four fifths of its period and rests for the rest.
Json::Value marchAt(int index, Time now) {
    const Time period = kFirstPeriod + index * 13 % 90;
    // The offset shifts each march, so they do not all set out together. March 3 has period 120 +
    // 39 = 159 and offset 111; at time 1000 its cycle is 1111 / 159 = 6, it started at 6 * 159 -
    // 111 = 843 and arrived at 843 + 127 = 970. It now rests until 1002.
    const Time offset = index * 37 % period;
    const Time cycle = (now + offset) / period;
    const Time start = cycle * period - offset;
    const Time end = start + period * 4 / 5;
    static const std::array<int, 17> kStops = [] {
        std::array<int, 17> stops{};
        for (std::size_t i = 0; i < kStrongPoints.size(); ++i)
            stops[i] = tileAt(kStrongPoints[i].x, kStrongPoints[i].y);
        stops[16] = capitalTile();
        return stops;
    }();
    // Index and cycle together decide the route, so a march keeps it for the whole cycle and may
    // get another in the next.
    const std::uint32_t dice = mix(static_cast<std::uint64_t>(index) << 32 | static_cast<std::uint32_t>(cycle));
    const int from = kStops[dice % kStops.size()];
    int to = kStops[dice / 17 % kStops.size()];
    // A march must not end where it began, so it takes the next stop in the table, and after the
    // last one the first.
    if (to == from) to = kStops[(dice % kStops.size() + 1) % kStops.size()];
    const double tiles = std::hypot(from % 1000 - to % 1000, from / 1000 - to / 1000);
    constexpr std::array<int, 4> kTasks{3, 4, 1, 2};
    // The id holds index and cycle: march 3 in cycle 6 is 903006. It comes back after 1000 cycles.
    return object({{"id", 900000 + index * 1000 + static_cast<int>(cycle % 1000)},
                   {"uid", foreignUid(dice)},
                   {"cid", from},
                   {"targetcid", to},
                   {"task", kTasks[static_cast<std::size_t>(index) % kTasks.size()]},
                   {"state", 0},
                   {"unionId", 0},
                   {"starttime", start},
                   {"pathtime", end - start},
                   {"endtime", end},
                   {"originalEndtime", end},
                   {"speed", tiles / static_cast<double>(end - start)}});
}

}  // namespace

bool isOnMap(int tile) {
    const int x = tile % 1000;
    const int y = tile / 1000;
    return x >= 1 && x <= kMapSize && y >= 1 && y <= kMapSize;
}

// Relies on the order of Kind: the strong points must stay together, from County as the lowest to
// Capital as the highest.
bool isStrongPoint(Kind kind) {
    return kind >= Kind::County && kind <= Kind::Capital;
}

int capitalTile() {
    return tileAt(kCentre, kCentre);
}

// The first rule that fits decides. Capital and strong points come before sea, camps and ground,
// so the dice cannot cover them. The three tiles beside the capital name its main tile as owner,
// and a strong point names itself.
Grid gridAt(const Realm& realm, int tile) {
    const int x = tile % 1000;
    const int y = tile / 1000;
    const std::uint32_t dice = roll(realm, tile, 1);
    const int level = 1 + static_cast<int>(dice / 1000 % kLevels);
    if (isUnderCapital(x, y)) return {Kind::Capital, 1, capitalTile()};
    if (const auto point = strongPointAt(tile)) return {*point, 1, tile};
    if (isSea(x, y)) return {Kind::Sea, level, 0};
    // Camps take nine in a hundred of the tiles outside the ring, but not where the next tile in x
    // or in y is sea.
    if (!isInsideRing(x, y) && roll(realm, tile, 2) % 100 < kCampShare && !isSea(x + 1, y) && !isSea(x, y + 1)) {
        return {Kind::Camp, 1, 0};
    }
    return {terrain(dice), level, 0};
}

// Sorted by tile, which means by y and then by x, with the capital in its place among the others.
std::vector<int> strongPoints(const Realm&) {
    std::vector<int> tiles{capitalTile()};
    for (const Place& place : kStrongPoints) tiles.push_back(tileAt(place.x, place.y));
    std::ranges::sort(tiles);
    return tiles;
}

// Asks gridAt for every tile of the map on each call, so the cost grows with the square of
// kMapSize. The tiles come out in rising order.
std::vector<int> camps(const Realm& realm) {
    std::vector<int> tiles;
    for (int y = 1; y <= kMapSize; ++y) {
        for (int x = 1; x <= kMapSize; ++x) {
            if (gridAt(realm, tileAt(x, y)).kind == Kind::Camp) tiles.push_back(tileAt(x, y));
        }
    }
    return tiles;
}

Json::Value describeGrid(const Realm& realm, int tile) {
    const Grid grid = gridAt(realm, tile);
    const int x = tile % 1000;
    const int y = tile / 1000;
    // Block row, block column, then row and column inside the block, written as one decimal
    // number. The last two stay apart only while kBlockSide is at most 10.
    const int wid = y / kBlockSide * 10000 + x / kBlockSide * 100 + y % kBlockSide * 10 + x % kBlockSide;
    return object({{"wid", wid},
                   {"type", static_cast<int>(grid.kind)},
                   {"ownercid", grid.owner},
                   {"state", 0},
                   {"level", grid.level},
                   {"maxLevel", kLevels},
                   {"updatetime", 0},
                   {"province", 0}});
}

// Reading the places may fill them for the first time, so the realm is not const here. An empty
// result means that no strong point stands on the tile, and is tested before slotsOf, which would
// refuse.
std::optional<Json::Value> describeStrongPoint(Realm& realm, int tile) {
    const auto kind = strongPointAt(tile);
    if (!kind) return std::nullopt;
    const std::vector<Slot>& slots = slotsOf(realm, tile);
    const int taken = static_cast<int>(std::ranges::count_if(slots, [](const Slot& slot) { return slot.uid != 0; }));
    const Slot* holder = holderOf(realm, tile);
    const std::string name = *kind == Kind::Capital
                                 ? "Crownhold"
                                 : std::string(kPointNames[static_cast<std::size_t>(tile) % kPointNames.size()]);
    return object({{"name", name},
                   {"cid", tile},
                   {"type", static_cast<int>(*kind)},
                   {"troopCount", taken},
                   {"serverId", holder ? holder->serverId : 0}});
}

std::optional<Json::Value> describeCamp(const Realm& realm, int tile) {
    if (!isOnMap(tile) || gridAt(realm, tile).kind != Kind::Camp) return std::nullopt;
    const std::uint32_t dice = roll(realm, tile, 3);
    const Foreigner& who = foreigner(dice);
    return object({{"userName", who.name},
                   {"userFace", 1 + static_cast<int>(dice % 8)},
                   {"serverId", who.server},
                   {"cid", tile}});
}

// Uses the same roll as describeCamp, so the guard is the very foreigner shown on the map. Off the
// map or away from a camp the result is a default Slot. Hero levels run from 5 to 24 and scores
// from 0 to 999.
Slot campGuardOf(const Realm& realm, int tile) {
    if (!isOnMap(tile) || gridAt(realm, tile).kind != Kind::Camp) return {};
    const std::uint32_t dice = roll(realm, tile, 3);
    const Foreigner& who = foreigner(dice);
    return {.uid = foreignUid(dice),
            .serverId = who.server,
            .name = who.name,
            .heroName = who.hero,
            .heroLevel = 5 + static_cast<int>(dice % 20),
            .score = static_cast<int>(dice % 1000)};
}

// The seeded holders are stored on the first call; from then on the stored places count, so what
// occupySlot wrote is not rolled over again.
std::vector<Slot>& slotsOf(Realm& realm, int tile) {
    require(strongPointAt(tile).has_value(), Code::NotFound, "No strong point stands there.");
    auto& slots = realm.parts.crossBattle.slots;
    auto found = slots.find(tile);
    if (found == slots.end()) found = slots.emplace(tile, seededSlots(realm, tile)).first;
    return found->second;
}

// The holder is whoever has the first taken place, and uid 0 marks a free one. The pointer leads
// into the stored places, so a later occupySlot can change what it shows.
const Slot* holderOf(Realm& realm, int tile) {
    for (const Slot& slot : slotsOf(realm, tile)) {
        if (slot.uid != 0) return &slot;
    }
    return nullptr;
}

// Overwrites whoever held the place; whether that is allowed is for the caller to decide.
void occupySlot(Realm& realm, int tile, int position, const Slot& holder) {
    std::vector<Slot>& slots = slotsOf(realm, tile);
    require(position >= 0 && position < static_cast<int>(slots.size()), Code::BadRequest, "No such place.");
    slots[static_cast<std::size_t>(position)] = holder;
}

const Foreigner* foreignerOf(int uid) {
    const int index = uid - kFirstForeignUid;
    if (index < 0 || index >= static_cast<int>(kForeigners.size())) return nullptr;
    return &kForeigners[static_cast<std::size_t>(index)];
}

std::vector<Json::Value> foreignMarches(Time now) {
    std::vector<Json::Value> marches;
    for (int i = 0; i < kMarches; ++i) {
        Json::Value march = marchAt(i, now);
        // Marches that have arrived and are resting are left out, so the number returned changes
        // with the time.
        if (march["endtime"].asInt64() > now) marches.push_back(std::move(march));
    }
    return marches;
}

// Measures to the whole route between start and target, not to where the march is now.
std::vector<Json::Value> marchesNear(Time now, int x, int y, int radius) {
    std::vector<Json::Value> near;
    for (Json::Value& march : foreignMarches(now)) {
        const int from = march["cid"].asInt();
        const int to = march["targetcid"].asInt();
        if (segmentDistance(x, y, from % 1000, from / 1000, to % 1000, to / 1000) <= radius) {
            near.push_back(std::move(march));
        }
    }
    return near;
}

bool tellNewMarches(Realm& realm, Time now) {
    Time& told = realm.parts.crossBattle.marchesToldUntil;
    const Time since = told;
    // A second call at the same time has nothing new to tell.
    if (since >= now) return false;
    told = now;
    // The first call only sets the mark; otherwise the marches already under way would be told as
    // new.
    if (since == 0) return false;
    bool any = false;
    for (const Json::Value& march : foreignMarches(now)) {
        // A march that began exactly at the last call was under way then and has been told, hence
        // `<=`.
        if (march["starttime"].asInt64() <= since) continue;
        for (Player& player : realm.players) {
            if (!player.parts.crossBattle.onMap || player.bot.isBot) continue;
            player.pushes.push_back(pushMessage(kNewTroopPush, object({{"troop", march}})));
            any = true;
        }
    }
    return any;
}

}  // namespace sandbox::cross
