/*
 * Turns a player's state into the JSON of a login reply, and into the smaller pieces that other
 * replies reuse. `describeGame` joins four parts: the clock, the rule tables, the account and, for
 * a player who has a role, the city; then it adds the web links. The rule tables depend on no
 * player, so one copy serves every reply, while the rest is built afresh on each call. The player
 * is only read here, so its clock and counts must be up to date before the call.
 */
#include "sandbox/game/Snapshot.h"

#include <fmt/format.h>

#include "sandbox/game/Bag.h"
#include "sandbox/game/Barracks.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Hostiles.h"
#include "sandbox/game/Nobility.h"
#include "sandbox/game/Talents.h"
#include "sandbox/game/Tasks.h"
#include "sandbox/game/WorldTiles.h"
#include "sandbox/tables/Army.h"
#include "sandbox/tables/Tricks.h"

namespace sandbox {
namespace {

// The position is the rank, starting at 0, so rank 4 is "Baron". Inserting a title in the middle
// shifts the rank of each one after it.
constexpr const char* kNobilityNames[] = {"Commoner", "Squire",  "Knight", "Baronet",  "Baron",  "Viscount",
                                          "Earl",     "Marquis", "Duke",   "Archduke", "Prince", "King"};

// Walks the kinds rather than the counts, so a kind that the city has none of still gets an entry.
// The kind's id goes out twice, as "id" and under `idKey`.
Json::Value describeCounts(const City& city, std::span<const UnitKind> kinds, const Counts& counts, const char* idKey) {
    return arrayOf(kinds, [&](const UnitKind& kind) {
        return object({{"id", kind.id}, {idKey, kind.id}, {"cid", city.cid}, {"count", countOf(counts, kind.id)}});
    });
}

// Soldiers and defences share this form and differ in two keys: the id is "sid" or "did", and the
// size is "peopleNeed" or "areaNeed".
Json::Value unitTable(std::span<const UnitKind> kinds, const char* idKey, const char* sizeKey) {
    return arrayOf(kinds, [&](const UnitKind& kind) {
        return with(merged(toJson(kind), describeNeeds(kind.cost)), {{idKey, kind.id},
                                                                     {"type", kind.id},
                                                                     {"name", kind.name},
                                                                     {sizeKey, kind.size},
                                                                     {"timeNeed", kind.seconds}});
    });
}

Json::Value heroLevelTable() {
    Json::Value levels = array();
    for (int level = 1, total = 0; level <= kTopHeroLevel; ++level) {
        const int step = heroLevelStep(level);
        // Added before the row is written, so "totalExp" includes the level's own step: steps of
        // 100 and 150 would give totals of 100 and 250.
        total += step;
        levels.append(object({{"level", level}, {"upgradeExp", step}, {"totalExp", total}}));
    }
    return levels;
}

Json::Value barracksLimitTable() {
    Json::Value limits = array();
    // Starts at level 1, so the table has no row for level 0.
    for (int level = 1; level <= kTopLevel; ++level) {
        limits.append(object({{"level", level}, {"soldierLimit", kindOf(Bid::Barracks).effectOf(level)}}));
    }
    return limits;
}

/// The stratagems, from the one table that the stratagem list also gives.
Json::Value trickTable() {
    return arrayOf(trickKinds(), describeTrickKind);
}

/// The VIP privileges that the sandbox grants: more resources and taxes and faster drafting at every level, and
/// drafting in all barracks at once.
Json::Value vipPrivilegeTable() {
    Json::Value privileges = array();
    for (int level = 1; level <= kTopVipLevel; ++level) {
        // Resource output and tax income share one value per level, taken from `outputOfVip`, but
        // go out as separate rows.
        for (const int type : {kVipResourceOutput, kVipTaxIncome})
            privileges.append(object({{"level", level}, {"type", type}, {"effectValue", outputOfVip(level)}}));
        privileges.append(
            object({{"level", level}, {"type", kVipDraftSpeed}, {"effectValue", draftSpeedOfVip(level)}}));
        // A switch rather than an amount: the value is 1 from the first level that grants it, and
        // lower levels have no row at all. If that level were 3, levels 1 and 2 would give three
        // rows each and level 3 four.
        if (level >= kFirstVipOfBatchDraft)
            privileges.append(object({{"level", level}, {"type", kVipBatchDraft}, {"effectValue", 1}}));
    }
    return privileges;
}

Json::Value describeTables() {
    const auto building = [](const BuildingKind& kind) {
        return object({{"bid", toJson(kind.bid)},
                       {"name", kind.name},
                       {"description", kind.summary},
                       {"inner", toJson(kind.ground)}});
    };
    // Only data that is the same for all players belongs here, because `describeGame` keeps the
    // result.
    return object({{"cfgBuilding", arrayOf(buildingKinds(), building)},
                   {"cfgHeroLevel", heroLevelTable()},
                   {"cfgTrick", trickTable()},
                   {"cfgTalentInfoList", talentTable()},
                   {"cfgMonsterInfoList", monsterTable()},
                   {"cfgBarracksLimitList", barracksLimitTable()},
                   {"cfgVipPrivilegeList", vipPrivilegeTable()},
                   {"cfgSoldier", unitTable(soldierKinds(), "sid", "peopleNeed")},
                   {"cfgDefence", unitTable(defenceKinds(), "did", "areaNeed")},
                   {"cfgTechnic", toJson(technicKinds())}});
}

Json::Value describeCityRecord(const Player& player, const City& city) {
    return object({{"cid", city.cid},
                   {"uid", player.user.uid},
                   {"name", city.name},
                   {"type", 0},
                   {"state", 0},
                   {"province", 1},
                   {"chiefhid", city.chiefhid},
                   {"currentCityHeroCount", heroesInCity(player)}});
}

Json::Value describeCity(const Player& player) {
    const City& city = player.city;
    // Used both for "city" and for each entry of "cityList", so the main city has the same form in
    // both places.
    const auto record = [&](const City* each) { return describeCityRecord(player, *each); };
    // Technics are kept on the player, not on a city; each entry is a pair of id and level, and is
    // sent with the main city's cid.
    const auto technic = [&](const auto& entry) {
        return object({{"id", entry.first}, {"tid", entry.first}, {"level", entry.second}, {"cid", city.cid}});
    };
    return object({
        {"city", record(&city)},
        {"cityList", arrayOf(citiesOf(player), record)},
        {"memCityResource", describeResources(player)},
        {"sysBuildings", arrayOf(city.buildings, [&](const Building& building) { return describe(city, building); })},
        {"pointHeroIdList", heroesWithPoints(player)},
        {"sysCitySoldiers", describeSoldiers(city)},
        {"sysCityDefences", describeDefences(city)},
        {"sysTechnics", arrayOf(player.technics, technic)},
        {"defaultBuildingQueue", kOwnBuildingQueues},
        {"maxBuildingQueue", buildingQueues(player)},
        {"buildingQueueEndtime", city.rentedQueueEnd},
        {"userTaskList", object({{"taskInfos", describeTaskGroups(player)}})},
    });
}

Json::Value describeAccount(const Player& player) {
    const int hasArmy = player.city.soldiers.empty() ? 0 : 1;
    // "hasUnionOnce" holds for a present member as well as for one who has left. "gameUUID" is
    // made from the uid alone, so it stays the same from one login to the next.
    Json::Value account = object({
        {"user", describeUser(player)},
        {"mailBinding", toJson(player.bindings)},
        {"nobilityInfo", describeNobility(player.user.nobility)},
        {"realNobilityInfo", describeNobility(realNobility(player))},
        {"myRank", player.user.rank},
        {"totalHeroCount", heroesInCity(player)},
        {"vipLevel", vipLevel(player)},
        {"vipEndTime", player.vipEnd},
        {"vipUI", 1},
        {"horseUI", 1},
        {"taskIcon", player.parts.cityAdmin.taskIcon},
        {"invadeAlertThreshold", player.parts.troops.invadeAlert},
        {"plunderAlertThreshold", player.parts.troops.plunderAlert},
        {"patrolAlertThreshold", player.parts.troops.patrolAlert},
        {"attackTroopList", describeAlerts(player)},
        {"cityRenamed", player.parts.cityAdmin.cityRenamed},
        {"userRenamed", player.parts.player.renamed},
        {"faceChanged", player.parts.player.faceChanged},
        {"hasUnionOnce", player.user.unionId != 0 || player.parts.alliance.hasLeft},
        {"userDraftInfo", object({{"draftSoldier", hasArmy}, {"draftDefence", player.city.defences.empty() ? 0 : 1}})},
        {"gameUUID", fmt::format("sandbox-{}", player.user.uid)},
    });
    // Without an alliance the member "union" is left out, not sent as null or empty.
    if (player.user.unionId != 0) account["union"] = describeUnion();
    return account;
}

}  // namespace

const char* nobilityName(int rank) {
    // Both ends are checked, so ranks 0 to 11 give a title, while -1 or 12 gives an empty string
    // and never a null pointer. `std::ssize` is signed, which keeps the comparison with an int
    // free of conversion.
    return rank >= 0 && rank < std::ssize(kNobilityNames) ? kNobilityNames[rank] : "";
}

Json::Value describeGame(const Player& player, const std::string& webUrl) {
    // Built on the first call and kept until the program ends, so later changes to the kinds would
    // not show.
    static const Json::Value tables = describeTables();
    Json::Value game = merged(merged(describeClock(player), tables), describeAccount(player));
    if (player.hasRole()) game = merged(std::move(game), describeCity(player));
    // The paths begin with a slash, so `webUrl` should come without one at its end.
    return with(std::move(game), {{"helpUrl", webUrl + "/pages/help"},
                                  {"reportUrl", webUrl + "/report"},
                                  {"translatorUrl", webUrl + "/translator.php"}});
}

Json::Value describeUser(const Player& player) {
    // "lastcid" comes from the city, not from the user record, so it follows the city's cid when
    // that changes.
    return with(toJson(player.user), {{"lastcid", player.city.cid}});
}

Json::Value describeClock(const Player& player) {
    // Both members carry `player.now`, not a fresh reading of the system clock, so they agree with
    // the other times in the same reply.
    return object({{"serverTime", player.now}, {"gameTime", player.now}});
}

Json::Value describeUnion() {
    return object({{"id", kUnionId},
                   {"name", "Order of the Tower"},
                   {"tag", "TWR"},
                   {"flag", 1},
                   {"member", 12},
                   {"rank", 3},
                   {"prestige", 184000},
                   {"intro", "We hold the valley together."},
                   {"announcement", "Help your allies build."}});
}

Json::Value describeSoldiers(const City& city) {
    return describeCounts(city, soldierKinds(), city.soldiers, "sid");
}

Json::Value describeDefences(const City& city) {
    return describeCounts(city, defenceKinds(), city.defences, "did");
}

}  // namespace sandbox
