/*
 * Finishes decoded task groups and answers questions about the whole list. Decoding MemTaskInfos
 * reads the groups, and each group labels and orders its own tasks, so the later count and search
 * work on sorted lists.
 */
#include "data/records/Task.h"

#include <utility>

void MemTaskGroupInfo::onDecode(const Json::Value&) {
    for (MemTaskItemInfo& task : taskDetailList) task.groupName = name;
    sortMemTaskInfoItemList(taskDetailList);
}

void MemTaskGroupInfo::sortMemTaskInfoItemList(std::vector<MemTaskItemInfo>& tasks) {
    // The order that these exchanges give to equal scores decides which task is recommended. They are made on
    // (score, place) pairs, which are cheap to swap.
    std::vector<std::pair<int, std::size_t>> order;
    // The second number is the task's index in the input, since the size is read before the pair
    // is added.
    for (const MemTaskItemInfo& task : tasks) order.emplace_back(task.score, order.size());
    for (auto place = order.begin(); place != order.end(); ++place) {
        for (auto later = place + 1; later != order.end(); ++later) {
            // Equal scores don't swap with each other, yet a higher one can carry them out of
            // input order: scores 5, 5, 9 end as places 2, 1, 0, where a stable sort would give 2,
            // 0, 1.
            if (later->first > place->first) std::swap(*place, *later);
        }
    }
    std::vector<MemTaskItemInfo> sorted;
    for (const auto& [score, place] : order) sorted.push_back(std::move(tasks[place]));
    tasks = std::move(sorted);
}

void MemTaskInfos::onDecode(const Json::Value& value) {
    taskInfos = json::read<std::vector<MemTaskGroupInfo>>(value.isArray() ? value : json::member(value, "taskInfos"));
}

int MemTaskInfos::getTaskCompleteCount() const {
    int count = 0;
    for (const MemTaskGroupInfo& group : taskInfos) {
        // Ends the whole count, so groups listed after this one are left out too.
        if (group.id == MemTaskGroupInfo::kApartId) break;
        for (const MemTaskItemInfo& task : group.taskDetailList) count += task.state == MemTaskItemInfo::kStateFinished;
    }
    return count;
}

const MemTaskItemInfo* MemTaskInfos::findTask(int tid) const {
    for (const MemTaskGroupInfo& group : taskInfos) {
        for (const MemTaskItemInfo& task : group.taskDetailList) {
            // Points into the stored vectors, so a new decode of the groups invalidates it.
            if (task.tid == tid) return &task;
        }
    }
    return nullptr;
}
