/*
 * Settles a march that reaches another player's city to plunder it. `plunder` brings the defender
 * up to date, then either opens a live battle or fights at once. An immediate fight takes the
 * losses from both sides first and the loot after, so that the survivors alone decide how much is
 * carried off. The city's soldiers and its guests fight as one garrison, and `loseDefenders`
 * divides the losses among them again. Both players get a report, and the march turns for home.
 */
#include "sandbox/game/Plunder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "sandbox/game/Arrivals.h"
#include "sandbox/game/Battles.h"
#include "sandbox/game/Bots.h"
#include "sandbox/game/CityAdmin.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Hunts.h"
#include "sandbox/game/LiveBattles.h"
#include "sandbox/game/Mailboxes.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/tables/Army.h"

namespace sandbox {
namespace {

using parts::battle::Fought;
using parts::battle::Side;

/// Each level of Logistics lets soldiers carry a tenth more.
constexpr int kLogistics = 11;
constexpr double kLoadPerLevel = 0.1;
/// Each level of Pillage reaches 3 % deeper into what the warehouses hide.
constexpr int kPillage = 20;
// At level 10 about 70 % of the hidden goods stay out of reach; from level 34 on, nothing is
// hidden.
constexpr double kPillagePerLevel = 0.03;

// Drops entries of zero or less, so that an empty result means that nobody is left.
Counts living(const Counts& counts) {
    Counts alive;
    for (const auto& [id, count] : counts) {
        if (count > 0) alive[id] = count;
    }
    return alive;
}

/// `total` shared by the weights, each share rounded down, and what that leaves handed out one by one, first come
/// first served, to those whose share is below their weight.
std::vector<int> shareOut(int total, const std::vector<int>& weights) {
    // Summed in 64 bits, as is the product below, so large armies do not overflow. Sharing 5 by
    // weights 3, 3, 3 first gives 1 each; the first place then takes the remaining 2, up to its
    // weight, which makes 3, 1, 1. While `total` is not above the sum of the weights, no share
    // exceeds its weight and the shares add up to `total`.
    const std::int64_t sum = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    std::vector<int> shares(weights.size(), 0);
    if (sum <= 0) return shares;
    int given = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        shares[i] = static_cast<int>(std::int64_t{total} * weights[i] / sum);
        given += shares[i];
    }
    for (std::size_t i = 0; given < total && i < weights.size(); ++i) {
        const int more = std::min(total - given, weights[i] - shares[i]);
        shares[i] += more;
        given += more;
    }
    return shares;
}

// A bot's switches count as off, and so does one that was never set.
bool switchedOn(const Player& lord, const char* name) {
    const Json::Value& switches = lord.parts.troops.battleOperation;
    return !lord.bot.isBot && switches.isObject() && switches.get(name, 0).asInt() > 0;
}

Side defenderSide(const Player& lord, const City& city) {
    const auto chief = std::ranges::find(lord.heroes, city.chiefhid, &Hero::hid);
    const bool hasChief = city.chiefhid != 0 && chief != lord.heroes.end();
    return {.uid = lord.user.uid,
            .cid = city.cid,
            .user = lord.user.name,
            .city = city.name,
            .hero = hasChief ? chief->name : std::string(),
            .heroLevel = hasChief ? chief->level : 0};
}

/// Fights it out at once: both sides lose what fell, and the winners take their loot.
void fightAtOnce(Realm& realm, Player& lord, March& march, Player& defender, City& city, Time at) {
    // Without a wall the city's defences stay out of the battle, and the wall has no hit points.
    const int wallLevel = levelOf(city, Bid::Wall);
    const BattleSetup setup =
        arrayArmies(living(march.soldiers), garrisonOf(city), wallLevel > 0 ? living(city.defences) : Counts{},
                    wallLevel, wallLevel * kWallHpPerLevel);
    const BattleOutcome outcome = fightBattle(setup);
    // A third of the fallen on each side are wounded, as both reports tell: the attackers' ride home with the march.
    march.soldiers = living(outcome.attackLeft);
    carryWounded(lord, march, woundedOf(setup.attack, outcome.attackLeft));
    // The empty map for a city without a wall keeps defences that did not fight from being counted
    // as fallen.
    loseDefenders(defender, city, setup.resist, outcome.resistLeft, wallLevel > 0 ? setup.defences : Counts{},
                  outcome.defencesLeft);
    // Result 0 is the attackers' victory. `march.soldiers` must already hold the survivors here,
    // because `takeLoot` measures the room by it.
    const Amounts loot = outcome.result == 0 ? takeLoot(lord, march, defender, city) : Amounts{};
    // Where nobody stood to fight, there is nothing to replay.
    const int battleId = outcome.rounds.empty() ? 0 : nextBattleId(realm);
    const Side attack = marchSide(lord, march);
    const Side resist = defenderSide(defender, city);
    for (Player* owner : {&lord, &defender}) {
        Fought& report = fileBattle(*owner, owner == &lord, attack, resist, setup, outcome, battleId);
        // The report bears the time of arrival, which can be earlier than the moment at which it
        // is settled.
        report.time = at;
        markPlunderReport(*owner, report, loot);
    }
    if (lord.bot.isBot) tellOutcome(realm, lord, city.name, outcome.result == 0, loot, true);
}

}  // namespace

