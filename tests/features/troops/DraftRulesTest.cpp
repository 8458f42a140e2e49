/*
 * Pins the arithmetic behind drafting with worked numbers: gold prices, counts picked by percent
 * or by typing, technology bonuses, queue progress and the spread of a batch over several
 * barracks. The first tests pass literals straight to free functions and need no fixture. The
 * batch tests share constant barracks and a limit function, and hand the resulting plan on to the
 * text and queue counters, so a changed split shows up there as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "features/troops/DraftRules.h"

using namespace draftRules;
using testing::ElementsAre;
using testing::Field;

namespace {

TEST(DraftRulesTest, FinishingAtOnceCostsByTheMinuteAndMoreSlowlyPastAQuarterHour) {
    // The rate falls from 5 gold a minute at 120 s to 4 at 300 s and 900 s, and the 45 minutes
    // from 900 s to 3,600 s add just 50. The pair 900 and 960 pins a further minute that costs
    // nothing.
    const std::pair<int, int> cases[] = {{0, 0},    {59, 5},   {120, 10},   {300, 20},
                                         {900, 60}, {960, 60}, {3600, 110}, {86400, 1520}};
    for (const auto& [seconds, gold] : cases) EXPECT_EQ(goldForTrainingTime(seconds), gold) << seconds;
    EXPECT_EQ(goldForTrainingTime(100 * 30), 100) << "100 soldiers of 30 s: m = 50";
}

TEST(DraftRulesTest, ShortagesArePricedByTheirValueAndPeopleGrowCheaperPast119) {
    struct Case {
        int value, people, gold;
    };
    // 119 people cost 120, but the 30 from 120 to 150 add only 20.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 5}, Case{550, 0, 10}, Case{0, 119, 120}, Case{0, 120, 125},
                          Case{0, 150, 145}, Case{250, 200, 175}}) {
        EXPECT_EQ(goldForShortage(c.value, c.people), c.gold) << c.value << " " << c.people;
    }
    // 10,000 food missing is worth 1,000, which with 20 people costs 30.
    EXPECT_EQ(shortageValue(NeedKind::Food, 10'000), 1000);
    EXPECT_EQ(goldForShortage(shortageValue(NeedKind::Food, 10'000), 20), 30);
    EXPECT_EQ(shortageValue(NeedKind::Stone, 100), 20);
    EXPECT_EQ(shortageValue(NeedKind::Iron, 100), 25);
    EXPECT_EQ(shortageValue(NeedKind::Gold, 100), 0);
    EXPECT_EQ(shortageValue(NeedKind::WallSpace, 100), 0);
}

TEST(DraftRulesTest, TheCountStepsByTenthsAndNeverFallsBelowOne) {
    std::vector<int> counts;
    float percent = 100;
    for (int press = 0; press < 10; ++press) {
        // The new percent is fed back into the next press. Of 6, 90 % is 5.4, cut to 5, and 80 %
        // is 4.8, cut to 4; at 10 % the 0.6 would be cut to 0 and is raised to 1.
        const Step step = stepDown(percent, 6);
        counts.push_back(step.count);
        percent = static_cast<float>(step.percent);
    }
    EXPECT_THAT(counts, ElementsAre(5, 4, 4, 3, 3, 2, 1, 1, 1, 1));
    EXPECT_EQ(percent, 0);
    EXPECT_EQ(stepUp(0, 6).percent, 10);
    EXPECT_EQ(stepUp(0, 6).count, 1);
    EXPECT_EQ(stepUp(95, 1000).count, 1000);
    EXPECT_EQ(stepDown(5, 1000).percent, 0);
    EXPECT_EQ(stepDown(5, 1000).count, 1);
    EXPECT_EQ(countAtPercent(1000, 0), 1);
}

TEST(DraftRulesTest, TypedCountsKeepTheirDigitsUpToTheMaximum) {
    EXPECT_EQ(typedCount("12a3", 1000), 123);
    EXPECT_EQ(typedCount("5000", 1000), 1000);
    EXPECT_EQ(typedCount("", 1000), 1);
    EXPECT_EQ(typedCount(std::string(100, '9'), 1000), 1000) << "a hundred digits saturate";
    EXPECT_EQ(percentOf(5, 0), 0) << "no maximum, no division";
}

TEST(DraftRulesTest, DialogsOpenCautiouslyUntilEnoughQueuesHaveStarted) {
    EXPECT_EQ(openingCount(1000, 0, false), 10);
    EXPECT_EQ(openingCount(1000, 10, false), 1000);
    EXPECT_EQ(openingCount(6, 0, true), 6);
    EXPECT_EQ(openingCount(1000, 3, true), 1000);
    EXPECT_EQ(openingCount(0, 0, false), 0);
}

TEST(DraftRulesTest, TechnologiesAddTruncatedBonuses) {
    EXPECT_EQ(technicBonus(100, 3, 0.05f), 15);
    // 10 × 1 × 0.05 is 0.5, which is cut to nothing.
    EXPECT_EQ(technicBonus(10, 1, 0.05f), 0);
    // The entries are not sorted by level and level 1 carries another type, so neither the first
    // match nor the lowest level overall would do.
    EXPECT_EQ(lowestVipLevelWith(24, {{.level = 5, .type = 24, .effectValue = 1},
                                      {.level = 3, .type = 24, .effectValue = 1},
                                      {.level = 1, .type = 8, .effectValue = 2}}),
              3);
}

TEST(DraftRulesTest, ARunningQueueShowsAtLeastOnePercent) {
    EXPECT_EQ(progressPercent(600, 600), 1);
    EXPECT_EQ(progressPercent(300, 600), 50);
    EXPECT_EQ(progressPercent(10, 0), 1) << "a queue of no length divides nothing";
}

class BatchPlanTest : public testing::Test {
protected:
    static int limit(int level) { return level * 100; }
    // Level 2 with one queue in use and 600 s queued, level 1 empty, and level 3 full.
    const std::vector<MemBarrackArmyBuildingInfo> barracks{
        {.level = 2, .totalTimeLeft = 600, .usedQueue = 1, .xy = 111},
        {.level = 1, .usedQueue = 0, .xy = 112},
        {.level = 3, .usedQueue = 4, .xy = 113}};
};

TEST_F(BatchPlanTest, SpreadsSoldiersSoThatTheBarracksFinishTogether) {
    // Level 2 has two queues free at 200 each and level 1 two at 100 each; the full level 3 adds
    // nothing.
    EXPECT_EQ(batchMaximum(barracks, limit), 600);
    const auto plan = batchPlan(barracks, 10, 300, limit);
    // 300 soldiers of 10 s plus the 600 s already queued make 3,600 s, or 1,800 s for each of the
    // two barracks. The first has 1,200 s left for 120 soldiers, the second takes 180.
    EXPECT_THAT(plan, ElementsAre(Field(&MemVipBarrackQueueInfo::assigned, 120),
                                  Field(&MemVipBarrackQueueInfo::assigned, 180)));
    // The text starts with the number of queues, then gives pairs of place and count. The 180
    // exceed the limit of 100 at level 1 and split into 100 and 80.
    EXPECT_EQ(planText(plan, limit), "3,111,120,112,100,112,80");
    EXPECT_EQ(queuesOfPlan(plan, limit), 3);
    EXPECT_THAT(batchPlan(barracks, 10, 301, limit), ElementsAre(Field(&MemVipBarrackQueueInfo::assigned, 121),
                                                                 Field(&MemVipBarrackQueueInfo::assigned, 180)));
}

TEST_F(BatchPlanTest, DropsWhatDoesNotFitAndPlansNothingWithoutRoom) {
    const auto plan = batchPlan(barracks, 10, 5000, limit);
    EXPECT_THAT(plan, ElementsAre(Field(&MemVipBarrackQueueInfo::assigned, 400),
                                  Field(&MemVipBarrackQueueInfo::assigned, 200)));
    const std::vector<MemBarrackArmyBuildingInfo> full{{.level = 1, .usedQueue = 2, .xy = 111}};
    EXPECT_EQ(batchMaximum(full, limit), 0);
    EXPECT_EQ(planText(batchPlan(full, 10, 10, limit), limit), "0");
    EXPECT_THAT(batchPlan(barracks, 0, 10, limit), testing::Not(testing::IsEmpty())) << "no time, no division";
}

}  // namespace
