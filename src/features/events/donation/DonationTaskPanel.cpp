/*
 * Runs the donation tab: it asks the server for the tasks, shows them as rows and counts down to
 * the next refresh. Replies come in through the take overloads, which bring remaining_,
 * refreshTime_ and tasks_ up to date, redraw the rows through showTasks and end in
 * refreshEmptyWord. The task rules read remaining_, so a reply that changes it must store it
 * before the tasks are filtered or removed. Once the refresh time has passed, the per-second tick
 * asks for the list again, which leads back to the same path. The cell builders in the donation
 * namespace need no panel state, only a donation.
 */
#include "features/events/donation/DonationTaskPanel.h"

#include <algorithm>
#include <array>

#include "app/GameController.h"
#include "app/ResourceIncreaseController.h"
#include "app/events/Events.h"
#include "data/GoodsIds.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/events/donation/DonationDialogs.h"
#include "features/events/donation/DonationRules.h"
#include "handlers/asks/Player.h"
#include "ui/GoodsUtil.h"
#include "ui/ResourceUtil.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace VTProtocol;

namespace {

constexpr float kCellSide = 40;
constexpr float kCellStep = 250;
constexpr float kRowRewardsLeft = 10;
constexpr float kCountDownSeconds = 1.0f;
constexpr const char* kCountDown = "count_down";
// Indexed by a task's group, so group 0 shows the first picture and group 4 the fifth.
constexpr std::array kLevelPictures{
    "KarthaneUI/task_ui/task_donation_lvl1.png", "KarthaneUI/task_ui/task_donation_lvl2.png",
    "KarthaneUI/task_ui/task_donation_lvl3.png", "KarthaneUI/task_ui/task_donation_lvl4.png",
    "KarthaneUI/task_ui/task_donation_lvl5.png"};

// A time already past is shown as zero seconds, since the count can run below zero before a new
// time arrives.
std::string timed(std::int64_t seconds) {
    return tr("donation_ui_lbl_refresh_time") + " " +
           TimeUtil::formatTimeSecondsToHMS(std::max<std::int64_t>(0, seconds));
}

// Positive while the time lies ahead, 0 at the very second and negative after it; updatePerSecond
// relies on the sign.
std::int64_t secondsUntil(int time) {
    return static_cast<std::int64_t>(time - ServerClock::getInstance().getCurrentTimeSeconds());
}

/// The name of what a donation asks for, and how many, or nothing when it asks for nothing.
std::string askedName(const MemDonation& donation) {
    const auto named = [](const std::string& name, int count) {
        return name + " x " + StringUtil::formatIntWithComma(count);
    };
    // Only the first entry of the first filled list is named, in the order goods, resources,
    // things, soldiers. askedCell goes through the lists in the same order, so the two must change
    // together for a row and a cell to agree.
    if (!donation.goodsList.empty()) return named(donation.goodsList[0].name, donation.goodsList[0].count);
    if (!donation.resList.empty())
        return named(ResourceUtil::getGoalResourceName(donation.resList[0].type), donation.resList[0].count);
    if (!donation.thingsList.empty()) return named(donation.thingsList[0].name, donation.thingsList[0].count);
    if (!donation.soldierList.empty())
        return named(StringUtil::getSoldierTypeString(donation.soldierList[0].sid), donation.soldierList[0].count);
    return {};
}

}  // namespace

// ---- A cell

void DonationRewardItem::bind() {
    icon_ = child<ImageView>("img_reward_type");
    label_ = child<Label>("lbl_reward");
}

void DonationRewardItem::show(const std::string& name, const char* separator, int count) {
    // The composed text is kept as well as shown, because text() returns a reference to it.
    text_ = name + separator + StringUtil::formatIntWithComma(count);
    label_->setText(text_);
    setItemSize();
}

// Scales the icon so that its longer side becomes kCellSide and the proportions stay. An 80 by 60
// picture gets scale 0.5 and shows as 40 by 30. It must run after the texture is loaded, as it
// reads the natural size; a picture without a size keeps its scale, which avoids a division by
// zero.
void DonationRewardItem::setItemSize() {
    const Size natural = icon_->naturalSize();
    const float side = std::max(natural.width, natural.height);
    if (side > 0) icon_->setScale(kCellSide / side);
}

