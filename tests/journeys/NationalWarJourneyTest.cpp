// The national war with real touches against the sandbox: its schedule and phases, joining it and the supported city,
// convening and sending soldiers to the camp, the fight with its reinforcements and live battle, the battle fought to
// its end and its report opened from the war log, and the ranking after the end.

#include <algorithm>

#include "data/NationalWarDataManager.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "engine/base/Color.h"
#include "engine/widgets/Label.h"
#include "features/battle/control/BattleStrategyControlDialog.h"
#include "features/battle/result/BattleStrategyResultDialog.h"
#include "features/nationalwar/MainDetailDialog.h"
#include "sandbox/game/NationalWar.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/Starts.h"
#include "support/game/JourneyTest.h"
#include "support/game/LiveBattle.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

namespace {

namespace war = sandbox::war;

/// The developed lord, vice leader of his alliance, with a second city.
class NationalWarJourneyTest : public CityJourneyTest {
protected:
    // The base set-up runs first because the lord is looked up through the realm's last login. The
    // city's name is kept beside its id: the choice dialog is tapped and checked by the text it
    // shows, while the sandbox records the chosen city by its id.
    void SetUp() override {
        CityJourneyTest::SetUp();
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            sandbox::Player& player = *realm.find(realm.lastLoginUid);
            home = player.city.cid;
            homeName = player.city.name;
            outpost = sandbox::foundOutpost(realm, player).cid;
            uid = player.user.uid;
        });
    }

    /// A war from `start` seconds from now, which lasts `length`.
    void schedule(int start, int length) {
        // Both times are counted from the player's own clock in the realm, not from the machine's.
        // With `schedule(30, 4 * 3600)` the war opens at now + 30 and closes at now + 14430. The
        // sleep that follows gives the client a moment to hear of the new schedule before a test
        // touches the entry.
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            const sandbox::Time now = realm.find(uid)->now;
            war::scheduleWar(realm, now + start, now + start + length);
        });
        game.sleep(1);
    }

    // The status is copied out so that a test can read it after the realm's callback has ended.
    // The copy does not follow the war: each check that comes after an action calls this again. An
    // alliance with no entry in the war yields a default-constructed status.
    war::Status status() {
        war::Status copy;
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            if (const war::Status* status = war::statusOf(realm, realm.find(uid)->user.unionId)) copy = *status;
        });
        return copy;
    }

    int home = 0;
    int outpost = 0;
    int uid = 0;
    std::string homeName;
};

TEST_F(NationalWarJourneyTest, TheScheduleReachesTheEntryAndThePhasesAreHeard) {
    // This is read before any war is scheduled, so it rests on what the login alone delivered.
    EXPECT_EQ(writableWorld().nationalWar().openState, 1) << "the login says the server holds it";
    schedule(3600, 4 * 3600);
    EXPECT_GT(writableWorld().nationalWar().startTime, 0);
    game.tap("pnl_national_enter");
    game.wait("NationalWarWillStartDialog/lbl_time");
    EXPECT_NE(game.text("NationalWarWillStartDialog/lbl_time"), "");
    game.sleep(1);
    game.back();
    game.waitGone("NationalWarWillStartDialog");

    // The war is still an hour away here, so the alliance is entered and its phase set directly in
    // the realm. That shows the client hearing of a phase change by itself, with no new login and
    // no dialog open.
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        war::Status& status = war::enter(realm, realm.find(uid)->user.unionId, realm.find(uid)->now);
        war::setPhase(realm, status, war::kBattling, realm.find(uid)->now, 120);
    });
    game.sleep(1);
    // This is the client's own store, not the sandbox's status, so the two checks show that the
    // phase and the battle's id have crossed over to the client.
    const MemNationalWarShowInfo& shown = writableWorld().nationalWar().showInfo;
    EXPECT_EQ(shown.state, NationalWarState::Battling);
    EXPECT_GT(shown.battleId, 0);
}

