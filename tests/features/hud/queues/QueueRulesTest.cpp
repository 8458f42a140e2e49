/*
 * Checks the figures and categories that the queue rules return, from plain values and without a
 * running game. Each test lists inputs beside expected results, so that clamps, rounding and
 * malformed lists are pinned at their boundaries. The tests are independent and share only the two
 * extremes of a signed 64-bit integer.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "features/hud/queues/QueueRules.h"

namespace {

constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

TEST(QueueRulesTest, TheSpeedUpBarShowsAtLeastOnePercent) {
    struct Case {
        std::int64_t now, start, end, plannedEnd;
        int percent;
    };
    for (const Case c : {Case{1500, 1000, 2000, 2000, 50},
                         {1000, 1000, 2000, 2000, 1},
                         {1999, 1000, 2000, 2000, 99},
                         // A queue that was planned to take no time does not divide by 0.
                         {1000, 1000, 1000, 1000, 100},
                         {500, 1000, 1000, 1000, 1},
                         // Whatever the server's times, nothing overflows.
                         {0, kLowest, kHighest, kHighest, 50},
                         {kLowest, 0, kHighest, 1, 1}}) {
        // Halfway, 500 of 1000 seconds, is 50, and a clock at or before the start still expects 1.
        // In the row from kLowest to kHighest, neither the elapsed nor the whole span fits a
        // signed 64-bit integer.
        EXPECT_EQ(boostBarPercent(c.now, c.start, c.end, c.plannedEnd), c.percent) << c.now << " in " << c.start;
    }
}

TEST(QueueRulesTest, SoldiersAreFinishedForAtLeastOneGold) {
    for (const auto& [remaining, price] :
         {std::pair{0, 1}, {10, 1}, {19, 1}, {600, 30}, {500'019, 25'000}, {2'000'000, 25'000}}) {
        // One gold covers 20 seconds, rounded down: 600 / 20 = 30. By that rate 2'000'000 would
        // cost 100'000, so its row pins the ceiling of 25'000.
        EXPECT_EQ(soldierFinishPrice(remaining), price) << remaining;
    }
}

TEST(QueueRulesTest, AGatheringFillsItsBarInADay) {
    EXPECT_EQ(gatherPercent(12 * 3600), 50);
    EXPECT_EQ(gatherPercent(0), 0);
    EXPECT_EQ(gatherPercent(86'400), 100);
}

TEST(QueueRulesTest, SoldierListsAreCountedByTheirPairs) {
    // The leading 2 announces two pairs, (4, 300) and (6, 120), and the second numbers are summed.
    EXPECT_EQ(soldierCount("2,4,300,6,120"), 420);
    EXPECT_EQ(soldierCount("0"), 0);
    EXPECT_EQ(soldierCount(""), 0);
    // A count that promises more pairs than there are reads the complete ones.
    EXPECT_EQ(soldierCount("3,4,10"), 10);
}

TEST(QueueRulesTest, EachKindOfRowBelongsToOneCategory) {
    EXPECT_EQ(categoryOf(ProgressType::Troop), ProgressCatType::Troop);
    for (const auto kind :
         {ProgressType::Barrack, ProgressType::Defence, ProgressType::Escape, ProgressType::Wounded}) {
        EXPECT_EQ(categoryOf(kind), ProgressCatType::Train);
    }
    EXPECT_EQ(categoryOf(ProgressType::Technic), ProgressCatType::Research);
    EXPECT_EQ(categoryOf(ProgressType::Building), ProgressCatType::Building);
}

}  // namespace
