/*
 * Runs the task button of the city top bar and picks what it shows: the city's food use, or the
 * tasks with their count and a recommended one. build wires the taps and events and must come
 * first, since the other methods use the bar and the arrow it stores. After that, prepareShow and
 * the task events lead to refresh, which updates the button, the count and the recommendation in
 * turn. countShown_ and shownTaskId_ remember what was last drawn, so an unchanged value is not
 * drawn again, and resetting them forces the next draw.
 */
#include "features/hud/bars/TopBarTask.h"

#include <algorithm>
#include <array>

#include "app/TaskUtil.h"
#include "app/events/App.h"
#include "app/events/Events.h"
#include "app/settings/Settings.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "features/hud/bars/BarRules.h"
#include "routes/CityAdmin.h"
#include "routes/Events.h"
#include "ui/guide/GuideManager.h"
#include "ui/guide/TaskGuideManager.h"
#include "ui/guide/TaskGuideTargetDelegate.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;

namespace {

constexpr const char* kButton = "btn_task";
constexpr const char* kCount = "btn_task/text_task_complete_count";
constexpr const char* kPanel = "btn_task/img_recommend_back";
constexpr const char* kSummary = "btn_task/img_recommend_back/lbl_content";
constexpr const char* kTouchArea = "btn_task/pnl_touch_back";
constexpr const char* kIconFood = "KarthaneUI/main_ui/city_top_fooduse.png";
constexpr const char* kIconPlain = "KarthaneUI/main_ui/main_ui_btn_task.png";
/// It points left, and its tip stands where it is placed, a little off what it points at.
constexpr float kArrowRotation = 90;
constexpr float kArrowGap = 4;
/// The display setting that hides the recommended task.
constexpr int kTaskTagSetting = 1;
/// Guide steps on which a touch on the recommended task belongs to the tutorial.
constexpr std::array kSummaryGuideSteps{17, 20, 22, 24, 26};

/// The button shows the city's food use in place of the tasks.
bool showsFoodUse() {
    return playerStore().taskIcon != 0;
}

}  // namespace

void TopBarTask::build(GameWidget& bar) {
    bar_ = &bar;
    bar.child(kCount);
    bar.child(kTouchArea);
    bar.child<Label>(kSummary)->setMarkupEnabled(true);
    bar.setShown(kButton, false);
    bar.setShown(kCount, false);
    refreshButton();
    bar.onTap(kButton, [this] { onTapTask(); });
    bar.onTap(kTouchArea, [this] { onTapSummary(); });
    bar.listen<DisplaySettingSwitched>([this](int setting, bool on) {
        if (setting != kTaskTagSetting) return;
        if (on) {
            hideRecommendTaskPanel();
        } else {
            // The panel was hidden without forgetting its task. With the id left at 12, say,
            // refreshRecommendTask would take task 12 as already shown and leave the panel hidden.
            shownTaskId_ = 0;
            refreshRecommendTask();
        }
    });
    bar.listenToAll<TaskCountsChanged, TaskListChanged, TaskIconChanged>([this] { refresh(); });
    arrow_ = createGuideArrow(kArrowRotation);
    // The arrow becomes a child of the button, so this place is in the button's space.
    arrow_->setPosition(arrowAtSummary());
    bar.child(kButton)->addNode(arrow_);
}

void TopBarTask::prepareShow(bool capital) {
    capital_ = capital;
    bar_->setShown(kButton, capital);
    if (!capital) {
        bar_->setShown(kPanel, false);
        bar_->setShown(kCount, false);
    }
    // This runs for other cities too: refreshCount returns at once there, and the panel lies
    // inside the hidden button.
    refresh();
}

void TopBarTask::refresh() {
    refreshButton();
    refreshCount();
    refreshRecommendTask();
}

void TopBarTask::refreshButton() {
    const bool foodUse = showsFoodUse();
    if (auto* task = bar_->find<Button>(kButton)) task->loadTextures(foodUse ? kIconFood : kIconPlain, "");
    if (foodUse) {
        bar_->setShown(kPanel, false);
        bar_->setShown(kCount, false);
        // Both come back when the button shows the tasks again.
        countShown_ = "\n";
        shownTaskId_ = 0;
    }
}

