/*
 * Keeps the alliance's badges, gifts, help and membership up to date. Counts are set outright
 * where the push brings them, and stepped by one where the push is a bare signal. Help for a
 * building or a research goes through the `hasten` functions, which refuse an outdated end time.
 * `addUnionPushes` registers the handlers.
 */
#include "app/events/Alliance.h"
#include "app/events/Queues.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/notify/Pushes.h"
#include "protocol/Notify.h"
#include "protocol/Union.h"
#include "routes/Alliance.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Alliance.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"

using namespace handlers;
using namespace LogicTriggerEvent;
using namespace VTProtocol::Notify;

namespace {

// `badge` refers to a field of the writable alliance store, so the assignment is the change, and
// it has to come before the event. Member applications, relation applications and invitations
// share that one event.
void setBadge(int& badge, int count) {
    badge = count;
    trigger<UnionApplicationsChanged>();
}

void onApplication(const UnionApplyResponse& push) {
    setBadge(writableAlliance().applyMemberCount, push.applyMemberCount);
}

void onApplicationCount(const UnionMemberApplyCountRespons& push) {
    setBadge(writableAlliance().applyMemberCount, push.applyMemberCount);
}

void onRelationCount(const UnionRelationApplyCountRespons& push) {
    setBadge(writableAlliance().applyRelationCount, push.applyRelationCount);
}

void onInvited(const UnionInviteResponse& push) {
    setBadge(writableAlliance().unionInvitedCount, push.unionInvitedCount);
    toastSuccess("union_ui_notify_get_invitation", push.unionName);
}

void onKicked(const UnionKickedResponse&) {
    forgetUnion();
    showToast(ToastType::Fail, tr("union_ui_notify_kicked_warning"));
    ViewController& view = ViewController::getInstance();
    // An open alliance window would go on showing the alliance that the player has left. All
    // dialogs go with it, since others may lie over it; without that window they stay.
    if (view.getDialog(DialogType::UnionDialog)) view.removeAllDialogs();
}

/// A player who is still looking for an alliance is taken to the new one's window, which loads it.
void onAccepted(const UnionEnterResponse&) {
    ViewController& view = ViewController::getInstance();
    const BaseDialog* top = view.getTopDialog();
    // `top` is null when no dialog is open, so it is tested before its type is read.
    if (top && top->getDialogType() == DialogType::UnionJionDialog) {
        view.hideDialog(DialogType::UnionJionDialog);
        routes::showUnion();
    } else if (top && top->getDialogType() == DialogType::UnionRankInfoDialog) {
        view.removeAllDialogs();
        routes::showUnion();
    } else if (playerStore().user.unionId <= 0) {
        sendRequest(VTProtocol::Union::LoadUnionInfoRequest{});
        toastSuccess("toast_message_add_union_success");
    }
    // Requested whichever branch was taken.
    requestNationalWarInfo();
}

void onPosition(const UnionPositionChangeRespons& push) {
    setUnionPosition(push.unionPos);
}

void onGift(const ReceiveNewUnionGiftRespons&) {
    constexpr int kGiftLifeSeconds = 86'400;
    writableAlliance().giftCount = saturatedSum(allianceStore().giftCount, 1);
    // The newest gift expires last, 86,400 seconds from now: at server second 1,000,000 this
    // stores 1,086,400.
    writableAlliance().maxGiftTime = saturatedSum(static_cast<int>(serverSeconds()), kGiftLifeSeconds);
}

void onHelpWanted(const UnionHelpCountAddRespons&) {
    setUnionHelpCount(saturatedSum(allianceStore().helpQueueCount, 1));
}

void onHelpNoLongerWanted(const UnionHelpCountDelRespons&) {
    const int waiting = allianceStore().helpQueueCount;
    // The count stops at zero, so a push that comes when nothing is waiting is ignored instead of
    // giving -1.
    if (waiting > 0) setUnionHelpCount(waiting - 1);
}

// Help only ever shortens a job, so a later end than the known one is old news.

void hastenBuilding(const MemBuilding& building) {
    const MemBuilding* known = cityStore().getBuilding(building.id);
    // With a known end of 500, a push of 600 is refused, while 500 or 400 goes through. A building
    // that the store doesn't know has nothing to compare with and goes on to the queue.
    if (known && building.stateEndtime > known->stateEndtime) return;
    queues().refreshBuildingQueue(building, false);
    // Only a building already in the city's store is replaced, so help can't add one to it.
    if (cityStore().buildings.contains(building.id)) writableCity().buildings.put(building);
}

// Taken by value, because the known name may be written into it.
void hastenResearch(MemTechnicQueue research) {
    if (const MemTechnicQueue* known = queueStore().getTechnicQueue(research.id)) {
        if (research.stateEndtime > known->stateEndtime) return;
        // The pushed record replaces the known one, so the name already in the queue is carried
        // over. A research that isn't queued skips this block and keeps the pushed name.
        research.name = known->name;
    }
    queues().refreshTechnicQueue(research, false);
    // The event carries the record with that name filled in. It isn't reached when the push was
    // outdated.
    trigger<TechnicQueueSpedUp>(research);
}

void onHelped(const UnionHelpRespons& push) {
    toastSuccess("toast_message_receive_union_help", push.whoHelp);
    // Each job is judged on its own, so one outdated entry doesn't hold up the others.
    for (const MemBuilding& building : push.buildingList) hastenBuilding(building);
    for (const MemTechnicQueue& research : push.technicList) hastenResearch(research);
}

}  // namespace

void addUnionPushes(BaseNetHandler& handler) {
    handler.add({
        onApplication,
        onApplicationCount,
        onRelationCount,
        onInvited,
        onKicked,
        onAccepted,
        onPosition,
        onGift,
        onHelpWanted,
        onHelpNoLongerWanted,
        onHelped,
    });
}
