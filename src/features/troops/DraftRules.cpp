/*
 * Works out draft prices, the counts for the controls and batch plans from its arguments alone,
 * keeping no state between calls. Finishing at once has two price parts: `goldForTrainingTime` for
 * the time, and `goldForShortage` for the summed results of `shortageValue` and the people
 * missing. For a batch, `batchMaximum` tells what fits, `batchPlan` shares a count out, and
 * `queuesOfPlan` and `planText` cut that plan into queues by the same walk, so the two agree when
 * given the same limit.
 */
#include "features/troops/DraftRules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "ui/widgets/troops/ChoiceRow.h"

namespace draftRules {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kLeastPrice = 5;
/// Up to a quarter of an hour a minute costs four, rounded up to fives; beyond it the price grows more slowly.
constexpr int kShortMinutes = 15;
constexpr int kGoldPerShortMinute = 4;
constexpr int kLongBase = 40;
constexpr int kLongStep = 10;
constexpr float kValuePerGold = 100;
/// Beyond this many people the price of each falls.
constexpr int kCheapPeople = 119;
constexpr double kPeopleRoot = 0.3333333432674408;
constexpr int kGoldPerPerson = 5;
constexpr int kShortageStep = 5;
constexpr int kCautiousCount = 10;
constexpr int kTrustedAfterDrafts = 9;
constexpr int kTrustedAfterWallDrafts = 2;
constexpr float kFull = 100;
constexpr float kTenth = 10;
constexpr float kNearlyFull = 90;

// Rounds a value that is not negative up to a multiple of `step`: 56 by fives is 60 / 5 * 5 = 60,
// and 60 stays 60.
int roundUpTo(std::int64_t value, int step) {
    return static_cast<int>((value + step - 1) / step * step);
}

}  // namespace

int idlePeople(const MemCityResource& city) {
    return city.people - city.peopleWorking - city.peopleBuilding;
}

int goldForTrainingTime(int seconds) {
    if (seconds <= 0) return 0;
    if (seconds < kSecondsPerMinute) return kLeastPrice;
    // Whole minutes count, so 119 seconds are priced as one minute: 4, rounded up to 5.
    const int minutes = seconds / kSecondsPerMinute;
    if (minutes <= kShortMinutes) return roundUpTo(std::int64_t{kGoldPerShortMinute} * minutes, kLeastPrice);
    // At 16 minutes this gives 40 + 16 * (1/4 + 1) = 60, the same as the short rule gives at 15,
    // so the price does not jump where the rules meet. At 30 minutes it gives 75 after truncation,
    // rounded up to 80.
    const auto price = static_cast<std::int64_t>(kLongBase + minutes * (1 / std::sqrt(double(minutes)) + 1));
    return roundUpTo(price, kLongStep);
}

// Puts the kinds on one scale, where 100 is worth one gold: 1000 food or wood, 500 stone or 400
// iron. Fractions are dropped, so 9 food are worth 0.
int shortageValue(NeedKind kind, int shortage) {
    switch (kind) {
        case NeedKind::Food:
        case NeedKind::Wood: return static_cast<int>(static_cast<float>(shortage) / 10);
        case NeedKind::Stone: return static_cast<int>(static_cast<float>(shortage) / 5);
        case NeedKind::Iron: return static_cast<int>(static_cast<float>(shortage) * 0.25f);
        default: return 0;
    }
}

int goldForShortage(int value, int people) {
    // The summed value is rounded up to whole gold, then gold and people together to a multiple of
    // five: a value of 250 and 10 people give 3 + 10 = 13, so 15.
    const auto gold = static_cast<std::int64_t>(std::ceil(static_cast<float>(value) / kValuePerGold));
    std::int64_t persons = std::max(people, 0);
    if (persons > kCheapPeople) {
        const double many = static_cast<double>(persons);
        // Up to 119 people cost one gold each. Above that the number is divided by about its cube
        // root and multiplied by five, so 1000 people cost about 500.
        persons = static_cast<std::int64_t>(many * (1 / std::pow(many, kPeopleRoot)) * kGoldPerPerson);
    }
    const std::int64_t price = roundUpTo(gold + persons, kShortageStep);
    return static_cast<int>(std::min<std::int64_t>(price, std::numeric_limits<int>::max()));
}

