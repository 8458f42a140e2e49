/*
 * Pure sums for the government window, with no state of their own. Inputs that are out of range,
 * malformed or odd in time are brought to a value the window can show.
 */
#include "features/cityadmin/government/GovernmentRules.h"

#include <algorithm>
#include <charconv>

#include "util/Saturate.h"

namespace governmentRules {
namespace {

constexpr int kPercent = 100;
constexpr int kShortCooldown = 15;
constexpr int kLongCooldown = 45;
// These two match PacifyType's Disaster and Pray, which arrive here as plain numbers.
constexpr int kRelief = 0;
constexpr int kPrayer = 1;
constexpr float kFillFloor = 4;
constexpr float kFillLeast = 5;

float partOfDay(std::int64_t elapsed) {
    return static_cast<float>(static_cast<double>(elapsed) / kGatherDaySeconds * kPercent);
}

}  // namespace

int taxGold(int goldRate, int tax, int people) {
    // With rate 50, tax 33 and 1010 people, 333.3 becomes 333, and 50% of that gives 166. Doubles
    // keep the products from overflowing an int.
    const auto taxed = static_cast<std::int64_t>(saturatedInt(static_cast<double>(tax) * people / kPercent));
    return saturatedInt(static_cast<double>(goldRate) * static_cast<double>(taxed) / kPercent);
}

int typedTax(std::string_view typed) {
    // from_chars does not skip spaces, so they are removed first.
    const auto first = typed.find_first_not_of(' ');
    if (first == std::string_view::npos) return 0;
    typed.remove_prefix(first);
    long long value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    // The value is left unset on overflow, so the sign decides between 0 and 100.
    if (error == std::errc::result_out_of_range) return typed.front() == '-' ? 0 : kHighestTax;
    if (end == typed.data()) return 0;
    return static_cast<int>(std::clamp<long long>(value, 0, kHighestTax));
}

int pacifyCooldownMinutes(int lastAction, CityType cityType) {
    const bool favour = lastAction == kRelief || lastAction == kPrayer;
    const bool seat = cityType == CityType::Shire || cityType == CityType::Province;
    return favour && seat ? kLongCooldown : kShortCooldown;
}

float cooldownLeft(double now, std::int64_t last, int lengthSeconds) {
    const double elapsed = now - static_cast<double>(last);
    // Written as a negation so that NaN also ends the wait.
    if (!(elapsed <= lengthSeconds)) return 0;
    // A start later than `now` would give more than the full length, so it is capped.
    return static_cast<float>(std::min<double>(lengthSeconds, lengthSeconds - elapsed));
}

float cooldownPercent(float secondsLeft, int lengthSeconds) {
    // No length means nothing to wait for, and avoids dividing by zero.
    if (lengthSeconds <= 0) return kPercent;
    return std::max(1.0f, (1 - secondsLeft / static_cast<float>(lengthSeconds)) * kPercent);
}

float gatherPercentOnFill(std::int64_t elapsed) {
    const float percent = partOfDay(elapsed);
    // At 3456 seconds, 4% of a day, this gives 5.
    return percent <= kFillFloor ? kFillLeast : std::min<float>(percent, kPercent);
}

float gatherPercentOnTick(std::int64_t elapsed) {
    if (elapsed > kGatherDaySeconds) return -1;
    const float percent = partOfDay(elapsed);
    return static_cast<int>(percent) <= 0 ? 1 : percent;
}

}  // namespace governmentRules