TEST_F(NationalWarJourneyTest, TheLeaderJoinsChoosesHisCityConvenesAndSendsSoldiersToTheCampAndBack) {
    // Thirty seconds leave the war still ahead while the leader joins and chooses his city, which
    // is done from the dialog shown before the start.
    schedule(30, 4 * 3600);
    game.tap("pnl_national_enter");
    game.tap("NationalWarWillStartDialog/btn_jion");
    game.wait("NationalWarChooseCityDialog/img_choose_back/btn_show");
    game.sleep(1);
    game.tap("NationalWarChooseCityDialog/img_choose_back/btn_show");
    game.tap("pnl_items_back/text=" + homeName);
    EXPECT_EQ(game.text("NationalWarChooseCityDialog/img_choose_back/lbl_choose_city"), homeName);
    game.tap("NationalWarChooseCityDialog/btn_jion");
    game.waitGone("NationalWarChooseCityDialog");
    // The label has only shown the choice inside the dialog. This check shows that the confirmed
    // city reached the sandbox, and by its id.
    game.sandbox().withPlayer([&](sandbox::Player& player) { EXPECT_EQ(player.parts.nationalWar.supportCid, home); });

    game.tap("pnl_national_enter");
    game.wait("NationalWarMainDetailDialog");
    game.sleep(1);
    game.back();
    game.waitGone("NationalWarMainDetailDialog");

    // The start was set 30 seconds ahead and the touches above have used up part of that, so 31
    // more seconds pass it however quick they were. The function button then offers convening.
    game.sleep(31);
    game.tap("pnl_national_function");
    game.tap("NationalWarStartConveneDialog/btn_convene");
    game.waitGone("NationalWarStartConveneDialog");
    EXPECT_EQ(status().phase, war::kConvene);
    EXPECT_EQ(status().commanderUid, uid) << "himself, by default";
    game.sleep(2);

    // The same button now leads elsewhere: before convening it opened the dialog that starts it,
    // and in the convene phase it opens the camp's details.
    game.tap("pnl_national_function");
    game.wait("NationalWarConveneDetailDialog/btn_add_soldier");
    game.sleep(1);
    game.tap("NationalWarConveneDetailDialog/btn_add_soldier");
    game.wait("NationalWarStartConveneDispatchDialog/btn_count_max");
    game.sleep(1);
    game.tap("NationalWarStartConveneDispatchDialog/btn_count_max");
    game.tap("NationalWarStartConveneDispatchDialog/btn_start_troop");
    game.waitGone("NationalWarStartConveneDispatchDialog");
    // This has to be an assertion that stops the test, because the next line takes the camp's
    // first entry, which an empty camp does not have.
    ASSERT_EQ(status().camp.size(), 1U);
    EXPECT_FALSE(status().camp.front().marching.empty()) << "on its way from the supported city";

    game.sleep(1);
    // The troop is sent back from its own row in the camp's list, and the camp must then be empty
    // in the sandbox as well as gone from the dialog.
    game.tap("NationalWarConveneDetailDialog/text=Edmund");
    game.tap("NationalWarConveneDetailItemDetailDialog/btn_send_back");
    game.waitGone("NationalWarConveneDetailItemDetailDialog");
    EXPECT_TRUE(status().camp.empty()) << "sent back";
}

