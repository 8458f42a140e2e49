/*
 * Opens the cross-server tactics, reports and own-information screens through their routes, works
 * them with taps, and checks the outcome on two sides: in the crossStanding part that the sandbox
 * keeps for the player, and in what the dialogs or the client's stores show. The fixture's helpers
 * read the sandbox anew at each call, so a test calls them before and after an action to see what
 * it changed. The sleeps between steps give dialogs and replies time to settle before the next
 * touch or check.
 */
#include "data/stores/ChatStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/ImageView.h"
#include "features/crossbattle/reports/BattleReportDetailDialog.h"
#include "features/crossbattle/reports/BattleReportMainDialog.h"
#include "features/crossbattle/tactics/CrossServerTacticDialog.h"
#include "routes/CrossBattle.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "ui/tactic/TacticSoldierItem.h"

namespace {

class CrossStandingJourneyTest : public CityJourneyTest {
protected:
    // Copies the whole part out while withPlayer runs, so callers hold a snapshot and must call
    // again to see a later change.
    sandbox::parts::crossStanding::OfPlayer kept() {
        sandbox::parts::crossStanding::OfPlayer own;
        game.sandbox().withPlayer([&](sandbox::Player& player) { own = player.parts.crossStanding; });
        return own;
    }

    int unreadKept() {
        int unread = 0;
        for (const auto& report : kept().reports) unread += report.read == 0 ? 1 : 0;
        return unread;
    }
};

TEST_F(CrossStandingJourneyTest, ASwitchAndAnEditedTacticAreStoredAndTheCellShowsTheChangeWithinASecond) {
    routes::showCrossServerTactics();
    game.wait("CrossServerTacticDialog/TacticSoldierItem");
    game.sleep(0.6);
    game.tap("CrossServerTacticDialog/BattleSetBattleOperationItem/chk_operation");
    game.sleep(0.2);
    // No confirming button is tapped in between: the switch has to be stored by the tap on the
    // checkbox alone.
    EXPECT_EQ(kept().npc, 1);

    auto& dialog = game.find<CrossServerTacticDialog>("CrossServerTacticDialog");
    // Stops the test here, since the next line takes index 3 and would run past a shorter list.
    ASSERT_GE(dialog.cells().size(), 4u);
    TacticSoldierItem& spearmen = *dialog.cells()[3];
    game.tap(spearmen);
    game.wait("SoldierTacticDialog/img_dlg_container/btn_sure");
    game.sleep(0.6);
    game.tap("SoldierTacticDialog/target_combo_pos/TacticCombo/btn_show_combo");
    game.sleep(0.5);
    game.tap("SoldierTacticDialog/target_combo_pos/TacticCombo/TacticComboItem");
    game.tap("SoldierTacticDialog/img_dlg_container/btn_sure");
    game.waitGone("SoldierTacticDialog");
    // Binding a reference to a member of the returned copy keeps that copy alive to the end of the
    // test, but it stays as it was at this moment.
    const auto& stored = kept().tactics;
    ASSERT_GE(stored.size(), 4u);
    EXPECT_EQ(stored[3].target, 1);
    // A little over a second, the time the cell is given to show the change. The same cell object
    // is read as before the edit, so it has to be updated in place.
    game.sleep(1.1);
    EXPECT_EQ(spearmen.find<engine::ImageView>("img_prop_back/img_target_back/img_target")->pictureName(),
              "KarthaneUI/battlecontrol_ui/soldier_gold_icon_big_1.png");
}

TEST_F(CrossStandingJourneyTest, ReportsPageFilterAreReadAndDeletedAndTheDetailStepsAndDeletes) {
    routes::showCrossBattleReports();
    game.wait("BattleReportMainDialog/BaseInfoItem");
    game.sleep(0.6);
    auto& list = game.find<BattleReportMainDialog>("BattleReportMainDialog");
    EXPECT_EQ(list.list().getDataCount(), 11);
    const int unreadBefore = unreadKept();
    // With nothing unread at the start, the later check for a smaller count could not pass.
    EXPECT_GT(unreadBefore, 0);

    // The battles' catalogue, then all of them again.
    game.tap("BattleReportMainDialog/checkbox_battle");
    game.sleep(0.6);
    for (int row = 0; row < list.list().getDataCount(); ++row) {
        const int kind = list.list().getDataAt(row)->report.title;
        EXPECT_TRUE(kind != 52 && kind != 53) << "an alarm among the battles";
    }
    game.tap("BattleReportMainDialog/checkbox_title");
    game.sleep(0.6);
    EXPECT_EQ(list.list().getDataCount(), 11);

    game.tap("BattleReportMainDialog/btn_select_all");
    game.tap("BattleReportMainDialog/btn_setread");
    game.sleep(0.2);
    // Asks for fewer unread reports and not for none, so it holds even if the selection covers
    // only some of those kept.
    EXPECT_LT(unreadKept(), unreadBefore);
    // Both sides are read again at each try, as the client's count may follow the sandbox's with a
    // delay.
    game.waitUntil("the badge's count", [&] { return writableChat().unreadCrossBattleCount == unreadKept(); });

    // The newest report, then the one after it; deleting it moves on to the next.
    game.tap("BattleReportMainDialog/btn_select_all");
    game.tap("BattleReportMainDialog/BaseInfoItem/btn_view_detail_bg");
    auto& detail = dynamic_cast<BattleReportDetailDialog&>(game.wait("BattleReportDetailDialog"));
    game.sleep(0.6);
    // The id is copied because the same dialog steps to other reports, and detail.report() then
    // gives another one.
    const int newest = detail.report().id;
    game.tap("BattleReportDetailDialog/btn_next_mail");
    game.sleep(0.2);
    const int second = detail.report().id;
    EXPECT_NE(second, newest);
    const std::size_t count = kept().reports.size();
    game.tap("BattleReportDetailDialog/btn_delete");
    game.sleep(0.4);
    EXPECT_EQ(kept().reports.size(), count - 1);
    // The dialog stays open after the deletion, so it must have moved to another report; the list
    // behind it, still held by reference, must have dropped the row too.
    EXPECT_NE(detail.report().id, second);
    EXPECT_EQ(list.list().rowOf(second), -1);
}

TEST_F(CrossStandingJourneyTest, MyInformationShowsTheLordAndTheRankThatHisScoreEarns) {
    routes::showCrossServerMyInfo();
    game.wait("CrossServerMyInfoDialog/CrossServerMyInfoTroopPanel");
    EXPECT_EQ(game.text("CrossServerMyInfoDialog/img_user_name/lbl_user_name"), writablePlayer().user.name);
    // The developed start's reports of the event won him 5,200 over what he had: 11,297 stands behind 18 players.
    EXPECT_EQ(game.text("CrossServerMyInfoDialog/img_rank/lbl_rank"), "19");
    EXPECT_EQ(game.text("CrossServerMyInfoDialog/img_server/lbl_server"), "#Server 1")
        << "the realm's own server, as the server list numbers it";
    game.tap("CrossServerMyInfoDialog/img_title_back/btn_back");
    // The first dialog has to be gone, or the waits after the second opening would find the old
    // one with the old rank.
    game.waitGone("CrossServerMyInfoDialog");

    // A battle's report that won him more than the first player has puts him first.
    game.sandbox().withPlayer([](sandbox::Player& player) {
        // A reference this time, not a copy: the report has to land in the sandbox's own player.
        auto& standing = player.parts.crossStanding;
        // The counter is raised before its value is used, so with a last id of 40 the report gets
        // 41 and the counter stays at 41, which keeps later ids distinct.
        standing.reports.push_back({.id = ++standing.lastReportId,
                                    .catalogue = 5,
                                    .subType = 1,
                                    .title = 46,
                                    .score = 60'000,
                                    .time = player.now});
    });
    routes::showCrossServerMyInfo();
    game.wait("CrossServerMyInfoDialog/CrossServerMyInfoTroopPanel");
    game.waitUntil("the new rank", [&] { return game.text("CrossServerMyInfoDialog/img_rank/lbl_rank") == "1"; });
}

}  // namespace
