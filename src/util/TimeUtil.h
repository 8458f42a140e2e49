#pragma once

#include <cstdint>
#include <string>

enum class ResourceType;

/// Dates, countdowns, and the gold that it costs not to wait. Points in time are seconds since 1970.
class TimeUtil {
public:
    /// The device's clock. Countdowns use `ServerClock`.
    static std::int64_t getCurrTimeMillis();

    // In the device's time zone; a single blank for a time that is not set (0 or less).
    static std::string formatTimeSecondsToDataTime(std::int64_t seconds);
    static std::string formatTimeSecondsToDate(std::int64_t seconds);
    static std::string formatTimeSecondsToTime(std::int64_t seconds);

    static std::string formatTimeSecondsToUTCDateTime(std::int64_t seconds);
    static std::string formatTimeSecondsToUTCTime(std::int64_t seconds);

    static int getYearFromTimeSeconds(std::int64_t seconds);
    static int getMonthFromTimeSeconds(std::int64_t seconds);
    static int getDayFromTimeSeconds(std::int64_t seconds);
    static bool checkTimeIsToday(std::int64_t seconds);

    /// "100:02:05". Here and below, a negative duration counts as 0.
    static std::string formatTimeSecondsToHMS(std::int64_t seconds);
    /// The two largest units that are not 0, each followed by a blank: "1d 5m ".
    static std::string getDurationStringSeconds(std::int64_t seconds);
    static std::string getDurationStringMillis(std::int64_t millis) { return getDurationStringSeconds(millis / 1000); }
    /// Every unit that is not 0: "1d 5m 2s". Empty for no time.
    static std::string getDurationFullStringSeconds(std::int64_t seconds);
    static std::string getDurationFullStringMillis(std::int64_t millis) {
        return getDurationFullStringSeconds(millis / 1000);
    }
    /// "24h 5m 2s", or "0".
    static std::string getDurationStringSecondsWithoutDay(std::int64_t seconds);
    /// "5 minutes ago"
    static std::string getTimeAgoString(std::int64_t seconds);

    // Prices in gold. The server computes the same, so the widths of the floats matter.
    static int timeToFinishNowGold(std::int64_t secondsLeft);
    /// For healing or recalling soldiers at once.
    static int getGoldCostInSchoolField(std::int64_t secondsLeft);
    static int goldCostByTimeLeftInDraft(std::int64_t secondsLeft);
    /// A missing amount in the common value that `goldCostByResourceAndPeople` prices.
    static int getResourceValueByType(ResourceType type, float amount);
    static int goldCostByResourceAndPeople(int resourceValue, int people);
};
