/*
 * Fetches one task's detail, shows its goals and rewards, and picks the way the reward is
 * collected. A reply lands in detail_, and refresh rebuilds the rows and cells from it. A press on
 * the button then takes one of three ways: the warning dialog when the task hands something in,
 * the main tasks' panel in line_ when there is one, or a request of the dialog's own. The warning
 * chooses between the last two again on its own button.
 */
#include "features/events/tasks/TaskDetailDialog.h"

#include "engine/widgets/ScrollView.h"
#include "features/events/tasks/TaskDialog.h"
#include "features/events/tasks/TaskRows.h"
#include "features/events/tasks/TaskRules.h"
#include "platform/GPServiceManager.h"
#include "protocol/Task.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "ui/widgets/faces/TaskFace.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"
#include "util/json/Convert.h"
#include "util/json/TryRead.h"

using namespace engine;

namespace {

constexpr float kAboveBottomBar = 220;
constexpr float kGoalX = 10;
/// Goals stand one under the other from the list's top, this far apart.
constexpr float kGoalStep = 50;
constexpr std::size_t kCellsInRow = 5;
constexpr int kCellZ = 3;

}  // namespace

// ---- Goals

void TaskNeedItem::prepareShow(const MemTaskDetailGoalInfo& goal) {
    setImage("img_ok", goal.state != 0 ? "KarthaneUI/common_ui/common_icon_valid.png"
                                       : "KarthaneUI/common_ui/common_icon_invalid.png");
    setText("lbl_name", goal.content);
    if (auto* face = find<TaskFace>("pnl_icon")) face->refresh(goal.sort, goal.type);
}

// ---- The detail

