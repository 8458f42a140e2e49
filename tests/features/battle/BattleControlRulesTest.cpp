/*
 * Checks the battle window's plain rules as functions of their arguments, with no window and no
 * server reply: the countdown, the targets a soldier may choose, the type behind a soldier id and
 * the icon paths. The cases sit at the edges of each rule and just beyond them, so the fallbacks
 * for unknown codes are covered too.
 */
#include <gtest/gtest.h>

#include "features/battle/BattleStrategyUtil.h"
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
    // Above 3,000 ms the seconds shown are what is left beyond the last three, rounded up: 10,000
    // gives 7 and 3,001 gives 1. From 3,000 down a running battle shows the rest itself, so 1,200
    // gives 2, while an ended one stays at 0.
    const Case cases[] = {
        {10'000, false, 7}, {8'000, false, 5},  {3'001, false, 1}, {3'000, false, 3}, {1'200, false, 2},
        {0, false, 0},      {-5'000, false, 0}, {10'000, true, 7}, {3'000, true, 0},  {1'200, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BattleStrategyControlDialog::shownSeconds(c.remainingMillis, c.ended), c.shown)
            << c.remainingMillis << (c.ended ? " ended" : "");
}

TEST(BattleControlRules, OnlyArchersBallistasAndCatapultsReachTheTowerAndNobodyTheOtherDefences) {
    // Soldier 4 may aim at the soldier codes tried here and at the wall, 18. Codes 13 to 17 are
    // defences, and 0 and 19 lie outside the range.
    for (int code : {1, 7, 12, 18}) EXPECT_TRUE(BattleStrategyTargetActionEditBar::checkIsTargetValid(4, code)) << code;
    for (int code : {13, 14, 15, 16, 17, 0, 19})
        EXPECT_FALSE(BattleStrategyTargetActionEditBar::checkIsTargetValid(4, code)) << code;
    for (int sid : {6, 10, 12})
        EXPECT_TRUE(BattleStrategyTargetActionEditBar::checkIsTargetValid(sid, battleTargets::kTower)) << sid;
    // Id 36 converts to type 6, which may aim at the tower as an id, but this rule does no
    // conversion.
    EXPECT_FALSE(BattleStrategyTargetActionEditBar::checkIsTargetValid(36, battleTargets::kTower))
        << "the rule names soldier ids";
}

TEST(BattleControlRules, SoldierIdsTurnIntoTheTypesThatOrdersName) {
    EXPECT_EQ(convertSoldierIdToSoldierType(36), 6);
    EXPECT_EQ(convertSoldierIdToSoldierType(25), 1);
    EXPECT_EQ(convertSoldierIdToSoldierType(13), 2);
    EXPECT_EQ(convertSoldierIdToSoldierType(67), 5);
    EXPECT_EQ(convertSoldierIdToSoldierType(0), 12);
    // -2147483648 leaves a remainder of -8 when divided by twelve, and -8 + 12 = 4. In the same
    // way 0 comes out as 12.
    EXPECT_EQ(convertSoldierIdToSoldierType(-2147483647 - 1), 4) << "counted round without overflow";
}

TEST(BattleControlRules, TheIconTableNamesTargetsActionsKindsAndDefenceCards) {
    using namespace BattleStrategyUtil;
    const std::string icons = "KarthaneUI/battlecontrol_ui/";
    struct Case {
        std::string got, want;
    };
    // Target 15 is drawn as defence 3, that is 15 - 12, and both 18 and the unknown 30 fall to the
    // wall. The unknown action 9 falls to the defence icon. Soldier icons go through the type
    // first, so 25 uses picture 1, and cards 0 and 6 also take the wall.
    for (const Case& c : {
             Case{getTargetIconSmall(7), icons + "soldier_gold_icon_small_7.png"},
             Case{getTargetIconBig(12), icons + "soldier_gold_icon_big_12.png"},
             Case{getTargetIconBig(15), icons + "defence_gold_icon_big_3.png"},
             Case{getTargetIconSmall(18), icons + "defence_gold_icon_small_wall.png"},
             Case{getTargetIconBig(30), icons + "defence_gold_icon_big_wall.png"},
             Case{getActionIcon(3), icons + "battlecontrol_ui_soldier_item_action_icon_backward.png"},
             Case{getActionIcon(9), icons + "battlecontrol_ui_soldier_item_action_icon_defense.png"},
             Case{getSoldierIconSmall(25), icons + "soldier_gold_icon_small_1.png"},
             Case{getSoldierIconBig(0), icons + "soldier_gold_icon_big_12.png"},
             Case{getDefenceCardIcon(5), "KarthaneUI/barrack_ui/defence_5_big.jpg"},
             Case{getDefenceCardIcon(0), "KarthaneUI/barrack_ui/defence_wall_big.jpg"},
             Case{getDefenceCardIcon(6), "KarthaneUI/barrack_ui/defence_wall_big.jpg"},
         })
        EXPECT_EQ(c.got, c.want);
}

}  // namespace
