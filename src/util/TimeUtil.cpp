/*
 * Turns seconds into calendar text, countdown text and gold prices, and keeps no state of its own.
 * Calendar text passes through an optional std::tm, so a time that cannot be converted ends as a
 * blank or a default number. Durations are split unit by unit with integer division, and their
 * unit words come from the localised strings. Two of the prices share one curve for long waits and
 * differ in their base and in how they treat short ones. Fractions are dropped or rounded up in a
 * fixed order, and the results depend on that order.
 */
#include "util/TimeUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <optional>

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "util/CheckedFormat.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"

namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

constexpr const char* kDateTimePattern = "%m/%d/%y %H:%M:%S";
constexpr const char* kDatePattern = "%m/%d/%y";
constexpr const char* kTimePattern = "%H:%M:%S";

using Calendar = std::optional<std::tm>;

// The _r variant fills the caller's struct instead of a shared one, so a later conversion cannot
// change this result.
Calendar localCalendar(std::time_t seconds) {
    std::tm calendar{};
    return seconds > 0 && localtime_r(&seconds, &calendar) ? Calendar(calendar) : std::nullopt;
}

// Unlike in the local variant, 0 is a valid time here and prints as 01/01/70 00:00:00.
Calendar utcCalendar(std::time_t seconds) {
    std::tm calendar{};
    return gmtime_r(&seconds, &calendar) ? Calendar(calendar) : std::nullopt;
}

std::string print(const Calendar& calendar, const char* pattern) {
    if (!calendar) return " ";
    std::array<char, 32> text{};
    // strftime gives the length without the final zero, or 0 when the buffer is too small. The
    // longest pattern here takes 17 characters.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &*calendar)};
}

/// In the order of the localised unit words.
enum Unit { Days, Hours, Minutes, Seconds, UnitCount };
// Indexed by Unit, so both must keep the same order, from the largest unit to the smallest.
constexpr std::array<std::int64_t, UnitCount> kUnitSeconds{kDay, kHour, kMinute, 1};

std::string withUnit(std::int64_t count, int unit) {
    return std::to_string(count) + trAt("time_util_time_unit", unit);
}

/// Up to `mostUnits` units that are not 0, from `largest` down. A blank follows each but the seconds.
std::string spellOut(std::int64_t seconds, Unit largest, int mostUnits) {
    std::string text;
    // Units that are 0 are skipped without using up the limit. 86702 seconds with two units: one
    // day leaves 302, hours are 0, five minutes leave 2, and the limit ends the loop before the
    // seconds. A negative duration gives an empty text.
    for (int unit = largest; unit < UnitCount && mostUnits > 0; ++unit) {
        const std::int64_t count = seconds / kUnitSeconds[unit];
        if (count <= 0) continue;
        text += withUnit(count, unit) + (unit == Seconds ? "" : " ");
        seconds %= kUnitSeconds[unit];
        --mostUnits;
    }
    return text;
}

int roundedUpTo(int step, double value) {
    // The fraction goes before the rounding up, so with a step of 10 a value of 70.9 stays 70,
    // while 71.1 becomes 80.
    return saturatedInt(std::ceil(std::trunc(value) / step) * step);
}

/// Up to this many minutes, each has a fixed price.
constexpr std::int64_t kLinearMinutes = 15;

int longWaitGold(int baseGold, std::int64_t wholeMinutes) {
    // The formula amounts to the base plus the minutes plus their square root. It needs more than
    // 0 minutes because of the division; callers pass more than kLinearMinutes. 20 minutes on a
    // base of 50 give about 74.47, cut to 74 and rounded up to 80.
    const auto minutes = static_cast<double>(wholeMinutes);
    return roundedUpTo(10, baseGold + minutes * (1 / std::sqrt(minutes) + 1));
}

}  // namespace

std::int64_t TimeUtil::getCurrTimeMillis() {
    return engine::wallClockMillis();
}

std::string TimeUtil::formatTimeSecondsToDataTime(std::int64_t seconds) {
    return print(localCalendar(seconds), kDateTimePattern);
}

std::string TimeUtil::formatTimeSecondsToDate(std::int64_t seconds) {
    return print(localCalendar(seconds), kDatePattern);
}

std::string TimeUtil::formatTimeSecondsToTime(std::int64_t seconds) {
    return print(localCalendar(seconds), kTimePattern);
}

std::string TimeUtil::formatTimeSecondsToUTCDateTime(std::int64_t seconds) {
    return print(utcCalendar(seconds), kDateTimePattern);
}

std::string TimeUtil::formatTimeSecondsToUTCTime(std::int64_t seconds) {
    return print(utcCalendar(seconds), kTimePattern);
}

int TimeUtil::getYearFromTimeSeconds(std::int64_t seconds) {
    const Calendar calendar = localCalendar(seconds);
    // tm_year counts from 1900. The sum saturates because a very distant time can bring the year
    // close to the limit of an int.
    return calendar ? saturatedSum(calendar->tm_year, 1900) : 0;
}

int TimeUtil::getMonthFromTimeSeconds(std::int64_t seconds) {
    const Calendar calendar = localCalendar(seconds);
    return calendar ? calendar->tm_mon + 1 : 1;
}

