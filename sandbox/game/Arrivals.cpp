#include "sandbox/game/Arrivals.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Battles.h"
#include "sandbox/game/Fields.h"
#include "sandbox/game/Hostiles.h"
#include "sandbox/game/Hunts.h"
#include "sandbox/game/LiveBattles.h"
#include "sandbox/game/Mailboxes.h"
#include "sandbox/game/Plunder.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/Scouting.h"
#include "sandbox/game/Shield.h"
#include "sandbox/game/WorldTiles.h"

namespace sandbox {
namespace {

/// A lord's attack on a city that someone defends is fought round by round; an undefended one gives nothing to
/// fight, and the march turns round.
void attackCity(Realm& realm, Player& lord, March& march, Time at, Time now) {
    if (!lord.bot.isBot && openLiveBattle(realm, lord, march, now)) return;
    turnRound(march, at);
}

/// An occupation takes a field, or attacks a city.
void occupy(Realm& realm, Player& lord, March& march, Time at, Time now) {
    if (isFieldTile(realm, march.targetcid)) return occupyField(realm, lord, march, at, now);
    attackCity(realm, lord, march, at, now);
}

void comeBack(Realm&, Player&, March& march, Time at, Time) {
    turnRound(march, at);
}

struct TaskOutcome {
    March::Task task;
    Outcome outcome;
};

constexpr TaskOutcome kOutcomes[] = {
    {March::Task::Scout, scout},
    {March::Task::Plunder, plunder},
    {March::Task::Occupy, occupy},
    {March::Task::Monster, huntMonster},
};

/// The report kind of a march of this task that came home without doing what it set out for; 0 for a task that
/// strikes nobody.
int calledOffKind(March::Task task) {
    switch (task) {
        case March::Task::Scout: return kScoutsBackReport;
        case March::Task::Plunder: return kPlunderersBackReport;
        case March::Task::Occupy: return kInvadersBackReport;
        default: return 0;
    }
}

/// Why the march on `holder` goes no further: the two are allies, or a peace shield guards the city. Empty when it
/// goes on.
std::string whyCalledOff(const Player& lord, const Player& holder, bool city, Time at) {
    if (areAllies(lord, holder))
        return fmt::format("{} is an ally of yours: your troop turned back.", holder.user.name);
    if (city && isShielded(holder, at))
        return fmt::format("A peace shield guards the city of {}: your troop turned back.", holder.user.name);
    return {};
}

/// A march that goes no further turns back from where it stands, and its lord has a report that says why.
void callOff(Player& lord, March& march, const Player& holder, const std::string& reason, Time at) {
    parts::battle::Side attack = marchSide(lord, march);
    attack.soldiers = attack.left = march.soldiers;
    parts::battle::Fought report{
        .attacked = true,
        .result = 2,
        .time = at,
        .attack = std::move(attack),
        .resist = {.uid = holder.user.uid, .cid = march.targetcid, .user = holder.user.name, .city = march.targetcity},
        .kind = calledOffKind(march.task),
        .note = reason};
    report.reportId = lord.nextId();
    const parts::battle::Fought& filed = lord.parts.battle.battles.emplace_back(std::move(report));
    if (!lord.bot.isBot)
        push(lord, Push::NewReport, object({{"title", filed.kind}, {"report", describeReport(lord, filed)}}));
}

/// The lord whose city stands on the tile or who holds the field there, unless it is the lord himself.
Player* holderAt(Realm& realm, const Player& lord, int tile, bool& city) {
    Realm::Found found = realm.findCity(tile);
    city = found.city != nullptr;
    if (!found.player) {
        const TileInfo info = tileInfo(realm, tile);
        if (info.ownercid > 0) found = realm.findCity(info.ownercid);
    }
    return found.player == &lord ? nullptr : found.player;
}

/// A march that reaches an ally, or a city under a shield, turns back and tells its lord why; returns whether it did.
bool calledOffAt(Realm& realm, Player& lord, March& march, Time at) {
    if (calledOffKind(march.task) == 0 || march.state == March::State::Staying) return false;
    bool city = false;
    const Player* holder = holderAt(realm, lord, march.targetcid, city);
    if (!holder) return false;
    const std::string reason = whyCalledOff(lord, *holder, city, at);
    if (reason.empty()) return false;
    callOff(lord, march, *holder, reason, at);
    turnRound(march, at);
    if (!lord.bot.isBot) push(lord, Push::TroopChanged, object({{"troop", describe(march)}}));
    return true;
}

Outcome outcomeOf(March::Task task) {
    const auto found = std::find_if(std::begin(kOutcomes), std::end(kOutcomes),
                                    [task](const TaskOutcome& row) { return row.task == task; });
    return found == std::end(kOutcomes) ? comeBack : found->outcome;
}

std::vector<int> arrivedMarches(const Player& lord) {
    std::vector<int> ids;
    for (const March& march : lord.marches) {
        if (hasArrived(march)) ids.push_back(march.id);
    }
    return ids;
}

}  // namespace

bool hasArrived(const March& march) {
    // A state file of before kept an attack that waited for its fight as "in battle" with no battle yet.
    return march.arrivedAt != 0 || (march.state == March::State::InBattle && march.battleid == 0);
}

bool areAllies(const Player& one, const Player& other) {
    return one.user.unionId != 0 && one.user.unionId == other.user.unionId;
}

void turnBackFromAllies(Realm& realm, Time now) {
    for (Player& lord : realm.players) {
        for (March& march : lord.marches) {
            if (calledOffKind(march.task) == 0 || march.state != March::State::Out || hasArrived(march)) continue;
            bool city = false;
            Player* holder = holderAt(realm, lord, march.targetcid, city);
            if (!holder || !areAllies(lord, *holder)) continue;
            callOff(lord, march, *holder, whyCalledOff(lord, *holder, city, now), now);
            // Home takes as long as it has marched.
            march.state = March::State::Back;
            march.work = Work::lasting(now, std::max<Time>(1, now - march.work.start));
            callOffHostile(*holder, march.id, march.targetcid);
            if (!lord.bot.isBot) push(lord, Push::TroopChanged, object({{"troop", describe(march)}}));
        }
        if (lord.bot.isBot) lord.pushes.clear();
    }
}

void turnRound(March& march, Time at) {
    march.state = March::State::Back;
    march.arrivedAt = 0;
    march.work = Work::lasting(at, march.pathtime);
}

bool settleArrivals(Realm& realm, Time now) {
    bool settled = false;
    // A deque: an outcome that reaches another lord moves no player.
    for (Player& lord : realm.players) {
        if (lord.bot.isBot && !lord.marches.empty() && lord.now < now) catchUp(lord, now);
        const std::vector<int> arrived = arrivedMarches(lord);
        for (const int id : arrived) {
            March* march = findBy(lord.marches, &March::id, id);
            if (!march || !hasArrived(*march)) continue;
            const Time at = march->arrivedAt != 0 ? march->arrivedAt : now;
            march->arrivedAt = 0;
            if (calledOffAt(realm, lord, *march, at)) continue;
            outcomeOf(march->task)(realm, lord, *march, at, now);
        }
        // What set off home from its goal long ago may be home already.
        if (!arrived.empty()) catchUp(lord, std::max(lord.now, now));
        settled = settled || !arrived.empty();
    }
    return settled;
}

}  // namespace sandbox
