/// A player's progress through the tasks.
#pragma once

#include <vector>

#include "sandbox/game/Player.h"
#include "sandbox/tables/Tasks.h"

namespace sandbox {

/// The tasks whose reward has not been taken.
std::vector<TaskKind> openTasks(const Player& player);
bool isFinished(const Player& player, const TaskKind& task);
int finishedTaskCount(const Player& player);
/// The higher, the sooner the client recommends it.
int scoreOf(const Player& player, const TaskKind& task);

Json::Value describeRewards(const TaskKind& task);
/// The members "sort" and "type" of a goal, which say that it asks for a building, and which.
Json::Value describeGoal(const TaskKind& task);
Json::Value describeTaskGroups(const Player& player);

}  // namespace sandbox