TEST_F(NationalWarJourneyTest, TheArmyIsReinforcedFromThePoolSentInAndItsBattleControlledThenWatched) {
    // The army takes at most 100 reinforcements. The test goes by this limit twice: the largest
    // choice exceeds it and turns the total red, while 60 stays within it and reads "60/100".
    constexpr int kRoom = 100;
    constexpr engine::Color3 kRed{255, 0, 0};
    int ally = 0;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        sandbox::Player& player = *realm.find(uid);
        war::scheduleWar(realm, player.now - 3600, player.now + 3 * 3600);
        // Joining, convening and choosing a commander are skipped by writing their outcome into
        // the realm. The adjust phase gets an hour, so that it does not run out while the dialogs
        // are being worked through.
        war::Status& status = war::enter(realm, player.user.unionId, player.now);
        status.commanderUid = uid;
        status.commandHid = player.heroes.front().hid;
        status.maxReinforcement = kRoom;
        war::setPhase(realm, status, war::kAdjust, player.now, 3600);
        // The whole record is replaced, so its fields not named here go back to their defaults.
        player.parts.nationalWar = {.joined = true, .supportCid = home};
        // The loop leaves the last matching bot in `ally`. If the alliance has none it stays 0,
        // and the assertion below stops the test before the battle could be given to nobody.
        for (const sandbox::Player& other : realm.players) {
            if (other.bot.isBot && other.user.unionId == player.user.unionId) ally = other.user.uid;
        }
    });
    ASSERT_NE(ally, 0);
    // The realm was changed behind the client's back, so it logs in again to start from the adjust
    // phase.
    game.launchAndLogIn();

    // Reinforcing from the supported city: all of a kind is more than the army takes, and the total turns red.
    game.tap("pnl_national_function");
    game.wait("NationalWarStartConveneDispatchDialog/btn_count_max");
    game.sleep(1);
    game.tap("NationalWarStartConveneDispatchDialog/btn_count_max");
    // The label is looked up anew at each call, so the colour is the one shown at that moment,
    // before and after the number is typed.
    const auto totalColor = [&] {
        return game.find<engine::Label>("NationalWarStartConveneDispatchDialog/img_sep/lbl_soldier_count").color();
    };
    EXPECT_EQ(totalColor(), kRed);
    game.fill("NationalWarStartConveneDispatchDialog/pnl_input_size", "60");
    EXPECT_EQ(game.text("NationalWarStartConveneDispatchDialog/img_sep/lbl_soldier_count"), "60/100");
    EXPECT_NE(totalColor(), kRed);
    game.tap("NationalWarStartConveneDispatchDialog/btn_start_troop");
    game.waitGone("NationalWarStartConveneDispatchDialog");
    game.wait("text=" + tr("national_war_send_reinforce_troop_success"));
    // The pool's single reinforcer is the player himself, whose 60 soldiers are followed from here
    // through the tabs: first (0/ in the troop, then (60) in the pool, and (60/ in the troop once
    // they are sent in.
    EXPECT_EQ(status().reinforcers.size(), 1U);

    // The main window's tabs: the troop without soldiers yet, the pool with the player's force, and the log.
    game.tap("pnl_national_enter");
    game.wait("NationalWarMainDetailDialog/WarTroopDetailPanel/pnl_state_adjust/btn_reinforce");
    game.sleep(1);
    EXPECT_THAT(game.text("WarTroopDetailPanel/pnl_have_troop/lbl_soldier_detail"), testing::HasSubstr("(0/"));
    game.tap("NationalWarMainDetailDialog/pnl_buttons/btn_reinforce");
    game.wait("WarTroopReinforcePanel/PlayerReinforcePanel/lbl_force/text=60");
    EXPECT_THAT(game.text("WarTroopReinforcePanel/img_troop_back/lbl_soldier_detail"), testing::HasSubstr("(60)"));
    game.tap("NationalWarMainDetailDialog/pnl_buttons/btn_log");
    game.wait("NationalWarMainDetailDialog/WarTroopLogPanel");
    game.tap("NationalWarMainDetailDialog/pnl_buttons/btn_detail");

    // Sending the pool in: the troop detail is read again and holds them.
    game.tap("WarTroopDetailPanel/pnl_state_adjust/btn_reinforce");
    game.wait("NationalWarSendInReinforceDialog/btn_count_max");
    game.sleep(1);
    game.tap("NationalWarSendInReinforceDialog/btn_count_max");
    game.tap("NationalWarSendInReinforceDialog/img_back/btn_ok");
    game.waitGone("NationalWarSendInReinforceDialog");
    // The dialog may be gone before the new troop detail has arrived, so the text is awaited
    // rather than read once.
    game.waitUntil("the troop with the pool", [&] {
        return game.text("WarTroopDetailPanel/pnl_have_troop/lbl_soldier_detail").find("(60/") != std::string::npos;
    });
    EXPECT_TRUE(status().pool.empty());

    // The battle: the commander controls it from the fight button.
    const auto battle = [&](int commander) {
        // The commander is set before the phase, so the battle that the battling phase brings is
        // already led by the right lord. The helper starts from the city, with the war's main
        // window closed, and leaves the battle's dialog open over that window.
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            war::Status& status = *war::statusOf(realm, realm.find(uid)->user.unionId);
            status.commanderUid = commander;
            war::setPhase(realm, status, war::kBattling, realm.find(uid)->now, 600);
        });
        game.sleep(1);
        game.tap("pnl_national_enter");
        game.wait("NationalWarMainDetailDialog/WarTroopDetailPanel/pnl_state_fight/btn_fight");
        game.sleep(1);
        game.tap("WarTroopDetailPanel/pnl_state_fight/btn_fight");
        game.wait("BattleStrategyControlDialog/btn_quit");
        // The dialog's button can be there before the battle's data is. The side is therefore read
        // only once the attackers are filled in, and the dialog is looked up with a null check on
        // each try.
        game.waitUntil("the battle's data", [] {
            auto* control = ViewController::getInstance().getDialog<BattleStrategyControlDialog>();
            return control && !control->attackSoldiers().empty();
        });
        return ViewController::getInstance().getDialog<BattleStrategyControlDialog>()->mySide();
    };
    // The main window is still open from the pool's tab and has to go first, because the helper
    // taps the entry that lies beneath it.
    game.back();
    game.waitGone("NationalWarMainDetailDialog");
    EXPECT_EQ(battle(uid), BattleStrategyControlDialog::MySide::Attack);
    // The first battle's id is kept for comparison: setting the battling phase a second time must
    // bring a new battle, not the old one shown under another commander.
    const int commanded = writableWorld().nationalWar().showInfo.battleId;
    game.back();
    game.waitGone("BattleStrategyControlDialog");
    game.back();
    game.waitGone("NationalWarMainDetailDialog");

    // Led by an ally, it is watched.
    EXPECT_EQ(battle(ally), BattleStrategyControlDialog::MySide::None);
    EXPECT_NE(writableWorld().nationalWar().showInfo.battleId, commanded);
    // The newest live battle is the one just opened. Having no side in the dialog is the client's
    // view, and standing among the observers is the sandbox's view of the same thing.
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        const auto& observers = realm.parts.battle.live.back().observers;
        EXPECT_TRUE(std::ranges::find(observers, uid) != observers.end());
    });
}