// Goods and resources write " x " when asked for and ": " when given, as in "name x 5" against
// "name: 5".
void DonationRewardItem::prepareShow(const MemGood& goods, bool asked) {
    GoodsUtil::loadGoodsIcon(icon_, goods.gid, true);
    show(goods.name, asked ? " x " : ": ", goods.count);
}

void DonationRewardItem::prepareShow(const MemResourceGood& resource, bool asked) {
    icon_->loadTexture(ResourceUtil::getResourceIcon(resource.type));
    show(ResourceUtil::getGoalResourceName(resource.type), asked ? " x " : ": ", resource.count);
}

// Things and soldiers use the separators the other way round from goods and resources: ": " when
// asked for, " x " when given.
void DonationRewardItem::prepareShow(const MemThing& thing, bool asked) {
    GoodsUtil::loadThingIcon(icon_, thing.tid);
    show(thing.name, asked ? ": " : " x ", thing.count);
}

void DonationRewardItem::prepareShow(const MemSimpleArmy& soldiers, bool asked) {
    icon_->loadTexture(ResourceUtil::getSoldierIconBig(soldiers.sid));
    show(StringUtil::getSoldierTypeString(soldiers.sid), asked ? ": " : " x ", soldiers.count);
}

void donation::showRewards(Widget& panel, const MemDonation& donation, float left) {
    // The old cells go first, so the panel can be filled again for another donation without cells
    // piling up.
    panel.removeAllChildren();
    int n = 0;
    const auto add = [&](const auto& reward) {
        auto* cell = create<DonationRewardItem>();
        if (!cell) return;
        cell->prepareShow(reward, false);
        // The counter moves on only for a cell that was made, so a failed one leaves no gap. With
        // left at 10 the cells stand at 10, 260 and 510, and goods carry on where the resources
        // end.
        cell->setPosition({left + kCellStep * static_cast<float>(n++), 0});
        panel.addChild(cell);
    };
    for (const MemResourceGood& resource : donation.rewardResList) add(resource);
    for (const MemGood& goods : donation.rewardGoodsList) add(goods);
}

// Gives null when the cell can't be made. A donation that asks for nothing still yields a cell,
// with nothing filled in. The cell has no parent yet; the caller has to place it.
DonationRewardItem* donation::askedCell(const MemDonation& donation) {
    auto* cell = create<DonationRewardItem>();
    if (!cell) return nullptr;
    if (!donation.goodsList.empty()) {
        cell->prepareShow(donation.goodsList[0], true);
    } else if (!donation.resList.empty()) {
        cell->prepareShow(donation.resList[0], true);
    } else if (!donation.thingsList.empty()) {
        cell->prepareShow(donation.thingsList[0], true);
    } else if (!donation.soldierList.empty()) {
        cell->prepareShow(donation.soldierList[0], true);
    }
    return cell;
}

// ---- A row

void DonationTaskItem::bind() {
    child<ImageView>("img_back/img_task_level");
    child<Label>("img_back/lbl_task_name");
    child("img_back/pnl_reward");
    setText("img_back/lbl_reward_title", tr("donation_ui_lbl_reward"));
    // The handler reads donation_ and panel_ when tapped, not when bound, so it confirms whichever
    // donation prepareShow stored last.
    onTap("img_back/btn_donate", [this] {
        auto* confirm = prepareDialog<DonationConfirmDialog>(donation_);
        if (!confirm) return;
        confirm->setPanel(panel_);
        ViewController::getInstance().showDialog(confirm);
    });
}

void DonationTaskItem::prepareShow(const MemDonation& donation) {
    donation_ = donation;
    setTaskLevel(donation.group);
    // With nothing asked for, the label keeps the text it had.
    if (const std::string asked = askedName(donation); !asked.empty()) setText("img_back/lbl_task_name", asked);
    if (auto* rewards = find<Widget>("img_back/pnl_reward")) donation::showRewards(*rewards, donation, kRowRewardsLeft);
}

