/*
 * Implements the event routes, through which other screens open the event dialogs with plain
 * values and without including the dialogs' headers. Nearly all of them just hand a dialog type to
 * openDialog. Two do more: the donation route adjusts the task dialog after opening it, and the
 * artifact detail is created and prepared by hand before it is shown. No state is kept between
 * calls.
 */
#include "features/events/artifact/ArtifactDetailDialog.h"
#include "features/events/artifact/ArtifactEventDialog.h"
#include "features/events/boss/BossEventDialogs.h"
#include "features/events/exchange/MainExchangeDialog.h"
#include "features/events/giftcode/ExchangeGiftCodeDialog.h"
#include "features/events/invite/InviteFriendDialog.h"
#include "features/events/list/EventDialog.h"
#include "features/events/list/OneYearEventDialog.h"
#include "features/events/lottery/LotterySpinDialog.h"
#include "features/events/schedule/EventLogDialog.h"
#include "features/events/sign/NewCommerSignDialog.h"
#include "features/events/sign/OnlineRewardDialog.h"
#include "features/events/sign/SignDialog.h"
#include "features/events/targets/TargetDialog.h"
#include "features/events/tasks/TaskDetailDialog.h"
#include "features/events/tasks/TaskDialog.h"
#include "routes/Events.h"
#include "ui/ViewController.h"

void routes::showTasks() {
    openDialog<TaskDialog>();
}

void routes::showDonationRefresh() {
    // The dialog may come back null, in which case the donation settings are skipped. Otherwise
    // the task dialog is steered to its donation panel, with the low refresh turned on.
    if (auto* dialog = openDialog<TaskDialog>()) {
        dialog->setPreferIndex(TaskPanelIndex::Donation);
        dialog->setShowLowRefresh(true);
    }
}

void routes::showSign() {
    openDialog<SignDialog>();
}

void routes::showNewcomerSign() {
    openDialog<NewCommerSignDialog>();
}

void routes::showOnlineReward() {
    openDialog<OnlineRewardDialog>();
}

void routes::showTaskDetail(int taskId) {
    openDialog<TaskDetailDialog>(taskId);
}

void routes::showBossEvent() {
    openDialog<BossEventDialog>();
}

void routes::showEventSchedule() {
    openDialog<EventLogDialog>();
}

void routes::showArtifactEvent() {
    openDialog<ArtifactEventDialog>();
}

void routes::showArtifactDetail(int gid, engine::Vec2 origin) {
    // Built by hand instead of through openDialog, because the goods request and the point its
    // entrance starts from are both set before the view controller shows it. A failed creation
    // shows nothing.
    auto* dialog = engine::create<ArtifactDetailDialog>();
    if (!dialog) return;
    dialog->prepareShowGoods(gid);
    dialog->setEnterAnimateOriginPosition(origin);
    ViewController::getInstance().showDialog(dialog);
}

void routes::showEvents() {
    openDialog<EventDialog>();
}

void routes::showGiftCode() {
    openDialog<ExchangeGiftCodeDialog>();
}

void routes::showExchange() {
    openDialog<MainExchangeDialog>();
}

void routes::showTargets() {
    openDialog<TargetDialog>();
}

void routes::showAnniversary() {
    openDialog<OneYearEventDialog>();
}

void routes::showLottery() {
    openDialog<LotterySpinDialog>();
}

void routes::showInviteFriends() {
    openDialog<InviteFriendDialog>();
}
