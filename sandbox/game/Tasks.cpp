/*
 * Judges a player's tasks from the present state of the city and describes them for the client. No
 * progress is stored here: the buildings are counted anew on each call, and the list of rewarded
 * tasks decides which are still open. The group listing starts from the open tasks and gathers
 * score, state and rewards for each one it describes.
 */
#include "sandbox/game/Tasks.h"

#include <algorithm>

#include "sandbox/base/Refusal.h"
#include "sandbox/tables/Goods.h"

namespace sandbox {
namespace {

/// What a goal or a reward is about.
enum class Sort { Resource = 1, Goods = 2, Building = 6 };
constexpr int kMoneyReward = 19;
// Lifts a finished task above every unfinished one, as long as the table holds no more than this
// many tasks.
constexpr int kFinishedBonus = 1000;

Json::Value describeTask(const Player& player, const TaskKind& task) {
    return object({{"tid", task.tid},
                   {"name", task.name},
                   {"summary", task.summary},
                   {"score", scoreOf(player, task)},
                   {"state", isFinished(player, task) ? 1 : 0},
                   {"sort", toJson(Sort::Building)},
                   {"sepcailParam", toJson(task.goal.bid)},
                   {"recommendTid", 0},
                   {"rewardList", describeRewards(task)}});
}

}  // namespace

std::vector<TaskKind> openTasks(const Player& player) {
    std::vector<TaskKind> open(taskKinds().begin(), taskKinds().end());
    const auto& rewarded = player.rewardedTasks;
    std::erase_if(open, [&](const TaskKind& task) { return std::count(rewarded.begin(), rewarded.end(), task.tid); });
    return open;
}

bool isFinished(const Player& player, const TaskKind& task) {
    const auto meetsGoal = [&](const Building& building) {
        return building.bid == task.goal.bid && building.level >= task.goal.level;
    };
    // A goal of two buildings at level 3 is met by levels 3 and 5, but not by 2 and 5.
    return std::count_if(player.city.buildings.begin(), player.city.buildings.end(), meetsGoal) >= task.count;
}

int finishedTaskCount(const Player& player) {
    int count = 0;
    // A task drops out of this count once its reward is taken, though its goal is still met.
    for (const TaskKind& task : openTasks(player)) count += isFinished(player, task);
    return count;
}

int scoreOf(const Player& player, const TaskKind& task) {
    const auto all = taskKinds();
    // The task may be a copy, as those from openTasks are, so its place is looked up by tid, which
    // must be in the table. Of 30 tasks, the first gets 30 and the last 1.
    const auto fromEnd = all.data() + all.size() - findBy(all, &TaskKind::tid, task.tid);
    return static_cast<int>(fromEnd) + (isFinished(player, task) ? kFinishedBonus : 0);
}

Json::Value describeRewards(const TaskKind& task) {
    Json::Value rewards = array();
    const auto add = [&](Sort sort, int type, const char* name, int count) {
        // Rewards that the task lacks stay out of the list.
        if (count == 0) return;
        rewards.append(
            object({{"tid", task.tid}, {"sort", toJson(sort)}, {"type", type}, {"name", name}, {"count", count}}));
    };
    add(Sort::Resource, kMoneyReward, "gems", task.money);
    for (const Resource& resource : kResources) {
        // The type sent is one above the resource's own.
        add(Sort::Resource, resource.type + 1, resource.name, static_cast<int>(task.resources.*resource.amount));
    }
    // A gid of 0 means no goods, so it is tested before the lookup.
    if (task.gid != 0) add(Sort::Goods, task.gid, goodsKind(task.gid).name, 1);
    return rewards;
}

Json::Value describeGoal(const TaskKind& task) {
    return object({{"sort", toJson(Sort::Building)}, {"type", toJson(task.goal.bid)}});
}

Json::Value describeTaskGroups(const Player& player) {
    const std::vector<TaskKind> open = openTasks(player);
    return arrayOf(taskGroups(), [&](const TaskGroup& group) {
        const Json::Value tasks = arrayOf(open, [&](const TaskKind& task) {
            // A task of another group gives a null value here in place of a description.
            return task.group == group.id ? describeTask(player, task) : Json::Value();
        });
        return object({{"taskGroup", toJson(group)}, {"taskDetailList", tasks}});
    });
}

}  // namespace sandbox
