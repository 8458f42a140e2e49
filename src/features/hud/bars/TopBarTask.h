#pragma once

#include <string>

#include "data/records/Task.h"
#include "engine/base/Geometry.h"
#include "ui/GameWidget.h"

/// The city top bar's task button: the count of finished tasks, the recommended task beside it with the task guide's
/// arrow, or in its place the food use of the city. Other cities than the capital have no tasks. It follows what the
/// task handler announces: the count of finished tasks, the task list and the button's icon.
class TopBarTask {
public:
    /// Finds the button in the bar, which hears the events.
    void build(GameWidget& bar);

    /// When the bar is filled: the capital shows the button, with its count and recommended task.
    void prepareShow(bool capital);
    /// Reads the count, the recommended task and the icon again.
    void refresh();

    void showArrow();
    void hideArrow();

private:
    void refreshButton();
    void refreshCount();
    void refreshRecommendTask();
    void showRecommendTaskPanel(const MemTaskItemInfo& task);
    void hideRecommendTaskPanel();
    /// The arrow points at the reward of a finished task, or else at the task.
    void showRewardArrow();
    engine::Vec2 arrowAtReward() const;
    engine::Vec2 arrowAtSummary() const;
    void onTapTask();
    void onTapSummary();

    GameWidget* bar_ = nullptr;
    engine::Node* arrow_ = nullptr;
    bool capital_ = false;
    int shownTaskId_ = 0;
    /// Not a count, so that the first look always counts as a change.
    std::string countShown_ = "\n";
};