int TimeUtil::getDayFromTimeSeconds(std::int64_t seconds) {
    const Calendar calendar = localCalendar(seconds);
    return calendar ? calendar->tm_mday : 1;
}

bool TimeUtil::checkTimeIsToday(std::int64_t seconds) {
    const Calendar then = localCalendar(seconds);
    const Calendar now = localCalendar(getCurrTimeMillis() / 1000);
    // The day of the year repeats every year, so the year has to match too. A time that is not set
    // is never today.
    return then && now && then->tm_year == now->tm_year && then->tm_yday == now->tm_yday;
}

std::string TimeUtil::formatTimeSecondsToHMS(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

std::string TimeUtil::getDurationStringSeconds(std::int64_t seconds) {
    const std::string text = seconds > 0 ? spellOut(seconds, Days, 2) : withUnit(0, Seconds);
    // spellOut puts no blank after seconds, so it is added here to make every result end in
    // exactly one.
    return text.ends_with(' ') ? text : text + ' ';
}

std::string TimeUtil::getDurationFullStringSeconds(std::int64_t seconds) {
    return spellOut(seconds, Days, UnitCount);
}

std::string TimeUtil::getDurationStringSecondsWithoutDay(std::int64_t seconds) {
    return seconds > 0 ? spellOut(seconds, Hours, UnitCount) : "0";
}

std::string TimeUtil::getTimeAgoString(std::int64_t seconds) {
    const auto ago = [seconds](std::int64_t unit, std::string_view oneKey, std::string_view manyKey) {
        // The singular text is chosen by the whole units: 119 seconds are still one minute, 120
        // are two.
        return seconds / unit == 1 ? tr(oneKey) : trPrintf(manyKey, seconds / unit);
    };
    if (seconds >= kDay) return ago(kDay, "time_util_1_day", "time_util_days");
    if (seconds >= kHour) return ago(kHour, "time_util_1_hour", "time_util_hours");
    if (seconds >= kMinute) return ago(kMinute, "time_util_1_minute", "time_util_minutes");
    return tr("time_util_just_now");
}

int TimeUtil::timeToFinishNowGold(std::int64_t secondsLeft) {
    // Up to 180 seconds cost 1, and so does a wait that is already over. Beyond that, started
    // minutes do not count: 239 seconds are 3 minutes and cost 15.
    if (secondsLeft <= 3 * kMinute) return 1;
    const std::int64_t minutes = secondsLeft / kMinute;
    return minutes <= kLinearMinutes ? static_cast<int>(5 * minutes) : longWaitGold(50, minutes);
}

int TimeUtil::getGoldCostInSchoolField(std::int64_t secondsLeft) {
    constexpr int kSecondsPerGold = 20;
    constexpr int kHighestPrice = 25'000;
    if (secondsLeft == 0) return 0;
    // Clamping before the cast keeps a huge wait within an int. Anything but exactly 0 costs at
    // least 1: 39 seconds cost 1, 40 cost 2, and the cap is reached at 500,000 seconds.
    return static_cast<int>(std::clamp<std::int64_t>(secondsLeft / kSecondsPerGold, 1, kHighestPrice));
}

int TimeUtil::goldCostByTimeLeftInDraft(std::int64_t secondsLeft) {
    if (secondsLeft == 0) return 0;
    // Less than a minute counts as one, which costs 4 rounded up to 5. Seven minutes make 28, so
    // 30.
    const std::int64_t minutes = std::max<std::int64_t>(secondsLeft / kMinute, 1);
    return minutes <= kLinearMinutes ? roundedUpTo(5, 4.0 * static_cast<double>(minutes)) : longWaitGold(40, minutes);
}

int TimeUtil::getResourceValueByType(ResourceType type, float amount) {
    // Gold, food, wood, stone, iron.
    constexpr std::array kAmountPerValue{1.0f, 10.0f, 10.0f, 5.0f, 4.0f};
    const auto index = static_cast<std::size_t>(type);
    // A negative type turns into a huge index in the cast, so this one comparison rejects both
    // ends.
    return index < kAmountPerValue.size() ? saturatedInt(amount / kAmountPerValue[index]) : 0;
}

int TimeUtil::goldCostByResourceAndPeople(int resourceValue, int people) {
    constexpr int kBulkPeople = 120;
    // Divided as float and only then widened, which is slightly more than 1.0 / 3.0. Dividing as
    // double could shift a price.
    constexpr double kOneThird = 1.0f / 3.0f;
    const int forResources = saturatedInt(std::ceil(static_cast<float>(resourceValue) / 100.0f));
    // From 120 people on, the price per head falls as their number grows: 1000 people count as
    // about 500.
    const int forPeople = people < kBulkPeople ? people : saturatedInt(people * 5.0 / std::pow(people, kOneThird));
    // The sum is rounded up to a multiple of 5: a resource value of 250 counts as 3, with 30
    // people that is 33, and the price is 35.
    return saturatedInt(5.0 * std::ceil(static_cast<float>(saturatedSum(forResources, forPeople)) / 5.0f));
}