TaskDetailDialog::TaskDetailDialog()
    : BaseDialog(DialogType::TaskDetailDialog, "KarthaneUI/task_dialog_task_detail_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Right), {.needsMask = false}) {}

void TaskDetailDialog::bind() {
    setPositionY(kAboveBottomBar);
    auto* title = child<GeneralTitleBar>("pnl_title");
    title->setText(tr("task_detail_txt_title"));
    title->getButtonBack()->setTapListener([this] { hideDialog(); });
    child("img_name_back/lbl_task_name");
    child("lbl_intro");
    child("lbl_todo");
    goals_ = child<ScrollView>("img_need_back/list_back");
    goalsY_ = goals_->position().y;
    column_ = create<Widget>();
    goals_->addChild(column_);
    rewards_ = child("pnl_reward");
    onTap("btn_reward", [this] { onRewardTapped(); });
    // Stays unusable until refresh has a detail whose goals are all reached.
    setUsable("btn_reward", false);
}

std::optional<MemTaskDetail> TaskDetailDialog::readDetail(const Json::Value& reply) {
    const Json::Value* detail = json::find(reply, "taskDetail");
    return detail ? json::tryRead<MemTaskDetail>(*detail, "a task's detail") : std::nullopt;
}

void TaskDetailDialog::prepareShow(int tid) {
    request(VTProtocol::Task::GetTaskDetailRequest{.tid = tid},
            [this](const VTProtocol::Task::GetTaskDetailRespons& reply) {
                // A reply with no readable detail empties detail_. refresh then returns at once
                // and leaves the texts and rows as they were, and a press on the button does
                // nothing.
                detail_ = readDetail(reply.data);
                refresh();
            });
}

void TaskDetailDialog::prepareShow(const MemTaskItemInfo& task, int groupKind) {
    // Kept before the request goes out, because refresh reads it for the button's title. The
    // overload that takes only a tid leaves the kind as it was, 0 at first.
    groupKind_ = groupKind;
    prepareShow(task.tid);
}

void TaskDetailDialog::refresh() {
    if (!detail_) return;
    const MemTaskDetailCfgTask& task = detail_->cfgTask;
    setText("img_name_back/lbl_task_name", task.name);
    setText("lbl_intro", task.content);
    setText("lbl_todo", task.todo);

    // The vectors hold plain pointers to widgets in the tree, so the rows leave their parent
    // before the vector is cleared. Without this a second detail would pile its rows on the first
    // one's.
    for (TaskNeedItem* old : goalRows_) old->removeFromParent();
    goalRows_.clear();
    for (TaskRewardItem* old : rewardCells_) old->removeFromParent();
    rewardCells_.clear();
    const auto& goals = detail_->goalList;
    float rowHeight = 0;
    for (const MemTaskDetailGoalInfo& goal : goals) {
        auto* row = create<TaskNeedItem>();
        if (!row) continue;
        row->prepareShow(goal);
        rowHeight = row->contentSize().height;
        goalRows_.push_back(row);
    }
    // A lone goal has no neighbour to be separated from.
    if (goalRows_.size() == 1) goalRows_.front()->hideSep();
    const Size view = goals_->contentSize();
    const float total = rowHeight * static_cast<float>(goalRows_.size());
    // The step counts between rows and the last row adds its own height: three rows 60 high reach
    // 2 * 50 + 60 = 160.
    const float reach = goalRows_.empty() ? 0 : kGoalStep * static_cast<float>(goalRows_.size() - 1) + rowHeight;
    const float inner = std::max(view.height, reach);
    goals_->setInnerSize({view.width, inner});
    // The first goal's place, a row under the list's top; the others go down from it.
    column_->setPosition({0, inner - rowHeight});
    for (std::size_t i = 0; i < goalRows_.size(); ++i) {
        // Heights grow upwards, so later goals get a more negative y: 0, -50, -100.
        goalRows_[i]->setPosition({kGoalX, -kGoalStep * static_cast<float>(i)});
        column_->addChild(goalRows_[i]);
    }
    // A list that its goals do not fill moves down by half of what is left, so that they stand in the middle; each
    // detail measures from the layout's place.
    const float spare = view.height - total;
    // With a view 200 high and two rows of 60, 80 is spare and the list stands 40 below goalsY_. A
    // list long enough to scroll goes back to goalsY_ itself, which undoes the shift of an earlier
    // detail.
    goals_->setPositionY(inner <= view.height && spare > 0 ? goalsY_ - spare / 2 : goalsY_);
    // Every goal must be reached before the reward can be collected.
    const bool reached = tasks::allGoalsReached(*detail_);
    setUsable("btn_reward", reached);
    if (reached) setText("btn_reward", rewardButtonTitle(groupKind_));

    for (std::size_t i = 0; i < detail_->rewardList.size(); ++i) {
        auto* cell = create<TaskRewardItem>();
        if (!cell) continue;
        cell->prepareShow(detail_->rewardList[i]);
        const Size size = cell->contentSize();
        // Cells fill rows of five from the left. The cell at index 7 goes to column 2 of the
        // second row, at y -2 * height; the 1 added to the row puts even the first row a full cell
        // below the panel's origin.
        cell->setPosition(
            {static_cast<float>(i % kCellsInRow) * size.width, -static_cast<float>(i / kCellsInRow + 1) * size.height});
        rewards_->addChild(cell, kCellZ);
        rewardCells_.push_back(cell);
    }
}

void TaskDetailDialog::onRewardTapped() {
    if (!detail_) return;
    // Asked before either way of collecting, so that goods are not handed in without the second
    // press. The warning gets this dialog and its line_, and so can finish by the same way.
    if (tasks::handsSomethingIn(*detail_)) {
        if (auto* warning = prepareDialog<TaskRewardWorningDialog>(*detail_, this)) {
            warning->setLine(line_);
            ViewController::getInstance().showDialog(warning);
        }
        return;
    }
    if (TaskMajorLinePanel* panel = line_.get()) {
        panel->getReward(detail_->cfgTask.id);
        // Closes without waiting, since the panel handles the reply. collectReward, in contrast,
        // hides the dialog from its reply's callback.
        hideDialog();
        return;
    }
    collectReward();
}

void TaskDetailDialog::collectReward() {
    if (!detail_) return;
    const int tid = detail_->cfgTask.id;
    request(VTProtocol::Task::GetRewardRequest{.tid = tid}, [this] { hideDialog(); });
    GPServiceManager::getInstance().unlockAchievementTid(tid);
}

// ---- The warning

void TaskRewardWorningItem::prepareShow(int kind, int id, int count) {
    if (auto* face = find<TaskFace>("img_slot/pnl_icon")) face->refresh(kind, id);
    setText("lbl_count", StringUtil::formatIntWithComma(count));
}

TaskRewardWorningDialog::TaskRewardWorningDialog()
    : BaseDialog(DialogType::TaskRewardWorningDialog, "KarthaneUI/task_dialog_task_detail_dlg_confirm_dlg.json",
                 DialogMotion::slide()) {}

void TaskRewardWorningDialog::bind() {
    closeOn("img_back/btn_close");
    onTap("img_back/btn_reward", [this] { collect(); });
    items_ = child("img_back/img_take_back/pnl_centre");
}

void TaskRewardWorningDialog::prepareShow(const MemTaskDetail& detail, const Owner<TaskDetailDialog>& from) {
    from_ = from;
    tid_ = detail.cfgTask.id;
    // The dialog can be prepared again, so the items of an earlier warning go first.
    items_->removeAllChildren();
    std::vector<TaskRewardWorningItem*> items;
    for (const MemTaskDetailGoalInfo& goal : detail.goalList) {
        // A goal whose reduce is not 1 takes nothing away and is left out of the warning.
        if (goal.reduce != 1) continue;
        auto* item = create<TaskRewardWorningItem>();
        if (!item) continue;
        item->prepareShow(goal.sort, goal.type, goal.count);
        items.push_back(item);
    }
    // The items are gathered before they are placed, because each position depends on how many
    // there are. Three items 100 wide give half = 1 and x = -150, -50 and 50.
    const auto half = static_cast<float>(items.size() / 2);
    for (std::size_t a = 0; a < items.size(); ++a) {
        const Size size = items[a]->contentSize();
        // Around the middle of the well.
        items[a]->setPosition({(static_cast<float>(a) - half) * size.width - size.width / 2, -size.height / 2});
        items_->addChild(items[a]);
    }
}

void TaskRewardWorningDialog::collect() {
    // Fetched up front, as it is used after this dialog has been told to hide.
    TaskDetailDialog* detail = from_.get();
    if (TaskMajorLinePanel* panel = line_.get()) {
        panel->getReward(tid_);
        hideDialog();
        // The panel takes the reward here, so the detail has to be closed by hand. In the branch
        // below it closes itself once its own request is answered.
        if (detail) detail->hideDialog();
        return;
    }
    hideDialog();
    if (detail) detail->collectReward();
}
