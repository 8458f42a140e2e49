/*
 * Takes cross-server troops through their life in the client: stationing, invading a strong point,
 * commanding the battle, adding soldiers, calling back and speeding up, and then the answers to
 * refused battle requests. Tests act through taps, routes or plain requests, then compare the
 * sandbox's troop list with the troops' rows and dialogs. The sandbox changes first and the screen
 * follows, so a test often waits for a troop's state and then for its row's text. The fixture puts
 * the panel with those rows on the city scene, and troops are addressed by their place in the
 * sandbox's list.
 */
#include <string>
#include <vector>

#include "app/Subscriber.h"
#include "data/stores/CityStore.h"
#include "features/battle/BattleStrategyReplayDialog.h"
#include "features/battle/control/BattleStrategyControlDialog.h"
#include "features/battle/result/BattleStrategyResultDialog.h"
#include "features/crossbattle/reports/BattleReportMainDialog.h"
#include "features/crossbattle/troops/CrossTroopDetailDialog.h"
#include "protocol/CrossBattle.h"
#include "protocol/CrossBattleOp.h"
#include "routes/CrossBattle.h"
#include "routes/Troops.h"
#include "sandbox/game/CrossTroops.h"
#include "sandbox/game/LiveBattles.h"
#include "sandbox/game/Player.h"
#include "support/game/CrossPoints.h"
#include "support/game/JourneyTest.h"
#include "support/game/LiveBattle.h"
#include "support/game/Screen.h"
#include "ui/GameWidget.h"
#include "ui/ViewController.h"

namespace {

using Troop = sandbox::parts::crossBattle::Troop;

// These values are compared with the state of the sandbox's troops, so they have to agree with the
// numbers used there.
constexpr int kMarching = 0;
constexpr int kReturning = 1;
constexpr int kWaitingForBattle = 2;
constexpr int kInBattle = 3;
constexpr int kStationed = 4;

class CrossTroopsJourneyTest : public CityJourneyTest {
protected:
    // Uses EXPECT because a fatal ASSERT can only stand in a function that returns void. A point
    // with cid 0 is therefore still returned, with the failure recorded.
    MemCrossMapStrongPointInfo heldPoint() {
        const MemCrossMapStrongPointInfo point = crossPoints::held(game);
        EXPECT_NE(point.cid, 0);
        return point;
    }

    /// The cross-server map's bottom bar holds the troops' rows; here they stand on the city, as the bar would hold
    /// them, before anything fills the store.
    void SetUp() override {
        // The base set-up goes first, as the panel is added to the UI layer of whichever scene is
        // current after it.
        CityJourneyTest::SetUp();
        GameWidget* panel = routes::createCrossTroopProgressPanel();
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test runs without
        // the panel.
        ASSERT_TRUE(panel);
        panel->setPosition({60, 560});
        ViewController::getInstance().getCurrentSubScene()->getUILayer()->addChild(panel, kOverTheCity);
    }

    // Returns a copy, so a troop's later legs show only in a new call. The waits below call it at
    // each try for that reason.
    std::vector<Troop> sandboxTroops() {
        std::vector<Troop> troops;
        game.sandbox().withPlayer([&](sandbox::Player& player) { troops = player.parts.crossBattle.troops; });
        return troops;
    }
    // Takes a new Screen at each call, so it can be polled. It is true if at least one row has
    // exactly this text and does not tell which row, which matters once there are two troops.
    static bool rowSays(const std::string& text) {
        const Screen screen;
        return !screen.findAll("CrossBattleTroopProgressItem/text=" + text).empty();
    }
    // `troop` is an index into the sandbox's list, and at() throws if there is no such troop. The
    // wait gets its own limit of 120, since a leg or a battle has to run out first.
    void waitForState(std::size_t troop, int state) {
        game.waitUntil(
            "the troop's next leg", [&] { return sandboxTroops().at(troop).state == state; }, 120);
    }
    void stationNewTroop(int soldiers) {
        const CityStore& data = cityStore();
        routes::stationCrossTroop(data.getCurrentCityId(), data.city.name);
        game.wait("CrossBattleStartTroopDialog/CrossBattleChooseHeroItem");
        game.sleep(0.6);
        game.tap("CrossBattleStartTroopDialog/btn_start_troop");
        game.wait("CrossBattleStartTroopDialog/CrossBattleChooseSoldierItem");
        game.sleep(0.3);
        game.fill("CrossBattleStartTroopDialog/CrossBattleChooseSoldierItem/pnl_input_size", std::to_string(soldiers));
        game.tap("CrossBattleStartTroopDialog/btn_start_troop");
        game.waitGone("CrossBattleStartTroopDialog");
    }

