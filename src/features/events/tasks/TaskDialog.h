#pragma once

#include <optional>
#include <vector>

#include "data/records/Task.h"
#include "features/events/tasks/TaskRules.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class RecommendTaskGroup;
class TabGroup;
class TabbedPages;
class TaskGroup;
namespace engine {
class ScrollView;
}

enum class TaskPanelIndex { MajorLine = 0, Donation = 1, None = 2 };

/// The main tasks: the recommended one on top, then the reached ones, then each group.
class TaskMajorLinePanel : public GameWidget {
public:
    TaskMajorLinePanel() : GameWidget("KarthaneUI/task_major_line_panel.json") {}

    /// Asks for the task list.
    void prepareShow();
    void refreshView();
    void getReward(int tid);

    const std::vector<TaskGroup*>& groups() const { return groupWidgets_; }
    RecommendTaskGroup* recommended() const { return recommend_; }
    /// Whether the notice of an empty list is on show.
    bool showsEmpty() const { return empty_ && empty_->isEnabled(); }

protected:
    void bind() override;

private:
    void takeStoredTasks();
    void refresh();
    void showEmpty();
    void onReward(const Json::Value& reply, const std::vector<MemTaskDetailRewardInfo>& rewards);

    engine::ScrollView* scroll_ = nullptr;
    engine::Widget* inner_ = nullptr;
    RecommendTaskGroup* recommend_ = nullptr;
    engine::Widget* empty_ = nullptr;
    tasks::DealtTasks dealt_;
    std::vector<TaskGroup*> groupWidgets_;
};

/// The task dialog above the bottom bar: the main tasks, and the donations' tab with its badge.
class TaskDialog : public BaseDialog {
public:
    TaskDialog();

    /// The tab that opens once the dialog is in; set it before that.
    void setPreferIndex(TaskPanelIndex index) { prefer_ = index; }
    void setShowLowRefresh(bool shown) { showLowRefresh_ = shown; }
    void switchToPanel(TaskPanelIndex index);

    engine::Widget* getCurrentPanel() const;
    TaskPanelIndex getCurrentIndex() const;

    void onExit() override;

protected:
    void bind() override;
    void onShowDidEnd() override;
    void onHideWillBegin() override;

private:
    void showBadge(int count);

    TabGroup* tabs_ = nullptr;
    TabbedPages* pages_ = nullptr;
    TaskPanelIndex prefer_ = TaskPanelIndex::MajorLine;
    bool showLowRefresh_ = false;
    bool donationsLocked_ = false;
};
