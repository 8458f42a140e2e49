#include <gtest/gtest.h>

#include "features/battle/control/BattleStrategyControlDialog.h"
#include "features/battle/control/ControlParts.h"
#include "features/battle/field/SoldierKinds.h"

namespace {

TEST(BattleControlRules, TheCountdownEndsThreeSecondsEarlyAndCountsTheLastThreeOnlyWhileTheBattleGoesOn) {
    struct Case {
        std::int64_t remainingMillis;
        bool ended;
        int shown;
    };
    const Case cases[] = {
        {10'000, false, 7}, {8'000, false, 5},  {3'001, false, 1}, {3'000, false, 3}, {1'200, false, 2},
        {0, false, 0},      {-5'000, false, 0}, {10'000, true, 7}, {3'000, true, 0},  {1'200, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattleStrategyControlDialog::shownSeconds(c.remainingMillis, c.ended), c.shown)
            << c.remainingMillis << (c.ended ? " ended" : "");
}

TEST(BattleControlRules, OnlyArchersBallistasAndCatapultsReachTheTowerAndNobodyTheOtherDefences) {
    for (int code : {1, 7, 12, 18}) EXPECT_TRUE(battleTargets::isValidTarget(4, code)) << code;
    for (int code : {13, 14, 15, 16, 17, 0, 19}) EXPECT_FALSE(battleTargets::isValidTarget(4, code)) << code;
    for (int sid : {6, 10, 12}) EXPECT_TRUE(battleTargets::isValidTarget(sid, battleTargets::kTower)) << sid;
    EXPECT_FALSE(battleTargets::isValidTarget(36, battleTargets::kTower)) << "the rule names soldier ids";
}

TEST(BattleControlRules, SoldierIdsTurnIntoTheTypesThatOrdersName) {
    EXPECT_EQ(convertSoldierIdToSoldierType(36), 6);
    EXPECT_EQ(convertSoldierIdToSoldierType(25), 1);
    EXPECT_EQ(convertSoldierIdToSoldierType(13), 2);
    EXPECT_EQ(convertSoldierIdToSoldierType(67), 5);
    EXPECT_EQ(convertSoldierIdToSoldierType(0), 12);
}

}  // namespace