void TopBarTask::refreshCount() {
    if (showsFoodUse() || !capital_) return;
    const int done = playerStore().taskCompleteCount;
    const std::string shown = bars::isBadgeShown(done) ? StringUtil::intToString(done) : std::string();
    // An empty text stands for a hidden badge, so going from "3" to empty is a change that hides
    // the count, and a second empty text does nothing.
    if (shown == countShown_) return;
    countShown_ = shown;
    bar_->setShown(kCount, !shown.empty());
    if (!shown.empty()) bar_->setText(kCount, shown);
    // The arrow's target depends on the state of the recommended task, so it is looked up again
    // here. Only its place changes, not whether it is visible.
    showRewardArrow();
}

void TopBarTask::refreshRecommendTask() {
    const MemTaskItemInfo task = TaskUtil::getRecommendTaskItem();
    // An id of 0 means that there is no task. Forgetting the shown id along with the panel makes
    // the next unfinished task count as new.
    if (task.tid == 0 || task.state == MemTaskItemInfo::kStateFinished) {
        hideRecommendTaskPanel();
        shownTaskId_ = 0;
    } else if (task.tid != shownTaskId_) {
        showRecommendTaskPanel(task);
    }
}

void TopBarTask::showRecommendTaskPanel(const MemTaskItemInfo& task) {
    // Returning before the id is stored leaves shownTaskId_ at the 0 that refreshButton set, so
    // the task is drawn once the button shows tasks again.
    if (showsFoodUse()) return;
    const bool shown = !Settings::kHideTaskTag.get();
    bar_->setShown(kPanel, shown);
    bar_->setShown(kTouchArea, shown);
    // This can only turn the arrow off, together with the panel it points at. Turning it on is
    // left to showArrow.
    arrow_->setVisible(shown && arrow_->isVisible());
    bar_->setText(kSummary, task.summary);
    shownTaskId_ = task.tid;
}

void TopBarTask::hideRecommendTaskPanel() {
    bar_->setShown(kPanel, false);
    bar_->setShown(kTouchArea, false);
}

void TopBarTask::showArrow() {
    arrow_->setVisible(true);
    showRewardArrow();
}

void TopBarTask::hideArrow() {
    arrow_->setVisible(false);
}

void TopBarTask::showRewardArrow() {
    const MemTaskItemInfo task = playerStore().getRecommendTaskItem();
    arrow_->setPosition(task.state == MemTaskItemInfo::kStateFinished ? arrowAtReward() : arrowAtSummary());
}

// Children stand from the button's middle: the tip touches the right end of the button, or of the task's summary.

Vec2 TopBarTask::arrowAtReward() const {
    // For a button 120 wide the tip stands at 120 / 2 + 4 = 64, level with the middle.
    return {bar_->child(kButton)->size().width / 2 + kArrowGap, 0};
}

Vec2 TopBarTask::arrowAtSummary() const {
    const Widget* panel = bar_->child(kPanel);
    // For a panel 200 wide placed at x 150 this gives 150 + 100 + 4 = 254. It counts on the
    // panel's position being its middle.
    return {panel->position().x + panel->size().width / 2 + kArrowGap, panel->position().y};
}

void TopBarTask::onTapTask() {
    if (showsFoodUse()) return routes::showFoodUse();
    guideSignal("touch_top_task_button");
    TaskGuideManager::getInstance().onTouchTaskButton();
    routes::showTasks();
}

void TopBarTask::onTapSummary() {
    GuideManager& guide = GuideManager::getInstance();
    if (guide.isGuideState()) {
        if (std::ranges::find(kSummaryGuideSteps, guide.getCurrentStep()) != kSummaryGuideSteps.end()) {
            guideSignal("touch_task_summary_panel");
        }
        // On other tutorial steps the touch is dropped, so that no dialog opens in the middle of
        // the guide.
        return;
    }
    TaskGuideManager& taskGuide = TaskGuideManager::getInstance();
    // The task guide is asked first; when it takes the touch, the task's details are not opened
    // from here.
    if (taskGuide.needHandleTouchSummary(shownTaskId_)) return taskGuide.onTouchTaskSummary(shownTaskId_);
    if (shownTaskId_ >= 1) routes::showTaskDetail(shownTaskId_);
}
