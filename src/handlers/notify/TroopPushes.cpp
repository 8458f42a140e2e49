/*
 * Keeps the player's troop queues and the alerts about enemy marches in step with the server, and
 * passes live battles on as events. The player's own troops are refreshed or removed by id in the
 * queue store, while enemy marches are entries of `attackTroopList` in the player's store. The
 * start and the end of a battle also request all troop queues again. `addTroopPushes` registers
 * the handlers.
 */
#include <algorithm>
#include <vector>

#include "app/events/Battle.h"
#include "app/events/Troops.h"
#include "app/events/World.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/notify/Pushes.h"
#include "protocol/Notify.h"
#include "protocol/User.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Notify;

namespace {

void requestTroops() {
    sendRequest(VTProtocol::User::GetAllTroopQueueRequest{});
}

// The player's marches

void onSentBack(const TroopKickBackResponse& push) {
    queues().refreshTroopQueue(push.troop, true);
    trigger<WorldTroopsChanged>();
}

void onCombined(const TroopCombineResponse& push) {
    // Two troops have become one: the id that is gone is removed, and the one that remains is
    // refreshed.
    queues().removeTroopQueue(push.delTroopId);
    queues().refreshTroopQueue(push.combineTroop, true);
}

void onWaitOver(const TroopAfterWaitBattleResponse& push) {
    queues().refreshTroopQueue(push.troop, true);
}

void onMutiny(const TroopBackInMutinyResponse& push) {
    for (const MemReportTroop& troop : push.troopList) queues().refreshTroopQueue(troop, true);
    showToast(ToastType::Alert, tr("toast_message_troop_back_in_mutiny"));
}

void onDiedInField(const FieldTroopDieResponse& push) {
    for (const int id : push.troopIds) queues().removeTroopQueue(id);
    trigger<WorldTroopsChanged>();
    showToast(ToastType::Alert, tr("toast_message_field_troop_die"));
}

/// The list holds every troop that is left after a defence.
void onDefended(const ResistBattleTroopsResponse& push) {
    // Starts with the ids of all known troops and strikes out those that the push names; what
    // remains was lost. With 1, 2 and 3 known and 1 and 3 in the push, only 2 is removed. An empty
    // push removes them all.
    std::vector<int> lostIds;
    // The ids are copied because the calls below change the queues, which must not happen while
    // they are being walked.
    for (const MemReportTroop& troop : queueStore().troopQueues) lostIds.push_back(troop.id);
    for (const MemReportTroop& troop : push.troops) {
        queues().refreshTroopQueue(troop, true);
        std::erase(lostIds, troop.id);
    }
    for (const int id : lostIds) queues().removeTroopQueue(id);
}

// Enemy marches and stratagems

void onEnemyComing(const EnemyTroopResponse& push) {
    const MemTroopSimpleInfo alert{
        .troopId = push.troopId, .endtime = push.endtime, .task = push.task, .soldierCount = push.soldierCount};
    // A march that raises no alert is neither listed nor announced.
    if (!playerStore().raisesAlert(alert)) return;
    writablePlayer().attackTroopList.push_back(alert);
    // Needed after each insertion, because `asks::dropArrivedAlert` takes the front for the march
    // that arrives first.
    sortAttackAlerts();
    trigger<EnemyTroopsChanged>(playerStore().attackTroopCount());
}

void onEnemyTurnedBack(const EnemyTroopBackResponse& push) {
    auto& alerts = writablePlayer().attackTroopList;
    const auto alert = std::find_if(alerts.begin(), alerts.end(),
                                    [&](const MemTroopSimpleInfo& enemy) { return enemy.troopId == push.troopId; });
    // A march that raised no alert isn't listed, so its turning back changes nothing and triggers
    // no event.
    if (alert == alerts.end()) return;
    alerts.erase(alert);
    trigger<EnemyTroopsChanged>(playerStore().attackTroopCount());
}

bool isToldToItsTarget(const MemTrickInfo& trick) {
    constexpr int kUseTypesToTell[] = {1, 3};
    // Use types 1 and 3 give true; a trick of type 2, for example, brings its target no toast.
    return std::count(std::begin(kUseTypesToTell), std::end(kUseTypesToTell), trick.usetype) > 0;
}

void onTrickUsed(const TrickUsedResponse& push) {
    const bool targetsPlayer = push.targetUid == playerStore().user.uid;
    // A trick can come without a troop, and then only the toast and the last event apply.
    if (push.troop) {
        // The two checks are independent: an alert is retimed when the trick is aimed at the
        // player, and a queue is refreshed when the troop is the player's own.
        if (targetsPlayer) retimeAttackAlert(*push.troop);
        if (push.troop->uid == playerStore().user.uid) queues().refreshTroopQueue(*push.troop, false);
        trigger<EnemyTroopTricked>(*push.troop);
    }
    if (targetsPlayer && isToldToItsTarget(push.trick)) {
        showToast(ToastType::Alert, tr("toast_message_trick_used", push.trick.name));
    }
    // Goes out for each trick, whoever its target is and whether or not there was a troop.
    trigger<TrickUsed>(push.trick.id, push.cityId, push.targetUid);
}

// Live battles

void onBattleStarted(const BattleStartResponse& push) {
    trigger<BattleStarted>(push.targetCid, push.battle);
    // The push describes the battle, not the player's queues, so those are loaded afresh.
    requestTroops();
}

void onNewRound(const BattleNewRoundResponse& push) {
    trigger<BattleRoundBegan>(push.battleId, push.roundInfo);
}

void onBattleEnded(const BattleEndResponse& push) {
    trigger<BattleEnded>(push.reportId, push.battleId, push.result);
    requestTroops();
}

void onObserversChanged(const BattleObserverChangeResponse& push) {
    trigger<BattleObserversChanged>(push.totalObserver);
}

}  // namespace

void addTroopPushes(BaseNetHandler& handler) {
    handler.add({
        onSentBack,
        onCombined,
        onWaitOver,
        onMutiny,
        onDiedInField,
        onDefended,
        onEnemyComing,
        onEnemyTurnedBack,
        onTrickUsed,
        onBattleStarted,
        onNewRound,
        onBattleEnded,
        onObserversChanged,
    });
}
