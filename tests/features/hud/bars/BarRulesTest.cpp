/*
 * Checks the rules behind the city's bars as plain functions: values go in, and a text, number,
 * layout or choice comes out, with no widget or server involved. Most tests are tables of cases
 * that sit on both sides of a limit, so a changed threshold shows up as one failing row. The
 * layout and stamina tests instead feed a result back into the next call, as those rules must hold
 * over a run of changes.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/UnionUtil.h"
#include "data/records/City.h"
#include "data/records/NationalWar.h"
#include "features/hud/bars/BarRules.h"

using namespace bars;
using testing::ElementsAre;

namespace {

TEST(BarRulesTest, ResourcesShortenFromAThousandAndNeverRoundUp) {
    // Digits are cut, not rounded: 999.9 stays 999 and 1999 becomes 1.9k, so a player is not shown
    // more than there is.
    const std::pair<float, const char*> cases[] = {{0, "0"},       {999, "999"},        {999.9f, "999"}, {1000, "1.0k"},
                                                   {1999, "1.9k"}, {1'500'000, "1.5m"}, {2e9f, "2.0g"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(resourceAmountText(amount), text) << amount;
    // A server's amount may be beyond any count: it is written, not cast into nonsense.
    EXPECT_FALSE(resourceAmountText(std::numeric_limits<float>::infinity()).empty());
    // Not a number has no digits to show and is written as 0.
    EXPECT_EQ(resourceAmountText(std::nanf("")), "0");
}

TEST(BarRulesTest, APositionOffTheMapIsUnknown) {
    // A tile number is y * 1000 + x, so 120034 reads as x 34, y 120. Both parts must lie within 1
    // to 500: 501001 fails on y, 1501 on x with 501, and 1000 on x with 0.
    const std::pair<int, const char*> cases[] = {
        {500'500, "(500, 500)"},  {1'001, "(1, 1)"},      {120'034, "(34, 120)"}, {0, "(???, ??? )"},
        {501'001, "(???, ??? )"}, {1'501, "(???, ??? )"}, {1'000, "(???, ??? )"}};
    for (const auto& [tile, text] : cases) EXPECT_EQ(cityPositionText(tile), text) << tile;
    EXPECT_EQ(tilePositionText(0, 0), "(0, 0)") << "the world's view is not checked";
}

TEST(BarRulesTest, BadgesCapAtNinetyNine) {
    EXPECT_EQ(badgeCountText(99), "99");
    EXPECT_EQ(badgeCountText(100), "99+");
    EXPECT_FALSE(isBadgeShown(0));
    EXPECT_TRUE(isBadgeShown(1));
    // No mail gives no count at all rather than 0. The sum of the two counts is not capped here,
    // 60 + 40 = 100; the cap belongs to badgeCountText, which would write 99+.
    EXPECT_EQ(mailBadgeCount(0, 0), std::nullopt);
    EXPECT_EQ(mailBadgeCount(0, 3), 3);
    EXPECT_EQ(mailBadgeCount(60, 40), 100);
    // Alliance help has a lower cap of its own, 10, and it cuts the number itself.
    EXPECT_EQ(unionHelpCountShown(25), 10);
}

TEST(BarRulesTest, OnlyAPositionWithTheRightSeesTheAllianceApplications) {
    constexpr UnionPosition kLeader = UnionPosition::Leader;
    constexpr UnionPosition kPlainMember{5};
    const UnionWaiting waiting{.inUnion = true, .applyMemberCount = 4, .applyRelationCount = 2, .unionInvitedCount = 7};
    // A leader sees both kinds of application, 4 + 2 = 6.
    EXPECT_EQ(
        UnionUtil::waitingCount({.inUnion = true, .unionPos = kLeader, .applyMemberCount = 4, .applyRelationCount = 2}),
        6);
    UnionWaiting member = waiting;
    member.unionPos = kPlainMember;
    // Inside an alliance the 7 invitations do not count either, so a member without the right is
    // left with 0. Outside one it is the other way round: invitations count and applications do
    // not.
    EXPECT_EQ(UnionUtil::waitingCount(member), 0);
    EXPECT_EQ(UnionUtil::waitingCount({.inUnion = false, .applyMemberCount = 4, .unionInvitedCount = 7}), 7);
}

TEST(BarRulesTest, TheFoodReminderWaitsForARealShortage) {
    // The rate of 50 halves the army's use, so 1000 takes 500 and just meets the 500 coming in.
    // With 1002 it takes 501, and a net of -1 is already a shortage.
    MemCityResource city{.foodAdd = 500, .foodArmyUse = 1000, .foodArmyUseRate = 50};
    EXPECT_FLOAT_EQ(netFood(city), 0);
    EXPECT_FALSE(isFoodShort(city)) << "exactly even is no shortage";
    city.foodArmyUse = 1002;
    EXPECT_TRUE(isFoodShort(city));
}

TEST(BarRulesTest, TheGovernmentAsksForARatingAtLevelsThreeAndFive) {
    struct Case {
        int level;
        bool firstAsked, firstValue, secondAsked;
        RatingPrompt prompt;
    };
    // At level 3 the first question is put unless it was asked before. At level 5 the second one
    // comes in the row where the first was asked, its value is false and the second is still open;
    // changing the second to asked silences it. Level 4 asks nothing.
    const Case cases[] = {
        {3, false, true, false, RatingPrompt::First}, {3, true, true, false, RatingPrompt::None},
        {5, false, true, false, RatingPrompt::None},  {5, true, false, false, RatingPrompt::Second},
        {5, true, false, true, RatingPrompt::None},   {4, false, false, false, RatingPrompt::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ratingPromptFor(c.level, c.firstAsked, c.firstValue, c.secondAsked), c.prompt) << c.level;
    }
}

TEST(BarRulesTest, TheLeftColumnHangsFromTheSamePlaceHoweverFull) {
    // The top of the column is fixed at 606 and y is its lower end, so an empty column has both at
    // 606.
    const LeftColumnLayout empty = layoutLeftColumn({}, kLeftColumnViewHeight);
    EXPECT_FLOAT_EQ(empty.y, 606);
    EXPECT_FLOAT_EQ(empty.viewHeight, 0);

    // The heights add up to 310, so y is 606 - 310 = 296. Centres count from the bottom of the
    // content: 310 - 50 = 260, then 310 - 100 - 60 = 150, then 45. Boundaries are running sums
    // from the top instead.
    const LeftColumnLayout three = layoutLeftColumn({100, 120, 90}, kLeftColumnViewHeight);
    EXPECT_FLOAT_EQ(three.viewHeight, 310);
    EXPECT_FLOAT_EQ(three.y + three.viewHeight, 606) << "its top stays put";
    EXPECT_THAT(three.centres, ElementsAre(260, 150, 45));
    EXPECT_THAT(three.boundaries, ElementsAre(100, 220, 310));

    // The sum is exactly the greatest view, 566, and so needs no scrolling. The view passed in is
    // a smaller one, 310, and must not hold the column back from growing.
    const LeftColumnLayout exact = layoutLeftColumn({100, 100, 100, 100, 166}, 310);
    EXPECT_FLOAT_EQ(exact.viewHeight, 566);
    EXPECT_FLOAT_EQ(exact.innerHeight, 566);
    EXPECT_FLOAT_EQ(exact.y, 40);

    // Here the content, 5 * 130 = 650, is higher than the view can be. The view stops at 566, and
    // centres are measured in the content: 650 - 65 = 585.
    const LeftColumnLayout scrolling = layoutLeftColumn({130, 130, 130, 130, 130}, kLeftColumnViewHeight);
    EXPECT_FLOAT_EQ(scrolling.viewHeight, 566);
    EXPECT_FLOAT_EQ(scrolling.innerHeight, 650);
    EXPECT_FLOAT_EQ(scrolling.centres.front(), 585);

    // The column shrinks and grows again as entries come and go, each time from the view that the last layout left.
    float view = kLeftColumnViewHeight;
    for (const std::vector<float>& heights : std::vector<std::vector<float>>{{100, 120, 90}, {100}, {100, 120}}) {
        const LeftColumnLayout layout = layoutLeftColumn(heights, view);
        SCOPED_TRACE(heights.size());
        EXPECT_FLOAT_EQ(layout.y + layout.viewHeight, 606) << "its top stays put";
        EXPECT_FLOAT_EQ(layout.centres.front() + heights.front() / 2, layout.viewHeight) << "the first entry in view";
        EXPECT_GE(layout.centres.back() - heights.back() / 2, 0) << "the last entry in view";
        // Passing the view on is the point of the loop: after the single entry it is 100, and the
        // two entries that follow need 220.
        view = layout.viewHeight;
    }
}

TEST(BarRulesTest, AColumnBetweenTwoEntriesSnapsToTheNearerEdge) {
    const std::vector<float> boundaries{130, 260, 390, 520, 650};
    const float inner = 650;
    const float view = 566;
    // The content can scroll by 650 - 566 = 84. From 50 the nearer edge is 0, from 70 it is 130,
    // as the middle lies at 65. The target stops 10 short of the edge and is given as a percentage
    // of the 84. It is not clamped: the results are about -11.9 and 142.9.
    EXPECT_FLOAT_EQ(*leftColumnSnapPercent(boundaries, 50, inner, view), 100 * (0 - 10) / 84.f);
    EXPECT_FLOAT_EQ(*leftColumnSnapPercent(boundaries, 70, inner, view), 100 * (130 - 10) / 84.f);
    EXPECT_EQ(leftColumnSnapPercent(boundaries, 130, inner, view), std::nullopt) << "on an edge it rests";
    EXPECT_EQ(leftColumnSnapPercent(boundaries, 50, 500, view), std::nullopt) << "nothing to scroll";
}

TEST(BarRulesTest, TheNeverShownEntriesStayHidden) {
    LeftColumnFacts facts;
    facts.targetStep = 30;
    for (const LeftEntry entry : {LeftEntry::Google, LeftEntry::GoogleQuest, LeftEntry::BindBenefit, LeftEntry::Goal}) {
        EXPECT_FALSE(isLeftEntryShown(entry, facts));
    }
    // Help is on in fresh facts, so this entry shows that the others are hidden by rule and not
    // for want of facts.
    EXPECT_TRUE(isLeftEntryShown(LeftEntry::Help, facts));
    facts.help = false;
    EXPECT_FALSE(isLeftEntryShown(LeftEntry::Help, facts));
    EXPECT_TRUE(isNewcomerSignOpen(2, 7, false));
    EXPECT_FALSE(isNewcomerSignOpen(7, 7, false));
    EXPECT_FALSE(isNewcomerSignOpen(2, 7, true));
    // With both numbers 0 the first is not below the second, so an empty sign-in stays closed.
    EXPECT_FALSE(isNewcomerSignOpen(0, 0, false));
}

TEST(BarRulesTest, MarchesOutweighAWarAndALookQuietsTheWar) {
    // The arguments are marches, war and whether the player has looked. Looking quiets a war, but
    // marches keep the alarm up even then.
    EXPECT_EQ(judgeEnemyAlarm(true, true, false), EnemyAlarmLook::Enemy);
    EXPECT_EQ(judgeEnemyAlarm(true, true, true), EnemyAlarmLook::Enemy);
    EXPECT_EQ(judgeEnemyAlarm(false, true, false), EnemyAlarmLook::War);
    EXPECT_EQ(judgeEnemyAlarm(false, true, true), EnemyAlarmLook::Quiet);
    EXPECT_EQ(judgeEnemyAlarm(false, false, false), EnemyAlarmLook::Quiet);
    EXPECT_TRUE(isEnemyPanelShown(0, true));
    EXPECT_FALSE(isEnemyPanelShown(0, false));
}

TEST(BarRulesTest, TheNewsLineWarnsOfMoraleThenTaxThenIdlePeople) {
    struct Case {
        MemCityResource city;
        SummaryIcon icon;
        const char* text;
        bool glows;
    };
    // The first row breaks both the morale and the tax limit, and morale wins. Morale 30 and tax
    // 70 are still fine. Idle people are 100 - 70 - 40 = -10, which warns with people at the
    // stable 100 but not with a stable 120, nor when the result is positive, as with 20 building.
    // Without a warning the line falls back to morale over complaint, without a glow.
    const Case cases[] = {
        {{.complaint = 3, .morale = 29, .tax = 90}, SummaryIcon::Morale, "29/3", true},
        {{.complaint = 3, .morale = 30, .tax = 71}, SummaryIcon::Tax, "71%", true},
        {{.morale = 80, .people = 100, .peopleBuilding = 70, .peopleStable = 100, .peopleWorking = 40, .tax = 70},
         SummaryIcon::IdlePeople,
         "-10",
         true},
        {{.morale = 80, .people = 100, .peopleBuilding = 70, .peopleStable = 120, .peopleWorking = 40, .tax = 70},
         SummaryIcon::Morale,
         "80/0",
         false},
        {{.morale = 80, .people = 100, .peopleBuilding = 20, .peopleStable = 100, .peopleWorking = 40, .tax = 10},
         SummaryIcon::Morale,
         "80/0",
         false},
    };
    for (const Case& c : cases) {
        const CitySummary summary = summarizeCity(c.city);
        EXPECT_EQ(summary.icon, c.icon) << c.text;
        EXPECT_EQ(summary.text, c.text);
        EXPECT_EQ(summary.glows, c.glows) << c.text;
    }
}

TEST(BarRulesTest, StaminaCatchesUpOnePointASecondAndStopsWhenFull) {
    Stamina stamina{.current = 98, .maximum = 100, .nextRecovery = 1000};
    stamina = recoverStamina(stamina, 999);
    EXPECT_EQ(stamina.current, 98) << "not yet";
    // Each point moves the next recovery on by 360: 1000, 1360, 1720. Two points are missing and
    // three calls are made, so a call on a full stamina must leave both numbers alone.
    for (const std::int64_t now : {2000, 2001, 2002}) stamina = recoverStamina(stamina, now);
    EXPECT_EQ(stamina.current, 100);
    EXPECT_EQ(stamina.nextRecovery, 1720) << "two periods later, and none for the full one";
    EXPECT_EQ(recoverStamina({5, 100, 0}, 5000).current, 5) << "nothing recovers without a time";
    EXPECT_EQ(staminaText(stamina), "100/100");
}

TEST(BarRulesTest, EventEntriesCloseUpUnderAHiddenWarEntry) {
    EXPECT_FLOAT_EQ(bossEntryY(-500, false), -500);
    // A true flag lifts an entry by 120; for the artifact entry two of them add up to 240.
    EXPECT_FLOAT_EQ(bossEntryY(-500, true), -380);
    EXPECT_FLOAT_EQ(artifactEntryY(-500, true, true), -260);
    EXPECT_FLOAT_EQ(artifactEntryY(-500, false, true), -380);
    EXPECT_FLOAT_EQ(artifactEntryY(-500, false, false), -500);
}

TEST(BarRulesTest, TheWarEntrysClipFollowsTheAlliancesStage) {
    constexpr UnionPosition kLeader = UnionPosition::Leader;
    constexpr UnionPosition kMember = UnionPosition::Officer;
    nationalWar::War war{.startTime = 10'000,
                         .endTime = 20'000,
                         .show = {.state = NationalWarState::BeforeConvene},
                         .unionPos = kLeader};
    EXPECT_EQ(nationalEntryState(war, 12'000), 2) << "a leader may act while it runs";
    // The end time itself no longer belongs to the war, so at exactly 20,000 the leader gets the
    // same state as a member.
    EXPECT_EQ(nationalEntryState(war, 20'000), 1) << "and no longer once it is over";
    war.unionPos = kMember;
    EXPECT_EQ(nationalEntryState(war, 12'000), 1);
    war.show.state = NationalWarState::Battling;
    // Once the battle is on, the state is 3 for this officer too; rank no longer holds it at 1.
    EXPECT_EQ(nationalEntryState(war, 12'000), 3);
    EXPECT_EQ(nationalFunctionCode({NationalWarMainButton::Entry, NationalWarMainButton::ConveneDetail}), 2);
    EXPECT_EQ(nationalFunctionCode({NationalWarMainButton::Entry, NationalWarMainButton::Battling}), 0);
}

}  // namespace