TEST_F(NationalWarJourneyTest, AfterTheEndTheEntryShowsTheRankingAllAlliancesAndTheLogInTheMainWindow) {
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        sandbox::Player& player = *realm.find(uid);
        // The war began five hours ago and ended 30 seconds ago, so the entry leads to the final
        // ranking instead of the main window.
        war::scheduleWar(realm, player.now - 5 * 3600, player.now - 30);
        // The score is lowered before it is handed out, so the first alliance gets 85,000, the
        // second 80,000 and so on. No two are equal, which leaves the order of the ranking in no
        // doubt.
        std::int64_t score = 90'000;
        for (const auto& alliance : realm.parts.alliance.alliances)
            war::enter(realm, alliance.id, player.now).score = score -= 5'000;
        player.parts.nationalWar = {.joined = true, .supportCid = home};
    });
    game.sleep(1);
    game.tap("pnl_national_enter");
    game.wait("NationalWarFinalRankDialog/pnl_king/btn_log");
    game.sleep(1);
    game.tap("NationalWarFinalRankDialog/pnl_rank");
    game.wait("NationalWarAllUnionRankDialog");
    game.sleep(1);
    game.back();
    game.waitGone("NationalWarAllUnionRankDialog");
    game.tap("NationalWarFinalRankDialog/pnl_king/btn_log");
    game.wait("NationalWarMainDetailDialog");
    game.sleep(1);
    // The dialog is asserted to exist before its tab is read. The tabs count from 0, and the
    // ranking's log button must land on number 2 rather than on the troop's detail.
    auto* detail = ViewController::getInstance().getDialog<NationalWarMainDetailDialog>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->currentTab(), 2) << "opened on the log";
}

