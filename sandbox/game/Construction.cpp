/*
 * Takes a building of the current city through its work: siteForUpgrade finds or adds the site,
 * startWork occupies a builder and sets the timer, and finishWork applies the result. The level
 * stays as it was while the work runs, so costs, times and conditions are asked for `level + 1`. A
 * building that is not Idle holds a builder, and that state is the only record of busy queues. The
 * same requirements serve both the check in meetsConditions and the list that describeLevel shows.
 */
#include "sandbox/game/Construction.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Pushes.h"

namespace sandbox {
namespace {

constexpr int kPrestigePerLevel = 10;
/// By how many levels a building may outgrow the town hall, and the town hall the wall.
constexpr int kLead = 2;

// What must stand before a building may reach `level`. A house going to level 5 asks for a town
// hall of level 3, and a town hall going to 5 asks for a wall of 3. Levels 1 and 2 ask for no
// pace, so town hall and wall cannot block each other at the start. The kind's own need counts for
// the first level only.
std::vector<Requirement> requirements(const BuildingKind& kind, int level) {
    std::vector<Requirement> all;
    const Requirement pace{kind.bid == Bid::TownHall ? Bid::Wall : Bid::TownHall, level - kLead};
    if (pace.level > 0) all.push_back(pace);
    if (level == 1 && kind.needs.bid != Bid::None) all.push_back(kind.needs);
    return all;
}

// The new building has level 0 and takes its place at once, so it already counts for hasOnlyOne.
// Which places are open depends on the kind's ground and the town hall's level.
Building& addSite(Player& player, int xy, const BuildingKind& kind) {
    City& city = player.city;
    const std::vector<int> places = openPlaces(kind.ground, levelOf(city, Bid::TownHall));
    require(std::count(places.begin(), places.end(), xy) > 0, Code::NotAllowed, "That cannot be built here.");
    require(!hasOnlyOne(city, kind), Code::NotAllowed, fmt::format("A city has only one {}.", kind.name));
    return city.buildings.emplace_back(Building{.id = player.nextId(), .bid = kind.bid, .xy = xy});
}

}  // namespace

// Gives 0 when no such building stands. One under way to a higher level counts with the level it
// has now.
int levelOf(const City& city, Bid bid) {
    int level = 0;
    for (const Building& building : city.buildings) {
        if (building.bid == bid) level = std::max(level, building.level);
    }
    return level;
}

Building& buildingAt(City& city, int xy) {
    return getBy(city.buildings, &Building::xy, xy, "building");
}

Building& buildingOf(City& city, Bid bid) {
    return getBy(city.buildings, &Building::bid, bid, "building");
}

// Two queues, or three while a rented one runs; the rented one still counts in the second in which
// it ends.
int buildingQueues(const Player& player) {
    return kOwnBuildingQueues + (player.city.rentedQueueEnd >= player.now ? 1 : 0);
}

void requireFreeBuildingQueue(const Player& player) {
    // Only the current city is looked at, so each city has its own builders. Upgrades and
    // demolitions occupy them alike.
    const auto& buildings = player.city.buildings;
    const auto busy = std::count_if(buildings.begin(), buildings.end(),
                                    [](const Building& building) { return building.state != Building::State::Idle; });
    require(busy < buildingQueues(player), Code::QueueFull, "All your builders are busy.");
}

bool hasOnlyOne(const City& city, const BuildingKind& kind) {
    return !kind.several && findBy(city.buildings, &Building::bid, kind.bid);
}

// `level` is the level to be reached, not the one the building has.
bool meetsConditions(const City& city, const BuildingKind& kind, int level) {
    const auto all = requirements(kind, level);
    return std::all_of(all.begin(), all.end(), [&](const auto& need) { return levelOf(city, need.bid) >= need.level; });
}

Building& siteForUpgrade(Player& player, int xy, Bid bid) {
    const BuildingKind& kind = kindOf(bid);
    Building* standing = findBy(player.city.buildings, &Building::xy, xy);
    Building& site = standing ? *standing : addSite(player, xy, kind);
    // The caller names the kind he expects, and it has to match what stands here. For a new site
    // the two agree already.
    require(site.bid == bid, Code::NotAllowed, "Another building stands here.");
    require(site.state == Building::State::Idle, Code::NotAllowed, "Builders are already at work here.");
    require(site.level < kTopLevel, Code::NotAllowed, "This building is at its highest level.");
    require(meetsConditions(player.city, kind, site.level + 1), Code::ConditionsNotMet,
            "Other buildings must come first.");
    return site;
}

void startWork(Player& player, Building& building, Building::State state, int seconds) {
    // This check comes before the state changes, for the building would otherwise count itself
    // among the busy ones.
    requireFreeBuildingQueue(player);
    building.state = state;
    building.work = Work::lasting(player.now, seconds);
}

// Time and cost are those of the next level: a building of level 3 takes the seconds and the price
// of level 4. The idle people needed are the same number for each level.
Building& startUpgrade(Player& player, int xy, Bid bid) {
    Building& building = siteForUpgrade(player, xy, bid);
    const BuildingKind& kind = kindOf(building.bid);
    startWork(player, building, Building::State::Upgrading, kind.secondsOf(building.level + 1));
    require(idlePeople(player.city) >= kind.workersPerLevel(), Code::NotEnoughResources, "Not enough idle people.");
    spend(player.city, kind.costOf(building.level + 1));
    return building;
}

// Prestige grows by 10 times the level reached, so going from 0 to 3 brings 10 + 20 + 30 = 60 in
// all. The first push tells the changes, the second the new total, so the prestige must be added
// before it.
void raiseLevel(Player& player, Building& building) {
    const BuildingKind& kind = kindOf(building.bid);
    const int level = ++building.level;
    // The client is told the difference between the two levels, not the whole effect. It goes out
    // as "baseAdd" for a field and as "maxAdd" for a house, and for other kinds both are 0.
    const int gain = kind.effectOf(level) - kind.effectOf(level - 1);
    player.user.prestige += kPrestigePerLevel * level;
    push(player, Push::BuildingLevel,
         object({{"bid", toJson(kind.bid)},
                 {"level", level},
                 {"prestigeAdd", kPrestigePerLevel * level},
                 {"expAdd2Chief", 0},
                 {"baseAdd", kind.isField() ? gain : 0},
                 {"maxAdd", kind.bid == Bid::House ? gain : 0}}));
    push(player, Push::Prestige, object({{"prestige", player.user.prestige}}));
}

void removeBuilding(City& city, int id) {
    // Orders know their building by its place, not by its id, so the place must be read before the
    // building is gone.
    const int xy = getBy(city.buildings, &Building::id, id, "building").xy;
    std::erase_if(city.orders, [xy](const Order& order) { return order.xy == xy; });
    std::erase_if(city.buildings, [id](const Building& building) { return building.id == id; });
}

// Does not look at the clock, so the caller must wait until the time is up. After a demolition
// down to level 0 the building no longer exists and `building` must not be used again.
void finishWork(Player& player, Building& building) {
    building.work = {};
    // Resets the state and tests the old one in a single step, which frees the builder. Work of
    // another kind than an upgrade takes one level away: level 4 becomes 3, and level 1 becomes 0
    // and is removed.
    if (std::exchange(building.state, Building::State::Idle) == Building::State::Upgrading) {
        raiseLevel(player, building);
    } else if (--building.level <= 0) {
        removeBuilding(player.city, building.id);
    }
}

Json::Value describe(const City& city, const Building& building) {
    const Work& work = building.work;
    return object({{"id", building.id},
                   {"cid", city.cid},
                   {"bid", toJson(building.bid)},
                   {"xy", building.xy},
                   {"level", building.level},
                   {"state", toJson(building.state)},
                   {"helpId", work.helpId},
                   {"stateStarttime", work.start},
                   {"stateEndtime", work.end},
                   {"originalEndtime", work.plannedEnd}});
}

// With level 3 needed and 2 owned, "canUpgrade" is false; it speaks for this one condition, not
// for the whole upgrade.
Json::Value describeCondition(const City& city, const Requirement& requirement) {
    constexpr int kBuildingCondition = 0;
    const int owned = levelOf(city, requirement.bid);
    return object({{"type", kBuildingCondition},
                   {"upgradeNeedName", kindOf(requirement.bid).name},
                   {"upgradeNeedLevel", requirement.level},
                   {"currentOwn", owned},
                   {"canUpgrade", owned >= requirement.level}});
}

// Describes what it takes to reach `level`. The conditions are listed whether they are met or not,
// each with its own answer from describeCondition.
Json::Value describeLevel(const City& city, const BuildingKind& kind, int level) {
    // The client breaks the line at '|'.
    const std::string description = fmt::format("{}|Level {}. {}", kind.summary, level, kind.effectText(level));
    const auto condition = [&](const Requirement& need) { return describeCondition(city, need); };
    return with(describeNeeds(kind.costOf(level)), {{"bid", toJson(kind.bid)},
                                                    {"name", kind.name},
                                                    {"summary", kind.summary},
                                                    {"description", description},
                                                    {"level", level},
                                                    {"peopleNeed", kind.workersPerLevel()},
                                                    {"upgradeTime", kind.secondsOf(level)},
                                                    {"conditions", arrayOf(requirements(kind, level), condition)}});
}

}  // namespace sandbox
