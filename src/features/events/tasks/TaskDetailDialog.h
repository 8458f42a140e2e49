#pragma once

#include <optional>

#include "data/records/Task.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"
#include "ui/dialog/BaseDialog.h"

class TaskFace;
class TaskMajorLinePanel;
class TaskRewardItem;
namespace engine {
class ScrollView;
}

/// The reward button's title for a group of this kind.
std::string rewardButtonTitle(int groupKind);

/// One goal of a task: its mark, its text and its picture.
class TaskNeedItem : public GameWidget {
public:
    TaskNeedItem() : GameWidget("KarthaneUI/task_dialog_need_item.json") {}
    void prepareShow(const MemTaskDetailGoalInfo& goal);
    void hideSep() { setShown("img_sep", false); }
};

/// One task in full: what it is about, its goals, its rewards and the button that collects them.
class TaskDetailDialog : public BaseDialog {
public:
    TaskDetailDialog();

    /// Asks for the task's detail.
    void prepareShow(int tid);
    void prepareShow(const MemTaskItemInfo& task, int groupKind);
    /// The main tasks' tab whose row opened the detail, which collects the reward; none when opened from elsewhere.
    void setLine(const Owner<TaskMajorLinePanel>& line) { line_ = line; }
    /// Collects the reward with a request of its own, and goes once it is taken.
    void collectReward();

    /// The detail of a "getTaskDetail" reply, or none.
    static std::optional<MemTaskDetail> readDetail(const Json::Value& reply);
    const std::optional<MemTaskDetail>& detail() const { return detail_; }
    const std::vector<TaskNeedItem*>& goalRows() const { return goalRows_; }
    const std::vector<TaskRewardItem*>& rewardCells() const { return rewardCells_; }

protected:
    void bind() override;

private:
    void refresh();
    void onRewardTapped();

    engine::ScrollView* goals_ = nullptr;
    /// Holds the goals' rows, from the first row's place under the top of the list.
    engine::Widget* column_ = nullptr;
    /// Where the goals' list stands in its layout, before a short list is moved down.
    float goalsY_ = 0;
    std::vector<TaskNeedItem*> goalRows_;
    std::vector<TaskRewardItem*> rewardCells_;
    engine::Widget* rewards_ = nullptr;
    std::optional<MemTaskDetail> detail_;
    int groupKind_ = 0;
    Owner<TaskMajorLinePanel> line_;
};

/// One thing that a reward takes away, and how many.
class TaskRewardWorningItem : public GameWidget {
public:
    TaskRewardWorningItem() : GameWidget("KarthaneUI/task_dialog_task_detail_dlg_confirm_dlg_item.json") {}
    void prepareShow(int kind, int id, int count);
};

/// Before a reward that takes goods or resources away: what goes, and a second press to collect.
class TaskRewardWorningDialog : public BaseDialog {
public:
    TaskRewardWorningDialog();
    /// Warns of what collecting `detail`'s reward hands in; `from`, the task's detail that asked, closes once it is
    /// collected.
    void prepareShow(const MemTaskDetail& detail, const Owner<TaskDetailDialog>& from);
    /// The main tasks' tab that collects the reward, when the warning came from one of its rows.
    void setLine(const Owner<TaskMajorLinePanel>& line) { line_ = line; }

protected:
    void bind() override;

private:
    void collect();

    Owner<TaskDetailDialog> from_;
    Owner<TaskMajorLinePanel> line_;
    engine::Widget* items_ = nullptr;
    int tid_ = 0;
};
