// Starting marches: the city's soldiers, idle heroes, march buffs and the target tile, then the march itself.

#include "sandbox/replies/Marches.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>

#include "sandbox/game/Bag.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Hunts.h"
#include "sandbox/game/Plunder.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/WorldBoss.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/game/WorldTiles.h"
#include "sandbox/tables/Army.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

/// The levels of the technologies that a march reckons with: load, foot speed, scout speed.
constexpr int kMarchTechnics[] = {11, 12, 13};
/// The standing of a lord of the player's alliance.
constexpr int kAlly = 1;
/// The refusal of an attack on a monster that has gone, after which the client takes it off the map.
constexpr auto kMonsterGone = static_cast<Code>(1047);

// A goods kind counts as a march buff when marchBuffKind gives its use a value other than zero;
// zero stands for every other use.
bool marchBuff(const GoodsKind& kind) {
    return marchBuffKind(kind.use) != 0;
}

Json::Value describeBuffs(const Player& player) {
    // Goods that are no march buff yield a null value here. For the rest the buff's own number
    // serves as both id and buftype, while gid keeps the goods kind, so the client can tie a
    // running buff to the item that gives it.
    return arrayOf(goodsKinds(), [&](const GoodsKind& kind) {
        if (!marchBuff(kind)) return Json::Value();
        const int buftype = marchBuffKind(kind.use);
        return object({{"id", buftype},
                       {"buftype", buftype},
                       {"gid", kind.gid},
                       {"name", kind.name},
                       {"description", kind.description},
                       {"endtime", marchBuffEndOf(player, kind)}});
    });
}

// Gathers what the march dialog shows before a target is weighed. It changes nothing, and start()
// checks again what matters, because the city may have changed by the time the march is ordered.
Json::Value getStartTroopInfo(Call& call) {
    Player& player = call.player();
    const City& city = call.city();
    Json::Value soldiers(Json::arrayValue);
    for (const auto& [sid, count] : city.soldiers) {
        // A kind can stay in the city's list with a count of zero, since sending soldiers off may
        // lower the count without removing the entry. Such kinds are left out of the dialog.
        if (count > 0) soldiers.append(object({{"cid", city.cid}, {"count", count}, {"id", sid}, {"sid", sid}}));
    }
    Json::Value heroes(Json::arrayValue);
    for (const Hero& hero : player.heroes) {
        // The same test of a free hero stands in start(), so a hero offered here is refused there
        // only if he has become busy in between.
        if (stateOf(player, hero) == HeroState::Free) heroes.append(describeHero(player, hero));
    }
    Json::Value technics(Json::arrayValue);
    for (const int tid : kMarchTechnics) {
        technics.append(
            object({{"cid", city.cid}, {"tid", tid}, {"level", countOf(player.technics, tid)}, {"id", tid}}));
    }
    // Shares marchBuff with describeBuffs, so the goods listed for use and the buffs listed with
    // their end times are drawn from the same kinds.
    const auto goods = [&](const GoodsKind& kind) {
        return marchBuff(kind) ? describeOwned(player, kind) : Json::Value();
    };
    return object({{"soldierList", soldiers},
                   {"heroList", heroes},
                   {"goodsList", arrayOf(goodsKinds(), goods)},
                   {"cityRes", describeResources(player)},
                   {"technics", technics},
                   {"bufferList", describeBuffs(player)},
                   {"groundBuildLevel", levelOf(city, Bid::MilitarySchool)},
                   {"dakBuildLevel", levelOf(city, Bid::Inn)}});
}

// Coordinates run from 1 to kMapSize on both axes. The ground is described first, and a city on
// the tile then replaces the kind of ground and adds gridInfo; on open ground the reply has no
// gridInfo at all.
Json::Value getStartTroopInfoByXY(Call& call) {
    const int tile = tileAt(call.number("posx", 1, kMapSize), call.number("posy", 1, kMapSize));
    const TileInfo info = tileInfo(call.realm, tile);
    Json::Value reply = object({{"gridType", static_cast<int>(info.kind)},
                                {"gridLevel", info.level},
                                {"hasMonster", monsterAt(call.realm, tile).has_value()}});
    // A player's city is looked for before a city of the map's own, and placeName keeps the same
    // order, so the dialog and the march's row agree on what stands on a tile.
    const Realm::Found found = call.realm.findCity(tile);
    if (found.city) {
        reply["gridType"] = static_cast<int>(TileKind::City);
        reply["gridInfo"] = object({{"cid", found.city->cid},
                                    {"cityName", found.city->name},
                                    {"uid", found.player->user.uid},
                                    {"userName", found.player->user.name},
                                    {"flag", relationCode(call.player(), *found.player)},
                                    {"type", 0},
                                    {"cityLevel", levelOf(*found.city, Bid::TownHall)}});
    } else if (const auto npc = npcCityOver(tile)) {
        reply["gridType"] = static_cast<int>(TileKind::City);
        // A city of the map's own has no user name to give, and its flag is the fixed 5 instead of
        // a relation worked out between two players.
        reply["gridInfo"] = object({{"cid", npc->cid},
                                    {"cityName", npc->name},
                                    {"uid", npc->uid},
                                    {"flag", 5},
                                    {"type", npc->type},
                                    {"cityLevel", npc->level}});
    }
    return reply;
}