    // Gives null while no such dialog is open, so a caller that polls has to test the pointer
    // before using it.
    static BattleStrategyControlDialog* control() {
        return ViewController::getInstance().getDialog<BattleStrategyControlDialog>();
    }

    // The z-order handed to addChild, high so that the panel lies above what the city scene has on
    // that layer.
    static constexpr int kOverTheCity = 900;
};

TEST_F(CrossTroopsJourneyTest, ATroopIsStationedWithAHeroAndSoldiersOfTheCityAndItsRowCountsItToTheCamp) {
    const CityStore& data = cityStore();
    routes::stationCrossTroop(data.getCurrentCityId(), data.city.name);
    game.wait("CrossBattleStartTroopDialog/CrossBattleChooseHeroItem");
    game.sleep(0.6);
    game.tap("CrossBattleStartTroopDialog/btn_change_city");
    game.tap("CrossBattleStartTroopChooseCityDialog/btn_choose");
    game.waitGone("CrossBattleStartTroopChooseCityDialog");
    // The hero items are waited for again after the city is chosen, because the next tap needs one
    // of them on the screen.
    game.wait("CrossBattleStartTroopDialog/CrossBattleChooseHeroItem");
    game.sleep(0.3);
    game.tap("CrossBattleStartTroopDialog/CrossBattleChooseHeroItem");
    // The same button serves both steps: here it leads from the heroes to the soldiers, and after
    // the number is filled in it sends the troop.
    game.tap("CrossBattleStartTroopDialog/btn_start_troop");
    game.wait("CrossBattleStartTroopDialog/CrossBattleChooseSoldierItem");
    game.sleep(0.3);
    game.fill("CrossBattleStartTroopDialog/CrossBattleChooseSoldierItem/pnl_input_size", "120");
    game.tap("CrossBattleStartTroopDialog/btn_start_troop");
    game.waitGone("CrossBattleStartTroopDialog");

    const std::vector<Troop> troops = sandboxTroops();
    // Fatal, because the following lines read index 1.
    ASSERT_EQ(troops.size(), 2u) << "the developed start's troop and the new one";
    EXPECT_EQ(troops[1].state, kMarching);
    int sent = 0;
    // Adds up all kinds of soldiers, so the check does not depend on which kind the filled row
    // stands for: the total must be the 120 typed in, with nothing added from other rows.
    for (const auto& [sid, count] : troops[1].soldiers) sent += count;
    EXPECT_EQ(sent, 120);

    // Each row is counted by its view button; the second one appears only after the client has
    // learnt of the new troop.
    game.waitUntil("two rows", [] {
        const Screen screen;
        return screen.findAll("CrossBattleTroopProgressItem/btn_view").size() == 2;
    });
    EXPECT_TRUE(rowSays("Marching"));
    // First the sandbox's troop arrives, then the row is given time to follow. Checking the row at
    // once could still find the old text.
    waitForState(1, kStationed);
    game.waitUntil("the row of a troop at its camp", [] { return !rowSays("Marching"); });
}

TEST_F(CrossTroopsJourneyTest, AnInvasionFromThePickerIsCommandedLiveFromItsRowToTheResultAndTheSlotAndReportFollow) {
    // An army that is sure to win, so that the troop holds the slot after.
    game.sandbox().withPlayer([](sandbox::Player& player) {
        // Three kinds, 6,000 + 4,000 + 3,000 = 13,000 soldiers. The number of kinds matters as
        // well: the battle is taken as loaded once the attacking side shows three groups.
        player.parts.crossBattle.troops.at(0).soldiers = {{4, 6000}, {6, 4000}, {7, 3000}};
    });
    // Kept for the whole test: the same point is invaded, compared with the troop's target, and
    // opened again after the battle.
    const MemCrossMapStrongPointInfo point = heldPoint();
    routes::showCrossStrongPoint(point);
    game.wait("CrossBattleStrongPointInfoDialog/StrongPointTroopItem");
    game.sleep(0.6);
    game.tap("CrossBattleStrongPointInfoDialog/StrongPointTroopItem/btn_invade");
    game.wait("CrossServerStartTroopDialog/CrossServerStartTroopItemPanel");
    game.sleep(0.6);
    game.tap("CrossServerStartTroopDialog/btn_start_troop");
    game.waitGone("CrossServerStartTroopDialog");
    EXPECT_FALSE(game.isShown("CrossBattleStrongPointInfoDialog")) << "an accepted order closes every dialog";

    EXPECT_EQ(sandboxTroops().at(0).task, 4);
    EXPECT_EQ(sandboxTroops().at(0).targetcid, point.cid);
    // The picker shows no time on the way: the troop is there at once, and waits for its battle.
    EXPECT_EQ(sandboxTroops().at(0).state, kWaitingForBattle);
    game.waitUntil("its row", [] { return rowSays("Awaiting battle"); });
    waitForState(0, kInBattle);

    // The row of a troop in a battle that the player commands opens the battle under the cross-server messages.
    game.waitUntil("the row of a troop in battle", [] { return rowSays("Command"); });
    // Read while the troop is in the battle and kept, so that the report at the end can be matched
    // to this very battle.
    const int battleId = sandboxTroops().at(0).battleId;
    game.tap("CrossBattleTroopProgressItem/btn_view");
    game.wait("BattleStrategyControlDialog/btn_quit");
    // The dialog can be up before its groups are there, so both are polled; the row tapped next
    // needs them.
    game.waitUntil("the battle's groups", [] { return control() && control()->attackSoldiers().size() == 3; });
    EXPECT_EQ(control()->mySide(), BattleStrategyControlDialog::MySide::Attack) << "by the cross-server id";
    game.tap(*control()->soldierRow(true, 0));
    game.wait("BattleStrategyAttackTargetActionEditBar");
    game.tap("BattleStrategyAttackTargetActionEditBar/btn_backward_back");
    game.waitUntil("the order", [&] { return !game.sandbox().requests("CrossBattleOp.setSoldierTactics").empty(); });
    // The dialog must have asked for its data once, and under the cross-server name. The two empty
    // lists that follow show that the ordinary battle messages were not used alongside.
    EXPECT_EQ(game.sandbox().requests("CrossBattleOp.getBattleData").size(), 1u);
    EXPECT_TRUE(game.sandbox().requests("Battle.getBattleData").empty());
    EXPECT_TRUE(game.sandbox().requests("Battle.setSoldierTactics").empty());

    // Every round ended until the end: the result, then the replay of the rounds.
    liveBattle::endRoundsToResult(game);
    EXPECT_FALSE(game.sandbox().requests("CrossBattleOp.endCurrentRoundCommand").empty());
    game.wait("BattleStrategyResultDialog/btn_replay");
    game.tap("BattleStrategyResultDialog/btn_replay");
    // The replay dialog may not exist yet, or may still have no rounds, hence the null test and
    // the count in one condition.
    game.waitUntil("the replay's rounds", [] {
        auto* replay = ViewController::getInstance().getDialog<BattleStrategyReplayDialog>();
        return replay && replay->replay().getRoundCount() > 0;
    });
    game.tap("BattleStrategyReplayDialog/btn_quit");
    game.waitGone("BattleStrategyReplayDialog");

    // Won, the troop holds the keep: its row says so, the strong point names it, and the report of the event leads.
    waitForState(0, kStationed);
    game.waitUntil("the row of a troop that holds the keep", [] { return rowSays("Stationed"); });
    routes::showCrossStrongPoint(point);
    // The item now offers a check button where it offered an invasion before the battle.
    game.wait("CrossBattleStrongPointInfoDialog/StrongPointTroopItem/btn_check");
    game.back();
    game.waitGone("CrossBattleStrongPointInfoDialog");
    routes::showCrossBattleReports();
    game.wait("BattleReportMainDialog/BaseInfoItem");
    const auto& reports = game.find<BattleReportMainDialog>("BattleReportMainDialog").list();
    // Without a row there is nothing to read at index 0, so the test ends here if the list is
    // empty.
    ASSERT_GT(reports.getDataCount(), 0);
    EXPECT_EQ(reports.getDataAt(0)->report.battleid, battleId);
    EXPECT_EQ(reports.getDataAt(0)->report.actionResult, 0);
}

TEST_F(CrossTroopsJourneyTest, ATroopsRowShowsItsDetailTakesMoreSoldiersIsCalledBackAndSpedUp) {
    // As the cross-server map asks when it loads.
    sendRequest(VTProtocol::CrossBattle::GetAllTroopQueueRequest{});
    // The panel stands on the city without any data until the reply to this request fills the
    // store.
    game.waitUntil("the row", [] { return rowSays("Stationed"); });
    game.tap("CrossBattleTroopProgressItem/btn_view");
    game.wait("CrossBattleTroopDetailDialog/CrossBattleTroopDetailArmyItem");
    game.sleep(0.6);
    auto& detail = game.find<CrossBattleTroopDetailDialog>("CrossBattleTroopDetailDialog");
    // Sums what the open dialog holds at the time of the call, so it can be used before and after
    // the reinforcement. It refers to the dialog and must not be called once that is closed.
    const auto shown = [&] {
        int total = 0;
        for (const auto& [kind, count] : detail.troop().soldiers) total += count;
        return total;
    };
    const int before = shown();

    game.tap("CrossBattleTroopDetailDialog/btn_add_soldier");
    game.wait("CrossBattleStartTroopDialog/CrossBattleChooseSoldierItem");
    game.sleep(0.6);
    // The troop has its hero already, so the same dialog must open straight at the soldiers.
    EXPECT_FALSE(game.isShown("CrossBattleStartTroopDialog/CrossBattleChooseHeroItem"));
    game.fill("CrossBattleStartTroopDialog/CrossBattleChooseSoldierItem/pnl_input_size", "30");
    game.tap("CrossBattleStartTroopDialog/btn_start_troop");
    game.waitGone("CrossBattleStartTroopDialog");
    int kept = 0;
    const std::vector<Troop> troops = sandboxTroops();
    for (const auto& [sid, count] : troops.at(0).soldiers) kept += count;
    // Checked on both sides: the sandbox's troop has grown by 30, and the dialog that stayed open
    // underneath has taken the same number in.
    EXPECT_EQ(kept, before + 30);
    EXPECT_EQ(shown(), before + 30) << "the detail adds what arrived";

    // Called back from the strong point it holds, the troop is on its way to its camp.
    const int held = heldPoint().cid;
    // Written straight into the sandbox, so that the troop stands on the point without an invasion
    // having to be fought first.
    game.sandbox().withPlayer([&](sandbox::Player& player) { player.parts.crossBattle.troops.at(0).cid = held; });
    game.tap("CrossBattleTroopDetailDialog/btn_back");
    game.waitGone("CrossBattleTroopDetailDialog");
    EXPECT_EQ(sandboxTroops().at(0).state, kReturning);
    game.waitUntil("the row of a returning troop", [] { return rowSays("Returning"); });
    // The arrival time before the speed-up. The last check asks only that it moved earlier, not by
    // how much.
    const auto end = sandboxTroops().at(0).end;

    game.tap("CrossBattleTroopProgressItem/btn_speedup");
    game.wait("ProgressBoostDialog");
    game.sleep(0.6);
    game.tap("ProgressBoostDialog/btn_use");
    game.waitUntil("a speed-up", [&] { return sandboxTroops().at(0).end < end; });
}

TEST_F(CrossTroopsJourneyTest, TheLiveBattlesRefusalsUnderTheCrossServerMessagesToastWarnOrStaySilent) {
    const int battleId = crossPoints::fightForHeldSlot(game);
    // The requests below need a real battle, so the test goes no further without an id.
    ASSERT_GT(battleId, 0);
    namespace Op = VTProtocol::CrossBattleOp;
    // Waits until the sandbox has recorded exactly `count` requests of this name, then leaves 0.2
    // seconds for the reply to reach the client. Requests sent earlier in the test count too, and
    // with more than `count` the wait would not end well.
    const auto answered = [&](const char* pair, std::size_t count) {
        game.waitUntil(pair, [&] { return game.sandbox().requests(pair).size() == count; });
        game.sleep(0.2);
    };

    // An order for a round that is over: the server's word.
    sendRequest(Op::EndCurrentRoundCommandRequest{.battleId = battleId, .round = 5});
    game.wait("Toast/text=That round is over.");

    // Watching a battle that has ended is refused in silence, since the row in chat that leads there says so itself.
    game.sandbox().withRealm([&](sandbox::Realm& realm) { sandbox::liveBattle(realm, battleId).ended = true; });
    // The toast of the first refusal has to vanish first, or the check for silence would find that
    // one.
    game.waitGone("Toast");
    sendRequest(Op::EnterBattleByObserverRequest{.battleId = battleId});
    answered("CrossBattleOp.enterBattleByObserver", 1);
    // Means something only after the wait above: before the reply is in, no toast could have
    // appeared anyway.
    EXPECT_FALSE(game.isShown("Toast"));

    // A battle whose data is refused warns and closes.
    game.sandbox().failNext("CrossBattleOp.getBattleData", 101);
    // The failure is arranged before the dialog opens, since opening it is what asks for the
    // battle's data.
    routes::showCrossBattleControl(battleId);
    game.wait("CommonWarningDialog/img_back/btn_ok");
    game.tap("CommonWarningDialog/img_back/btn_ok");
    game.waitGone("BattleStrategyControlDialog");
}

}  // namespace
