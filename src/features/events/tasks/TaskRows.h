#pragma once

#include <vector>

#include "data/records/Task.h"
#include "ui/GameWidget.h"
#include "ui/Owner.h"

class TaskFace;
class TaskMajorLinePanel;

namespace tasks {

/// Makes `widgets` `count` long: surplus widgets leave `parent` from the end, new ones join it.
template <class T>
void resizeWidgets(std::vector<T*>& widgets, std::size_t count, engine::Node& parent) {
    while (widgets.size() > count) {
        widgets.back()->removeFromParent();
        widgets.pop_back();
    }
    while (widgets.size() < count) {
        T* widget = engine::create<T>();
        if (!widget) return;
        parent.addChild(widget);
        widgets.push_back(widget);
    }
}

}  // namespace tasks

namespace engine {
class ImageView;
}

/// One reward of a task: its picture and its count.
class TaskRewardItem : public GameWidget {
public:
    TaskRewardItem() : GameWidget("KarthaneUI/task_dialog_reward_item.json") {}
    void prepareShow(const MemTaskDetailRewardInfo& reward);

protected:
    void bind() override;

private:
    TaskFace* face_ = nullptr;
};

/// One task of a group: touching it opens its detail, and its button collects the reward, after a warning when the
/// reward takes something away.
class TaskItemBase : public GameWidget {
public:
    TaskItemBase() : TaskItemBase("KarthaneUI/task_dialog_task_item_normal.json") {}
    void refresh(const MemTaskItemInfo& task, int groupKind);
    /// The main tasks' tab that shows the row, which collects its reward and is handed on to its detail.
    void setLine(const Owner<TaskMajorLinePanel>& line) { line_ = line; }
    const MemTaskItemInfo& task() const { return task_; }

protected:
    explicit TaskItemBase(std::string layout) : GameWidget(std::move(layout)) {}
    void bind() override;
    virtual void showRewardPreview();
    void removePreview();
    engine::Widget* rewardButton() const { return reward_; }

    MemTaskItemInfo task_;
    int kind_ = 0;

private:
    void collect();
    void openDetail();

    engine::Widget* reward_ = nullptr;
    engine::ImageView* preview_ = nullptr;
    Owner<TaskMajorLinePanel> line_;
};

/// The recommended task, whose rewards show as cells.
class TaskItemRecommend : public TaskItemBase {
public:
    TaskItemRecommend() : TaskItemBase("KarthaneUI/task_dialog_task_item_recommend.json") {}
    const std::vector<TaskRewardItem*>& cells() const { return cells_; }

protected:
    void bind() override;
    void showRewardPreview() override;

private:
    engine::Widget* cellPlace_ = nullptr;
    std::vector<TaskRewardItem*> cells_;
};

/// The title line of a group: its icon by kind, and its name.
class TaskGroupTitle : public GameWidget {
public:
    TaskGroupTitle() : GameWidget("KarthaneUI/task_dialog_task_title.json") {}
    void prepareShow(int kind, const std::string& name);
};

/// A task group: its title and a row for each task, the best first.
class TaskGroup : public GameWidget {
public:
    void prepareShow(MemTaskGroupInfo group);
    /// The main tasks' tab that shows the group, handed to its rows.
    void setLine(const Owner<TaskMajorLinePanel>& line) { line_ = line; }
    const std::vector<TaskItemBase*>& rows() const { return rows_; }

protected:
    void bind() override;

private:
    void loadItem(std::size_t count);

    MemTaskGroupInfo group_;
    TaskGroupTitle* title_ = nullptr;
    std::vector<TaskItemBase*> rows_;
    Owner<TaskMajorLinePanel> line_;
};

/// The recommended task on top of the list, or nothing.
class RecommendTaskGroup : public GameWidget {
public:
    /// Null hides the group and makes it 0 high.
    void prepareShow(const MemTaskItemInfo* task);
    /// The main tasks' tab that shows the group, handed to its row.
    void setLine(const Owner<TaskMajorLinePanel>& line);
    TaskItemRecommend* row() const { return row_; }

protected:
    void bind() override;

private:
    TaskGroupTitle* title_ = nullptr;
    TaskItemRecommend* row_ = nullptr;
};