int technicBonus(int value, int level, float factor) {
    // The fraction is dropped: a value of 10 at level 3 with factor 0.25 gives 7.
    return static_cast<int>(static_cast<float>(value) * (static_cast<float>(level) * factor));
}

int lowestVipLevelWith(int privilege, const std::vector<MemVipDetailItem>& privileges) {
    int lowest = 0;
    for (const MemVipDetailItem& item : privileges) {
        // A `lowest` of 0 means that none is found yet, so the list may be in any order. Entries
        // whose effect is 0 do not count as having the privilege.
        if (item.type == privilege && item.effectValue > 0 && (lowest == 0 || item.level < lowest)) lowest = item.level;
    }
    return lowest;
}

int openingCount(int maximum, int queuesStarted, bool wall) {
    // The comparison is strict: with a maximum of 50, nine barracks queues started still open at
    // 10, and the tenth opens at 50.
    const bool trusted = queuesStarted > (wall ? kTrustedAfterWallDrafts : kTrustedAfterDrafts);
    return trusted ? maximum : std::min(maximum, kCautiousCount);
}

int countAtPercent(int maximum, double percent) {
    return std::max(1, static_cast<int>(maximum / 100.0 * percent));
}

namespace {

Step stepTo(float percent, int maximum) {
    return {static_cast<int>(percent), std::max(1, static_cast<int>(percent * static_cast<float>(maximum) / kFull))};
}

}  // namespace

Step stepUp(float percent, int maximum) {
    // From 90 or below it goes to the next full ten, so 40 and 43 both give 50; above 90 it stops
    // at 100.
    const float next = percent > kNearlyFull ? kFull : std::floor(percent / kTenth) * kTenth + kTenth;
    return stepTo(next, maximum);
}

Step stepDown(float percent, int maximum) {
    // Below ten the slider goes to 0, though `stepTo` still gives a count of 1 there.
    const float next = percent >= kTenth ? std::floor(percent / kTenth) * kTenth - kTenth : 0;
    return stepTo(next, maximum);
}

int typedCount(std::string_view text, int maximum) {
    return std::max(1, choice::typedAmount(text, maximum));
}

float percentOf(int count, int maximum) {
    return maximum > 0 ? static_cast<float>(count) / static_cast<float>(maximum) * kFull : 0;
}

float progressPercent(float secondsLeft, int totalSeconds) {
    if (totalSeconds <= 0) return 1;
    // With 30 seconds left of 120 this is 75. At the start it is 0, and it is negative if more
    // time is left than the total; both are raised to 1.
    const auto percent = static_cast<int>(kFull - secondsLeft / static_cast<float>(totalSeconds) * kFull);
    return static_cast<float>(std::max(percent, 1));
}

namespace {

int freeQueues(int level, int usedQueue) {
    // A barracks has one queue more than its level: level 3 with one used leaves 3 free. The
    // result does not fall below 0.
    return std::max(0, level + 1 - usedQueue);
}

}  // namespace

