/*
 * Opens the replay of a battle stored in the sandbox and compares what the screen plays with that
 * record. The first test follows it through every round, the result, a second playing, the log and
 * a fresh opening; the second checks that the frame turns to landscape and back. The rounds arrive
 * after the dialog does, so the first test waits for them before it reads the field.
 */
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "features/battle/BattleStrategyReplayDialog.h"
#include "features/battle/log/BattleStrategyLogDialog.h"
#include "features/battle/result/BattleStrategyResultDialog.h"
#include "routes/Battle.h"
#include "sandbox/game/Player.h"
#include "shell/desktop/DesktopGame.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"

namespace {

class BattleReplayJourneyTest : public CityJourneyTest {
protected:
    // Hands out a copy, so the record can be compared with the screen long after the sandbox's
    // player has been let go.
    sandbox::parts::battle::Fought storedBattle() {
        sandbox::parts::battle::Fought battle;
        game.sandbox().withPlayer([&](sandbox::Player& player) { battle = player.parts.battle.battles.at(0); });
        return battle;
    }
    // Fetched anew on each call, since the first test closes the replay and opens another; a
    // pointer kept from the first would not be the second's.
    static BattleStrategyReplayDialog* replay() {
        return ViewController::getInstance().getDialog<BattleStrategyReplayDialog>();
    }
};

TEST_F(BattleReplayJourneyTest, AReportsReplayPlaysEveryRoundAgainstTheWallAndPlaysAgainWhenOpenedAgain) {
    const auto battle = storedBattle();
    // With a single round, the wait for "the first round again" would be met before the battle had
    // started over.
    ASSERT_GE(battle.rounds.size(), 2u);
    routes::showBattleReplay(battle.reportId, battle.battleId, battle.attack.uid, battle.result);
    game.wait("BattleStrategyReplayDialog/btn_quit");
    ASSERT_NE(replay(), nullptr);
    game.waitUntil("the battle's rounds", [] { return replay()->replay().getRoundCount() > 0; });
    EXPECT_NE(replay()->field()->wall(), nullptr);
    EXPECT_EQ(replay()->field()->defenceUnits().size(), battle.defences.size());
    EXPECT_EQ(game.text("BattleStrategyReplayDialog/panel_defend_info/text_username"), battle.resist.user);

    game.sleep(3);
    // Three seconds in, the battle must have begun and still be in its first round, so the health
    // read below is an early one.
    EXPECT_EQ(replay()->field()->getCurrentRound(), 1);
    EXPECT_FALSE(replay()->logBar()->line()->text().empty()) << "the step's line is shown";
    const std::int64_t before = replay()->currentResistHealth();

    // Each round is played in turn until the last, and health only falls.
    const int last = static_cast<int>(battle.rounds.size());
    game.waitUntil(
        "the last round's end",
        [&] { return replay()->field()->getCurrentRound() == last && !replay()->field()->isPlayingRound(); }, 600);
    EXPECT_LT(replay()->currentResistHealth(), before);

    // The result follows the last round; the back key leaves it, the replay button plays the battle again.
    game.wait("BattleStrategyResultDialog/btn_replay");
    game.back();
    game.sleep(0.5);
    // The back key must not close the result, since its replay button is tapped next.
    EXPECT_NE(ViewController::getInstance().getDialog<BattleStrategyResultDialog>(), nullptr);
    game.tap("BattleStrategyResultDialog/btn_replay");
    game.waitGone("BattleStrategyResultDialog");
    game.waitUntil("the first round again", [] { return replay()->field()->getCurrentRound() == 1; });

    // The log holds the replay while it is open and marks the step it stopped at.
    game.tap("BattleStrategyReplayDialog/btn_battlelog");
    game.wait("BattleStrategyLogDialog/btn_close");
    auto* log = ViewController::getInstance().getDialog<BattleStrategyLogDialog>();
    ASSERT_NE(log, nullptr);
    // The pause is checked on both sides of the log: on while it is open, off once it has gone.
    EXPECT_TRUE(replay()->field()->isPaused());
    // Zero or more means that a row is marked. Which one depends on the moment at which the log
    // was opened, so no exact row is asked for.
    EXPECT_GE(log->currentRow(), 0);
    game.tap("BattleStrategyLogDialog/btn_close");
    game.waitGone("BattleStrategyLogDialog");
    EXPECT_FALSE(replay()->field()->isPaused());

    game.tap("BattleStrategyReplayDialog/btn_quit");
    game.waitGone("BattleStrategyReplayDialog");

    routes::showBattleReplay(battle.reportId, battle.battleId, battle.attack.uid, battle.result);
    game.wait("BattleStrategyReplayDialog/btn_quit");
    // Long enough for the replay to start, and short enough for it to be in its first round still.
    game.sleep(1.5);
    EXPECT_EQ(replay()->field()->getCurrentRound(), 1) << "a replay opened again starts from the first round";
}

TEST_F(BattleReplayJourneyTest, TheWindowTurnsToLandscapeWhileTheReplayIsUpWithTheBattleUpright) {
    engine::Director& director = game.game().director();
    // A copy of the size before the turn, kept for the swapped size and for the check after
    // quitting.
    const engine::Size upright = director.frameSize();
    // The swap below proves something only if the frame starts out taller than it is wide.
    ASSERT_LT(upright.width, upright.height);
    const auto battle = storedBattle();
    routes::showBattleReplay(battle.reportId, battle.battleId, battle.attack.uid, battle.result);
    game.wait("BattleStrategyReplayDialog/btn_quit");
    game.sleep(1);
    // Width and height change places: a frame of 720 by 1280 becomes 1280 by 720.
    EXPECT_EQ(director.frameSize(), (engine::Size{upright.height, upright.width}));
    // The picture is checked as well as the reported size, so that what is drawn has turned too.
    const engine::Image picture = director.capture();
    EXPECT_GT(picture.width(), picture.height());

    // The screen's own top left and bottom right corners are the frame's, as a phone turned shows them.
    const BattleStrategyReplayDialog& screen = *replay();
    const engine::Size size = screen.size();
    // The dialog's y grows upwards and the frame's downwards, so the top left is {0, height} here
    // and must land on 0, 0 there. In a frame of 1280 by 720 the other corner must land on 1280,
    // 720. One unit either way is allowed for rounding.
    const engine::Vec2 topLeft = director.designToFrame(screen.convertToWorldSpace({0, size.height}));
    const engine::Vec2 bottomRight = director.designToFrame(screen.convertToWorldSpace({size.width, 0}));
    EXPECT_NEAR(topLeft.x, 0, 1);
    EXPECT_NEAR(topLeft.y, 0, 1);
    EXPECT_NEAR(bottomRight.x, director.frameSize().width, 1);
    EXPECT_NEAR(bottomRight.y, director.frameSize().height, 1);

    game.tap("BattleStrategyReplayDialog/btn_quit");
    game.waitGone("BattleStrategyReplayDialog");
    EXPECT_EQ(director.frameSize(), upright) << "the window turns back with the city";
    EXPECT_FALSE(director.isTurned());
}

}  // namespace
