/*
 * Checks the alliance rules as plain functions, with no window or server: rights per position,
 * member groups, grid layout, position changes, the checks on a new alliance, and small figures
 * such as badges, bars and paging. Most tests feed in values at and just past a limit and compare
 * the result, and the two with many combinations run through a table of cases.
 */
#include <gtest/gtest.h>

#include "features/alliance/AllianceRules.h"

using namespace alliance;

namespace {

using enum UnionPosition;

// Turns the rights into integers, so that expected lists can be written as numbers and a failure
// prints them readably.
std::vector<int> numbers(const std::vector<UnionRight>& rights) {
    std::vector<int> result;
    for (const UnionRight right : rights) result.push_back(static_cast<int>(right));
    return result;
}

TEST(AllianceRulesTest, EachPositionHasTheEntriesOfItsRightsInOrder) {
    // A leader's list is not a superset of the others: entry 10 appears for an officer and is
    // absent here.
    EXPECT_EQ(numbers(entriesOf(Leader)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}));
    EXPECT_EQ(numbers(entriesOf(Officer)), (std::vector<int>{2, 3, 4, 7, 10, 12}));
    EXPECT_EQ(numbers(entriesOf(Member)), (std::vector<int>{2, 3, 4, 7, 12}));
    // A position without rights of its own gets an empty list, not a default one.
    EXPECT_TRUE(entriesOf(UnionPosition{7}).empty());
    EXPECT_EQ(entriesHeight(6, 100), 600);
    // Two entries still take the height of three, 300, while six take their full 600.
    EXPECT_EQ(entriesHeight(2, 100), 300);
    EXPECT_EQ(helpBadgeCount(15), 10);
    EXPECT_EQ(helpBadgeCount(-3), 0);
}

TEST(AllianceRulesTest, MembersFallIntoFourGroupsInTheServersOrder) {
    std::vector<MemUnionMemberInfo> list;
    for (const auto& [uid, position] : std::vector<std::pair<int, UnionPosition>>{{1, Elder},
                                                                                  {2, Leader},
                                                                                  {3, Member},
                                                                                  {4, UnionPosition{7}},
                                                                                  {5, Elder},
                                                                                  {6, Leader},
                                                                                  {7, ViceLeader},
                                                                                  {8, Officer}}) {
        list.push_back({.uid = uid, .union_pos = position});
    }
    const MemberGroups groups = groupMembers(list);
    ASSERT_TRUE(groups.leader.has_value());
    // Two members come in as Leader, 2 and then 6. The later one is kept, and 2 turns up in none
    // of the groups, nor does 4 with its unknown position.
    EXPECT_EQ(groups.leader->uid, 6);
    const auto uids = [](const std::vector<MemUnionMemberInfo>& members) {
        std::vector<int> result;
        for (const auto& member : members) result.push_back(member.uid);
        return result;
    };
    // The Leaders panel lists the vice leaders; the leader is held apart in `leader`.
    EXPECT_EQ(uids(groups.of(UnionMemberPanelType::Leaders)), std::vector<int>{7});
    EXPECT_EQ(uids(groups.of(UnionMemberPanelType::Elders)), (std::vector<int>{1, 5}));
    EXPECT_EQ(uids(groups.of(UnionMemberPanelType::Officers)), std::vector<int>{8});
    EXPECT_EQ(uids(groups.of(UnionMemberPanelType::Members)), std::vector<int>{3});
}

TEST(AllianceRulesTest, FiveEldersTakeThreeRowsOfTwoFromTheTop) {
    constexpr engine::Size cell{350, 210};
    // Five cells in two columns need three rows, 3 x 210 = 630. A single row would be 210, which
    // is raised to the minimum of 400.
    EXPECT_EQ(gridHeight(5, 210, 400), 630);
    EXPECT_EQ(gridHeight(1, 210, 400), 400);
    // y counts upwards from the bottom, so the first row lies at 630 - 210 = 420 and the third at
    // 0. The second column starts at 6 + 350 = 356.
    EXPECT_EQ(gridCell(0, cell, 6, 630), (engine::Vec2{6, 420}));
    EXPECT_EQ(gridCell(1, cell, 6, 630), (engine::Vec2{356, 420}));
    EXPECT_EQ(gridCell(4, cell, 6, 630), (engine::Vec2{6, 0}));
}