// A group outside 0 to 4 leaves the picture as it was instead of reading past the array.
void DonationTaskItem::setTaskLevel(int group) {
    if (group >= 0 && group < static_cast<int>(kLevelPictures.size()))
        setImage("img_back/img_task_level", kLevelPictures[static_cast<std::size_t>(group)]);
}

// ---- The panel

void DonationTaskPanel::bind() {
    refreshLabel_ = child<Label>("img_title/lbl_refresh_time");
    remainLabel_ = child<Label>("img_title/lbl_remain_time");
    list_ = child<DynamicVListView>("pnl_item/list_tasks");
    // Both labels stay disabled until the first list reply has given them real values.
    for (Label* label : {refreshLabel_, remainLabel_}) label->setEnabled(false);
    onTap("img_bottom/btn_refresh", [this] { showLowRefreshDialog(); });
    onTap("img_bottom/btn_high_refresh", [this] {
        auto* refresh = prepareDialog<DonationHighRefreshDialog>(advancedPrice_);
        if (!refresh) return;
        refresh->setPanel(this);
        ViewController::getInstance().showDialog(refresh);
    });
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyle::Light);
}

void DonationTaskPanel::prepareShow(bool openLowRefresh) {
    // Kept until the list reply arrives, because the dialog it opens needs the remaining_ that the
    // reply brings.
    openLowRefresh_ = openLowRefresh;
    requestList();
}

void DonationTaskPanel::requestList() {
    // Set while a list request is out, so that the tick doesn't send another. Success clears it in
    // take and failure clears it here.
    pending_ = true;
    request(Donation::GetDonationListRequest{}, [this](const Donation::GetDonationListResponse& reply) { take(reply); },
            {.onFailure = [this] { pending_ = false; }});
    // Keeps the empty word from showing while the answer is awaited; refreshEmptyWord turns it on
    // again.
    list_->setEmptyPanelEnabled(false);
}

void DonationTaskPanel::showLowRefreshDialog() {
    auto* refresh = prepareDialog<DonationLowRefreshDialog>(remaining_);
    if (!refresh) return;
    refresh->setPanel(this);
    ViewController::getInstance().showDialog(refresh);
}

void DonationTaskPanel::take(const Donation::GetDonationListResponse& reply) {
    pending_ = false;
    // The subtraction runs in double so that it can't overflow an int before the result is brought
    // into range. A total of 10 with a count of 3 leaves 7.
    remaining_ = saturatedInt(static_cast<double>(reply.donationTotalCount) - reply.donationInfo.count);
    normalPrice_ = reply.freshTypeNormalMoney;
    advancedPrice_ = reply.freshTypeAdvanceMoney;
    // The time and remaining_ must be in place before the calls below: the list filter reads
    // remaining_, and the countdown shows refreshTime_ at once.
    setRefreshTime(reply.donationInfo.refreshTime);
    refreshDonationList(reply.donationList);
    if (remaining_ != 0) {
        startCountDown();
    } else {
        refreshLabel_->setText(tr("donation_ui_lbl_refresh_time") + " --");
    }
    for (Label* label : {refreshLabel_, remainLabel_}) label->setEnabled(true);
    // The refresh with goods is offered once, for the use of goods that opened the tab.
    if (std::exchange(openLowRefresh_, false)) showLowRefreshDialog();
    refreshEmptyWord();
}

void DonationTaskPanel::take(const Donation::RefreshDonationResponse& reply) {
    constexpr int kAdvanced = 1;
    setRefreshTime(reply.refreshTime);
    auto& view = ViewController::getInstance();
    // The reply's type tells which of the two refresh dialogs asked, and that one is closed.
    if (reply.refreshType == kAdvanced) {
        view.hideDialog(DialogType::DonationHighRefreshDialog);
    } else {
        view.hideDialog(DialogType::DonationLowRefreshDialog);
    }
    refreshDonationList(reply.donationList);
    refreshEmptyWord();
}

void DonationTaskPanel::take(const Donation::DoDonationResponse& reply) {
    ViewController::getInstance().hideDialog(DialogType::DonationConfirmDialog);
    remaining_ = reply.leftDonationCount;
    // The new remaining count is stored first, since the removal rule depends on whether a
    // donation is left.
    donation::removeDonated(tasks_, reply.donationId, remaining_);
    showTasks();
    GameController::getInstance().resourceGrowth().syncResource();
    refreshEmptyWord();
}

