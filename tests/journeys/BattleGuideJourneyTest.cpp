/*
 * Plays the battle tutorial from the guide's first button to the result. The orders are given by
 * touch on the soldiers' rows and the edit bar, then read back from the dialog's own soldiers and
 * its depth of undo. The battle shown is a stored one: ending a round plays the next stored round,
 * and the sandbox must receive none of the tactics requests.
 */
#include <algorithm>

#include "engine/widgets/Button.h"
#include "features/battle/control/BattleStrategyGuideDialog.h"
#include "features/battle/result/BattleStrategyResultDialog.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"

namespace {

class BattleGuideJourneyTest : public CityJourneyTest {
protected:
    // Looked up anew on each call and null while the dialog is not open, which is why the polls
    // below test it before use.
    static BattleStrategyGuideDialog* guideBattle() {
        return ViewController::getInstance().getDialog<BattleStrategyGuideDialog>();
    }
    void tapNode(const engine::Node& node) { game.tap(node); }
    /// The tab of the open edit bar that targets `code`.
    void tapTarget(int code) {
        // The edit bar is there only after a soldier's row has been tapped, so tapNode on a row
        // comes before this.
        const auto* bar = guideBattle()->editBar();
        ASSERT_NE(bar, nullptr);
        const auto& codes = bar->targetCodes();
        const auto found = std::ranges::find(codes, code);
        ASSERT_NE(found, codes.end()) << code;
        // A code's place in the bar's list is also the number of its tab: with codes 6, 7 and 8,
        // code 7 is found at 1 and tab 1 is tapped.
        tapNode(*bar->targetTab(static_cast<int>(found - codes.begin())));
    }
};

TEST_F(BattleGuideJourneyTest, TheTutorialLeadsFromTheTopBarThroughTheOrdersToTheStoredRoundsAndTheResult) {
    GuideManager::getInstance().showGuideType(GuideType::Battle);
    game.tap("GuideLayer/btn_next");
    game.wait("GuideLayer/img_arrow");
    game.sleep(1);
    game.tap("btn_troop");
    game.wait("BattleStrategyGuideDialog/btn_quit");
    game.waitUntil("the stored battle", [] { return guideBattle() && guideBattle()->replay().getRoundCount() > 0; });
    EXPECT_EQ(guideBattle()->mySide(), BattleStrategyControlDialog::MySide::Attack);
    EXPECT_FALSE(guideBattle()->resistSoldiers().front().controllable) << "the defenders cannot be commanded";

    // The spearmen at the hussars, forward; the archers at the archers, back: each touch passes the arrow's rectangle.
    tapNode(*guideBattle()->soldierRow(true, 0));
    tapTarget(7);
    game.tap("BattleStrategyAttackTargetActionEditBar/btn_forward_back");
    tapNode(*guideBattle()->soldierRow(true, 1));
    tapTarget(6);
    game.tap("BattleStrategyAttackTargetActionEditBar/btn_backward_back");
    EXPECT_EQ(guideBattle()->attackSoldiers()[0].soldier.target, 7);
    EXPECT_EQ(guideBattle()->attackSoldiers()[1].soldier.action, 3);
    // Two soldiers were each given a target and an action, so four steps can be undone. Ending the
    // round must bring this to 0.
    EXPECT_EQ(guideBattle()->revertDepth(), 4u);

    // Each end of round plays the next stored round; after the last, the result of a victory.
    const int rounds = guideBattle()->replay().getRoundCount();
    game.tap("BattleStrategyBottomControlPanel/btn_endround");
    EXPECT_EQ(guideBattle()->revertDepth(), 0u);
    game.waitUntil(
        "the next command phase", [] { return guideBattle()->controlPanel()->isControlEnabled(); }, 120);
    game.tap("BattleStrategyBottomControlPanel/btn_alldefend");
    game.tap("BattleStrategyBottomControlPanel/btn_revert");
    game.sleep(0.5);
    for (const char* sent : {"CrossBattleOp.setSoldierTactics", "Battle.setSoldierTactics",
                             "Battle.setAllSoldierNextStepTactics", "Battle.setAllSoldierNextStepDiffrentTactics"})
        EXPECT_TRUE(game.sandbox().requests(sent).empty()) << "the tutorial's orders go nowhere: " << sent;
    game.waitUntil(
        "the result",
        [&] {
            // This condition also acts: whenever a poll finds the controls enabled, it ends the
            // round, so the battle moves on until the result opens. The limit is 600 because all
            // the remaining rounds are played within this one wait.
            auto* battle = guideBattle();
            if (battle && battle->controlPanel()->isControlEnabled())
                game.tap("BattleStrategyBottomControlPanel/btn_endround");
            return ViewController::getInstance().getDialog<BattleStrategyResultDialog>() != nullptr;
        },
        600);
    EXPECT_EQ(guideBattle()->field()->getCurrentRound(), rounds);
    game.tap("BattleStrategyResultDialog/btn_quit");
    game.waitGone("BattleStrategyGuideDialog");
}

}  // namespace
