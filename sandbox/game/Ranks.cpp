/*
 * Builds the rankings, and the cards of lords, heroes and alliances, afresh from the realm at each
 * request. Players, bots and, for cards, the invented lords of the far provinces are flattened
 * into plain rows, which `rankBy` sorts and turns into JSON. `board` picks the ranking by its
 * name, and pages and places are read from the finished board. Nothing is kept between calls, so
 * every place asked for costs a whole board. `seedRivals` must have filled the far provinces
 * before their cards can be found.
 */
#include "sandbox/game/Ranks.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/Armory.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Horses.h"
#include "sandbox/game/Snapshot.h"
#include "sandbox/game/WorldMap.h"

namespace sandbox {
namespace {

using parts::player::FarAlliance;
using parts::player::Rival;

// Four more than the far alliances, so the last four rivals belong to none.
constexpr int kRivals = 64;
constexpr int kFarAlliances = 60;
// Rivals take uids 5001 to 5064, far alliances ids 101 to 160 and the rivals' heroes 900001 to
// 900064. No id is 0, which stands for "none" throughout.
constexpr int kFirstRivalUid = 5001;
constexpr int kFirstFarAlliance = 101;
constexpr int kFirstRivalHid = 900'001;
/// A player's hero is ranked as uid × this + its own id, so that ids of different players do not meet.
constexpr int kHeroIdsPerPlayer = 1000;
constexpr int kFaces = 10;
// Hero faces count from 1 to 40, while lords' faces, taken as a remainder, run from 0 to 9.
constexpr int kHeroFaces = 40;
constexpr int kNobilityRanks = 11;
/// A flag is pairs of digits: style, two ground colours, icon and icon colour.
int flagOf(int i) {
    // For i = 4 this gives 104070401, read as 1 04 07 04 01. The offsets 3 and 5 keep the three
    // colour numbers of a flag different from each other. With style 0 the leading digits vanish:
    // i = 0 gives 30005.
    return i % 3 * 100'000'000 + i % 8 * 1'000'000 + (i + 3) % 8 * 10'000 + i % 10 * 100 + (i + 5) % 8;
}

// Twelve starts and six ends make 72 names, enough for 64 rivals without a repeat. Shortening
// either list can bring two lords of the same name.
constexpr std::array kNameStarts{"Ael", "Bran", "Cyn", "Dag", "Ead", "Frey", "Gund", "Hal", "Ing", "Jor", "Kel", "Lud"};
constexpr std::array kNameEnds{"wyn", "mar", "ric", "helm", "bert", "gar"};
// Eight by eight gives 64 places, exactly one for each rival.
constexpr std::array kPlaceStarts{"Ash", "Black", "Cold", "Deep", "Elm", "Fair", "Grey", "High"};
constexpr std::array kPlaceEnds{"ford", "moor", "wick", "holt", "stead", "mere", "burgh", "dale"};
// Six bands by ten emblems make 60 names, exactly one for each far alliance, so raising
// `kFarAlliances` needs more words here.
constexpr std::array kBands{"Order", "Host", "Band", "League", "Banner", "Watch"};
constexpr std::array kEmblems{"Oak", "Boar", "Stag", "Hawk", "Wolf", "Bear", "Lynx", "Swan", "Pike", "Ram"};
constexpr std::array kLanguages{"en", "fr", "de", "es", "it"};

/// The same spread of numbers for every new realm.
int spread(int seed, int least, int most) {
    // Unsigned arithmetic wraps without harm here, and the shift drops the lowest bits, which mix
    // least. Both bounds can come out, and `most` must not be below `least`. Seed 5001 between 0
    // and 10 gives 7.
    const unsigned mixed = static_cast<unsigned>(seed) * 2'654'435'761u;
    return least + static_cast<int>((mixed >> 8) % static_cast<unsigned>(most - least + 1));
}

// Runs through all the starts before it moves to the next end, then begins again. With the lords'
// lists i = 14 takes start 2 and end 1, "Cynmar".
template <std::size_t N, std::size_t M>
std::string compose(const std::array<const char*, N>& starts, const std::array<const char*, M>& ends, int i) {
    return std::string(starts[static_cast<std::size_t>(i) % N]) + ends[static_cast<std::size_t>(i) / N % M];
}

FarAlliance farAlliance(int i) {
    const int id = kFirstFarAlliance + i;
    const std::string emblem = kEmblems[static_cast<std::size_t>(i) % kEmblems.size()];
    const std::string band = kBands[static_cast<std::size_t>(i) / kEmblems.size() % kBands.size()];
    // The steps 7 and 11 make the letters move differently: 0 gives "ADF" and 1 gives "BKQ".
    // Alliances 26 apart share a tag, so the id is what tells them apart.
    std::string tag{static_cast<char>('A' + i % 26), static_cast<char>('A' + (i * 7 + 3) % 26),
                    static_cast<char>('A' + (i * 11 + 5) % 26)};
    // Prestige falls by 41,000 a step and the spread adds at most 9,000, so the alliances stay in
    // the order of their ids. Odd ones ask for prestige of newcomers, 20,000 for i = 1 and 50,000
    // for i = 9. The leader is left open for `seedRivals`.
    return {.id = id,
            .name = band + " of the " + emblem,
            .tag = tag,
            .flag = flagOf(i),
            .member = spread(id, 8, 50),
            .maxMember = 50,
            .prestige = 3'000'000 - static_cast<std::int64_t>(i) * 41'000 + spread(id, 0, 9'000),
            .kills = spread(id + 1, 0, 60'000),
            .powers = spread(id + 2, 50'000, 900'000),
            .language = kLanguages[static_cast<std::size_t>(i) % kLanguages.size()],
            .intro = i % 3 == 0 ? "" : "We keep the far passes and answer every call.",
            .leastPrestige = i % 2 == 0 ? 0 : 10'000 * (i % 5 + 1)};
}

Rival rival(int i) {
    const int uid = kFirstRivalUid + i;
    // Kept in a variable because the number of cities, and in `lords` that of heroes, follows from
    // it: nobility 7 means eight cities.
    const int nobility = spread(uid, 0, kNobilityRanks - 1);
    // Each trait has its own offset to the uid, so the same rival comes out in every new realm.
    // Prestige falls by 3,100 a step with at most 2,000 added, which keeps the order of uids. The
    // first two cities get types 4 and 3; for the others 0 to 9 divided by 3 makes type 3 the
    // rarest. The hero's name starts 37 further on, so he is not named like his lord.
    return {.uid = uid,
            .name = compose(kNameStarts, kNameEnds, i),
            .face = uid % kFaces,
            .prestige = 250'000 - i * 3'100 + spread(uid, 0, 2'000),
            .nobility = nobility,
            .soldiers = spread(uid + 1, 2'000, 120'000),
            .kills = spread(uid + 2, 0, 40'000),
            .wins = spread(uid + 3, 0, 300),
            .losses = spread(uid + 4, 0, 200),
            .draws = spread(uid + 5, 0, 30),
            .cityCount = nobility + 1,
            .unionId = i < kFarAlliances ? kFirstFarAlliance + i : 0,
            .city = compose(kPlaceStarts, kPlaceEnds, i),
            .cityType = i < 2 ? 4 - i : spread(uid + 6, 0, 9) / 3,
            .cityLevel = spread(uid + 7, 1, 10),
            .people = spread(uid + 8, 1'000, 90'000),
            .hid = kFirstRivalHid + i,
            .hero = compose(kNameStarts, kNameEnds, i + 37),
            .heroFace = spread(uid + 9, 1, kHeroFaces),
            .heroLevel = spread(uid + 10, 5, 60),
            .heroStar = spread(uid + 11, 1, 5),
            .affairs = spread(uid + 12, 40, 400),
            .bravery = spread(uid + 13, 40, 400),
            .wisdom = spread(uid + 14, 40, 400),
            .command = spread(uid + 15, 40, 400)};
}

// ---- Who stands on the boards

struct Lord {
    // One shape for players, bots and rivals. What a source does not supply keeps the default
    // given here.
    int uid = 0;
    std::string name;
    int face = 0, prestige = 0, nobility = 0, soldiers = 0, kills = 0, wins = 0, losses = 0, draws = 0;
    int cities = 1, heroes = 0;
    int unionId = 0, unionPos = 0;
};

// An alliance near or far in one shape. Prestige is 64 bits wide because it can be the sum over
// many members.
struct AllianceRow {
    int id = 0;
    std::string name, tag, leader, language;
    int flag = 0, member = 0, maxMember = 0, kills = 0, powers = 0;
    std::int64_t prestige = 0;
};

// A hero as boards and cards show him, with `hid` in the form that is unique over all players.
struct HeroRow {
    std::int64_t hid = 0;
    std::string name, owner;
    int face = 0, star = 0, level = 0, affairs = 0, bravery = 0, wisdom = 0, command = 0;
};

struct CityRow {
    int cid = 0;
    std::string name, owner;
    int people = 0, level = 0, type = 0, unionId = 0;
};

/// The boards hold the realm's own lords and alliances, the bots among them; the far provinces have cards of their own
/// but no place on this realm's boards.
enum class Reach { Realm, WithFarProvinces };

// The order of gathering matters: the sort is stable and cards take the first match, so on equal
// terms players go before bots and bots before rivals.
std::vector<Lord> lords(Realm& realm, Reach reach) {
    std::vector<Lord> all;
    for (const Player& player : realm.players) {
        if (!player.hasRole()) continue;
        // The current city is stored apart from the others, hence the 1 added to their number.
        all.push_back({.uid = player.user.uid,
                       .name = player.user.name,
                       .face = player.user.face,
                       .prestige = player.user.prestige,
                       .nobility = player.user.nobility,
                       .soldiers = soldiersOf(player),
                       .cities = 1 + static_cast<int>(player.otherCities.size()),
                       .heroes = static_cast<int>(player.heroes.size()),
                       .unionId = player.user.unionId,
                       .unionPos = player.user.unionPos});
    }
    for (const auto& lord : realm.parts.alliance.lords) {
        // A bot's soldiers are not counted anywhere but reckoned from his prestige: 4,500 makes
        // 450.
        all.push_back({.uid = lord.uid,
                       .name = lord.name,
                       .face = lord.face,
                       .prestige = lord.prestige,
                       .soldiers = lord.prestige / 10,
                       .cities = lord.cityCount,
                       .heroes = 1,
                       .unionId = lord.unionId,
                       .unionPos = lord.unionPos});
    }
    if (reach == Reach::Realm) return all;
    for (const Rival& rival : realm.parts.player.rivals) {
        all.push_back({.uid = rival.uid,
                       .name = rival.name,
                       .face = rival.face,
                       .prestige = rival.prestige,
                       .nobility = rival.nobility,
                       .soldiers = rival.soldiers,
                       .kills = rival.kills,
                       .wins = rival.wins,
                       .losses = rival.losses,
                       .draws = rival.draws,
                       .cities = rival.cityCount,
                       .heroes = 1 + rival.nobility,
                       .unionId = rival.unionId,
                       .unionPos = rival.unionPos});
    }
    return all;
}

// Null when the id is not that of a far alliance, which includes 0. The pointer goes into the
// realm's list, so changes through it last.
FarAlliance* findFar(Realm& realm, int id) {
    return findBy(realm.parts.player.farAlliances, &FarAlliance::id, id);
}

// Looks among the realm's own members first, then among the rivals. An unknown uid, such as 0 for
// an alliance without leader, gives an empty name.
std::string lordName(Realm& realm, int uid) {
    if (const auto member = findMember(realm, uid)) return member->name;
    const Rival* rival = findBy(realm.parts.player.rivals, &Rival::uid, uid);
    return rival ? rival->name : "";
}

/// Name and tag of an alliance near or far; empty for none.
std::pair<std::string, std::string> allianceNames(Realm& realm, int unionId) {
    if (const auto* near = findAlliance(realm, unionId)) return {near->name, near->tag};
    if (const FarAlliance* far = findFar(realm, unionId)) return {far->name, far->tag};
    return {};
}

std::vector<AllianceRow> alliances(Realm& realm, Reach reach) {
    std::vector<AllianceRow> all;
    for (const auto& alliance : realm.parts.alliance.alliances) {
        // The number of members and the prestige are worked out from the members as they are now,
        // not read from the alliance.
        const std::vector<Member> members = membersOf(realm, alliance.id);
        AllianceRow row{.id = alliance.id,
                        .name = alliance.name,
                        .tag = alliance.tag,
                        .leader = lordName(realm, alliance.leaderUid),
                        .language = alliance.language,
                        .flag = alliance.flag,
                        .member = static_cast<int>(members.size()),
                        .maxMember = alliance.maxMember};
        for (const Member& member : members) row.prestige += member.prestige;
        // A near alliance's powers are a tenth of its prestige, 25,430 giving 2,543, while a far
        // one brings its own figure.
        row.powers = static_cast<int>(row.prestige / 10);
        all.push_back(row);
    }
    if (reach == Reach::Realm) return all;
    for (const FarAlliance& far : realm.parts.player.farAlliances) {
        all.push_back({.id = far.id,
                       .name = far.name,
                       .tag = far.tag,
                       .leader = lordName(realm, far.leaderUid),
                       .language = far.language,
                       .flag = far.flag,
                       .member = far.member,
                       .maxMember = far.maxMember,
                       .kills = far.kills,
                       .powers = far.powers,
                       .prestige = far.prestige});
    }
    return all;
}

HeroRow heroRow(const Player& player, const Hero& hero) {
    // Hero 3 of uid 12 becomes 12003, which `describeHeroDetail` takes apart again. A hero's own
    // id must therefore stay below `kHeroIdsPerPlayer`. The three abilities with an added part are
    // shown as totals.
    return {.hid = player.user.uid * kHeroIdsPerPlayer + hero.hid,
            .name = hero.name,
            .owner = player.user.name,
            .face = hero.face,
            .star = hero.star,
            .level = hero.level,
            .affairs = hero.affairsBase + hero.affairsAdd,
            .bravery = hero.braveryBase + hero.braveryAdd,
            .wisdom = hero.wisdomBase + hero.wisdomAdd,
            .command = hero.commandBase};
}

/// What a captain of the far provinces wears: a blue suit of the first pattern without its shoes, and a horse.
Json::Value rivalEquipment(const Player& forge) {
    constexpr int kGroup = 1;
    constexpr int kBlue = 3;
    Json::Value worn = array();
    // Part 3 is the one left out. With the horse the list has five entries.
    for (const int part : {1, 2, 4, 5}) worn.append(armory::describePiece(forge, armory::pieceId(kGroup, kBlue, part)));
    worn.append(describeHorse(forge, parts::heroes::Horse{.group = kGroup, .colour = kBlue}));
    return worn;
}

// A rival's hero already has an id of his own range, so it is passed on as it is.
HeroRow heroRow(const Rival& rival) {
    return {.hid = rival.hid,
            .name = rival.hero,
            .owner = rival.name,
            .face = rival.heroFace,
            .star = rival.heroStar,
            .level = rival.heroLevel,
            .affairs = rival.affairs,
            .bravery = rival.bravery,
            .wisdom = rival.wisdom,
            .command = rival.command};
}

// The hero boards hold players' heroes alone; captains of the far provinces can be seen by their
// cards.
std::vector<HeroRow> heroes(Realm& realm) {
    std::vector<HeroRow> all;
    for (const Player& player : realm.players) {
        if (!player.hasRole()) continue;
        for (const Hero& hero : player.heroes) all.push_back(heroRow(player, hero));
    }
    return all;
}

std::vector<CityRow> cities(Realm& realm) {
    std::vector<CityRow> all;
    for (const Player& player : realm.players) {
        // A cid of 0 marks a player without a city, who is passed over altogether.
        if (!player.hasRole() || player.city.cid == 0) continue;
        auto add = [&](const City& city) {
            // A city's level is that of its town hall, or 1 when it has none. People grow in
            // fractions and are cut to whole numbers for the board.
            const Building* hall = findBy(city.buildings, &Building::bid, Bid::TownHall);
            all.push_back({.cid = city.cid,
                           .name = city.name,
                           .owner = player.user.name,
                           .people = static_cast<int>(city.people),
                           .level = hall ? hall->level : 1,
                           .unionId = player.user.unionId});
        };
        // Each city is tested by itself, so one that is off the map does not keep the player's
        // others from the board.
        if (isOnMap(player.city.cid)) add(player.city);
        for (const City& city : player.otherCities) {
            if (isOnMap(city.cid)) add(city);
        }
    }
    return all;
}

// ---- The twelve rankings

Json::Value describeLordRow(Realm& realm, const Lord& lord, int rankValue) {
    const auto [unionName, unionTag] = allianceNames(realm, lord.unionId);
    return object({{"uid", lord.uid},
                   {"name", lord.name},
                   {"face", lord.face},
                   {"prestige", lord.prestige},
                   {"city", lord.cities},
                   {"hero", lord.heroes},
                   {"people", 0},
                   {"union", unionName},
                   {"unionTag", unionTag},
                   {"nobilityName", nobilityName(lord.nobility)},
                   {"rankValue", rankValue},
                   {"winCount", lord.wins},
                   {"loseCount", lord.losses},
                   {"drawCount", lord.draws}});
}

Json::Value describeAllianceRow(const AllianceRow& row, int rankValue) {
    // The alliance's id goes under "uid" like a lord's, which lets `placeOn` search both sorts of
    // board. Renaming the key would lose every alliance its place.
    return object({{"uid", row.id},
                   {"name", row.name},
                   {"unionTag", row.tag},
                   {"leader", row.leader},
                   {"creator", row.leader},
                   {"language", row.language},
                   {"member", row.member},
                   {"maxMember", row.maxMember},
                   {"prestige", Json::Int64(row.prestige)},
                   {"unionFlag", row.flag},
                   {"rankValue", rankValue},
                   {"powers", row.powers}});
}

Json::Value describeHeroRow(const HeroRow& row) {
    // There is no "uid" here, nor in the rows of cities, so `placeOn` finds nobody on those
    // boards.
    return object({{"hid", row.hid},
                   {"name", row.name},
                   {"userName", row.owner},
                   {"face", row.face},
                   {"star", row.star},
                   {"level", row.level},
                   {"affairs", row.affairs},
                   {"bravery", row.bravery},
                   {"wisdom", row.wisdom},
                   {"command", row.command},
                   {"npcid", 0},
                   {"icTalentList", array()}});
}

Json::Value describeCityRow(Realm& realm, const CityRow& row) {
    const auto [unionName, unionTag] = allianceNames(realm, row.unionId);
    return object({{"cid", row.cid},
                   {"name", row.name},
                   {"user", row.owner},
                   {"people", row.people},
                   {"level", row.level},
                   {"type", row.type},
                   {"union", unionName},
                   {"unionTag", unionTag}});
}

/// A ranking: its rows by name, best first, as the client reads them.
struct Board {
    // The name stands beside the row because search and `placeOfName` need it, whatever the key or
    // shape of the JSON.
    std::vector<std::pair<std::string, Json::Value>> rows;
};

// The sort is stable, so rows of equal value keep the order they were gathered in and do not jump
// between pages from one request to the next. `value` runs many times during the sort and should
// stay cheap.
template <class Row>
Board rankBy(std::vector<Row> rows, std::function<std::int64_t(const Row&)> value,
             std::function<Json::Value(const Row&)> describe) {
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) { return value(a) > value(b); });
    Board board;
    for (const Row& row : rows) board.rows.emplace_back(row.name, describe(row));
    return board;
}

// `withValue` tells whether the row carries the ranked number as "rankValue". Prestige has a field
// of its own in the row, so its board sends 0.
Board lordBoard(Realm& realm, std::function<int(const Lord&)> value, bool withValue) {
    return rankBy<Lord>(lords(realm, Reach::Realm), value,
                        [&](const Lord& lord) { return describeLordRow(realm, lord, withValue ? value(lord) : 0); });
}

Board allianceBoard(Realm& realm, std::function<std::int64_t(const AllianceRow&)> value, bool withValue) {
    return rankBy<AllianceRow>(alliances(realm, Reach::Realm), value, [&](const AllianceRow& row) {
        // The cast to int loses nothing while kills, themselves an int, are the one alliance
        // ranking that asks for its value.
        return describeAllianceRow(row, withValue ? static_cast<int>(value(row)) : 0);
    });
}

Board heroBoard(Realm& realm, std::function<int(const HeroRow&)> value) {
    return rankBy<HeroRow>(heroes(realm), value, describeHeroRow);
}

// The names are the client's. A new ranking of alliances must also be named in `placeIn`, or the
// player's uid would be sought among alliance ids.
std::optional<Board> board(Realm& realm, const std::string& type) {
    if (type == "user")
        return lordBoard(
            realm, [](const Lord& l) { return l.prestige; }, false);
    if (type == "RankSoldier")
        return lordBoard(
            realm, [](const Lord& l) { return l.soldiers; }, true);
    if (type == "RankPvpKill")
        return lordBoard(
            realm, [](const Lord& l) { return l.kills; }, true);
    if (type == "union")
        return allianceBoard(
            realm, [](const AllianceRow& a) { return a.prestige; }, false);
    if (type == "RankPvpKillUnion")
        return allianceBoard(
            realm, [](const AllianceRow& a) { return a.kills; }, true);
    if (type == "unionPowers")
        return allianceBoard(
            realm, [](const AllianceRow& a) { return a.powers; }, false);
    // The level decides and the stars break ties: level 30 with 2 stars makes 300,002 and beats
    // level 29 with 5 stars, 290,005.
    if (type == "hero") return heroBoard(realm, [](const HeroRow& h) { return h.level * 10'000 + h.star; });
    if (type == "heroAffairs") return heroBoard(realm, [](const HeroRow& h) { return h.affairs; });
    if (type == "heroBravery") return heroBoard(realm, [](const HeroRow& h) { return h.bravery; });
    if (type == "heroWisdom") return heroBoard(realm, [](const HeroRow& h) { return h.wisdom; });
    if (type == "heroCommand") return heroBoard(realm, [](const HeroRow& h) { return h.command; });
    if (type == "city") {
        return rankBy<CityRow>(
            cities(realm), [](const CityRow& c) { return c.people; },
            [&](const CityRow& c) { return describeCityRow(realm, c); });
    }
    // An unknown name is left to the caller: a page is refused, while `placeIn` and `placeOfName`
    // answer 0.
    return std::nullopt;
}

// Finds the search anywhere in the name, without regard to case and byte by byte.
bool holds(const std::string& name, const std::string& search) {
    const auto lower = [](std::string text) {
        // The parameter is an unsigned char because `tolower` is undefined for the negative values
        // that bytes above 127 may have as plain char.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    return lower(name).find(lower(search)) != std::string::npos;
}

Json::Value describeDetail(Realm& realm, const Lord& lord, int rank) {
    const auto [unionName, unionTag] = allianceNames(realm, lord.unionId);
    // The "uuid" is reckoned from the uid and so stays the same at each request: 5001 gives
    // "VT-285037".
    return object({{"uid", lord.uid},
                   {"uuid", "VT-" + std::to_string(100'000 + lord.uid * 37)},
                   {"name", lord.name},
                   {"face", lord.face},
                   {"prestige", lord.prestige},
                   {"cityCount", lord.cities},
                   {"heroCount", lord.heroes},
                   {"rank", rank},
                   {"nobilityId", lord.nobility},
                   {"nobilityName", nobilityName(lord.nobility)},
                   {"unionId", lord.unionId},
                   {"unionPos", lord.unionPos},
                   {"unionName", unionName},
                   {"unionTag", unionTag}});
}

/// The place of the row of that uid on the board, from 1; 0 when it is not on it.
int placeOn(const Board& board, int uid) {
    for (std::size_t place = 0; place < board.rows.size(); ++place) {
        // A row without the key reads as 0, so callers must not seek uid 0, and they check for it
        // first.
        if (board.rows[place].second["uid"].asInt() == uid) return static_cast<int>(place) + 1;
    }
    return 0;
}

/// A lord's card tells his place on the prestige board; a lord of the far provinces has none here.
std::optional<Json::Value> detailOf(Realm& realm, const std::function<bool(const Lord&)>& wanted) {
    for (const Lord& lord : lords(realm, Reach::WithFarProvinces)) {
        if (!wanted(lord)) continue;
        // The rank is asked for the one lord found, not for each in the list, because it builds
        // and sorts a whole board.
        return describeDetail(realm, lord, lordRank(realm, lord.uid));
    }
    return std::nullopt;
}

}  // namespace

// Counts the soldiers standing in all of the player's cities. Those on the march have left their
// city's count and are missing here until they rejoin one.
int soldiersOf(const Player& player) {
    auto sum = [](const City& city) {
        return std::accumulate(city.soldiers.begin(), city.soldiers.end(), 0,
                               [](int total, const auto& entry) { return total + entry.second; });
    };
    int total = sum(player.city);
    for (const City& city : player.otherCities) total += sum(city);
    return total;
}

void seedRivals(Realm& realm) {
    auto& part = realm.parts.player;
    // A realm that has its rivals keeps them as they are, so calling this again changes nothing.
    if (!part.rivals.empty()) return;
    // The alliances come first, since each rival looks for his own in the list as he is added.
    for (int i = 0; i < kFarAlliances; ++i) part.farAlliances.push_back(farAlliance(i));
    for (int i = 0; i < kRivals; ++i) {
        Rival& added = part.rivals.emplace_back(rival(i));
        FarAlliance* alliance = findFar(realm, added.unionId);
        // The first rival to name an alliance leads it. As their numbers run in step, each of the
        // first 60 leads one, and the last four, with unionId 0, find none.
        if (alliance && alliance->leaderUid == 0) {
            alliance->leaderUid = added.uid;
            added.unionPos = kLeader;
        }
    }
}

Json::Value describeRankPage(Realm& realm, const std::string& rankType, int page, const std::string& search) {
    // Kept as a copy of its own that may be changed, since the rank is written into the rows
    // below.
    std::optional<Board> ranking = board(realm, rankType);
    require(ranking.has_value(), Code::BadRequest, "There is no such ranking.");
    Json::Value rows = array();
    int matching = 0;
    // Pages count from 0. With ten rows to a page, page 1 would show matches 10 to 19.
    const int first = page * kRankPageSize;
    for (std::size_t place = 0; place < ranking->rows.size(); ++place) {
        auto& [name, row] = ranking->rows[place];
        if (!search.empty() && !holds(name, search)) continue;
        if (matching >= first && matching < first + kRankPageSize) {
            // The rank is the place on the whole board, not among the matches, so a search shows a
            // lord where he really stands.
            row["rank"] = static_cast<int>(place) + 1;
            rows.append(row);
        }
        // Counting goes on beyond the page asked for, because the number of pages depends on all
        // the matches.
        ++matching;
    }
    // Rounds up: with ten to a page 23 matches make 3 pages, and no match makes 0. A page past the
    // end gives an empty list.
    const int pages = (matching + kRankPageSize - 1) / kRankPageSize;
    return object({{"page", page}, {"totalPage", pages}, {"rankType", rankType}, {"rankList", rows}});
}

int placeIn(Realm& realm, const Player& player, const std::string& rankType) {
    std::optional<Board> ranking = board(realm, rankType);
    if (!ranking) return 0;
    // On these three boards the rows carry alliance ids, so the player's alliance is sought
    // instead of himself.
    const bool ofAlliances = rankType == "union" || rankType == "RankPvpKillUnion" || rankType == "unionPowers";
    const int wanted = ofAlliances ? player.user.unionId : player.user.uid;
    // A player without an alliance has no place on its boards. On the boards of heroes and cities
    // the answer is 0 too, as their rows hold no uid.
    return wanted == 0 ? 0 : placeOn(*ranking, wanted);
}

// The board is read without a check because "user" is a name `board` knows. A rival gets 0, as
// that board stops at the realm's own lords.
int lordRank(Realm& realm, int uid) {
    return uid == 0 ? 0 : placeOn(*board(realm, "user"), uid);
}

// Works like `lordRank` on the prestige board of alliances, with 0 for no alliance and for one of
// the far provinces.
int allianceRank(Realm& realm, int unionId) {
    return unionId == 0 ? 0 : placeOn(*board(realm, "union"), unionId);
}

// Serves the boards of heroes and cities as well, since it goes by name. The name must match
// exactly, case included, and of several alike the best placed counts.
int placeOfName(Realm& realm, const std::string& rankType, const std::string& name) {
    const std::optional<Board> ranking = board(realm, rankType);
    if (!ranking || name.empty()) return 0;
    for (std::size_t place = 0; place < ranking->rows.size(); ++place) {
        if (ranking->rows[place].first == name) return static_cast<int>(place) + 1;
    }
    return 0;
}

// Both bounds are included. Rivals count too, and bots, whose rows carry no nobility, count as
// rank 0.
int lordsOfNobility(Realm& realm, int lowest, int highest) {
    const std::vector<Lord> all = lords(realm, Reach::WithFarProvinces);
    return static_cast<int>(std::ranges::count_if(
        all, [&](const Lord& lord) { return lord.nobility >= lowest && lord.nobility <= highest; }));
}

std::optional<Json::Value> describeLordDetail(Realm& realm, int uid) {
    return detailOf(realm, [uid](const Lord& lord) { return lord.uid == uid; });
}

std::optional<Json::Value> describeLordDetailByName(Realm& realm, const std::string& name) {
    // An empty name matches nobody, so a lord whose name is still empty cannot be found by it.
    return detailOf(realm, [&name](const Lord& lord) { return !name.empty() && lord.name == name; });
}

std::optional<Json::Value> describeHeroDetail(Realm& realm, std::int64_t hid) {
    std::optional<HeroRow> found;
    std::string intro;
    Json::Value worn = array();
    // Rivals are tried first because their ids do not follow the players' pattern: 900001 would be
    // read as hero 1 of uid 900.
    if (const Rival* rival = findBy(realm.parts.player.rivals, &Rival::hid, hid)) {
        found = heroRow(*rival);
        intro = "A captain of the far provinces, sworn to " + rival->name + ".";
        // Describing the equipment takes a player, and the first one serves. In a realm without
        // players the list stays empty.
        if (!realm.players.empty()) worn = rivalEquipment(realm.players.front());
    } else if (Player* player = realm.find(static_cast<int>(hid / kHeroIdsPerPlayer))) {
        // The id is taken apart as `heroRow` built it: 12003 is uid 12 and hero 3.
        if (const Hero* hero = findBy(player->heroes, &Hero::hid, hid % kHeroIdsPerPlayer)) {
            found = heroRow(*player, *hero);
            intro = "Serves " + player->user.name + " in " + player->city.name + ".";
            worn = armory::wornBy(*player, hero->hid);
        }
    }
    if (!found) return std::nullopt;
    const HeroRow& row = *found;
    // The keys ending in "Base" carry the row's figures, which for a player's hero already include
    // what was added to affairs, bravery and wisdom.
    return object({{"userName", row.owner},
                   {"hero", object({{"hid", row.hid},
                                    {"name", row.name},
                                    {"face", row.face},
                                    {"star", row.star},
                                    {"level", row.level},
                                    {"affairsBase", row.affairs},
                                    {"braveryBase", row.bravery},
                                    {"wisdomBase", row.wisdom},
                                    {"commandBase", row.command},
                                    {"introduce", intro},
                                    {"npcid", 0},
                                    {"armorList", worn},
                                    {"icTalentList", array()}})}});
}

std::optional<Json::Value> describeAllianceDetail(Realm& realm, int unionId) {
    // The row supplies the figures alike for near and far, while the introduction and the prestige
    // asked for are fetched from the alliance's own record.
    for (const AllianceRow& row : alliances(realm, Reach::WithFarProvinces)) {
        if (row.id != unionId) continue;
        std::string intro;
        int least = 0;
        if (const auto* near = findAlliance(realm, unionId)) {
            intro = near->intro;
            // A near alliance may keep a number while its limit is switched off, and then 0 is
            // shown. The setting sent to the client follows from this number being above 0.
            least = near->prestigeLimitOn ? near->leastPrestige : 0;
        } else if (const FarAlliance* far = findFar(realm, unionId)) {
            intro = far->intro;
            least = far->leastPrestige;
        }
        return object({{"id", row.id},
                       {"name", row.name},
                       {"tag", row.tag},
                       {"leader", row.leader},
                       {"creator", row.leader},
                       {"member", row.member},
                       {"maxMember", row.maxMember},
                       {"rank", allianceRank(realm, row.id)},
                       {"prestige", Json::Int64(row.prestige)},
                       {"language", row.language},
                       {"flag", row.flag},
                       {"intro", intro},
                       {"leastprestige", least},
                       {"leastprestigesetting", least > 0 ? 1 : 0}});
    }
    return std::nullopt;
}

// Tells the invented alliances from those that players and bots can belong to. Until `seedRivals`
// has run the answer is false for every id.
bool isFarAlliance(Realm& realm, int unionId) {
    return findFar(realm, unionId) != nullptr;
}

}  // namespace sandbox
