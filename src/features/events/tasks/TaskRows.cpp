/*
 * Builds the rows of the main tasks' list: single tasks, the groups that hold them, and the
 * recommended task with its reward cells. A group sorts its tasks, matches its number of rows to
 * them and sets its own height, which the panel then reads to stack the groups. Each row keeps a
 * copy of its task and the panel it belongs to in line_, and a press on it either collects through
 * that panel or opens the detail. Rows and cells are reused between refreshes, so each refresh has
 * to set whatever depends on the task.
 */
#include "features/events/tasks/TaskRows.h"

#include <algorithm>

#include "engine/widgets/ImageView.h"
#include "features/events/tasks/TaskDetailDialog.h"
#include "features/events/tasks/TaskDialog.h"
#include "features/events/tasks/TaskRules.h"
#include "protocol/Task.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/faces/TaskFace.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;

namespace {

constexpr float kRowWidth = 720;
constexpr int kPreviewZ = 4;
constexpr Vec2 kPreviewOffset{-50, -2};
constexpr Vec2 kHandInPreviewOffset{-130, -2};
constexpr std::size_t kMostCells = 3;
constexpr float kFirstCellX = -200;
constexpr float kCellY = -72;

const char* previewPicture(tasks::RewardPreview preview) {
    switch (preview) {
        case tasks::RewardPreview::Box: return "KarthaneUI/task_ui/task_ui_reward_preview_box.png";
        case tasks::RewardPreview::Gold: return "KarthaneUI/task_ui/task_ui_reward_preview_gold.png";
        // None also ends here, but showRewardPreview returns before asking for a picture in that
        // case.
        default: return "KarthaneUI/task_ui/task_ui_reward_preview_good.png";
    }
}

/// By group kind, from 0.
constexpr const char* kGroupIcons[] = {
    "KarthaneUI/task_ui/task_ui_group_icon_0.png", "KarthaneUI/task_ui/task_ui_group_icon_1.png",
    "KarthaneUI/task_ui/task_ui_group_icon_2.png", "KarthaneUI/task_ui/task_ui_group_icon_3.png",
    "KarthaneUI/task_ui/task_ui_group_icon_4.png",
};

/// Empty for a kind that keeps the layout's icon.
std::string groupIcon(int kind) {
    if (kind == tasks::kCompleteGroupId) return "KarthaneUI/task_ui/task_ui_group_icon_complete.png";
    // Kinds 0 to 4 have a picture. Others, negative ones included, give an empty string, on which
    // the title leaves its image alone.
    const bool known = kind >= 0 && kind < static_cast<int>(std::size(kGroupIcons));
    return known ? kGroupIcons[kind] : "";
}

}  // namespace

std::string rewardButtonTitle(int groupKind) {
    return tr(groupKind == MemTaskGroupInfo::kApartId ? "task_donate_txt" : "task_prize_btn_prize");
}

void TaskRewardItem::bind() {
    face_ = child<TaskFace>("img_back/pnl_icon");
}

void TaskRewardItem::prepareShow(const MemTaskDetailRewardInfo& reward) {
    face_->refresh(reward.sort, reward.type);
    setText("lbl_count", StringUtil::formatIntWithComma(reward.count));
}

void TaskItemBase::bind() {
    child("img_back/lbl_name");
    child("img_back/lbl_content");
    child("img_back/img_check");
    reward_ = child("img_back/btn_reward");
    onTap("img_back/btn_reward", [this] { collect(); });
    onTap("img_back", [this] { openDetail(); });
}

void TaskItemBase::refresh(const MemTaskItemInfo& task, int groupKind) {
    // Both are stored before anything is shown, because showRewardPreview and the later taps read
    // them and not the arguments.
    task_ = task;
    kind_ = groupKind;
    setText("img_back/lbl_name", task.name);
    setText("img_back/lbl_content", task.summary);
    const bool reached = task.state == MemTaskItemInfo::kStateFinished;
    // Exactly one of the two is on show: the mark while the task is open, the button once it is
    // finished.
    setShown("img_back/img_check", !reached);
    setShown("img_back/btn_reward", reached);
    if (reached) setText("img_back/btn_reward", rewardButtonTitle(groupKind));
    showRewardPreview();
}

void TaskItemBase::removePreview() {
    if (preview_) preview_->removeFromParent();
    preview_ = nullptr;
}

void TaskItemBase::showRewardPreview() {
    const tasks::RewardPreview preview = tasks::rewardPreviewOf(task_, kind_);
    if (preview == tasks::RewardPreview::None) return removePreview();
    // An existing picture is kept and only gets another texture, so repeated refreshes do not
    // stack pictures.
    if (!preview_) {
        preview_ = create<ImageView>(previewPicture(preview));
        if (!preview_) return;
        // Added beside the button, under the same parent, so that the button's position plus an
        // offset is valid for it too.
        reward_->parent()->addChild(preview_, kPreviewZ);
    }
    preview_->loadTexture(previewPicture(preview));
    const Vec2 offset = kind_ == MemTaskGroupInfo::kApartId ? kHandInPreviewOffset : kPreviewOffset;
    preview_->setPosition(reward_->position() + offset);
}