double carryOf(const Player& lord, const Counts& soldiers) {
    const double bonus = countOf(lord.technics, kLogistics) * kLoadPerLevel;
    double load = 0;
    for (const auto& [sid, count] : soldiers) {
        // Rounded down after each kind of soldier. With Logistics at level 3, seven soldiers who
        // carry 5 each bring 7 * 5 * 1.3 = 45.5, so 45.
        if (count > 0) load = std::floor(load + count * soldierKind(sid).carry * (1 + bonus));
    }
    return load;
}

bool plunderedByHand(const Player& attacker, const Player& defender) {
    // Either side's switch is enough, so a player can ask for a live battle against a bot's attack
    // too.
    return switchedOn(attacker, "plunderPlayerCity") || switchedOn(defender, "antiPlunder");
}

Amounts takeLoot(const Player& attacker, March& march, const Player& defender, City& city) {
    double room = carryOf(attacker, march.soldiers);
    // What the march already carries takes up room; if less than one unit is left, nothing is
    // taken.
    for (const Resource& resource : kResources) room -= march.load.*resource.amount;
    const Amounts hidden = keptSafe(defender, city);
    const double reach = std::max(0.0, 1 - countOf(attacker.technics, kPillage) * kPillagePerLevel);
    std::array<double, kResources.size()> open{};
    for (std::size_t i = 0; i < kResources.size(); ++i) {
        const double Amounts::*amount = kResources[i].amount;
        open[i] = std::max(0.0, std::floor(city.stock.*amount - hidden.*amount * reach));
    }
    // The room is shared evenly; what one kind cannot fill goes to the others.
    Amounts taken;
    // With room for 100 and three kinds open at 10, 80 and 80, the first share is 33: 10, 33 and
    // 33 are taken, and 24 remain. The next share is 12 for the two kinds left, which makes 10, 45
    // and 45. The loop ends once a share falls below one whole unit, so a few units of room can
    // stay unused.
    for (bool more = true; more && room >= 1;) {
        const auto wanting = std::count_if(open.begin(), open.end(), [](double left) { return left >= 1; });
        const double share = wanting == 0 ? 0 : std::floor(room / static_cast<double>(wanting));
        more = share >= 1;
        for (std::size_t i = 0; more && i < kResources.size(); ++i) {
            const double take = std::min(share, open[i]);
            open[i] -= take;
            room -= take;
            taken.*kResources[i].amount += take;
        }
    }
    for (const Resource& resource : kResources) {
        city.stock.*resource.amount -= taken.*resource.amount;
        march.load.*resource.amount += taken.*resource.amount;
    }
    return taken;
}

// Adds up the kinds without noting whose they are; `loseDefenders` works that out again from the
// guests.
Counts garrisonOf(const City& city) {
    Counts garrison = living(city.soldiers);
    for (const March& guest : city.guests) {
        for (const auto& [sid, count] : living(guest.soldiers)) garrison[sid] += count;
    }
    return garrison;
}

