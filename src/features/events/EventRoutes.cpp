#include "features/events/list/EventDialog.h"
#include "features/events/tasks/TaskDetailDialog.h"
#include "features/events/tasks/TaskDialog.h"
#include "routes/Events.h"
#include "ui/ViewController.h"

void routes::showTasks() {
    openDialog<TaskDialog>();
}

void routes::showTaskDetail(int taskId) {
    openDialog<TaskDetailDialog>(taskId);
}

void routes::showEvents() {
    openDialog<EventDialog>();
}
