/*
 * Plays live battles by touch from the attacker's, the defender's and a watcher's seat, and checks
 * the screen against the sandbox's realm. Each test gets its battle from a liveBattle helper,
 * opens the control dialog from the troop row or through routes::showBattleControl, and waits for
 * the groups to arrive before it reads them. Everything on that dialog is reached through
 * control(), which looks it up anew each time. The last test adds a second client on the same
 * sandbox, driven by text commands, so that a watcher's coming and going can be seen on the first
 * player's screen.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <unistd.h>

#include "app/events/Battle.h"
#include "app/events/LogicMessageController.h"
#include "engine/widgets/Button.h"
#include "features/battle/BattleStrategyReplayDialog.h"
#include "features/battle/control/BattleStrategyControlDialog.h"
#include "features/battle/result/BattleStrategyResultDialog.h"
#include "features/troops/overview/TroopInfoDialog.h"
#include "routes/Troops.h"
#include "support/game/JourneyTest.h"
#include "support/game/LiveBattle.h"
#include "support/game/Screen.h"
#include "support/game/SecondClient.h"
#include "ui/ViewController.h"

namespace {

// Ends in a slash so that a button's name can be appended. One side of the plus has to be a
// std::string, since two plain character pointers cannot be added.
constexpr const char* kStrategyPanel = "BattleStrategyBottomControlPanel/";

class LiveBattleJourneyTest : public CityJourneyTest {
protected:
    /// The button of the march's row in the troop information, once the march fights its battle.
    const engine::Node& commandButton() {
        // The returned reference is to a node of the open troop dialog, so it has to be used while
        // that dialog is still shown.
        game.tap("btn_troop");
        game.wait("TroopInfoDialog/TroopInfoAttacksItem");
        const engine::Node* found = nullptr;
        game.waitUntil("the troop row of the battle", [&] {
            // A new Screen for each poll, because the row changes its state only when the battle
            // begins and an earlier reading would not show it.
            const Screen screen;
            for (const Screen::Item* item : screen.findAll("TroopInfoAttacksItem")) {
                auto* row = dynamic_cast<TroopInfoAttacksItem*>(item->node.get());
                // Both conditions count: the row must be in battle and already carry a battle id,
                // 0 standing for none. Other marches in the list are passed over.
                if (row && row->troop().state == TroopState::InBattle && row->troop().battleid != 0)
                    found = row->find<engine::Widget>("btn_view");
            }
            return found != nullptr;
        });
        // Callers tap the button at once, so the mask has to be gone first.
        game.waitGone("global_mask");
        return *found;
    }
    // Runs after the test's body, when a SecondClient declared there is already destroyed and no
    // longer uses the folder. Tests without a second client never create it, and remove_all on a
    // missing path is no error.
    ~LiveBattleJourneyTest() override { std::filesystem::remove_all(otherFolder); }

    /// Where the second game's finger goes for the battle's row in its alliance channel: "X Y".
    static std::string battleRowTap(SecondClient& other) {
        // The row reaches the other client some time after the share, so its widget tree is read
        // afresh up to ten times, a second apart.
        for (int tries = 0; tries < kRowTries; ++tries) {
            // The row's option button stands beside its text, on the row nearest to it.
            const Json::Value widgets = other.read("tree")["widgets"];
            // A rect is x, y, width and height: [100, 40, 60, 20] has its centre at (130, 50).
            const auto centre = [](const Json::Value& widget) {
                const Json::Value& rect = widget["rect"];
                return std::pair{rect[0].asInt() + rect[2].asInt() / 2, rect[1].asInt() + rect[3].asInt() / 2};
            };
            std::optional<int> rowY;
            for (const Json::Value& widget : widgets) {
                if (widget["path"].asString().find("MainChatDialog") != std::string::npos &&
                    widget["text"].asString().find("Fights ") != std::string::npos)
                    rowY = centre(widget).second;
            }
            std::optional<std::pair<int, int>> button;
            for (const Json::Value& widget : widgets) {
                // Without a row no button is accepted, which leads to another try. With the row at
                // y 300 and buttons at 120 and 290, the distances are 180 and 10, so the second is
                // taken.
                if (!rowY || !widget["path"].asString().ends_with("/btn_option")) continue;
                const auto at = centre(widget);
                if (!button || std::abs(at.second - *rowY) < std::abs(button->second - *rowY)) button = at;
            }
            if (button) return fmt::format("{} {}", button->first, button->second);
            other.run("sleep 1");
        }
        // FAIL would return without a value, which this function cannot do. ADD_FAILURE records
        // the failure, and the caller still gets a well-formed point for its tap command.
        ADD_FAILURE() << "no battle row in the second game's alliance channel";
        return "0 0";
    }

    static constexpr int kRowTries = 10;
    // The process id keeps runs at the same time from sharing, and then deleting, one folder.
    const std::filesystem::path otherFolder =
        testing::TempDir() + "valtorre-battle-watcher-" + std::to_string(::getpid());

    // Null while the dialog is not open, so the first wait after opening it tests the pointer
    // before going further.
    static BattleStrategyControlDialog* control() {
        return ViewController::getInstance().getDialog<BattleStrategyControlDialog>();
    }
    static std::vector<int> actions() {
        std::vector<int> found;
        for (const auto& group : control()->attackSoldiers()) found.push_back(group.soldier.action);
        return found;
    }
};

TEST_F(LiveBattleJourneyTest, TheAttackerCommandsEachRoundFromHisTroopsRowToTheResultAndItsReplay) {
    liveBattle::marchOnABot(game);
    game.tap(commandButton());
    game.wait("BattleStrategyControlDialog/btn_quit");
    // The checks below address groups by position, and rely on all three being there: position 0
    // is kind 4 and position 2 is kind 7.
    game.waitUntil("the battle's groups", [] { return control() && control()->attackSoldiers().size() == 3; });
    EXPECT_EQ(control()->mySide(), BattleStrategyControlDialog::MySide::Attack);
    EXPECT_TRUE(control()->controlPanel()->isControlEnabled());
    EXPECT_EQ(control()->revertDepth(), 0u);

    // A group from the list: its bar offers the living enemy kinds and the wall, never a trap or the tower to
    // spearmen; a new target is kept and can be taken back.
    game.tap(*control()->soldierRow(true, 0));
    game.wait("BattleStrategyAttackTargetActionEditBar");
    const auto* bar = control()->editBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->sid(), 4);
    const std::vector<int> codes = bar->targetCodes();
    EXPECT_TRUE(std::ranges::find(codes, 18) != codes.end()) << "the wall";
    for (int never : {13, 14, 15, 16, 17}) EXPECT_TRUE(std::ranges::find(codes, never) == codes.end()) << never;
    // The first target that is not the current one. Its place in the codes is also the number of
    // its tab: with codes {4, 7, 18} and 4 selected, it is 7 at place 1, so tab 1 is tapped.
    const auto other = std::ranges::find_if(codes, [&](int code) { return code != bar->selectedTarget(); });
    ASSERT_NE(other, codes.end());
    const int chosen = *other;
    game.tap(static_cast<const engine::Node&>(*bar->targetTab(static_cast<int>(other - codes.begin()))));
    EXPECT_EQ(control()->attackSoldiers()[0].soldier.target, chosen);
    game.tap("BattleStrategyAttackTargetActionEditBar/btn_backward_back");
    EXPECT_EQ(control()->attackSoldiers()[0].soldier.action, 3);

    // All forward, then three reverts bring back the start of the round and a fourth does nothing.
    const std::vector<int> before{1, 1, 1};
    game.tap(std::string(kStrategyPanel) + "btn_allforward");
    EXPECT_EQ(actions(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(control()->editBar(), nullptr) << "a panel button closes the bar";
    // Three steps, not one for each group: the new target, the backward order and the all-forward,
    // which changes three groups but is taken back as one.
    EXPECT_EQ(control()->revertDepth(), 3u);
    for (int i = 0; i < 3; ++i) game.tap(std::string(kStrategyPanel) + "btn_revert");
    EXPECT_EQ(control()->revertDepth(), 0u);
    EXPECT_EQ(actions(), before);
    // The actions read 1, 1, 1 both after all-forward and after the reverts, so they alone would
    // not show that anything was undone. The target does, being the oldest of the three steps.
    EXPECT_NE(control()->attackSoldiers()[0].soldier.target, chosen);
    game.sleep(0.5);
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        // The sandbox keeps its orders by soldier kind, so this is spearmen, the group at position
        // 0 on the screen. The pause before it gives the last revert time to arrive.
        EXPECT_EQ(realm.parts.battle.live.back().attackActions.at(4), 1) << "the server has the reverted orders";
    });

    // A group on the field: touching the hussars opens their row's bar, and touching them again closes it.
    game.wait("BattleStrategyField/ReplayHussar");
    const BaseReplaySoldier* hussars = control()->field()->attackUnits().at(7);
    // The touch rect is in the unit's own coordinates and has to be converted for a tap. The point
    // is kept so that the second touch lands on the same spot.
    const engine::Vec2 onHussars = hussars->convertToWorldSpace(hussars->getTouchRect().center());
    game.tap(onHussars);
    game.wait("BattleStrategyAttackTargetActionEditBar");
    EXPECT_EQ(control()->editBar()->sid(), 7);
    EXPECT_TRUE(control()->attackSoldiers()[2].selected);
    game.tap(onHussars);
    EXPECT_EQ(control()->editBar(), nullptr);

    // Ending the round disables the controls at once; the bot has ended its own, so the round plays, and the next
    // round is commanded again.
    game.tap(std::string(kStrategyPanel) + "btn_endround");
    EXPECT_FALSE(control()->controlPanel()->isControlEnabled());
    game.waitUntil("the first round", [] { return control()->currentRound() == 1; });
    // Both are needed: the field has to finish showing the round and the panel has to be open for
    // orders again. The limit is raised to 120 because the round is played out on screen.
    game.waitUntil(
        "the next command phase",
        [] { return !control()->field()->isPlayingRound() && control()->controlPanel()->isControlEnabled(); }, 120);
    EXPECT_EQ(control()->field()->getCurrentRound(), 1);

    // End every round until the battle is over: the result follows the last round.
    liveBattle::endRoundsToResult(game);
    EXPECT_TRUE(control()->isEnded());
    game.wait("BattleStrategyResultDialog/btn_replay");
    game.tap("BattleStrategyResultDialog/btn_replay");
    game.wait("BattleStrategyReplayDialog/btn_quit");
    game.waitUntil("the replay's rounds", [] {
        auto* replay = ViewController::getInstance().getDialog<BattleStrategyReplayDialog>();
        return replay && replay->replay().getRoundCount() > 0;
    });
}

TEST_F(LiveBattleJourneyTest, TheDefenderHasTheMirroredButtonsAndOnlyTheLivingAttackKindsAsTargets) {
    const int battleId = liveBattle::botAttacks(game);
    ASSERT_GT(battleId, 0);
    routes::showBattleControl(battleId);
    game.wait("BattleStrategyControlDialog/btn_quit");
    game.waitUntil("the battle's groups", [] { return control() && !control()->resistSoldiers().empty(); });
    EXPECT_EQ(control()->mySide(), BattleStrategyControlDialog::MySide::Resist);
    const auto* panel = control()->controlPanel();
    EXPECT_LT(panel->getButtonAllForward()->position().x, panel->getButtonAllBackward()->position().x)
        << "forward points at the attackers, on the left";
    EXPECT_FALSE(control()->attackSoldiers().front().controllable);

    game.tap(*control()->soldierRow(false, 0));
    game.wait("BattleStrategyResistTargetActionEditBar");
    // The expected targets are taken from the attackers' own list and compared as a whole, order
    // included. With attackers 4, 7 and 8 the bar must offer just {4, 7, 8}; a wall added at the
    // end would fail.
    std::vector<int> living;
    for (const auto& group : control()->attackSoldiers()) living.push_back(group.soldier.type);
    EXPECT_EQ(control()->editBar()->targetCodes(), living) << "no wall and no defence among them";
}

TEST_F(LiveBattleJourneyTest, AMissedRoundReloadsTheBattleAndARefusedLoadWarnsAndCloses) {
    const int battleId = liveBattle::marchOnABot(game);
    routes::showBattleControl(battleId);
    game.waitUntil("the battle's groups", [] { return control() && !control()->attackSoldiers().empty(); });
    // Counts the load requests the sandbox has received so far. Opening the dialog made some
    // already, so only the growth by one after the event tells of a reload.
    const auto loads = [&] { return game.sandbox().requests("Battle.getBattleData").size(); };
    const std::size_t before = loads();
    // The event is raised by hand for round 2 while the dialog still stands at 0. Round 1 was not
    // seen, so the dialog cannot simply play on and has to load the battle again.
    trigger<LogicTriggerEvent::BattleRoundBegan>(battleId, MemBattleNewRoundInfo{.round = 2});
    game.waitUntil("the battle loaded again", [&] { return loads() == before + 1; });
    EXPECT_EQ(control()->field()->getCurrentRound(), 0) << "the missed round is not played";
    game.tap("BattleStrategyControlDialog/btn_quit");
    game.waitGone("BattleStrategyControlDialog");

    // Has to be set before the dialog is opened, since it is the opening that sends the request
    // meant to fail.
    game.sandbox().failNext("Battle.getBattleData", 101);
    routes::showBattleControl(battleId);
    game.wait("CommonWarningDialog/img_back/btn_ok");
    game.tap("CommonWarningDialog/img_back/btn_ok");
    game.waitGone("BattleStrategyControlDialog");
}

TEST_F(LiveBattleJourneyTest, AWatcherSeesTheRoundsAndTheCountButCommandsNothingAndLeavesOnClose) {
    const int battleId = liveBattle::botsFight(game);
    ASSERT_GT(battleId, 0);
    const auto watchers = [&] {
        std::size_t count = 0;
        game.sandbox().withRealm(
            [&](sandbox::Realm& realm) { count = realm.parts.battle.live.back().observers.size(); });
        return count;
    };
    // Two are counted before the dialog is opened, and the dialog shows two as well, so opening it
    // adds nobody. Closing it has to bring the count down to 1.
    ASSERT_EQ(watchers(), 2u);
    routes::showBattleControl(battleId);
    game.waitUntil("the battle's groups", [] { return control() && !control()->attackSoldiers().empty(); });
    EXPECT_EQ(control()->mySide(), BattleStrategyControlDialog::MySide::None);
    EXPECT_FALSE(control()->controlPanel()->isControlEnabled());
    EXPECT_EQ(control()->observers(), 2);
    game.tap(*control()->soldierRow(true, 0));
    EXPECT_EQ(control()->editBar(), nullptr) << "a watcher's rows open nothing";

    // Both bots have ended their rounds, so the sandbox plays them as they come; the watcher sees them played.
    game.waitUntil(
        "a played round", [] { return control()->field()->getCurrentRound() >= 1; }, 120);
    game.tap("BattleStrategyControlDialog/btn_quit");
    game.waitGone("BattleStrategyControlDialog");
    game.waitUntil("the leave", [&] { return watchers() == 1u; });
}

TEST_F(LiveBattleJourneyTest, GoingLivePostsARowInAllianceChatWhoseButtonOpensTheBattleToWatchAndItsReportAfterTheEnd) {
    const int me = game.sandbox().playerState()["user"]["uid"].asInt();
    const int battleId = liveBattle::marchOnABot(game);
    ASSERT_GT(battleId, 0);
    // Another lord of the alliance plays in a game of his own, which hears the alliance's channel from now on.
    SecondClient other(game.sandbox(), otherFolder);
    // Logging in comes before going live, so that the other lord is there when the row is posted.
    // The same alliance is a precondition, as the row goes to that channel only.
    const int mate = other.logIn();
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        EXPECT_EQ(realm.find(mate)->user.unionId, realm.find(me)->user.unionId) << "both in one alliance";
    });
    game.tap(commandButton());
    game.waitUntil("the battle's groups", [] { return control() && !control()->attackSoldiers().empty(); });
    game.tap(std::string("BattleStrategyControlDialog/") + kStrategyPanel + "btn_go_live");
    // Finds the battle by its id on each call instead of keeping a reference between calls. The
    // generic parameter lets most callers only read the battle, while the last one runs it to its
    // end.
    const auto inSandbox = [&](auto&& look) {
        game.sandbox().withRealm([&](sandbox::Realm& realm) { look(realm, sandbox::liveBattle(realm, battleId)); });
    };
    bool shared = false;
    // The tap only sends the wish to go live. The other lord looks for the row next, so the
    // sandbox must have marked the battle as shared first.
    game.waitUntil("the share", [&] {
        inSandbox([&](sandbox::Realm&, const auto& battle) { shared = battle.shared; });
        return shared;
    });

    // The other lord comes through the row: the count rises on the first lord's screen, and falls again when he
    // closes the battle.
    other.run("tap MainChatBar/btn_chat");
    other.run("wait MainChatDialog");
    other.run("tap MainChatDialog/text=Alliance");
    other.run("tap " + battleRowTap(other));
    other.run("wait BattleStrategyControlDialog/btn_quit");
    // The count starts at 0, as the attacker is no observer of his own battle; the other lord
    // alone makes it 1.
    game.waitUntil("the watcher", [] { return control()->observers() == 1; });
    inSandbox([&](sandbox::Realm&, const auto& battle) {
        EXPECT_TRUE(std::ranges::find(battle.observers, mate) != battle.observers.end());
    });
    other.run("tap BattleStrategyControlDialog/btn_quit");
    game.waitUntil("the watcher's leave", [] { return control()->observers() == 0; });
    game.tap("BattleStrategyControlDialog/btn_quit");
    game.waitGone("BattleStrategyControlDialog");

    // The row in the alliance's channel opens the battle again.
    game.tap("TroopInfoDialog/img_back/btn_close");
    game.waitGone("TroopInfoDialog");
    game.tap("MainChatBar/btn_chat");
    game.wait("MainChatDialog");
    game.tap("MainChatDialog/text=Alliance");
    // Used once during the battle and once after it. The row is looked up again each time, since
    // the chat may have been closed and rebuilt in between.
    const auto tapTheRow = [&] {
        const engine::Node* row = nullptr;
        game.waitUntil("the battle's row", [&] {
            const Screen screen;
            for (const Screen::Item* item : screen.findAll("MainChatDialog/ChatMessagePanel/lbl_content")) {
                if (item->text && item->text->find("Fights ") != std::string::npos) {
                    // The label holds the text but not the touch, so the button is taken from the
                    // label's parent, that is, from the same row.
                    row = item->node->parent()->childNamed("btn_option");
                }
            }
            return row != nullptr;
        });
        game.tap(*row);
    };
    tapTheRow();
    game.wait("BattleStrategyControlDialog/btn_quit");
    game.tap("BattleStrategyControlDialog/btn_quit");
    game.waitGone("BattleStrategyControlDialog");

    // Once it is over, the same row opens the lord's report of it.
    inSandbox([me](sandbox::Realm& realm, auto& battle) {
        const sandbox::Time start = realm.find(me)->now;
        // Plays the rest without waiting, one round's length at a time. The battle is held by
        // reference, so its end set by runLiveBattles stops the loop; the bound of 100 rounds
        // stops it if the battle does not end.
        for (sandbox::Time at = start; !battle.ended && at < start + 100 * sandbox::kRoundSeconds;
             at += sandbox::kRoundSeconds)
            sandbox::runLiveBattles(realm, at);
    });
    game.sleep(1);
    game.waitGone("BattleStrategyResultDialog", 5);
    // The chat may no longer be shown once the battle has ended. It is opened again only if
    // needed, and then on the alliance's channel, where the row is.
    if (!game.isShown("MainChatDialog")) {
        game.tap("MainChatBar/btn_chat");
        game.wait("MainChatDialog");
        game.tap("MainChatDialog/text=Alliance");
    }
    tapTheRow();
    game.wait("ReportDetailDialog");
}

}  // namespace