void TaskItemBase::collect() {
    const int tid = task_.tid;
    // The detail is asked for first, because whether the reward hands something in is judged from
    // it. The callback holds copies of the tid and the line and nothing of the row, which may have
    // been taken out of the list before the reply comes.
    request(VTProtocol::Task::GetTaskDetailRequest{.tid = tid},
            [tid, line = line_](const VTProtocol::Task::GetTaskDetailRespons& reply) {
                const auto detail = TaskDetailDialog::readDetail(reply.data);
                if (detail && tasks::handsSomethingIn(*detail)) {
                    // No detail dialog is open on this path, so the warning gets an empty owner
                    // and has just the line to collect through.
                    auto* warning = prepareDialog<TaskRewardWorningDialog>(*detail, Owner<TaskDetailDialog>{});
                    if (!warning) return;
                    warning->setLine(line);
                    ViewController::getInstance().showDialog(warning);
                } else if (TaskMajorLinePanel* panel = line.get()) {
                    panel->getReward(tid);
                }
            });
}

void TaskItemBase::openDetail() {
    // While a guide runs, a tap on the row opens nothing.
    if (GuideManager::getInstance().isGuideState()) return;
    auto* detail = prepareDialog<TaskDetailDialog>(task_, kind_);
    if (!detail) return;
    detail->setLine(line_);
    ViewController::getInstance().showDialog(detail);
}

void TaskItemRecommend::bind() {
    TaskItemBase::bind();
    cellPlace_ = child("img_back/pnl_rewards");
}

void TaskItemRecommend::showRewardPreview() {
    // Cells take the place of the single picture on this row.
    removePreview();
    // At most three cells, and never more than there are rewards, which keeps the index below
    // within rewardList.
    const std::size_t wanted = std::min(task_.rewardList.size(), kMostCells);
    tasks::resizeWidgets(cells_, wanted, *cellPlace_);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i]->prepareShow(task_.rewardList[i]);
        // Cells 150 wide stand at x -200, -50 and 100.
        cells_[i]->setPosition({static_cast<float>(i) * cells_[i]->contentSize().width + kFirstCellX, kCellY});
    }
}

void TaskGroupTitle::prepareShow(int kind, const std::string& name) {
    if (const std::string icon = groupIcon(kind); !icon.empty()) setImage("img_icon", icon);
    setText("lbl_name", name);
}

void TaskGroup::bind() {
    title_ = require<TaskGroupTitle>();
    addChild(title_);
}

void TaskGroup::prepareShow(MemTaskGroupInfo group) {
    group_ = std::move(group);
    // Sorted before the rows are loaded, since rows are matched to tasks by index.
    tasks::bringBestToFront(group_.taskDetailList);
    title_->prepareShow(group_.id, group_.name);
    loadItem(group_.taskDetailList.size());
}

void TaskGroup::loadItem(std::size_t count) {
    tasks::resizeWidgets(rows_, count, *this);
    float total = title_->contentSize().height;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->setLine(line_);
        rows_[i]->refresh(group_.taskDetailList[i], group_.id);
        total += rows_[i]->contentSize().height;
    }
    // The panel's refreshView adds up these heights, so this must be done before it runs. A title
    // of 60 and two rows of 100 make 260, with the title at y 200 and the rows at 100 and 0.
    setContentSize({kRowWidth, total});
    float y = total - title_->contentSize().height;
    title_->setPosition({0, y});
    for (TaskItemBase* row : rows_) {
        y -= row->contentSize().height;
        row->setPosition({0, y});
    }
}

void RecommendTaskGroup::bind() {
    title_ = require<TaskGroupTitle>();
    row_ = require<TaskItemRecommend>();
    addChild(title_);
    addChild(row_);
}

void RecommendTaskGroup::setLine(const Owner<TaskMajorLinePanel>& line) {
    row_->setLine(line);
}

void RecommendTaskGroup::prepareShow(const MemTaskItemInfo* task) {
    // Without a task the block is switched off and its height drops to 0, so the groups below move
    // up into its room.
    setEnabled(task != nullptr);
    if (!task) {
        setContentSize({contentSize().width, 0});
        return;
    }
    // Row and title both get kind 0, whatever group the task came from.
    row_->refresh(*task, 0);
    title_->prepareShow(0, tr("task_recommend_title"));
    const Size titleSize = title_->contentSize();
    const float rowHeight = row_->contentSize().height;
    setContentSize({titleSize.width, titleSize.height + rowHeight});
    row_->setPosition({0, 0});
    title_->setPosition({0, rowHeight});
}
