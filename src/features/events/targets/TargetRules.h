#pragma once

#include <string>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/Task.h"

/// What the goals dialog works out from a goal and a box.
namespace targets {

/// How far a goal has come: by level or by count, as the goal says.
struct Progress {
    int value = 0;
    int target = 0;
    bool reached = false;
    /// Of the bar, from 0 to 100; a target of 0 is full once reached.
    float percent = 0;
};

Progress progressOf(const MemTargetGoal& goal);
/// True for an empty group.
bool allReached(const std::vector<MemTargetGoal>& goals);
/// "You received: Food x 100,Box x 1." with the resources first, or the text of nothing received.
std::string rewardToast(const std::vector<MemResourceGood>& resources, const std::vector<MemGood>& goods);

}  // namespace targets