/// What a march's row calls its target, which the client follows with the coordinates: the city there, else the kind
/// of ground, as the map names it.
std::string placeName(Realm& realm, int tile) {
    // The found city's name is copied into the returned string, so the result does not depend on
    // the city staying where it is.
    if (const Realm::Found found = realm.findCity(tile); found.city) return found.city->name;
    if (const std::optional<NpcCity> town = npcCityOver(tile)) return town->name;
    // The position in this list is the numeric value of TileKind, so the names must keep the order
    // of that enumeration. A kind of 5, for example, reads "Iron Peak".
    constexpr std::array<const char*, 8> kKindNames{"City",      "Plain",     "Hill", "Forest",
                                                    "Grassland", "Iron Peak", "Lake", "Swamp"};
    const auto kind = static_cast<std::size_t>(tileInfo(realm, tile).kind);
    // Kinds from 8 upwards have no name in the list and are called "Lair". The cast to an unsigned
    // type also turns a negative kind into a huge number, which ends up there too instead of
    // reading before the list.
    return kind < kKindNames.size() ? kKindNames[kind] : "Lair";
}

// Compares the client's number with the known orders rather than casting it outright, so the code
// after this never holds a Task outside the seven listed. A new order must be added to the list
// before the client can give it.
March::Task taskOf(const Call& call) {
    const int task = call.number("task");
    using Task = March::Task;
    for (const Task known :
         {Task::Transport, Task::Dispatch, Task::Scout, Task::Plunder, Task::Occupy, Task::Boss, Task::Monster}) {
        if (static_cast<int>(known) == task) return known;
    }
    throw Refusal(Code::BadRequest, "No such order.");
}

/// Checks what every march needs, and starts it.
March& start(Call& call, March::Task task, const Counts& soldiers) {
    Player& player = call.player();
    City& city = call.city();
    const int target = call.number("targetCid");
    // The target must be known to lie on the map before any of the lookups by tile below.
    require(isOnMap(target), Code::NotFound, "There is no such place.");
    require(levelOf(city, Bid::MilitarySchool) > 0, Code::ConditionsNotMet, "Build a Military School first.");
    // A hid of zero means that no hero goes along, so the hero is looked up and tested only for
    // another value.
    const std::int64_t hid = call.number64("hid");
    if (hid != 0) {
        const Hero& hero = heroOf(player, hid);
        require(stateOf(player, hero) == HeroState::Free, Code::NotAllowed, "That hero is busy.");
    }
    // Transport, Dispatch and Scout may go without a hero; the four orders named here may not.
    const bool needsHero = task == March::Task::Plunder || task == March::Task::Occupy || task == March::Task::Boss ||
                           task == March::Task::Monster;
    require(!needsHero || hid != 0, Code::NotAllowed, "A hero must lead this march.");
    const bool hostile = task == March::Task::Scout || task == March::Task::Plunder || task == March::Task::Occupy;
    const Realm::Found lord = call.realm.findCity(target);
    // The test bites only when a player's city stands on the target. Open ground and the map's own
    // cities have no lord to be allied with, and transports or dispatches to an ally pass.
    require(!hostile || !lord.player || relationCode(player, *lord.player) != kAlly, Code::NotAllowed,
            "That city is your ally's.");
    // Kind 3 is the scout. One entry of another kind makes this false, but scouts may still go
    // along on orders other than scouting.
    const bool onlyScouts = std::ranges::all_of(soldiers, [](const auto& entry) { return entry.first == 3; });
    require(task != March::Task::Scout || onlyScouts, Code::NotAllowed, "Only scouts can scout.");
    // The march is made after all the checks above, so a refusal by them leaves no half-made march
    // behind. The fields below are filled in on the returned reference, and the callers add their
    // own through it.
    March& march = startMarch(player, task, target, placeName(call.realm, target), soldiers, hid);
    // The troop's record keeps the kind and level of the ground that it marched on.
    const TileInfo ground = tileInfo(call.realm, target);
    march.cityType = static_cast<int>(ground.kind);
    // A lord's city goes by its town hall, any other place by the level that the map shows.
    march.targetLevel = lord.city ? levelOf(*lord.city, Bid::TownHall) : ground.level;
    // A level for gathering is kept only for ground where no city stands, whether by the map's
    // kind, as one of its own cities or as one held in the realm.
    if (ground.kind != TileKind::City && !npcCityOver(target) && !call.realm.holdsCity(target))
        march.gatherLevel = ground.level;
    return march;
}

