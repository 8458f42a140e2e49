/*
 * Keeps the player's cross-server battle troops and unread report count in step with the server. A
 * troop reply brings either the whole list, which is stored at once, or one troop, which goes
 * through takeTroop. Replies to other commands are not read for troops and lead to a request for
 * the whole list instead.
 */
#include "app/events/Chat.h"
#include "app/events/CrossBattle.h"
#include "data/CrossBattleMyTroopManager.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/CrossBattle.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::CrossBattle;

namespace {

CrossBattleMyTroopManager& troops() {
    return writableWorld().crossTroops();
}

void requestTroops() {
    sendRequest(GetAllTroopQueueRequest{});
}

// The answer is announced before the new list has arrived, so the stored troops are still the old
// ones at that point. onAllTroops brings the new ones later.
void reloadAfterCommand() {
    trigger<CrossTroopCommandAnswered>();
    requestTroops();
}

void takeTroop(const MemCrossBattleTroopInfo& troop) {
    // The two results are independent: a refresh may end a route, store a troop, do both, or do
    // neither and stay silent.
    const auto change = troops().refreshTroop(troop);
    if (change.endedRoute) trigger<CrossTroopChanged>(change.endedRoute->cid, change.endedRoute->targetcid);
    if (change.stored) trigger<CrossTroopsRefreshed>();
}

void onAllTroops(const GetAllTroopQueueRespons& reply) {
    troops().refreshAllTroops(reply.troopQueueList);
    trigger<CrossTroopsRefreshed>();
}

void onTroopChecked(const CheckTroopQueueRespons& reply) {
    takeTroop(reply.troopQueue);
    // Comes after takeTroop, so that the retry mark is laid on the troop as just refreshed.
    troops().refreshTroopNeedRetry(reply.queueId, reply.needTry);
}

void onTroopCalledBack(const CallBackTroopRespons& reply) {
    // This reply carries the troop itself, so no request for the whole list is needed.
    trigger<CrossTroopCommandAnswered>();
    takeTroop(reply.troopQueue);
}

void onSoldiersAdded(const AddSoldier2TroopRespons& reply) {
    trigger<CrossTroopSoldiersAdded>(reply.addSoldiers);
}

void onUnreadCount(const GetUnreadCountRespons& reply) {
    // Going from 3 to 2 is announced, while a repeated 3 is not.
    if (changeTo(writablePlayer().unreadCrossBattleCount, reply.unReadReportCount)) {
        trigger<UnreadCrossReportsChanged>(reply.unReadReportCount);
    }
}

void onShared(const CrossServerShareEthRespons& reply) {
    // An item without a positive uid is dropped. The player's own shares are filed like anybody's.
    if (reply.item.uid > 0) receiveChat(reply.item, ChatChannelType::CrossServer);
}

}  // namespace

CrossBattleHandler::CrossBattleHandler()
    : BaseNetHandler(
          "CrossBattle",
          {
              onAllTroops,
              onTroopChecked,
              onTroopCalledBack,
              onSoldiersAdded,
              confirm<ReadReportInBatchResponse, "toast_message_report_setread_success", requestUnreadCrossReports>,
              confirm<DelReportResponse, "toast_message_report_delete_success", requestUnreadCrossReports>,
              onUnreadCount,
              onShared,
              reloadOn<StayNewTroopRespons, requestTroops>,
              reloadOn<MoveTroopRespons, reloadAfterCommand>,
              reloadOn<PlunderCampRespons, reloadAfterCommand>,
              reloadOn<InvadeStroingPointRespons, reloadAfterCommand>,
              reloadOn<ReadReportResponse, requestUnreadCrossReports>,
          }) {}
