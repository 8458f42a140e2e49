#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "features/battle/BattleRules.h"
#include "features/battle/BattleStrategyReplayDialog.h"
#include "routes/Battle.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

using testing::ElementsAre;

namespace {

constexpr int kMe = 1, kEnemy = 905, kStranger = 77;

/// A battle of spearmen against archers behind a wall with traps, in two rounds.
constexpr const char* kDetail = R"({
    "reports": [
        {"id": 2, "battleid": 9, "round": 2, "report": "2,2,1,0,0,1,40,1,4,280,20,260,0,0,10,2,8;"},
        {"id": 1, "battleid": 9, "round": 1, "report": "1,1,4,1,300,1,900,1,6,200,20,180,1,50,300,20,280;"}],
    "battleMainInfo": {"battleid": 9, "attackuid": 1, "attackuser": "Edmund", "attackcity": "Highgarth",
        "attackcid": 200204, "attacksoldiers": "1,4,300", "attackpos": "1,4,1200", "resistuid": 905,
        "resistuser": "Grimwald", "resistcity": "Stonemere", "resistcid": 212214, "resistsoldiers": "1,6,200",
        "resistpos": "1,6,130", "wallhp": 500, "walllevel": 3, "fieldrange": 1500,
        "resistdefence": "2,3,5,1,1,10,1"},
    "attackSoldierResult": [{"sid": 4, "originalCount": 300, "leftCount": 260}],
    "resistSoldierResult": [], "defenceResult": [], "result": 0, "reportId": 31})";

class BattleReplayDialogTest : public HandlerTest {
protected:
    BattleReplayDialogTest() {
        data().user.uid = kMe;
        data().cfgSoldiers.put({.hp = 300, .sid = 4});
        data().cfgSoldiers.put({.hp = 250, .sid = 6});
    }

    BattleStrategyReplayDialog* open(bool hidePositions = false) {
        routes::showBattleReplay(31, 9, kMe, 0, hidePositions);
        auto* dialog = ViewController::getInstance().getDialog<BattleStrategyReplayDialog>();
        EXPECT_THAT(requests, ElementsAre("Report/getReportDetail"));
        receive("Report/getReportDetail", kDetail);
        return dialog;
    }

    static std::string text(BattleStrategyReplayDialog& dialog, const char* path) {
        return dialog.find<engine::Label>(path)->text();
    }
};

TEST_F(BattleReplayDialogTest, TheReplayFillsTheScreenAndPlaysEveryRoundWithItsLogLine) {
    BattleStrategyReplayDialog* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(*dialog, "panel_attack_info/text_username"), "Edmund");
    EXPECT_EQ(text(*dialog, "panel_defend_info/text_citylocation"), "( 214, 212 )");
    EXPECT_EQ(dialog->currentAttackHealth(), 300 * 300);
    EXPECT_EQ(dialog->currentResistHealth(), 200 * 250 + 500) << "the wall's health counts";
    EXPECT_THAT(dialog->defenceList(), ElementsAre(std::pair{0, 500}, std::pair{1, 10}, std::pair{3, 5}));
    EXPECT_EQ(dialog->find<engine::ListView>("panel_defences/list_defences")->itemCount(), 3);
    EXPECT_FALSE(dialog->find<engine::Widget>("panel_attack_soldiers")->isEnabled());
    EXPECT_FLOAT_EQ(dialog->field()->getViewFieldLeft(), 0) << "the field takes the lists' room";

    advance(1.0f);
    EXPECT_EQ(text(*dialog, "text_round_count"), tr("ui_battlereplay_main_round_count", 1));
    EXPECT_EQ(dialog->logBar()->line()->color(), BattleLogLine::kAttackColour);
    EXPECT_THAT(dialog->logBar()->line()->text(), testing::HasSubstr("200-20=180"));
    advance(8);
    EXPECT_EQ(dialog->field()->getCurrentRound(), 2);
    EXPECT_EQ(dialog->logBar()->line()->color(), BattleLogLine::kResistColour);
    EXPECT_EQ(dialog->currentAttackHealth(), 260 * 300) << "each fall takes its soldiers' health";
    EXPECT_FALSE(dialog->field()->isPlayingRound());

    dialog->resetReplay();
    EXPECT_EQ(dialog->currentAttackHealth(), 300 * 300);
    EXPECT_EQ(dialog->field()->getCurrentRound(), 1) << "it plays again from the start";
}

TEST_F(BattleReplayDialogTest, HiddenPositionsAndAFailedRequestLeaveTheScreenUsable) {
    BattleStrategyReplayDialog* dialog = open(true);
    EXPECT_EQ(text(*dialog, "panel_attack_info/text_citylocation"), tr("ui_battlereplay_hidden_location"));
    dialog->instantHideDialog();
    step();

    forget();
    routes::showBattleReplay(32, 9);
    receive("Report/getReportDetail", R"({"ret": 101, "msg": "No such report."})");
    auto* empty = ViewController::getInstance().getDialog<BattleStrategyReplayDialog>();
    ASSERT_NE(empty, nullptr) << "it stays open for the quit button";
    EXPECT_TRUE(empty->field()->attackUnits().empty());
}

TEST(BattleRulesTest, AStoredResultIsTurnedByItsOwnersSideAndALiveOneStands) {
    using battleRules::ResultView;
    struct Case {
        ResultView view;
        int watcher, judged;
    };
    const ResultView mine{.live = false, .result = 0, .ownerUid = kMe, .attackUid = kMe, .resistUid = kEnemy};
    const ResultView theirs{.live = false, .result = 0, .ownerUid = kEnemy, .attackUid = kMe, .resistUid = kEnemy};
    const ResultView unowned{.live = false, .result = 1, .ownerUid = 0, .attackUid = kMe, .resistUid = kEnemy};
    for (const Case& c :
         {Case{mine, kMe, 0}, Case{mine, kEnemy, 0}, Case{mine, kStranger, 0}, Case{theirs, kMe, 1},
          Case{theirs, kEnemy, 1}, Case{theirs, kStranger, 1}, Case{unowned, kMe, 0}, Case{unowned, kEnemy, 0},
          Case{unowned, kStranger, 1}, Case{{.live = true, .result = 2}, kMe, 2}}) {
        EXPECT_EQ(battleRules::judgeBattleResult(c.view, c.watcher), c.judged)
            << "owner " << c.view.ownerUid << " watcher " << c.watcher;
    }
    EXPECT_EQ(battleRules::getOppositeResult(7), 7);
    EXPECT_EQ(battleRules::crossServerUid(12, "1003"), 12003);
    EXPECT_FLOAT_EQ(battleRules::healthPercent(5, 0), 0) << "nothing to lose, an empty bar";
    EXPECT_FLOAT_EQ(battleRules::healthPercent(50, 200), 25);
}

}  // namespace