Json::Value startTroop(Call& call) {
    const March::Task task = taskOf(call);
    // Hunts go through startAttackMonster, which checks the monster and takes stamina; letting
    // them in here would pass both by.
    require(task != March::Task::Boss && task != March::Task::Monster, Code::BadRequest,
            "Monsters are attacked apart.");
    const Counts soldiers = soldiersOf(call, "takeSoldiers");
    const std::vector<int> amounts = call.numbers("takeResouces");
    // The amounts are read by resource.type below, so the list must have exactly one number for
    // each resource.
    require(amounts.size() == kResources.size(), Code::BadRequest, "The resources are not listed right.");
    City& city = call.city();
    Amounts load;
    double carried = 0;
    for (const Resource& resource : kResources) {
        const int amount = amounts[resource.type];
        require(amount >= 0 && amount <= city.stock.*resource.amount, Code::NotEnoughResources,
                fmt::format("The city has not that much {}.", resource.name));
        // Resource.amount points to a member, so one loop serves the stock and the load alike.
        // Amounts of 100, 0, 50 and 0 fill the load and leave carried at 150.
        load.*resource.amount = amount;
        carried += amount;
    }
    const double capacity = carryOf(call.player(), soldiers);
    require(carried <= capacity, Code::NotAllowed, "Your troops cannot carry that much.");
    // Other orders may carry resources too, but a transport with nothing to carry has no purpose.
    require(task != March::Task::Transport || carried > 0, Code::NotAllowed, "Choose the resources to send.");
    March& march = start(call, task, soldiers);
    // The stock is paid after start() has accepted the march, so a refused order costs the city
    // nothing. The load is what comes off the stock, and the march must be given the same amounts.
    spend(city, load);
    march.load = load;
    return object({{"troop", describe(march)}});
}

Json::Value startAttackMonster(Call& call) {
    const March::Task task = taskOf(call);
    require(task == March::Task::Boss || task == March::Task::Monster, Code::BadRequest, "That is not a hunt.");
    const int target = call.number("targetCid");
    // Stays empty for the boss, which the end of the method uses to tell the two hunts apart.
    std::optional<Monster> monster;
    if (task == March::Task::Boss) {
        require(target == kBossTile && isBossStanding(call.realm, call.now), kMonsterGone, "The boss has gone.");
    } else {
        monster = monsterAt(call.realm, target);
        require(monster.has_value(), kMonsterGone, "The monster has gone.");
        // A lord who has beaten monsters up to level 4 may attack level 5 but not 6; one with none
        // beaten starts at level 1.
        require(monster->level <= call.player().parts.world.monstersBeaten + 1, Code::NotAllowed,
                "Beat the monsters of the level below first.");
    }
    spendHuntStamina(call.player(), call.now);
    March& march = start(call, task, soldiersOf(call, "takeSoldiers"));
    // start() has set the level from the ground or a town hall. For a monster its own level takes
    // that place, while a march on the boss keeps what start() set.
    if (monster) march.targetLevel = monster->level;
    return object({{"troop", describe(march)}});
}

}  // namespace

Counts soldiersOf(const Call& call, const char* key) {
    const std::vector<int> numbers = call.numbers(key);
    // The first number tells how many pairs follow, so "2,1,100,3,50" has 1 + 2 * 2 = 5 numbers
    // and passes. A negative count is taken as zero before the cast, which would otherwise make it
    // enormous. The text "0" passes and gives an empty list.
    require(!numbers.empty() && numbers.size() == 1 + 2 * static_cast<std::size_t>(std::max(0, numbers.front())),
            Code::BadRequest, "The soldiers are not listed right.");
    Counts soldiers;
    // A kind listed twice is added up: "2,1,100,1,50" gives 150 of kind 1.
    for (std::size_t index = 1; index + 1 < numbers.size(); index += 2) soldiers[numbers[index]] += numbers[index + 1];
    return soldiers;
}

Replies marchReplies() {
    return {
        {"getStartTroopInfo", getStartTroopInfo},
        {"getStartTroopInfoByXY", getStartTroopInfoByXY},
        {"startTroop", startTroop},
        {"startAttackMonster", startAttackMonster},
    };
}

}  // namespace sandbox
