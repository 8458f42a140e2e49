/*
 * Works out the percents, prices and counts for queue displays, and sorts queue kinds and march
 * orders into what is shown. The functions share no state and do not call one another.
 */
#include "features/hud/queues/QueueRules.h"

#include <algorithm>

#include "util/Saturate.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

namespace {

constexpr double kFull = 100;
constexpr double kSecondsOfADay = 86'400;

}  // namespace

ProgressCatType categoryOf(ProgressType kind) {
    switch (kind) {
        case ProgressType::Troop: return ProgressCatType::Troop;
        case ProgressType::Technic: return ProgressCatType::Research;
        case ProgressType::Building: return ProgressCatType::Building;
        // Kinds without a case of their own share the Train category.
        default: return ProgressCatType::Train;
    }
}

int gatherPercent(std::int64_t elapsed) {
    // Truncates toward zero and sets no upper limit: 21,600 seconds give 25, two days give 200.
    return static_cast<int>(static_cast<double>(elapsed) / kSecondsOfADay * kFull);
}

int boostBarPercent(std::int64_t now, std::int64_t start, std::int64_t end, std::int64_t plannedEnd) {
    // Single precision, as the server's figures are; a queue that was planned to take no time is simply done.
    const auto span = static_cast<float>(std::max(difference(plannedEnd, start), 1.0));
    // With start 100, plannedEnd 200, end 160 and now 135, 25 of the 100 planned seconds remain,
    // which gives 75.
    const auto percent =
        saturatedInt((1.0f - static_cast<float>(difference(end, now)) / span) * static_cast<float>(kFull));
    return std::max(percent, 1);
}

int soldierFinishPrice(std::int64_t remaining) {
    return std::max(TimeUtil::getGoldCostInSchoolField(remaining), 1);
}

int soldierCount(std::string_view soldiers) {
    int total = 0;
    for (const auto& [type, count] : StringUtil::splitStringToHashmap(soldiers)) total += count;
    return total;
}

bool isDescribedOrder(StartTroopOrder task) {
    switch (task) {
        case StartTroopOrder::Transport:
        case StartTroopOrder::Dispatch:
        case StartTroopOrder::Scout:
        case StartTroopOrder::Plunder:
        case StartTroopOrder::Occupy:
        case StartTroopOrder::FightBack:
        case StartTroopOrder::Rebellion:
        case StartTroopOrder::Boss:
        case StartTroopOrder::Monster:
        case StartTroopOrder::Convene:
        case StartTroopOrder::Occupation: return true;
    }
    // Orders without a case above end up here.
    return false;
}
