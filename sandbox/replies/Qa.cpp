// Qa: the testers' shortcuts, which fill a city or the bag and bring a task's goal about at once. They are refused
// unless the server is started with them (`Switches::testersShortcuts`), since any player could use them.

#include <algorithm>

#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Tasks.h"
#include "sandbox/replies/Call.h"
#include "sandbox/tables/Army.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

constexpr double kResourceGift = 100'000;
constexpr int kSoldierGift = 1'000;
constexpr int kGoodsGift = 10;

void requireShortcuts(const Call& call) {
    require(call.switches.testersShortcuts, Code::NotAllowed, "This server gives no testers' shortcuts.");
}

Json::Value addResource(Call& call) {
    requireShortcuts(call);
    City& city = call.city();
    city.stock += Amounts{kResourceGift, kResourceGift, kResourceGift, kResourceGift, kResourceGift};
    return object({{"resource", describeResources(call.player())}});
}

/// Each kind of soldier that the city's barracks can train.
Json::Value addSoldier(Call& call) {
    requireShortcuts(call);
    City& city = call.city();
    const int barracks = levelOf(city, Bid::Barracks);
    for (const UnitKind& kind : soldierKinds()) {
        if (kind.level <= barracks) city.soldiers[kind.id] += kSoldierGift;
    }
    return object();
}

Json::Value addAllGoods(Call& call) {
    requireShortcuts(call);
    Player& player = call.player();
    for (const GoodsKind& kind : goodsKinds()) player.goods[kind.gid] += kGoodsGift;
    return object();
}

/// Raises the buildings that the task asks for to its level; refuses when the city has too few of them.
Json::Value completeTask(Call& call) {
    requireShortcuts(call);
    Player& player = call.player();
    const TaskKind task = getBy(openTasks(player), &TaskKind::tid, call.number("tid"), "task");
    int raised = 0;
    for (Building& building : player.city.buildings) {
        if (building.bid != task.goal.bid || raised == task.count) continue;
        while (building.level < task.goal.level) raiseLevel(player, building);
        ++raised;
    }
    require(raised == task.count, Code::ConditionsNotMet, "The city has too few of those buildings.");
    return object({{"tid", task.tid}, {"taskComplete", finishedTaskCount(player)}});
}

}  // namespace

Replies repliesOfQa() {
    return {
        {"addResource", addResource},
        {"addSoldier", addSoldier},
        {"addAllGoods", addAllGoods},
        {"completeTask", completeTask},
    };
}

}  // namespace sandbox