// Expects the counts from before and after the battle, with the guests still in the list. If 100
// of a kind fought, 40 of them a guest's, and 10 fell, the weights are 60 and 40 and the losses 6
// and 4. Three wounded are then shared by those losses, as 2 and 1.
void loseDefenders(Player& lord, City& city, const Counts& soldiersBefore, const Counts& soldiersLeft,
                   const Counts& defencesBefore, const Counts& defencesLeft) {
    const Counts wounded = woundedOf(soldiersBefore, soldiersLeft);
    for (const auto& [sid, count] : soldiersBefore) {
        const int fallen = count - countOf(soldiersLeft, sid);
        if (fallen <= 0) continue;
        // The city's own are those of the kind who fought and were no ally's.
        std::vector<int> brought{0};
        // Place 0 is the city's own and place i belongs to guest i - 1, an order that the loop
        // below relies on.
        for (const March& guest : city.guests) brought.push_back(std::max(0, countOf(guest.soldiers, sid)));
        brought[0] = std::max(0, count - std::accumulate(brought.begin() + 1, brought.end(), 0));
        const std::vector<int> lost = shareOut(fallen, brought);
        // Weighted by the losses, so that nobody gets wounded of a kind of which he lost none.
        const std::vector<int> hurt = shareOut(countOf(wounded, sid), lost);
        city.soldiers[sid] = std::max(0, countOf(city.soldiers, sid) - lost[0]);
        if (hurt[0] > 0) lord.parts.troops.wounded[sid] += hurt[0];
        for (std::size_t i = 1; i < lost.size(); ++i) {
            March& guest = city.guests[i - 1];
            guest.soldiers[sid] = std::max(0, countOf(guest.soldiers, sid) - lost[i]);
            if (hurt[i] > 0) guest.wounded[sid] += hurt[i];
        }
    }
    std::erase_if(city.soldiers, [](const auto& entry) { return entry.second <= 0; });
    for (March& guest : city.guests) guest.soldiers = living(guest.soldiers);
    // Guests are erased after all kinds are settled, since the shares are matched to them by
    // position.
    std::erase_if(city.guests, [](const March& guest) { return guest.soldiers.empty(); });
    for (const auto& [id, count] : defencesBefore) {
        const int fallen = count - countOf(defencesLeft, id);
        // The fallen are subtracted from what the city has now, so defences that were not in the
        // battle remain.
        if (fallen > 0) city.defences[id] = std::max(0, countOf(city.defences, id) - fallen);
    }
    std::erase_if(city.defences, [](const auto& entry) { return entry.second <= 0; });
}

void markPlunderReport(Player& lord, Fought& report, const Amounts& loot) {
    // `report.attacked` tells whether this owner was the attacker. The report is completed for
    // bots as well, but not pushed to them.
    report.kind = report.attacked ? kPlunderReport : kPlunderDefenceReport;
    report.loot = loot;
    if (!lord.bot.isBot)
        push(lord, Push::NewReport, object({{"title", report.kind}, {"report", describeReport(lord, report)}}));
}

// `at` is when the march arrived, and the way home counts from it; `now` is the moment to which
// the defender is brought.
void plunder(Realm& realm, Player& lord, March& march, Time at, Time now) {
    Realm::Found found = realm.findCity(march.targetcid);
    if (!found.city || found.player == &lord) return turnRound(march, at);
    Player& defender = *found.player;
    // The city is taken as it stands now, with what it has made and trained meanwhile.
    if (defender.now < now) {
        catchUp(defender, now);
        // Looked up afresh because cities are held by value in the player, and a pointer from
        // before `catchUp` may no longer hold.
        found = realm.findCity(march.targetcid);
        if (!found.city) return turnRound(march, at);
    }
    if (living(march.soldiers).empty()) return turnRound(march, at);
    // Once a live battle is open the march stays, and neither loot nor return is settled here. If
    // none can be opened, the fight is decided at once.
    if (plunderedByHand(lord, defender) && openLiveBattle(realm, lord, march, now)) return;
    fightAtOnce(realm, lord, march, defender, *found.city, at);
    turnRound(march, at);
    // Sent after the turn, so that the player sees the march on its way home with its survivors
    // and loot.
    if (!lord.bot.isBot) push(lord, Push::TroopChanged, object({{"troop", describe(march)}}));
}

}  // namespace sandbox
