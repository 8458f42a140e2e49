/*
 * Keeps the alliance state current: membership, applications, invitations, help requests, gifts
 * and the flag. Loading the alliance sets the player's union id and position and most of the
 * counters at once; later replies overwrite single values. Both help lists are counted by
 * countHelpWanted, so they follow the same rule. Counters are written before the events that make
 * listeners read them, and many other replies need no more than a toast.
 */
#include <algorithm>
#include <vector>

#include "app/events/Alliance.h"
#include "app/events/Queues.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/Handlers.h"
#include "protocol/Union.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Union;

namespace {

// Leaves out the player's own requests: for uid 7 and requests from 7, 8 and 9 the count is 2. An
// empty list sets it to zero. The player's uid must already be in the store, or the own requests
// are counted too.
void countHelpWanted(const std::vector<MemUnionHelpListItem>& requests) {
    const auto isAnothers = [](const MemUnionHelpListItem& request) { return request.uid != playerStore().user.uid; };
    setUnionHelpCount(static_cast<int>(std::count_if(requests.begin(), requests.end(), isAnothers)));
}

void onLoaded(const LoadUnionInfoRespons& reply) {
    PlayerStore& player = writablePlayer();
    player.user.unionId = reply.unionInfo.id;
    setUnionPosition(reply.unionPos);
    setHasUnionOnce(true);
    AllianceStore& alliance = writableAlliance();
    alliance.unionInfo.refresh(reply.unionInfo);

    // Loading an alliance resets the invitations; their number is set again by onInvitations from
    // a reply of its own.
    alliance.unionInvitedCount = 0;
    alliance.applyMemberCount = reply.unionInfo.applyCount;
    alliance.applyRelationCount = reply.relationApplyListCount;
    setUnionHelpCount(reply.helpQueueCount);
    alliance.giftCount = reply.giftCount;
    // Triggered only once the invitation, member and relation counts are all set, so that a
    // listener adding them up gets numbers from the same reply.
    trigger<UnionApplicationsChanged>();

    // The stored time only moves forward here: with 50 stored, a reply of 40 leaves 50 and one of
    // 60 replaces it. The event below still passes the reply's own time.
    alliance.maxGiftTime = std::max(alliance.maxGiftTime, reply.minGiftTime);
    trigger<UnionInfoLoaded>(reply.giftCount, reply.minGiftTime);
}

void onInvitations(const GetUnionApplyInviteRespons& reply) {
    writableAlliance().unionInvitedCount = static_cast<int>(reply.invites.size());
    trigger<UnionApplicationsChanged>();
}

void onLeft(const LeaveUnionRespons&) {
    forgetUnion();
    toastSuccess("toast_message_leave_union_success");
}

/// Ties can be loosened at once, but the other alliance has to agree to closer ones.
void onRelationAdded(const AddUnionRelationRespons& reply) {
    // A relation of 1 with a toRelation of 2 is reported as changed; 2 with 1, or two equal
    // values, is reported as waiting. Only the toast is chosen here, no relation is stored.
    toastSuccess(reply.relation < reply.toRelation ? "toast_message_union_change_relationship_success"
                                                   : "toast_message_union_change_relationship_wait");
}

void onFlagChanged(const ModifyFlagRespons& reply) {
    setMoney(reply.userMoney);
    toastSuccess("union_info_change_union_flag_success");
    // Stored before the event, so that listeners see the same flag in the store as in the event's
    // arguments.
    writableAlliance().unionInfo.flag = reply.unionFlag;
    trigger<UnionFlagChanged>(reply.unionId, reply.unionFlag);
}

void onHelpList(const GetUnionHelpListRespons& reply) {
    countHelpWanted(reply.helpList);
}

void onAllHelped(const DoUnionAllHelpRespons& reply) {
    countHelpWanted(reply.helpList);
}

void onHelpAsked(const AskUnionHelpRespons& reply) {
    // The event goes out before the queue below receives its help id, so listeners should use the
    // id passed to them and not the one in the queue.
    trigger<UnionHelpAsked>(reply.helpType, reply.queueId, reply.helpId);
    if (isBuildingHelp(reply.helpType)) {
        // The queue is looked up by id and may not be found; the help id is then dropped without a
        // message. Each help type that is not a building's is looked up among the research queues.
        if (MemBuilding* queue = writableQueues().getBuildingQueue(reply.queueId)) queue->helpId = reply.helpId;
    } else if (MemTechnicQueue* queue = writableQueues().getTechnicQueue(reply.queueId)) {
        queue->helpId = reply.helpId;
    }
}

}  // namespace

// Replies wrapped in confirm show their toast and, with no further argument, reload nothing.
// Accepting an invitation is the opposite: it asks for the national war info and shows no toast.
UnionHandler::UnionHandler()
    : BaseNetHandler("Union", {
                                  onLoaded,
                                  onInvitations,
                                  onLeft,
                                  onRelationAdded,
                                  onFlagChanged,
                                  onHelpList,
                                  onAllHelped,
                                  onHelpAsked,
                                  reloadOn<AcceptInviteRespons, requestNationalWarInfo>,
                                  confirm<CreateUnionRespons, "toast_message_create_union_success">,
                                  confirm<ApplyJionRespons, "union_apply_txt_success">,
                                  confirm<KickMemberRespons, "union_member_kick_member_success">,
                                  confirm<InviteUserRespons, "union_invite_txt_success">,
                                  confirm<SetUnionProvicyRespons, "union_member_change_position_success">,
                                  confirm<DemissionUnionRespons, "union_info_denission_success">,
                                  confirm<ChangeLeaderRespons, "toast_message_change_leader_success">,
                                  confirm<KickUnionTroopRespons, "toast_message_kickback_union_troop_success">,
                                  confirm<ReserveUnionShopGoodsRespons, "union_ui_shop_book_success">,
                                  confirm<StockUnionShopGoodsRespons, "union_ui_shop_stock_success">,
                                  confirm<BuyUnionShopGoodsRespons, "union_ui_shop_buy_success">,
                              }) {}
