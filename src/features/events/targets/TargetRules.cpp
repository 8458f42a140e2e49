/*
 * Turns a goal record into bar progress and a box's contents into toast text. allReached puts each
 * goal through progressOf, so the single goal and the whole group are judged by the same
 * comparison.
 */
#include "features/events/targets/TargetRules.h"

#include <algorithm>

#include "ui/ResourceUtil.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

namespace targets {
namespace {

constexpr float kFull = 100;

}  // namespace

Progress progressOf(const MemTargetGoal& goal) {
    Progress progress;
    const bool byLevel = goal.useWhichData != 0;
    progress.value = byLevel ? goal.thisLevel : goal.currentValue;
    progress.target = byLevel ? goal.targetLevel : goal.targetCount;
    progress.reached = progress.value >= progress.target;
    // Capped after the comparison, so 120 of 100 counts as reached and reads 100 of 100.
    if (progress.reached) progress.value = progress.target;
    // Keeps the division away from a zero target. The product is a float, so 30 of 40 gives 75
    // with no integer rounding.
    if (progress.target > 0) {
        progress.percent = std::clamp(static_cast<float>(progress.value) * kFull / progress.target, 0.f, kFull);
    } else {
        progress.percent = progress.reached ? kFull : 0;
    }
    return progress;
}

bool allReached(const std::vector<MemTargetGoal>& goals) {
    return std::ranges::all_of(goals, [](const MemTargetGoal& goal) { return progressOf(goal).reached; });
}

std::string rewardToast(const std::vector<MemResourceGood>& resources, const std::vector<MemGood>& goods) {
    std::vector<std::string> entries;
    for (const MemResourceGood& resource : resources) {
        entries.push_back(ResourceUtil::getGoalResourceName(resource.type) + " x " +
                          StringUtil::formatIntWithComma(resource.count));
    }
    for (const MemGood& each : goods) {
        entries.push_back(each.name + " x " + StringUtil::formatIntWithComma(each.count));
    }
    if (entries.empty()) return tr("toast_get_goods_none");
    std::string text = tr("toast_get_goods_start");
    // The comma goes in front of each entry but the first, so none trails before the full stop.
    for (std::size_t i = 0; i < entries.size(); ++i) text += (i == 0 ? "" : ",") + entries[i];
    return text + ".";
}

}  // namespace targets
