/*
 * Turns a running gathering into a resource amount and the hero's experience at a given moment,
 * with no state kept between calls. The field's kind picks a row of a small table, whose rate
 * drives the hourly growth on top of what the server had banked. The finished amount, weighed by
 * the resource's value, then sets the experience, so it has to be worked out first. Both results
 * stop growing a day after the start.
 */
#include "features/troops/march/GatherRules.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "util/Saturate.h"

namespace gatherRules {
namespace {

constexpr std::int64_t kDay = 86400;
constexpr double kHour = 3600;
constexpr double kLevelYield = 20;
constexpr double kFoodUsePower = 0.04;
constexpr double kExperiencePerLevel = 25;
constexpr double kLevelPower = 0.4;
constexpr double kMostExperiencePerHour = 30000;

struct Field {
    int kind;
    ResourceType resource;
    float rate;
};
constexpr Field kFields[] = {
    {2, ResourceType::Stone, 0.045f}, {3, ResourceType::Wood, 0.09f}, {4, ResourceType::Food, 0.07f},
    {5, ResourceType::Iron, 0.035f},  {6, ResourceType::Food, 0.09f}, {7, ResourceType::Food, 0.08f},
};

// Used for experience alone: a scarcer resource weighs more per unit, which offsets its lower rate
// in kFields.
float valueOf(ResourceType resource) {
    switch (resource) {
        case ResourceType::Stone: return 0.2f;
        case ResourceType::Iron: return 0.25f;
        default: return 0.1f;
    }
}

}  // namespace

std::optional<Estimate> estimate(const Gathering& gathering, std::int64_t now) {
    const auto field = std::ranges::find(kFields, gathering.kind, &Field::kind);
    // The level is a divisor further down, so a level of 0 or less ends here as an unknown kind
    // does.
    if (field == std::end(kFields) || gathering.level <= 0) return std::nullopt;
    const float value = valueOf(field->resource);
    const double level = gathering.level;
    // Growth since the checkpoint, and time since the start, both end a day after the start.
    const double sinceCheckpoint =
        std::min(difference(now, gathering.checkpoint), difference(gathering.start, gathering.checkpoint) + kDay);
    // If the checkpoint lies 6 hours after the start, sinceCheckpoint is capped at 18 hours, while
    // this one may still reach 24.
    const double sinceStart = std::min<double>(difference(now, gathering.start), kDay);
    const float hourlyRate = static_cast<float>(gathering.foodUse) * static_cast<float>(gathering.level) * field->rate;
    const double hourly = hourlyRate + kLevelYield * level * std::pow(std::max(0, gathering.foodUse), kFoodUsePower);
    // Food at level 5 with a foodUse of 1000 grows by 350 + 131.8 an hour, so one hour with
    // nothing stored gives 481 after truncation.
    const int amount = saturatedInt(gathering.stored + std::trunc(hourly * sinceCheckpoint / kHour));
    // A count per hour and level, from which the hero's experience grows by its order of magnitude.
    const float perLevel = sinceStart > 0
                               ? static_cast<float>(amount) * value * static_cast<float>(kHour) /
                                     static_cast<float>(gathering.level) / static_cast<float>(sinceStart) / field->rate
                               : 0;
    // A base-2 logarithm, held at 1 or more: 1024 gives 10, while 2 or less gives 1. Zero is kept
    // away from the logarithm.
    const double magnitude = perLevel > 0 ? std::max(1.0, std::log(perLevel) / std::log(2.0)) : 1;
    const double experience =
        std::min(kExperiencePerLevel * std::pow(level, kLevelPower) * magnitude, kMostExperiencePerHour);
    // The hourly cap was applied before this step, so a long gathering can earn more than
    // kMostExperiencePerHour in total.
    return Estimate{.resource = field->resource,
                    .amount = amount,
                    .experience = saturatedInt(std::trunc(experience * std::max(0.0, sinceStart) / kHour))};
}

}  // namespace gatherRules
