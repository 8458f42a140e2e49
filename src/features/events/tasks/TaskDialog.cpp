/*
 * Runs the task dialog with its two tabs, and the main tasks' panel on the first of them. The
 * panel asks for the list, reads it back from the player store, deals it into groups, fills one
 * widget for each group and stacks them under the recommended task. A collected reward comes back
 * through onReward and takes the same path again, then tells listeners that the counts changed.
 * The dialog works out once, in bind, whether donations are locked, and opens the preferred tab
 * when its slide has ended.
 */
#include "features/events/tasks/TaskDialog.h"

#include "app/GameController.h"
#include "app/TaskUtil.h"
#include "app/events/Events.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/donation/DonationTaskPanel.h"
#include "features/events/tasks/TaskRows.h"
#include "platform/GPServiceManager.h"
#include "protocol/Task.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/effects/AcquireScrollEffectManager.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "ui/widgets/tabs/TabGroup.h"
#include "ui/widgets/tabs/TabbedPages.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/json/Convert.h"

using namespace engine;
using namespace LogicTriggerEvent;

namespace {

/// The dialog leaves the bottom bar in view.
constexpr float kAboveBottomBar = 220;
constexpr const char* kEmptyName = "task_empty_panel";
/// What the badge says once the donations are due to be dealt again.
constexpr int kCountAfterRefresh = 4;
constexpr int kDonationGovernmentLevel = 3;
constexpr int kDonationCities = 2;

// Either condition alone opens the donations: a second city does so whatever the government's
// level, and a government of level 3 does so with one city. A city without a government counts as
// below the level.
bool donationsLocked() {
    const MemBuilding* government = cityStore().getFirstBuildingInCity(BuildingKind::Government);
    return playerStore().cityList.size() < kDonationCities &&
           (!government || government->level < kDonationGovernmentLevel);
}

int donationCountOnOpen() {
    const int refresh = playerStore().donationRefreshTime;
    const double now = ServerClock::getInstance().getCurrentTimeSeconds();
    // 0 and -1 are not taken as times, so they leave the stored count. With a refresh time of
    // 1000, the badge says 4 from any moment after second 1000.
    const bool refreshPassed = refresh != 0 && refresh != -1 && refresh < now;
    return refreshPassed ? kCountAfterRefresh : playerStore().donationTaskCount;
}

}  // namespace

// ---- The main-line panel

void TaskMajorLinePanel::bind() {
    scroll_ = child<ScrollView>("scr_back");
    inner_ = child("scr_back/pnl_back");
    recommend_ = require<RecommendTaskGroup>();
    // The recommended block is made once and lives as long as the panel. It needs the line before
    // its row can pass a reward on to this panel.
    recommend_->setLine(this);
    inner_->addChild(recommend_);
}

void TaskMajorLinePanel::prepareShow() {
    // The callback takes nothing from the reply. It reads the player store, which must hold the
    // new list by then.
    request(VTProtocol::Task::GetTaskInfoListRequest{}, [this] { takeStoredTasks(); });
}

void TaskMajorLinePanel::takeStoredTasks() {
    // A copy, because dealing moves the groups about and the store's own list has to stay whole.
    std::vector<MemTaskGroupInfo> groups =
        playerStore().taskInfos ? playerStore().taskInfos->taskInfos : std::vector<MemTaskGroupInfo>{};
    dealt_ = tasks::dealTaskInfos(std::move(groups), tr("task_complete_group_name"));
    // Groups that came without tasks are gone by now, so a list of empty groups is an empty list.
    if (dealt_.groups.empty()) showEmpty();
    refresh();
}

void TaskMajorLinePanel::refresh() {
    tasks::resizeWidgets(groupWidgets_, dealt_.groups.size(), *inner_);
    for (std::size_t i = 0; i < groupWidgets_.size(); ++i) {
        groupWidgets_[i]->setLine(this);
        groupWidgets_[i]->prepareShow(dealt_.groups[i]);
    }
    const MemTaskItemInfo recommended = TaskUtil::getRecommendTaskItem();
    // TaskUtil's choice comes first, and a tid below 1 means it has none. Then the first candidate
    // of the dealt list steps in, and with no candidates the null pointer folds the block away.
    // Passing the address of a local is fine, as the row copies the task.
    if (recommended.tid >= 1) {
        recommend_->prepareShow(&recommended);
    } else {
        recommend_->prepareShow(dealt_.candidates.empty() ? nullptr : &dealt_.candidates.front());
    }
    refreshView();
}

void TaskMajorLinePanel::refreshView() {
    const bool hasTasks = !dealt_.groups.empty();
    if (empty_ && hasTasks) empty_->setEnabled(false);
    // Undoes the scale of 0 that showEmpty sets.
    recommend_->setScale(1);
    // Relies on the groups and the recommended block having set their heights in prepareShow. A
    // block without a task has height 0 and so leaves no gap.
    float total = recommend_->contentSize().height;
    for (const TaskGroup* group : groupWidgets_) total += group->contentSize().height;
    const Size view = scroll_->contentSize();
    scroll_->setInnerSize(total > view.height ? Size{view.width, total} : view);
    const float innerHeight = scroll_->innerSize().height;
    // Pins the content to the top when it is shorter than the view: 500 in a view of 800 starts at
    // y 300. Content that is taller fills the inner size and starts at 0.
    inner_->setPosition({0, innerHeight - total});
    // Positions run down from the top edge. A block of 100 and groups of 200 and 150 total 450 and
    // stand at y 350, 150 and 0.
    float y = total - recommend_->contentSize().height;
    recommend_->setPosition({0, y});
    for (TaskGroup* group : groupWidgets_) {
        y -= group->contentSize().height;
        group->setPosition({0, y});
    }
    // Goes out after each layout, so also when the list is filled again after a reward.
    guideSignal("open_task_dialog");
}