TEST(AllianceRulesTest, PositionChangesDependOnTheMemberAndOnWhoAsks) {
    // `targets` are the positions other than Leader and the member's own, from high to low.
    // `usable` tells which of them the asker may give.
    const struct {
        UnionPosition position;
        UnionPosition mine;
        std::array<UnionPosition, 3> targets;
        std::array<bool, 3> usable;
        bool mayRemove;
    } cases[] = {
        {Elder, ViceLeader, {ViceLeader, Officer, Member}, {false, true, true}, true},
        {Member, Officer, {ViceLeader, Elder, Officer}, {false, false, false}, true},
        {Officer, Member, {ViceLeader, Elder, Member}, {false, false, false}, false},
        {Member, Leader, {ViceLeader, Elder, Officer}, {true, true, true}, true},
        {ViceLeader, ViceLeader, {Elder, Officer, Member}, {false, false, false}, false},
    };
    for (const auto& c : cases) {
        const auto changes = positionChanges(c.position, c.mine);
        // Stops the test before the optional is dereferenced below, which would be undefined if it
        // were empty.
        ASSERT_TRUE(changes.has_value()) << static_cast<int>(c.position);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ((*changes)[i].target, c.targets[i])
                << static_cast<int>(c.position) << " by " << static_cast<int>(c.mine);
            EXPECT_EQ((*changes)[i].usable, c.usable[i])
                << static_cast<int>(c.position) << " by " << static_cast<int>(c.mine) << " button " << i;
        }
        EXPECT_EQ(mayActOn(c.position, c.mine), c.mayRemove)
            << static_cast<int>(c.position) << " by " << static_cast<int>(c.mine);
    }
    // A leader's position cannot be changed this way and an unknown one has no targets, so both
    // give no value at all.
    EXPECT_FALSE(positionChanges(Leader, ViceLeader).has_value());
    EXPECT_FALSE(positionChanges(UnionPosition{9}, Leader).has_value());
}

TEST(AllianceRulesTest, TheFirstFailingTestOfANewAllianceGivesItsWarning) {
    // Exactly 20 characters, the longest name allowed; one more letter gives warning 1.
    const std::string twenty = "Order of the Tower 1";
    // Also 20 characters, but 60 bytes in UTF-8. It must pass, which shows that the limit counts
    // characters and not bytes.
    const std::string wide = "联盟联盟联盟联盟联盟联盟联盟联盟联盟联盟";
    const struct {
        std::string name;
        std::string tag;
        bool nameUsed, tagUsed;
        std::optional<int> warning;
    } cases[] = {
        {"", "", false, false, 0},
        {twenty + "x", "TWR", false, false, 1},
        {twenty, "", false, false, 2},
        {twenty, "TWRS", false, false, 3},
        {"Wolves", "WLF", true, true, 4},
        {"Wolves", "WLF", false, true, 5},
        {twenty, "TWR", false, false, std::nullopt},
        {wide, "联盟", false, false, std::nullopt},
        {wide + "联", "联", false, false, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(creationWarning(c.name, c.tag, c.nameUsed, c.tagUsed), c.warning) << c.name;
    EXPECT_EQ(lettersLeft("联盟", kNameLength), 18);
    // A text beyond the limit leaves 0 letters, not -1.
    EXPECT_EQ(lettersLeft(wide + "联", kNameLength), 0);
}

TEST(AllianceRulesTest, SmallFiguresOfTheJoinDialog) {
    EXPECT_EQ(badgeText(0), "");
    EXPECT_EQ(badgeText(7), "7");
    EXPECT_EQ(badgeText(150), "99+");
    EXPECT_EQ(leadingNumber("1500"), 1500);
    EXPECT_EQ(leadingNumber("12ab"), 12);
    EXPECT_EQ(leadingNumber("ab12"), 0);
    // A number too large for int stops at the largest int instead of wrapping round.
    EXPECT_EQ(leadingNumber("99999999999999"), std::numeric_limits<int>::max());
    // The second-to-last row of page 0 of 3 asks for page 1; that of the last page asks for nothing.
    EXPECT_TRUE(nextPageDue(8, 10, 0, 3, 2));
    // The row has to match exactly: 10 - 2 = 8 asks for the page, and row 9 does not ask again.
    EXPECT_FALSE(nextPageDue(9, 10, 0, 3, 2));
    EXPECT_FALSE(nextPageDue(28, 30, 2, 3, 2));
}

TEST(AllianceRulesTest, BarsStayWithinTheirEndsAndAGiftPageSaysWhetherMoreFollow) {
    EXPECT_FLOAT_EQ(barPercent(40, 100, 0), 40);
    EXPECT_FLOAT_EQ(barPercent(250, 100, 0), 100);
    EXPECT_FLOAT_EQ(barPercent(-5, 100, 0), 0);
    // The third argument is the answer when the whole is zero or negative, so the caller decides
    // whether such a bar looks full or empty.
    EXPECT_FLOAT_EQ(barPercent(3, 0, 100), 100);
    EXPECT_FLOAT_EQ(barPercent(3, -4, 0), 0);
    // 190 + 30 = 220 is cut to the cap of 200.
    EXPECT_EQ(todayScoreAfter(190, 30, 200), 200);
    EXPECT_EQ(todayScoreAfter(100, 30, 200), 130);

    GiftPaging paging;
    paging.received(9, 10);
    EXPECT_EQ(paging.loaded, 9);
    EXPECT_TRUE(paging.more);
    paging.received(-1, 3);
    // -1 is no index to store, so the count received is added instead: 9 + 3 = 12.
    EXPECT_EQ(paging.loaded, 12);
    EXPECT_FALSE(paging.more);
}

}  // namespace
