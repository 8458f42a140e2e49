#pragma once

/// The rules of drafting soldiers and raising defences, as free functions of plain values: the gold price of
/// finishing at once, what a shortage is worth, and the count that the controls choose.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Kinds.h"
#include "data/records/City.h"
#include "data/records/Nobility.h"
#include "data/records/Soldier.h"

namespace draftRules {

/// The people of the city who neither work nor build.
int idlePeople(const MemCityResource& city);

/// The time part of finishing a draft at once, for that many seconds of training.
int goldForTrainingTime(int seconds);
/// What a shortage of a resource is worth in the sum that `goldForShortage` prices; 0 for kinds that gold cannot buy.
int shortageValue(NeedKind kind, int shortage);
/// The price of the shortages' summed value and of the people missing.
int goldForShortage(int value, int people);

/// What a technology of that level adds to an attribute, at `factor` a level.
int technicBonus(int value, int level, float factor);
/// The lowest VIP level that has the privilege, or 0 when none has it.
int lowestVipLevelWith(int privilege, const std::vector<MemVipDetailItem>& privileges);

/// The count that a dialog opens with: at most ten until the player has started enough queues (three at the wall).
int openingCount(int maximum, int queuesStarted, bool wall);
/// The count at a percent of the maximum, at least 1.
int countAtPercent(int maximum, double percent);
/// The slider's next stop a tenth up or down, and the count there.
struct Step {
    int percent;
    int count;
};
Step stepUp(float percent, int maximum);
Step stepDown(float percent, int maximum);
/// The count that typed text gives: its digits alone, no more than the maximum and at least 1.
int typedCount(std::string_view text, int maximum);
/// The slider's place for a count.
float percentOf(int count, int maximum);

/// How far a running queue has come, in percent: never shown as 0, and 1 for a queue of no length.
float progressPercent(float secondsLeft, int totalSeconds);

/// The most soldiers that one order may hold in a barracks of a level.
using LimitOfLevel = std::function<int(int level)>;

/// One barracks in a batch draft's plan.
struct MemVipBarrackQueueInfo {
    int xy = 0;
    int level = 0;
    int usedQueue = 0;
    /// What its free queues hold.
    int capacity = 0;
    /// The training queued there already, in soldiers of the kind.
    int backlog = 0;
    int assigned = 0;
};

/// What the free queues of all the barracks that train the kind hold.
int batchMaximum(const std::vector<MemBarrackArmyBuildingInfo>& barracks, const LimitOfLevel& limit);
/// Spreads `count` soldiers over the barracks so that they finish as evenly as they can: each is filled up to the
/// level of the next one's backlog in turn. What does not fit is dropped. Only barracks given some are listed.
std::vector<MemVipBarrackQueueInfo> batchPlan(const std::vector<MemBarrackArmyBuildingInfo>& barracks, float draftTime,
                                              int count, const LimitOfLevel& limit);
/// The queues that the plan makes, each no larger than its barracks' limit.
int queuesOfPlan(const std::vector<MemVipBarrackQueueInfo>& plan, const LimitOfLevel& limit);
/// "count,xy,soldiers,xy,soldiers...", one pair for each queue.
std::string planText(const std::vector<MemVipBarrackQueueInfo>& plan, const LimitOfLevel& limit);

}  // namespace draftRules