void DonationTaskPanel::take(const Goods::UseGoodsResponse& reply) {
    takeRefreshItem(reply.goods.gid, reply.data, reply.refreshTime, reply.donationList);
}

void DonationTaskPanel::take(const Shop::BuyGoodsAndUseResponse& reply) {
    takeRefreshItem(reply.goods.gid, reply.data, reply.refreshTime, reply.donationList);
}

// Shared by the replies to using an item and to buying and using one. The item's id decides only
// whether the low refresh dialog closes; the list is taken for any id.
void DonationTaskPanel::takeRefreshItem(int gid, const Json::Value& whole, int refreshTime,
                                        const std::vector<MemDonation>& list) {
    if (gid == GoodsIds::kDonationRefresh)
        ViewController::getInstance().hideDialog(DialogType::DonationLowRefreshDialog);
    // A reply without a time keeps the one known.
    if (whole.isMember("refreshTime")) setRefreshTime(refreshTime);
    refreshDonationList(list);
    refreshEmptyWord();
}

void DonationTaskPanel::setRefreshTime(int refreshTime) {
    refreshTime_ = refreshTime;
    // The time is also passed on outside the panel. When no donation is left, refreshEmptyWord
    // later replaces it there with -1, so it has to run after this.
    asks::takeDonationRefreshTime(refreshTime);
}

void DonationTaskPanel::refreshDonationList(const std::vector<MemDonation>& dealt) {
    tasks_ = donation::shownTasks(dealt, remaining_);
    showTasks();
}

void DonationTaskPanel::showTasks() {
    // Rows are filled from tasks_ by index, so tasks_ must hold its new content before this call.
    // The range check leaves a row unfilled when its index no longer has a task.
    list_->setRows<DonationTaskItem>(tasks_.size(), [this](DonationTaskItem& row, int index) {
        row.setPanel(this);
        if (index >= 0 && index < static_cast<int>(tasks_.size()))
            row.prepareShow(tasks_[static_cast<std::size_t>(index)]);
    });
    list_->refreshItems();
    asks::takeDonationTaskCount(static_cast<int>(tasks_.size()));
    trigger<LogicTriggerEvent::DonationTasksRefreshed>();
}

void DonationTaskPanel::refreshEmptyWord() {
    // With no donation left there is no refresh to wait for: the tick stops, the label shows
    // dashes and -1 is passed on as the time.
    if (remaining_ == 0) {
        asks::takeDonationRefreshTime(-1);
        refreshLabel_->setText(tr("donation_ui_lbl_refresh_time") + " --");
        unschedule(kCountDown);
    }
    remainLabel_->setText(tr("donation_ui_lbl_remain") + " " + std::to_string(remaining_));
    list_->setEmptyPanelEnabled(true);
    if (EmptyListViewPanel* empty = list_->getEmptyPanel())
        empty->setContentOnly(tr(remaining_ != 0 ? "donation_ui_empty_no_task" : "donation_ui_empty_no_task_today"));
}

void DonationTaskPanel::startCountDown() {
    // Shows the time at once, as the first tick comes only after a second.
    showTimeLeft();
    schedule(kCountDown, kCountDownSeconds, [this](float) { updatePerSecond(); });
}

void DonationTaskPanel::showTimeLeft() {
    refreshLabel_->setText(timed(secondsUntil(refreshTime_)));
}

// Asks for the list again once the time is strictly past. With a refresh time of 1000, second 1000
// still waits and second 1001 asks. If the reply brings 1000 again, askedAt_ already equals it and
// nothing more is sent; a new time such as 4600 allows the next request.
void DonationTaskPanel::updatePerSecond() {
    const std::int64_t left = secondsUntil(refreshTime_);
    showTimeLeft();
    if (left >= 0 || pending_ || askedAt_ == refreshTime_) return;
    // Recorded before the request goes out, so a failed request isn't repeated every second for
    // the same time.
    askedAt_ = refreshTime_;
    requestList();
}
