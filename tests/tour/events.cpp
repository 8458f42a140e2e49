#include "routes/Events.h"

#include "data/DataManager.h"
#include "features/events/tasks/TaskDetailDialog.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"

namespace {

/// The first task of the player's list.
int firstTaskId() {
    if (!data().taskInfos) return 0;
    for (const MemTaskGroupInfo& group : data().taskInfos->taskInfos) {
        if (!group.taskDetailList.empty()) return group.taskDetailList.front().tid;
    }
    return 0;
}

MemTaskDetail handInTask() {
    MemTaskDetail detail;
    detail.cfgTask = {.content = "Supply the garrison", .id = 1, .name = "Feed the watch"};
    detail.goalList = {
        {.content = "Hand in 20,000 food", .count = 20'000, .reduce = 1, .sort = 1, .state = 1, .type = 1},
        {.content = "Hand in 5,000 wood", .count = 5'000, .reduce = 1, .sort = 1, .state = 1, .type = 2}};
    return detail;
}

}  // namespace

const tour::Feature feature("events",
                            {
                                {"list", [] { routes::showEvents(); }, {}, tour::From::City, 2},
                                {"tasks", [] { routes::showTasks(); }, {}, tour::From::City, 2},
                                {"task-detail", [] { routes::showTaskDetail(firstTaskId()); }, {}, tour::From::City, 2},
                                {"task-warning", [] { openDialog<TaskRewardWorningDialog>(handInTask()); }},
                            });