void TaskMajorLinePanel::showEmpty() {
    recommend_->setScale(0);
    for (TaskGroup* group : groupWidgets_) group->removeFromParent();
    groupWidgets_.clear();
    // The notice is built on the first empty list and afterwards only switched on here and off in
    // refreshView.
    if (empty_) return empty_->setEnabled(true);
    auto* empty = create<EmptyListViewPanel>();
    if (!empty) return;
    scroll_->addChild(empty);
    scroll_->setInnerSize(scroll_->contentSize());
    const Size view = scroll_->contentSize();
    const Size own = empty->contentSize();
    empty->setPosition({(view.width - own.width) / 2, (view.height - own.height) / 2});
    empty->setStyle(EmptyListViewPanelStyle::Light);
    empty->setContentOnly(tr("task_ui_task_empty"));
    empty->setName(kEmptyName);
    empty_ = empty;
}

// Rows, the detail dialog and the warning all collect through here when they have a line, so that
// the list is brought up to date by onReward.
void TaskMajorLinePanel::getReward(int tid) {
    request(VTProtocol::Task::GetRewardRequest{.tid = tid},
            [this](const VTProtocol::Task::GetRewardRespons& reply) { onReward(reply.data, reply.rewardList); });
    guideSignal("touch_get_reward_button");
    GPServiceManager::getInstance().unlockAchievementTid(tid);
}

void TaskMajorLinePanel::onReward(const Json::Value& reply, const std::vector<MemTaskDetailRewardInfo>& rewards) {
    // A reply without the new list says nothing of what is left: the stored tasks stay, and the list is asked again.
    const Json::Value* list = json::find(reply, "taskInfos");
    // The array only shows that a new list came; its contents are read from the store, not from
    // this reply.
    if (list && list->isArray()) {
        takeStoredTasks();
    } else {
        prepareShow();
    }
    if (!rewards.empty()) {
        showToast(ToastType::Treasure, tasks::rewardToastText(tr("toast_message_task_reward_success"), rewards));
        for (const MemTaskDetailRewardInfo& reward : rewards) {
            AcquireScrollEffectManager::getInstance().addScrollElement(reward.name, reward.count);
        }
    }
    trigger<TaskCountsChanged>();
}

// ---- The dialog

TaskDialog::TaskDialog()
    : BaseDialog(DialogType::TaskDialog, "KarthaneUI/task_dialog.json", DialogMotion::slide(), {.needsMask = false}) {}

void TaskDialog::bind() {
    setPositionY(kAboveBottomBar);
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("task_txt_title"));
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    pages_ = TabbedPages::placeIn(*child("pnl_content"));
    child("img_task_count/lbl_task_count");
    tabs_ = child<TabGroup>("tabs");
    tabs_->setText({tr("taks_ui_tab_main_task"), tr("taks_ui_tab_donation_task")});
    if (pages_) {
        // The main panel is handed over ready, the donations' page as a function that makes it.
        // The exchange passes showLowRefresh_ on once and resets it, so setShowLowRefresh has to
        // be called before that function runs.
        pages_->setPages(tabs_, {pages_->filledInPlace<TaskMajorLinePanel>(), [this]() -> Widget* {
                                     auto* panel = create<DonationTaskPanel>();
                                     if (!panel) return nullptr;
                                     pages_->addChild(panel);
                                     panel->prepareShow(std::exchange(showLowRefresh_, false));
                                     return panel;
                                 }});
    }
    tabs_->addSwitchLockTabEventLisntener([](int index) {
        if (static_cast<TaskPanelIndex>(index) == TaskPanelIndex::Donation)
            showToast(ToastType::Fail, tr("toast_donation_need_level_three"));
    });
    // Worked out once for the dialog's lifetime. The tab lock, the first badge and switchToPanel
    // go by this one value.
    donationsLocked_ = donationsLocked();
    if (donationsLocked_) tabs_->setButtonLockAt(static_cast<int>(TaskPanelIndex::Donation));
    showBadge(donationsLocked_ ? 0 : donationCountOnOpen());
    listen<DonationTasksRefreshed>([this] { showBadge(playerStore().donationTaskCount); });
}

void TaskDialog::showBadge(int count) {
    setShown("img_task_count", count != 0);
    setText("img_task_count/lbl_task_count", std::to_string(count));
}

void TaskDialog::onShowDidEnd() {
    // The button and the page are set separately: this marks the tab, and switchToPanel brings up
    // its page.
    tabs_->selectButton(static_cast<int>(prefer_));
    switchToPanel(prefer_);
}

void TaskDialog::switchToPanel(TaskPanelIndex index) {
    // Checked here as well, since callers can switch without going through the tab's lock.
    if (index == TaskPanelIndex::Donation && donationsLocked_) return;
    if (pages_) pages_->showPage(static_cast<int>(index));
}

Widget* TaskDialog::getCurrentPanel() const {
    return pages_ ? pages_->current() : nullptr;
}

TaskPanelIndex TaskDialog::getCurrentIndex() const {
    // Without pages, or with a negative index from them, the answer is None and not a cast of -1.
    const int shown = pages_ ? pages_->currentIndex() : -1;
    return shown < 0 ? TaskPanelIndex::None : static_cast<TaskPanelIndex>(shown);
}

void TaskDialog::onHideWillBegin() {
    guideSignal("touch_close_task_button");
}

void TaskDialog::onExit() {
    BaseDialog::onExit();
    guideSignal("close_task_dialog");
}
