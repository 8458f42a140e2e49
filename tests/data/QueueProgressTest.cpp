/*
 * Tables of cases pin the percentage shown for a running queue and the rule for when alliance help
 * is on offer.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "data/QueueProgress.h"

namespace {

// These two ends of the range lie further apart than an int64 can express, which the last checks
// of the help test rely on.
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

TEST(QueueProgressTest, ProgressCountsUpToTheEndAndAQueueOfNoLengthIsDone) {
    struct Case {
        // The percentage is the elapsed share, (span - remaining) / span * 100, and is not
        // clamped: -5 of 100 gives 105. A span of 0 counts as 1, so 2 remaining gives (1 - 2) / 1
        // * 100 = -100.
        double remaining, span, percent;
    };
    for (const Case c : {Case{600, 1200, 50},
                         {0, 1200, 100},
                         {1200, 1200, 0},
                         {-5, 100, 105},
                         // A speed-up leaves the span, and the bar jumps forward.
                         {300, 1200, 75},
                         // Spans of 0 or less count as one second instead of dividing by them.
                         {0, 0, 100},
                         {0, -40, 100},
                         {2, 0, -100}}) {
        EXPECT_DOUBLE_EQ(progressPercent(c.remaining, c.span), c.percent) << c.remaining << " of " << c.span;
    }
}

TEST(QueueProgressTest, AllianceHelpIsOfferedForLongQueuesOfAMemberWhoHasNotAsked) {
    constexpr std::int64_t kNow = 10'000;
    struct Case {
        std::int64_t end;
        int unionId, helpId;
        bool help;
    };
    // The limit is inclusive: exactly kUnionHelpSeconds left is enough, one second less is not. A
    // unionId of 0 or a helpId other than 0 rules help out however long the queue is.
    for (const Case c : {Case{kNow + kUnionHelpSeconds, 4, 0, true},
                         {kNow + kUnionHelpSeconds - 1, 4, 0, false},
                         {kNow + 3600, 0, 0, false},
                         {kNow + 3600, 4, 12, false},
                         {kNow + 3600, 1, 0, true}}) {
        EXPECT_EQ(offersUnionHelp(c.end, kNow, c.unionId, c.helpId), c.help)
            << c.end - kNow << " s, alliance " << c.unionId << ", help " << c.helpId;
    }
    // Computing end - now overflows for both pairs, yet the answer must still follow which of the
    // two times is later.
    EXPECT_TRUE(offersUnionHelp(kHighest, kLowest, 4, 0));
    EXPECT_FALSE(offersUnionHelp(kLowest, kHighest, 4, 0));
}

}  // namespace
