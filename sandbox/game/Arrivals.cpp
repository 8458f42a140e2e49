#include "sandbox/game/Arrivals.h"

#include <algorithm>
#include <vector>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Fields.h"
#include "sandbox/game/Hunts.h"
#include "sandbox/game/LiveBattles.h"
#include "sandbox/game/Plunder.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/Scouting.h"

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
            outcomeOf(march->task)(realm, lord, *march, at, now);
        }
        // What set off home from its goal long ago may be home already.
        if (!arrived.empty()) catchUp(lord, std::max(lord.now, now));
        settled = settled || !arrived.empty();
    }
    return settled;
}

}  // namespace sandbox
