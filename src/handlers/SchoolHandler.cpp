/*
 * Handles the "Ground" replies: healing wounded soldiers, recalling escaped ones and starting
 * marches. Work that costs something reloads resources and buildings, while a cancelled or
 * instantly finished job is taken out of its queue by the qid in the reply. An instant finish also
 * toasts and asks for the city's soldiers again. Marches go through startMarch, and an attack on a
 * monster also adjusts the stored stamina by fixed amounts.
 */
#include <algorithm>

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/School.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/dialog/types/World.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"

using namespace handlers;
using namespace VTProtocol::School;

namespace {

constexpr int kStaminaPerAttack = 10;
constexpr int kStaminaRecoverySeconds = 360;

void reloadAfterPaying() {
    syncResource();
    requestBuildingState();
}

void reloadAfterHealing() {
    reloadAfterPaying();
    requestCitySoldiers();
}

void onHealingCancelled(const CancelCureWoundedSoldierRespons& reply) {
    queues().removeWoundedQueue(reply.qid);
}

void onHealingFinishedAtOnce(const CureWoundedSoldierImmediatelyRespons& reply) {
    queues().removeWoundedQueue(reply.qid);
    toastSuccess("toast_message_sure_soldier_success");
    requestCitySoldiers();
}

void onRecallStarted(const CallbackEscapeSoldierRespons& reply) {
    reloadAfterPaying();
    queues().refreshEscapeQueue(reply.escapeQueue, true);
}

void onRecallCancelled(const CancelCallBackEscapeSoldierRespons& reply) {
    queues().removeEscapeQueue(reply.qid);
}

void onRecallFinishedAtOnce(const CallBackEscapeSoldierImmediatelyRespons& reply) {
    queues().removeEscapeQueue(reply.qid);
    toastSuccess("toast_message_callback_soldier_success");
    requestCitySoldiers();
}

void onMarchStarted(const StartTroopRespons& reply) {
    startMarch(reply.troop);
}

void onMonsterAttackStarted(const StartAttackMonsterRespons& reply) {
    startMarch(reply.troop);
    // Lifting the value to at least 10 before subtracting keeps stamina from going below zero: 25
    // becomes 15, while 7 is raised to 10 and becomes 0.
    writablePlayer().userPh = std::max(playerStore().userPh, kStaminaPerAttack) - kStaminaPerAttack;
    // An absolute server time in seconds, replacing whatever was stored: at second 1000 it becomes
    // 1360. saturatedSum keeps the addition within int.
    writablePlayer().userPhRecoverTime = saturatedSum(static_cast<int>(serverSeconds()), kStaminaRecoverySeconds);
    // Nothing here tells a monster from a boss, so both dialogs are hidden.
    ViewController::getInstance().hideDialog(DialogType::MonsterInfoDialog);
    ViewController::getInstance().hideDialog(DialogType::BossInfoDialog);
}

}  // namespace

SchoolHandler::SchoolHandler()
    : BaseNetHandler(
          "Ground",
          {
              confirm<CureWoundedSoldierByGoldRespons, "toast_message_sure_soldier_success", reloadAfterHealing>,
              confirm<CallbackEscapeSoldierByGoldRespons, "toast_message_callback_soldier_success", reloadAfterPaying>,
              onHealingCancelled,
              onHealingFinishedAtOnce,
              onRecallStarted,
              onRecallCancelled,
              onRecallFinishedAtOnce,
              onMarchStarted,
              onMonsterAttackStarted,
              reloadOn<CureWoundedSoldierRespons, reloadAfterHealing>,
              reloadOn<DismissWoundedSoldierRespons, requestBuildingState>,
              reloadOn<DismissEscapeSoldierRespons, requestBuildingState>,
          }) {}