int batchMaximum(const std::vector<MemBarrackArmyBuildingInfo>& barracks, const LimitOfLevel& limit) {
    std::int64_t total = 0;
    for (const MemBarrackArmyBuildingInfo& one : barracks) {
        // Summed in 64 bits and capped at the end, so that many large barracks do not overflow the
        // total.
        total += std::int64_t{limit(one.level)} * freeQueues(one.level, one.usedQueue);
    }
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

// Works like pouring water into vessels with floors of different height. With backlogs of 10 and
// 0, room for 20 in each and a count of 24, the second barracks first takes 10 to draw level; the
// remaining 14 are split 7 and 7, and both end at 17.
std::vector<MemVipBarrackQueueInfo> batchPlan(const std::vector<MemBarrackArmyBuildingInfo>& barracks, float draftTime,
                                              int count, const LimitOfLevel& limit) {
    std::vector<MemVipBarrackQueueInfo> working;
    std::set<std::int64_t> levels;
    for (const MemBarrackArmyBuildingInfo& one : barracks) {
        const int free = freeQueues(one.level, one.usedQueue);
        if (free <= 0) continue;
        // Turns waiting time into soldiers of this kind: 300 at 20 each is 15. A draft time of 0
        // would divide by zero, so it counts as no backlog.
        const int backlog = draftTime > 0 ? static_cast<int>(static_cast<float>(one.totalTimeLeft) / draftTime) : 0;
        MemVipBarrackQueueInfo planned{.xy = one.xy,
                                       .level = one.level,
                                       .usedQueue = one.usedQueue,
                                       .capacity = free * limit(one.level),
                                       .backlog = backlog};
        if (backlog > 0) levels.insert(backlog);
        // Both the backlog and the full height are levels, so between two neighbouring levels no
        // barracks joins or fills up. That is why a full step cannot exceed a capacity.
        levels.insert(std::int64_t{backlog} + planned.capacity);
        working.push_back(planned);
    }
    std::int64_t left = std::max(count, 0);
    std::int64_t previous = 0;
    for (const std::int64_t level : levels) {
        if (left <= 0) break;
        std::vector<MemVipBarrackQueueInfo*> eligible;
        for (MemVipBarrackQueueInfo& one : working) {
            if (one.backlog + one.assigned < level && one.assigned < one.capacity) eligible.push_back(&one);
        }
        if (eligible.empty()) {
            // No barracks can take soldiers in this gap, but `previous` must still move up, or the
            // next step would be measured from too low and give too many.
            previous = level;
            continue;
        }
        const auto c = static_cast<std::int64_t>(eligible.size());
        std::int64_t step = level - previous;
        std::int64_t extra = 0;
        // What is left does not fill the whole step, so it is split evenly and the first barracks
        // take the remainder: 7 over two gives 4 and 3.
        if (c * step > left) {
            step = left / c;
            extra = left % c;
        }
        for (MemVipBarrackQueueInfo* one : eligible) {
            const std::int64_t given = step + (extra-- > 0 ? 1 : 0);
            one->assigned += static_cast<int>(given);
            left -= given;
        }
        previous = level;
    }
    std::erase_if(working, [](const MemVipBarrackQueueInfo& one) { return one.assigned <= 0; });
    return working;
}

namespace {

/// Each barracks' soldiers cut into queues of at most its limit.
void forEachQueue(const std::vector<MemVipBarrackQueueInfo>& plan, const LimitOfLevel& limit,
                  const std::function<void(int xy, int count)>& queue) {
    for (const MemVipBarrackQueueInfo& one : plan) {
        // The limit is also the loop's stride, so a limit of 0 would never end; hence at least 1.
        // With 17 assigned and a limit of 10 the queues are 10 and 7.
        const int most = std::max(1, limit(one.level));
        for (int given = 0; given < one.assigned; given += most) queue(one.xy, std::min(most, one.assigned - given));
    }
}

}  // namespace

int queuesOfPlan(const std::vector<MemVipBarrackQueueInfo>& plan, const LimitOfLevel& limit) {
    int queues = 0;
    forEachQueue(plan, limit, [&](int, int) { ++queues; });
    return queues;
}

std::string planText(const std::vector<MemVipBarrackQueueInfo>& plan, const LimitOfLevel& limit) {
    std::string pairs;
    int queues = 0;
    forEachQueue(plan, limit, [&](int xy, int count) {
        pairs += fmt::format(",{},{}", xy, count);
        ++queues;
    });
    // The number of queues stands first but is known only after the walk. A barracks at xy 5 with
    // queues of 10 and 7 gives "2,5,10,5,7"; an empty plan gives "0".
    return std::to_string(queues) + pairs;
}

}  // namespace draftRules
