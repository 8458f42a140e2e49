/*
 * Checks how a battle's soldier groups are merged and how a single row on either side of the
 * battle shows a group and reports a press. The merge test is plain data: it runs
 * mergeSoldierGroups on a copy of the groups on show and compares the whole list, order included.
 * The row test puts real widgets into the scene through UiTest, fills them with prepareShow, taps
 * them and watches what their listener is told. Both build their input with the same small helper,
 * in which a group with no soldiers cannot be commanded.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/battle/BattleStrategyBaseSoldierItem.h"
#include "support/game/UiTest.h"

namespace {

// Whether the group can be commanded follows from its count: group(6, 1234, 3) can be, group(6, 0)
// cannot. The flag is not a parameter, so a test cannot build a group whose count and flag
// disagree.
BattleSoldierControlData group(int sid, int count, int action = 1, bool selected = false) {
    return {.soldier = {.action = action, .sid = sid, .count = count}, .controllable = count > 0, .selected = selected};
}

TEST(BattleSoldierRows, MergingKeepsTheRowsInSoldierOrderAndTheShownCountsUnlessAskedAndAddsNewGroups) {
    // Flattens the fields that matter, so that the defaulted comparison checks two whole vectors
    // at once, their order and length included.
    struct Shown {
        int sid, count, action;
        bool controllable, selected;
        bool operator==(const Shown&) const = default;
    };
    struct Case {
        const char* what;
        std::vector<BattleSoldierControlData> before;
        std::vector<MemBattleSoldier> incoming;
        bool withCounts;
        std::vector<Shown> after;
    };
    // Group 6 is the selected one, so the cases that start from this list also show that a merge
    // leaves the player's selection in place.
    const std::vector<BattleSoldierControlData> shown = {group(2, 100), group(6, 50, 1, true)};
    // Group 6 comes before 4 and group 2 is left out. The merge must therefore put 4 between 2 and
    // 6 and keep 2 as it was, while 6 takes the new action 3.
    const std::vector<MemBattleSoldier> nextRound = {{.action = 3, .sid = 6, .count = 30}, {.sid = 4, .count = 20}};
    const Case cases[] = {
        {"a new round keeps the counts the replay lowers",
         shown,
         nextRound,
         false,
         {{2, 100, 1, true, false}, {4, 20, 0, true, false}, {6, 50, 3, true, true}}},
        {"the battle's data brings the counts",
         shown,
         nextRound,
         true,
         {{2, 100, 1, true, false}, {4, 20, 0, true, false}, {6, 30, 3, true, true}}},
        {"the server's order does not count",
         {},
         {{.sid = 6, .count = 1}, {.sid = 2, .count = 1}, {.sid = 4, .count = 1}},
         true,
         {{2, 1, 0, true, false}, {4, 1, 0, true, false}, {6, 1, 0, true, false}}},
        {"a new group without soldiers is nobody's to command",
         {},
         {{.sid = 7, .count = 0}},
         true,
         {{7, 0, 0, false, false}}},
        {"a group the server leaves out stays", shown, {}, true, {{2, 100, 1, true, false}, {6, 50, 1, true, true}}},
    };
    for (const Case& c : cases) {
        std::vector<BattleSoldierControlData> groups = c.before;
        // The merge changes its first argument in place, hence the copy above. Without counts
        // group 6 stays at 50, with them it falls to 30; the new group 4 brings its 20 either way,
        // having no earlier count to keep.
        mergeSoldierGroups(groups, c.incoming, c.withCounts);
        std::vector<Shown> after;
        for (const auto& g : groups)
            after.push_back({g.soldier.sid, g.soldier.count, g.soldier.action, g.controllable, g.selected});
        EXPECT_EQ(after, c.after) << c.what;
    }
}

class BattleSoldierRowsTest : public UiTest {};

TEST_F(BattleSoldierRowsTest, EachSideHasItsLayoutItsFacingAndReportsItsOwnSideOnlyWhenTheRowIsCommandable) {
    struct Case {
        // A function rather than a row, so that each widget is made within its own pass of the
        // loop.
        std::function<BattleStrategyBaseSoldierItem*()> add;
        bool attack, mirrored;
    };
    const Case cases[] = {
        {[this] { return addWidget<BattleStrategyAttackSoldierItem>(); }, true, false},
        {[this] { return addWidget<BattleStrategyResistSoldierItem>(); }, false, true},
    };
    for (const Case& c : cases) {
        BattleStrategyBaseSoldierItem* row = c.add();
        ASSERT_NE(row, nullptr);
        int pressedSid = 0;
        // Starts as the opposite of the expected side, so the check below cannot pass unless the
        // listener was called.
        bool pressedAttack = !c.attack;
        // The listener holds references to locals of this pass. The row leaves the scene at the
        // end of the same pass, while they still exist.
        row->addSoldierItemPressEventListener([&](BattleStrategyBaseSoldierItem&, bool attack, int sid) {
            pressedAttack = attack;
            pressedSid = sid;
        });
        row->prepareShow(group(6, 1234, 3));
        for (const char* part : {"imageview_select", "imageview_soldier_big_icon", "imageview_soldier_small_icon"})
            EXPECT_EQ(row->find<engine::Widget>(part)->isFlippedX(), c.mirrored) << part;
        EXPECT_EQ(row->find<engine::Label>("imageview_bottom_bg/text_count")->text(), "1,234");
        tapOn(row);
        EXPECT_EQ(pressedSid, 6);
        EXPECT_EQ(pressedAttack, c.attack);

        // The 6 of the first tap has to be cleared, or the last check would read the old value.
        // The same row is filled again, so it must also give up the commandable state it had a
        // moment ago.
        pressedSid = 0;
        row->prepareShow(group(6, 0));
        tapOn(row);
        EXPECT_EQ(pressedSid, 0) << "a row without soldiers takes no command";
        row->removeFromParent();
    }
}

}  // namespace
