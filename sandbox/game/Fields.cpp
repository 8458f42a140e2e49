/*
 * Lets troops take, hold, gather on and leave the fields of the map. A march that arrives goes
 * through occupyField, which turns it back, makes it fight the holder's troops or lets it stay; a
 * second call for a staying march sends it home. A held field is recorded twice, in the realm's
 * changed tiles and in the city's own list, from which the production bonus is read, so holdField
 * and releaseField change both. Gathering is not added up over time but reckoned from its start
 * time, the troop's food use and the field's level whenever it is asked for.
 */
#include "sandbox/game/Fields.h"

#include <algorithm>
#include <cmath>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Arrivals.h"
#include "sandbox/game/Battles.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/CityAdmin.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Government.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Hunts.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/WorldTiles.h"
#include "sandbox/tables/Army.h"

namespace sandbox {
namespace {

/// What a kind of field yields, and the share of a troop's food use that it gathers an hour for each level.
struct Yield {
    // The number in resource is also the index into kResources, so both must keep the same
    // numbering.
    TileKind kind;
    int resource;
    float rate;
};
constexpr Yield kYields[] = {
    {TileKind::Hill, 3, 0.045f},     {TileKind::Forest, 2, 0.09f}, {TileKind::Grass, 1, 0.07f},
    {TileKind::IronPeak, 4, 0.035f}, {TileKind::Lake, 1, 0.09f},   {TileKind::Swamp, 1, 0.08f},
};

// Null for a kind of tile that yields nothing; callers take this to mean no gathering and no
// bonus.
const Yield* yieldOf(int kind) {
    const auto found = std::ranges::find(kYields, static_cast<TileKind>(kind), &Yield::kind);
    return found == std::end(kYields) ? nullptr : &*found;
}

/// The yield of an hour, reckoned in single precision where the gathering's estimate is.
double hourly(const March& march, const Yield& yield) {
    // A food use of 1000 on level 5 grass gives 5000 * 0.07 = 350, and the second term adds 100 *
    // 1000^0.04, about 131.8, so some 481.8 an hour. A troop without food use gathers nothing, as
    // both terms are then zero.
    const float base = static_cast<float>(march.fooduse * march.gatherLevel) * yield.rate;
    return static_cast<double>(base) + 20.0 * march.gatherLevel * std::pow(static_cast<double>(march.fooduse), 0.04);
}

int foodUseOf(const March& march) {
    int food = 0;
    for (const auto& [sid, count] : march.soldiers) food += soldierKind(sid).foodUse * count;
    return food;
}

/// The gathered count by `now`, before the first hour's rule and the troop's room.
int gatheredCount(const March& march, const Yield& yield, Time now) {
    // Time past a day from the start is not counted, however late the question comes. What was
    // gathered before gatherSecondTime sits in gatherFoodStore, and the rate runs only from that
    // time on.
    const Time since = std::min(now - march.gatherSecondTime, march.gatherStartTime + kDay - march.gatherSecondTime);
    return march.gatherFoodStore + static_cast<int>(hourly(march, yield) * static_cast<double>(since) / kHour);
}

/// When the troop can carry no more, or the day of gathering is over.
Time fullAt(const March& march, const Yield& yield) {
    const double perHour = hourly(march, yield);
    const Time last = march.gatherStartTime + kDay;
    const double room = std::floor(roomLeft(march));
    // Without a yield the room would never fill, and the division below needs a rate above zero.
    if (perHour <= 0) return last;
    const double toGather = std::max(0.0, room - march.gatherFoodStore);
    // At 481.8 an hour, room for 1000 is reached after 7472 seconds. The count is cut to a whole
    // number and may still be one short there, so the loop below moves on by seconds until it fits
    // or the day ends.
    Time at = march.gatherSecondTime + static_cast<Time>(std::ceil(toGather * kHour / perHour));
    while (at < last && gatheredCount(march, yield, at) < room) ++at;
    // Even a troop without room stays an hour, since gatheredBy gives nothing before that.
    return std::clamp(at, march.gatherStartTime + kHour, last);
}

/// The hero's experience of the gathering by `now`: more for a richer haul an hour, at most a day's worth.
int experienceOf(const March& march, Time now) {
    const Yield* yield = yieldOf(march.cityType);
    const Time since = std::min(now - march.gatherStartTime, kDay);
    // The same first hour applies as for the haul, and a level of zero would divide by zero below.
    if (!march.isGather || !yield || since < kHour || march.gatherLevel <= 0) return 0;
    const auto count =
        static_cast<float>(gatheredBy(march, now).*kResources[static_cast<std::size_t>(yield->resource)].amount);
    const float worth = yield->resource == 3 ? 0.2f : yield->resource == 4 ? 0.25f : 0.1f;
    // Level, time and rate are divided out again, so that experience compares troops and not
    // fields. On level 5 grass, 481 gathered in one hour give 481 * 0.1 / 5 / 0.07, about 137.
    const float perHour =
        count * worth * 3600.0f / static_cast<float>(march.gatherLevel) / static_cast<float>(since) / yield->rate;
    // Each doubling of that value adds one to the rank: 137 gives about 7.1, and with 25 * 5^0.4
    // this makes some 338 experience an hour. An empty haul has a logarithm of minus infinity,
    // which the lower bound turns into 1.
    const double rank = std::max(1.0, std::log(static_cast<double>(perHour)) / std::log(2.0));
    const double hourly = std::min(30'000.0, 25.0 * std::pow(march.gatherLevel, 0.4) * rank);
    return static_cast<int>(hourly * static_cast<double>(since) / kHour);
}

}  // namespace

// The bonus in percent for one resource, zero when the field yields another. At level 4, grass
// adds 6, a lake 17 and the other kinds 11.
int fieldBonus(int kind, int level, int resource) {
    const Yield* yield = yieldOf(kind);
    if (!yield || yield->resource != resource || level <= 0) return 0;
    switch (static_cast<TileKind>(kind)) {
        case TileKind::Grass: return level + 2;
        case TileKind::Lake: return 3 * level + 5;
        default: return 2 * level + 3;
    }
}

namespace {

bool staysOn(const March& march, int tile) {
    return march.state == March::State::Staying && march.targetcid == tile;
}

bool anyStaysOn(const Player& lord, int tile) {
    return std::ranges::any_of(lord.marches, [tile](const March& march) { return staysOn(march, tile); });
}

// Null when the city is not the lord's or does not list the field. The list knows fields by grid
// id, so the tile is converted first. The pointer leads into that list and must not be kept across
// a change to it.
parts::cityAdmin::Field* fieldOf(Player& lord, int cid, int tile) {
    City* city = ownCity(lord, cid);
    if (!city) return nullptr;
    auto& fields = careOf(lord, *city).fields;
    const auto found = std::ranges::find(fields, gridIdOf(tile), &parts::cityAdmin::Field::wid);
    return found == fields.end() ? nullptr : &*found;
}

/// The field becomes the city's, on the map and in the city's own list.
void holdField(Realm& realm, Player& lord, int cid, int tile, const TileInfo& info) {
    // The map entry is replaced whoever held the tile before, while the city's list gets the field
    // only once. A second troop staying there therefore does not double the bonus.
    realm.parts.world.changed[tile] = {.kind = static_cast<int>(info.kind), .uid = lord.user.uid, .cid = cid};
    City* city = ownCity(lord, cid);
    if (!city || fieldOf(lord, cid, tile)) return;
    careOf(lord, *city)
        .fields.push_back({.wid = gridIdOf(tile), .type = static_cast<int>(info.kind), .level = info.level});
}

// Entries with a count of zero are dropped, so that empty() truly means nobody is left.
Counts living(const Counts& counts) {
    Counts alive;
    for (const auto& [sid, count] : counts) {
        if (count > 0) alive[sid] = count;
    }
    return alive;
}

/// The troops that the holder keeps on the field fight the march; the fallen of either side are gone, a third of
/// them wounded. Returns whether the march won, and sends it home, or ends it, when it did not.
bool fightForField(Player& lord, March& march, Player& holder, int tile, Time at) {
    Counts defenders;
    const March* first = nullptr;
    for (const March& guard : holder.marches) {
        if (!staysOn(guard, tile)) continue;
        if (!first) first = &guard;
        for (const auto& [sid, count] : guard.soldiers) defenders[sid] += count;
    }
    defenders = living(defenders);
    // A field that is held but has no troops on it falls without a battle or a report.
    if (defenders.empty()) return true;
    const BattleSetup setup = arrayArmies(living(march.soldiers), defenders, {}, 0, 0);
    // The first troop found stands for all the defenders in the report, though their soldiers are
    // counted together.
    parts::battle::Side resist = marchSide(holder, *first);
    resist.cid = tile;
    resist.city = march.targetcity;
    recordBattle(lord, true, marchSide(lord, march), resist, setup);
    // This reference points into the lord's own battles. Filing the holder's report below leaves
    // it valid only because holder and lord are different players, which occupyField makes sure
    // of.
    parts::battle::Fought& fought = lord.parts.battle.battles.back();
    fought.time = at;
    const BattleOutcome outcome{.rounds = fought.rounds,
                                .attackLeft = fought.attack.left,
                                .resistLeft = fought.resist.left,
                                .defencesLeft = fought.defencesLeft,
                                .wallHpLeft = fought.wallHpLeft,
                                .result = fought.result};
    // The holder's report takes over the outcome and the battle's id instead of fighting again, so
    // both sides read the same result.
    fileBattle(holder, false, fought.attack, fought.resist, setup, outcome, fought.battleId);
    holder.parts.battle.battles.back().time = at;
    // The holder's wounded are carried from the field to his school.
    nurseWounded(holder, woundedOf(setup.resist, outcome.resistLeft));

    // The holder's survivors stay, the losses falling on his last troops first.
    Counts left = living(outcome.resistLeft);
    for (March& guard : holder.marches) {
        if (!staysOn(guard, tile)) continue;
        for (auto& [sid, count] : guard.soldiers) {
            // Survivors are handed out in the order of the marches: with guards of 100 and 50 and
            // 120 left, the first keeps 100 and the second 20.
            const int kept = std::min(count, countOf(left, sid));
            left[sid] -= kept;
            count = kept;
        }
        guard.soldiers = living(guard.soldiers);
    }
    std::erase_if(holder.marches,
                  [tile](const March& guard) { return staysOn(guard, tile) && guard.soldiers.empty(); });

    march.soldiers = living(outcome.attackLeft);
    carryWounded(lord, march, woundedOf(setup.attack, outcome.attackLeft));
    // A result of 0 is a win for the attacker. The losses and wounded above are settled first, as
    // they apply whichever side won.
    if (outcome.result == 0) return true;
    if (march.soldiers.empty()) {
        // The id is copied into the lambda because march itself is among the elements being
        // removed. After a return of false the caller must not touch march again.
        std::erase_if(lord.marches, [id = march.id](const March& other) { return other.id == id; });
    } else {
        turnRound(march, at);
    }
    return false;
}

// The order matters: startGathering demands a staying troop, yieldOf reads the cityType set here,
// and the field must be in the city's list before its gatherStart can be marked.
void stay(Realm& realm, Player& lord, March& march, const TileInfo& info, Time at) {
    march.state = March::State::Staying;
    march.work = {.start = at, .end = at, .plannedEnd = at};
    march.cityType = static_cast<int>(info.kind);
    march.targetLevel = info.level;
    holdField(realm, lord, march.cid, march.targetcid, info);
    if (lord.parts.troops.autoGather && yieldOf(march.cityType)) startGathering(realm, lord, march, at);
}

}  // namespace

bool isFieldTile(Realm& realm, int tile) {
    if (realm.holdsCity(tile) || npcCityOver(tile)) return false;
    const TileKind kind = tileInfo(realm, tile).kind;
    // A tile whose kind yields nothing also passes and may be held; only startGathering refuses
    // it.
    return kind != TileKind::City && kind != TileKind::Boss;
}

// A staying troop is sent home; one that has just arrived is dealt with according to who holds the
// tile. An owner of 0, the lord himself or a city that is not found means that there is nobody to
// fight.
void occupyField(Realm& realm, Player& lord, March& march, Time at, Time) {
    if (march.state == March::State::Staying) {
        leaveField(realm, lord, march, at);
        if (!lord.bot.isBot) push(lord, Push::TroopChanged, object({{"troop", describe(march)}}));
        return;
    }
    const TileInfo info = tileInfo(realm, march.targetcid);
    if (info.ownercid < 0 || march.soldiers.empty()) {
        turnRound(march, at);
        return;
    }
    if (info.ownercid != 0) {
        const Realm::Found found = realm.findCity(info.ownercid);
        if (found.player && found.player != &lord) {
            const int alliance = lord.user.unionId;
            // An id of 0 means no alliance, so two players without one are not taken for allies.
            if (alliance > 0 && alliance == found.player->user.unionId) {
                turnRound(march, at);
                return;
            }
            if (!fightForField(lord, march, *found.player, march.targetcid, at)) return;
            // holdField only overwrites the map entry. Without this call the old holder's city
            // would keep the field in its list, and with it the production bonus.
            releaseField(realm, *found.player, march.targetcid);
        }
    }
    stay(realm, lord, march, info, at);
}

void startGathering(Realm& realm, Player& lord, March& march, Time now) {
    const TileInfo info = tileInfo(realm, march.targetcid);
    const Yield* yield = yieldOf(static_cast<int>(info.kind));
    require(yield != nullptr, Code::NotAllowed, "Nothing grows here to be gathered.");
    require(march.state == March::State::Staying && !march.isGather, Code::NotAllowed, "The troop cannot gather now.");
    march.isGather = 1;
    march.cityType = static_cast<int>(info.kind);
    march.gatherLevel = info.level;
    march.gatherStartTime = march.gatherSecondTime = now;
    march.gatherFoodStore = 0;
    // The food use is fixed at the start and sets the rate from then on. It must be stored, like
    // the level and times above, before fullAt reads the march.
    march.fooduse = foodUseOf(march);
    const Time end = fullAt(march, *yield);
    march.work = {.start = now, .end = end, .plannedEnd = end};
    if (parts::cityAdmin::Field* field = fieldOf(lord, march.cid, march.targetcid)) field->gatherStart = now;
}

Amounts gatheredBy(const March& march, Time now) {
    Amounts gathered;
    const Yield* yield = yieldOf(march.cityType);
    if (!march.isGather || !yield || now - march.gatherStartTime < kHour) return gathered;
    // What does not fit is lost: the count stops at the whole units of room the troop has left.
    const double count = std::min<double>(gatheredCount(march, *yield, now), std::floor(roomLeft(march)));
    gathered.*kResources[static_cast<std::size_t>(yield->resource)].amount = std::max(0.0, count);
    return gathered;
}

Gathered endGathering(Player& lord, March& march, Time now) {
    // Both are reckoned before the fields they read are cleared below. The resources are only
    // returned, so the caller has to load them onto the march.
    const Gathered gathered{.resources = gatheredBy(march, now), .exp = experienceOf(march, now)};
    if (Hero* hero = findBy(lord.heroes, &Hero::hid, march.hid)) gainExp(*hero, gathered.exp);
    march.isGather = 0;
    march.gatherStartTime = march.gatherSecondTime = 0;
    march.gatherFoodStore = 0;
    march.work = {.start = now, .end = now, .plannedEnd = now};
    if (parts::cityAdmin::Field* field = fieldOf(lord, march.cid, march.targetcid)) field->gatherStart = 0;
    return gathered;
}

Json::Value describeGathering(const March& march) {
    return object({{"wid", gridIdOf(march.targetcid)},
                   {"troopid", march.id},
                   {"level", march.gatherLevel},
                   {"starttime", march.gatherStartTime},
                   {"fooduse", march.fooduse}});
}

void leaveField(Realm& realm, Player& lord, March& march, Time at) {
    // Gathering ends first, while the march still stands on the field with its times intact.
    if (march.isGather) march.load += endGathering(lord, march, at).resources;
    turnRound(march, at);
    // The check looks at this march as well, so it depends on turnRound having taken it out of
    // Staying. With the setting off, the field stays held without a troop.
    if (lord.parts.troops.autoDiscardField && !anyStaysOn(lord, march.targetcid))
        releaseField(realm, lord, march.targetcid);
}

// Gives the id of the holding city, or 0 when the map has no entry for the tile.
int holderOf(const Realm& realm, int tile) {
    const auto held = realm.parts.world.changed.find(tile);
    return held == realm.parts.world.changed.end() ? 0 : held->second.cid;
}

void releaseField(Realm& realm, Player& holder, int tile) {
    auto& changed = realm.parts.world.changed;
    // The entry goes only if it still names this holder, so one that another player has taken
    // since is kept. The city lists below are cleared in either case.
    if (const auto held = changed.find(tile); held != changed.end() && held->second.uid == holder.user.uid)
        changed.erase(held);
    for (City* city : citiesOf(holder)) {
        std::erase_if(careOf(holder, *city).fields,
                      [wid = gridIdOf(tile)](const parts::cityAdmin::Field& field) { return field.wid == wid; });
    }
}

Json::Value describeFieldStates(const Realm& realm, const Player& player) {
    Json::Value states = array();
    for (const auto& [tile, held] : realm.parts.world.changed) {
        if (held.uid != player.user.uid || held.cid == 0) continue;
        int staying = 0;
        bool gathering = false;
        for (const March& march : player.marches) {
            // Several troops may stay on one field: all are counted, and one that gathers is
            // enough to mark it.
            if (!staysOn(march, tile)) continue;
            ++staying;
            gathering = gathering || march.isGather;
        }
        states.append(object({{"wid", gridIdOf(tile)},
                              {"battleState", 0},
                              {"isGather", gathering ? 1 : 0},
                              {"stayTroop", staying},
                              {"ownerState", 0},
                              {"ownerCid", held.cid}}));
    }
    return states;
}

}  // namespace sandbox