TEST_F(NationalWarJourneyTest, TheCommanderFightsForTheCapitalToTheEndTakesItAndTheWarLogOpensTheBattlesReport) {
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        sandbox::Player& player = *realm.find(uid);
        war::scheduleWar(realm, player.now - 3600, player.now + 3 * 3600);
        war::Status& status = war::enter(realm, player.user.unionId, player.now);
        status.commanderUid = uid;
        // The commander, his hero and the army are all in place before the phase turns to
        // battling, so whatever the battle takes from the status is already there.
        status.commandHid = player.heroes.front().hid;
        // An army that is sure to beat the capital's garrison.
        status.army = liveBattle::kArmy;
        player.parts.nationalWar = {.joined = true, .supportCid = home};
        war::setPhase(realm, status, war::kBattling, player.now, 20);
    });
    game.launchAndLogIn();
    // The id is noted while the battle is under way, because the finished fight and the report are
    // both matched against it later.
    const int battleId = status().battleId;
    ASSERT_GT(battleId, 0);

    // The fight button opens the battle, whose every round the commander ends to its result.
    game.tap("pnl_national_enter");
    game.tap(game.wait("NationalWarMainDetailDialog/WarTroopDetailPanel/pnl_state_fight/btn_fight"));
    game.wait("BattleStrategyControlDialog/btn_quit");
    liveBattle::endRoundsToResult(game);
    // The result dialog belongs to the battle, while the war books the fight separately. Waiting
    // for the first entry in `fights` makes sure that the checks below see the war after the
    // battle.
    game.waitUntil(
        "the battle's end in the war", [&] { return !status().fights.empty(); }, 60);
    // One copy serves all the checks, so the capital, the fight and the army are compared as they
    // stood at the same moment.
    const war::Status after = status();
    EXPECT_TRUE(after.holdsCapital);
    EXPECT_EQ(after.fights.back().battleId, battleId);
    EXPECT_EQ(after.fights.back().result, 0);
    // The soldiers are summed over all their kinds, since a single kind may be wiped out or
    // untouched. The total must lie strictly between 0 and what was sent: the army won, had
    // losses, and carries them on into the war.
    int left = 0;
    for (const auto& [sid, count] : after.army) left += count;
    int sent = 0;
    for (const auto& [sid, count] : liveBattle::kArmy) sent += count;
    EXPECT_GT(left, 0);
    EXPECT_LT(left, sent) << "the army goes on with who is left of it";
    game.tap("BattleStrategyResultDialog/btn_quit");
    game.waitGone("BattleStrategyResultDialog");
    // The dialogs beneath the result may or may not have closed along with it. Going back only
    // when one is shown keeps the step from closing something else, and the wait after it holds in
    // both cases.
    if (game.isShown("BattleStrategyControlDialog")) game.back();
    game.waitGone("BattleStrategyControlDialog");
    if (game.isShown("NationalWarMainDetailDialog")) game.back();
    game.waitGone("NationalWarMainDetailDialog");

    // The log tab names the win against the garrison, and its row opens the battle's report.
    game.tap("pnl_national_enter");
    game.wait("NationalWarMainDetailDialog/pnl_buttons/btn_log");
    game.sleep(1);
    game.tap("NationalWarMainDetailDialog/pnl_buttons/btn_log");
    game.wait("WarTroopLogPanel/BattleResultLogPanel");
    EXPECT_EQ(game.text("BattleResultLogPanel/lbl_type"), tr("mail_report_txt_result_battle_win"));
    EXPECT_EQ(game.text("BattleResultLogPanel/lbl_vs_union"), "VS  []Garrison of Roma");
    // A report has an id of its own, so it is found through the battle's id. It stays 0 when no
    // report belongs to this battle, and the assertion then stops the test before the row is
    // opened.
    int reportId = 0;
    game.sandbox().withPlayer([&](sandbox::Player& player) {
        for (const auto& report : player.parts.battle.battles) {
            if (report.battleId == battleId) reportId = report.reportId;
        }
    });
    ASSERT_NE(reportId, 0);
    game.tap("BattleResultLogPanel/btn_check");
    game.wait("ReportDetailDialog");
    // The dialog appears before its body is asked for. The last request must carry this report's
    // id, which shows that the row opened the right battle, and the check for an empty list comes
    // first because `back()` needs an entry.
    game.waitUntil("the report's body", [&] {
        const auto asked = game.sandbox().requests("Report.getReportHtmlContent");
        return !asked.empty() && asked.back()["reportId"].asInt() == reportId;
    });
}

}  // namespace
