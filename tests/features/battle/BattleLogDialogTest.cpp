/*
 * Checks the battle log at two levels: the rows that battleLogRows builds from a replay, and the
 * dialog that shows those rows in a list. The tests share one two-round fixture, except the one
 * that passes an empty replay. Dialog tests open at a given round and step, advance time, then
 * inspect the current row and the widgets the list has created.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "features/battle/log/BattleStrategyLogDialog.h"
#include "features/battle/replay/BattleReplayInfo.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"

namespace {

/// Three steps: the attacker advances, the defender strikes with a fight-back, the attacker holds.
constexpr const char* kRoundSteps =
    "1,1,4,1,300,0,0,0,0,0,0,0,0,0,0,0,0;"
    "2,1,6,1,50,1,900,1,4,300,20,280,1,40,200,10,190;"
    "1,2,4,2,280,0,0,0,0,0,0,0,0,0,0,0,0;";

// Both rounds use the same steps, so a row in round 2 sits four places after its twin in round 1.
BattleReplayInfo twoRounds() {
    BattleReplayInfo info;
    info.addRound(1, kRoundSteps);
    info.addRound(2, kRoundSteps);
    return info;
}

class BattleLogDialogTest : public HandlerTest {
protected:
    // Rounds count from 1 and steps from 0. The default-constructed Owner means the log opens with
    // no replay dialog supplied.
    static BattleStrategyLogDialog* open(int round, int step, const BattleReplayInfo& info) {
        return openDialog<BattleStrategyLogDialog>(round, step, info, Owner<BattleStrategyReplayDialog>{});
    }
};

TEST_F(BattleLogDialogTest, EachRoundHasAHeaderAndARowForEachStepInTheActingSidesColour) {
    const std::vector<LogItemDataHolder> rows = battleLogRows(twoRounds());
    // Two rounds of one header plus three steps make 8 rows. This has to be an ASSERT because the
    // lines below index into the vector.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].text, tr("ui_battlereplay_main_round_count", 1));
    EXPECT_EQ(rows[0].colour, LogItemDataHolder::kHeaderColour);
    EXPECT_EQ(rows[1].colour, BattleLogLine::kAttackColour);
    EXPECT_EQ(rows[2].colour, BattleLogLine::kResistColour);
    EXPECT_NE(rows[2].text.find('\n'), std::string::npos) << "a strike and its fight-back share one row";
    for (int row : {1, 2, 3}) EXPECT_TRUE(rows[row].text.ends_with('\n')) << "row " << row << " keeps its line feeds";
    EXPECT_EQ(rows[4].round, 2);
    EXPECT_EQ(rows[4].step, LogItemDataHolder::kHeaderStep);
}

TEST_F(BattleLogDialogTest, TheFieldsStepIsMarkedAndTheMarkFollowsIt) {
    BattleStrategyLogDialog* dialog = open(2, 1, twoRounds());
    advance(0.5f);
    // Round 1 fills rows 0 to 3 and the round 2 header is row 4, so step 1 is 4 + 1 + 1 = 6.
    EXPECT_EQ(dialog->currentRow(), 6);
    const auto marked = [dialog](int index) {
        auto* row = dynamic_cast<BattleStrategyLogItem*>(dialog->list()->getCreatedWidgetAt(index));
        // An index without a created BattleStrategyLogItem counts as unmarked, so the null check
        // must come first.
        return row && row->isCurrent();
    };
    dialog->setCurrentRoundStep(1, 0);
    EXPECT_EQ(dialog->currentRow(), 1);
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(0));
    auto* twoLines = dialog->list()->getCreatedWidgetAt(2);
    ASSERT_NE(twoLines, nullptr);
    EXPECT_GT(twoLines->size().height, dialog->list()->getCreatedWidgetAt(1)->size().height);
}

TEST_F(BattleLogDialogTest, ABattleWithoutRoundsGivesAnEmptyLog) {
    BattleStrategyLogDialog* dialog = open(1, 0, BattleReplayInfo{});
    advance(0.5f);
    EXPECT_EQ(dialog->list()->getItemCount(), 0);
    // The requested round 1, step 0 would be row 1 in a filled log; with no rows the index is -1.
    EXPECT_EQ(dialog->currentRow(), -1);
}

TEST_F(BattleLogDialogTest, TheLogIsTurnedAndItsRowsAreTenHigherThanTheirText) {
    BattleStrategyLogDialog* dialog = open(2, 1, twoRounds());
    advance(0.6f);
    EXPECT_FLOAT_EQ(dialog->rotation(), -90);
    for (int index : {0, 1, 2}) {
        auto* row = dialog->list()->getCreatedWidgetAt(index);
        ASSERT_NE(row, nullptr) << index;
        const auto* label = row->find<engine::Widget>("text_log");
        // With the label's lower edge at 5, the extra 10 splits evenly: a text 40 high gives a row
        // of 50, text from 5 to 45 and the arrow at 25.
        EXPECT_FLOAT_EQ(row->size().height, label->contentSize().height + 10) << index;
        EXPECT_FLOAT_EQ(label->boundingBox().minY(), 5) << index;
        EXPECT_FLOAT_EQ(row->find<engine::Widget>("imageview_arrow")->position().y, row->size().height / 2) << index;
    }
    auto* current = dynamic_cast<BattleStrategyLogItem*>(dialog->list()->getCreatedWidgetAt(6));
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->find<engine::Widget>("imageview_arrow")->isVisible());
    EXPECT_TRUE(current->find<engine::Widget>("iamgeview_current")->isVisible());
    // Row 5 is the step just before the current one, which shows that the arrow is not simply
    // visible on every row.
    EXPECT_FALSE(dialog->list()->getCreatedWidgetAt(5)->find<engine::Widget>("imageview_arrow")->isVisible());
}

}  // namespace
