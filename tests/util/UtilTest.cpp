/*
 * Pins down the text, number, time, hash and key-value helpers, mostly through tables of input and
 * expected result. The rows dwell on the edges: the least and greatest integers, broken UTF-8,
 * malformed lists, formats that do not fit their arguments and time stamps far out of range. The
 * server clock is a shared object, so the offset its test sets outlives that test.
 */
#include <filesystem>
#include <fstream>
#include <limits>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "data/Kinds.h"
#include "util/BundleData.h"
#include "util/CheckedFormat.h"
#include "util/MD5.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// intToFormatString picks the unit before it rounds: 999999 is below a million, so it stays in k,
// and 999.999 with one decimal reads 1000.0k. The double nearest 1.95 lies just below it, hence
// 1.9k, and 2.5 without decimals goes to the even 2. Negative numbers are not shortened.
TEST(StringUtil, PrintsNumbers) {
    // INT64_MIN has no positive counterpart in 64 bits, so its digits cannot be had by simply
    // negating it. For floats, -1 decimals means two. Trimming may take zeros only after a decimal
    // point: 20 printed with no decimals must not become 2.
    const std::pair<std::string, const char*> cases[] = {
        {StringUtil::formatIntWithComma(999), "999"},
        {StringUtil::formatIntWithComma(-123456), "-123,456"},
        {StringUtil::formatIntWithComma(INT64_MIN), "-9,223,372,036,854,775,808"},
        {StringUtil::intToFormatString(-5000, 1), "-5000"},
        {StringUtil::intToFormatString(1000, 1), "1.0k"},
        {StringUtil::intToFormatString(1950, 1), "1.9k"},
        {StringUtil::intToFormatString(999999, 1), "1000.0k"},
        {StringUtil::intToFormatString(1500000, 2), "1.50m"},
        {StringUtil::intToFormatString(2500000000, 0), "2g"},
        {StringUtil::formatIntWithComma(0), "0"},
        {StringUtil::formatIntWithComma(1000), "1,000"},
        {StringUtil::intToFormatString(999, 1), "999"},
        {StringUtil::intToFormatString(12345, 0), "12k"},
        {StringUtil::intToFormatString(1000000, 1), "1.0m"},
        {StringUtil::floatToString(2.5f, -1), "2.50"},
        {StringUtil::floatToStringTrim0(0.0f, -1), "0"},
        {StringUtil::floatToStringTrim0(2.5f, -1), "2.5"},
        {StringUtil::floatToStringTrim0(20.0f), "20"},
        {StringUtil::floatToStringTrim0(20.0f, 0), "20"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(StringUtil, SplitsOnlyWhatIsThere) {
    // An empty item between commas reads as 0, the space before +3 and the x after it are skipped,
    // a number too large stops at INT32_MAX, and the final comma adds no item.
    EXPECT_THAT(StringUtil::splitStringToIntList("1,, +3x,99999999999,"), ElementsAre(1, 0, 3, INT32_MAX));
    // The text is a pair count followed by keys and values. The count is only an upper limit, so
    // two thousand million is harmless here: reading ends with the text. The first value for key 1
    // wins over 11, and the last key, 2, is dropped for want of a value.
    EXPECT_EQ(StringUtil::splitStringToHashmap("2000000000,1,10,1,11,2"), (IntMap{{1, 10}}));
    // The count of 1 ends the reading before the pair 2, 20.
    EXPECT_EQ(StringUtil::splitStringToHashmap("1,1,10,2,20"), (IntMap{{1, 10}}));
    EXPECT_TRUE(StringUtil::splitStringToHashmap("-1,1,10").empty());
    EXPECT_TRUE(StringUtil::splitStringToHashmap("0").empty());
    EXPECT_EQ(StringUtil::splitStringToHashmap("2,1,10,2,20"), (IntMap{{1, 10}, {2, 20}}));
    // A map is written with its pair count in front, as the reader above expects; a plain list has
    // no count.
    EXPECT_EQ(StringUtil::getConcatString(IntMap{{3, 5}}), "1,3,5");
    EXPECT_EQ(StringUtil::getConcatString(std::vector<int>{}), "");
    EXPECT_EQ(StringUtil::getConcatString(std::vector<int>{1, 2, 3}), "1,2,3");
}

TEST(StringUtil, HandlesPlayersText) {
    EXPECT_EQ(StringUtil::utf8_substr("aéñz", 1, 2), "éñ");
    // Start and length count characters, not bytes. A bad byte anywhere empties the result, even
    // when it lies beyond the part asked for.
    EXPECT_EQ(StringUtil::utf8_substr("ab\xFF", 0, 1), "");
    EXPECT_EQ(StringUtil::utf8_substr("éñü", 0, 2), "éñ");
    EXPECT_EQ(StringUtil::utf8_substr("éñü", 0, 5), "éñü");
    EXPECT_EQ(StringUtil::utf8_substr("éñü", 0, 0), "");
    std::string padded = " \tinner text\r\n";
    StringUtil::trim(padded);
    EXPECT_EQ(padded, "inner text");
    // The cut-off lead byte at the end counts as one character of its own.
    EXPECT_EQ(StringUtil::countUTF8("é\xE4"), 2);
    EXPECT_EQ(StringUtil::xmlEscape("<a&'\">"), "&lt;a&amp;&apos;&quot;&gt;");
    // Unescaping must decode only once. The second text starts with an escaped ampersand followed
    // by lt; and a repeated pass would turn that into a bracket.
    for (const char* text : {"<a&'\">", "&amp;lt; & &unknown; &", ""}) {
        EXPECT_EQ(StringUtil::xmlUnescape(StringUtil::xmlEscape(text)), text);
    }
    // An unknown entity and one without its semicolon stay as they are.
    EXPECT_EQ(StringUtil::xmlUnescape("&copy; &amp"), "&copy; &amp");
    EXPECT_TRUE(StringUtil::isValidEmail("a@b.c"));
    // In turn: no dot after the at sign, a dot just before it, a dot just after it, a dot at the
    // end, a leading underscore, too many dotted parts, two at signs, and a space.
    for (const char* bad : {"ab@cd", "a.@b.c", "a@.bc", "a@b.c.", "_a@b.c", "a@b.c.d.e.f", "a@b@c.d", "a b@c.d"}) {
        EXPECT_FALSE(StringUtil::isValidEmail(bad)) << bad;
    }
}

// The argument's own type decides how it prints, so %d given a string prints the string.
// Conversions without an argument, such as the fourth %s or position 9 here, stay in the text, and
// so do %n, %* and a stray percent sign.
TEST(CheckedFormat, IsSafeOnAnyFormat) {
    // Width counts characters: Zoë is three of them, so %-4s adds one space. Precision counts
    // bytes but never splits a character: the third byte would fall inside ë, so %.3s gives Zo.
    const std::pair<const char*, const char*> cases[] = {
        {"%s has %03d, %.1f%%", "Zoë has 007, 2.5%"},
        {"%2$lld of %1$-4s|", "7 of Zoë |"},
        {"%d %s %d", "Zoë 7 2.5"},
        {"%.3s %.2f", "Zo 7.00"},
        {"%s%s%s%s%9$s", "Zoë72.5%s%9$s"},
        {"%n %*d 10% damage %", "%n %*d 10% damage %"},
    };
    for (const auto& [format, expected] : cases) EXPECT_EQ(checkedFormat(format, "Zoë", 7, 2.5), expected);
    // The huge width has to be cut down rather than filled with spaces.
    EXPECT_LT(checkedFormat("%2000000000d", 1).size(), 1000u);
}

TEST(TimeUtil, ChoosesTheUnitsOfADuration) {
    // One replacement turns day, hour, minute and second alike into u, so the checks below rest on
    // the numbers and spaces, not on the unit words.
    const auto shape = [](std::string text) {
        StringUtil::replaceAll(text, trAt("time_util_time_unit", 0), "u");
        return text;
    };
    constexpr int kDay = 86400;
    EXPECT_EQ(shape(TimeUtil::getDurationStringSeconds(-1)), "0u ");
    // The short form shows the two largest units that are not zero. Here hours and minutes are
    // skipped; in the next case the 3 minutes and 5 seconds are dropped.
    EXPECT_EQ(shape(TimeUtil::getDurationStringSeconds(kDay + 5)), "1u 5u ");
    EXPECT_EQ(shape(TimeUtil::getDurationStringSeconds(kDay + 7200 + 185)), "1u 2u ");
    EXPECT_EQ(shape(TimeUtil::getDurationFullStringSeconds(kDay + 7200 + 185)), "1u 2u 3u 5u");
    // 90000 seconds are 25 whole hours, which are not turned into a day and an hour.
    EXPECT_EQ(shape(TimeUtil::getDurationStringSecondsWithoutDay(90000)), "25u ");
    EXPECT_EQ(shape(TimeUtil::getDurationStringSeconds(3600)), "1u ");
    EXPECT_EQ(TimeUtil::getDurationFullStringSeconds(0), "");
    EXPECT_EQ(shape(TimeUtil::getDurationFullStringSeconds(60)), "1u ");
    for (const int none : {0, -3}) EXPECT_EQ(TimeUtil::getDurationStringSecondsWithoutDay(none), "0");
    for (const auto& [seconds, clock] : {std::pair{-5, "00:00:00"}, {59, "00:00:59"}, {3725, "01:02:05"}}) {
        EXPECT_EQ(TimeUtil::formatTimeSecondsToHMS(seconds), clock);
    }
    // Hours grow past two digits: 360125 is 100 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(TimeUtil::formatTimeSecondsToHMS(360125), "100:02:05");
    // Here a zero stamp means no date and gives a single space, while the UTC form prints it as
    // the start of 1970.
    EXPECT_EQ(TimeUtil::formatTimeSecondsToDataTime(0), " ");
    EXPECT_EQ(TimeUtil::formatTimeSecondsToUTCDateTime(0), "01/01/70 00:00:00");
    EXPECT_EQ(TimeUtil::formatTimeSecondsToDataTime(INT64_MAX), " ");
}

TEST(TimeUtil, PricesMatchTheServers) {
    // The prices to finish now do not simply rise: 959 seconds cost 75 and 960 cost 70, so another
    // rate applies from there. The largest input stops at INT32_MAX instead of wrapping. The
    // school field rows fit one gold per 24 rounded up, so 40 costs 2. The resource and people
    // prices come out in steps of five: 119 people cost 120.
    const std::pair<int, int> cases[] = {
        {TimeUtil::timeToFinishNowGold(180), 1},
        {TimeUtil::timeToFinishNowGold(181), 15},
        {TimeUtil::timeToFinishNowGold(959), 75},
        {TimeUtil::timeToFinishNowGold(960), 70},
        {TimeUtil::timeToFinishNowGold(1200), 80},
        {TimeUtil::timeToFinishNowGold(INT64_MAX), INT32_MAX},
        {TimeUtil::getGoldCostInSchoolField(0), 0},
        {TimeUtil::getGoldCostInSchoolField(19), 1},
        {TimeUtil::getGoldCostInSchoolField(20), 1},
        {TimeUtil::getGoldCostInSchoolField(40), 2},
        {TimeUtil::goldCostByResourceAndPeople(0, 0), 0},
        {TimeUtil::goldCostByResourceAndPeople(0, 119), 120},
        {TimeUtil::getGoldCostInSchoolField(600000), 25000},
        {TimeUtil::goldCostByResourceAndPeople(1, 0), 5},
        {TimeUtil::goldCostByResourceAndPeople(1000, 3), 15},
        {TimeUtil::goldCostByResourceAndPeople(1, 125), 125},
        {TimeUtil::goldCostByResourceAndPeople(1, 1000), 500},
        {TimeUtil::getResourceValueByType(ResourceType::Stone, 14), 2},
        {TimeUtil::getResourceValueByType(ResourceType::None, 14), 0},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// Units change exactly at their full length and are rounded down: 119 seconds are still one
// minute, 120 are minutes. A time in the future, such as -4, counts as just now.
TEST(TimeUtil, SaysHowLongAgoInTheLargestWholeUnit) {
    const std::pair<int, const char*> cases[] = {
        {-4, "time_util_just_now"},  {59, "time_util_just_now"},  {60, "time_util_1_minute"},
        {119, "time_util_1_minute"}, {120, "time_util_minutes"},  {7199, "time_util_1_hour"},
        {7200, "time_util_hours"},   {172799, "time_util_1_day"}, {172800, "time_util_days"},
    };
    for (const auto& [seconds, key] : cases)
        EXPECT_THAT(TimeUtil::getTimeAgoString(seconds), HasSubstr(key)) << seconds;
}

TEST(Saturate, StopsAtTheEndsOfSixtyFourBits) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Converting a double outside the range to an integer is undefined in C++, so the ends must be
    // tested first. 2^63 is one more than the largest value, while -2^63 is exactly the smallest.
    const std::pair<double, std::int64_t> cases[] = {
        {-2.7, -2},
        {0x1p63, Limits::max()},
        {1e300, Limits::max()},
        {-0x1p63, Limits::min()},
        {-1e300, Limits::min()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& [value, saturated] : cases) EXPECT_EQ(saturatedInt64(value), saturated) << value;
    // The true difference, 2^64 - 1, does not fit in 64 signed bits; as a double it rounds to
    // 2^64.
    EXPECT_EQ(difference(Limits::max(), Limits::min()), 0x1p64);
}

TEST(ServerClock, TimeLeftHoldsForAnyStampTheServerSends) {
    constexpr std::int64_t kNow = 1'000'000;
    ServerClock::getInstance().calibrateTimeOffset(kNow, kNow);
    constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
    // The last row shows the lower limit: a stamp is held at -2^40 before the present time is
    // taken off, so the subtraction cannot overflow. The until value is fromNow with negatives
    // raised to 0.
    const struct {
        std::int64_t stamp;
        std::int64_t fromNow;
        std::int64_t until;
    } cases[] = {{kNow + 90, 90, 90},
                 {kNow, 0, 0},
                 {kNow - 5, -5, 0},
                 {-1, -1 - kNow, 0},
                 {kLowest, -(std::int64_t{1} << 40) - kNow, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(secondsFromNow(c.stamp), c.fromNow) << c.stamp;
        EXPECT_EQ(secondsUntil(c.stamp), c.until) << c.stamp;
    }
    // Beyond any real date, but still ahead and with room to add to.
    EXPECT_GT(secondsFromNow(kHighest), std::int64_t{1} << 39);
    EXPECT_EQ(secondsUntil(kHighest), secondsFromNow(kHighest));
}

TEST(MD5, MatchesTheStandardAndReadsFiles) {
    EXPECT_EQ(md5wrapper::getHashFromString(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5wrapper::getHashFromString("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");

    // The process id keeps test runs side by side from writing to the same file.
    const std::string path = testing::TempDir() + "valtorre-md5-" + std::to_string(getpid());
    const std::string content(2048, 'v');
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // it is hashed.
    std::ofstream(path) << content;
    EXPECT_EQ(md5wrapper::getHashFromFile(path), md5wrapper::getHashFromString(content));
    std::filesystem::remove(path);
    EXPECT_EQ(md5wrapper::getHashFromFile(path), "-1");
}

TEST(BundleData, ReadsAnotherTypeAsZero) {
    BundleData bundle;
    bundle.addInt(BundleKey::kPort, 80);
    EXPECT_EQ(bundle.getString(BundleKey::kPort), "");
    // A key holds one value, so the string replaces the number. getFloat then gives 0 rather than
    // reading 81 out of the text.
    bundle.addString(BundleKey::kPort, "81");
    EXPECT_EQ(bundle.getString(BundleKey::kPort), "81");
    EXPECT_EQ(bundle.getFloat(BundleKey::kPort), 0.0f);
    // An absent key also reads as 0; only isMember tells it from a stored zero.
    EXPECT_EQ(bundle.getInt(BundleKey::kRelogin), 0);
    EXPECT_FALSE(bundle.isMember(BundleKey::kRelogin));
}

}  // namespace
