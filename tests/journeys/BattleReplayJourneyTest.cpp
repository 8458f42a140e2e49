#include "engine/widgets/Label.h"
#include "features/battle/BattleStrategyReplayDialog.h"
#include "routes/Battle.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"

namespace {

class BattleReplayJourneyTest : public CityJourneyTest {
protected:
    sandbox::parts::battle::Fought storedBattle() {
        sandbox::parts::battle::Fought battle;
        game.sandbox().withPlayer([&](sandbox::Player& player) { battle = player.parts.battle.battles.at(0); });
        return battle;
    }
    static BattleStrategyReplayDialog* replay() {
        return ViewController::getInstance().getDialog<BattleStrategyReplayDialog>();
    }
};

TEST_F(BattleReplayJourneyTest, AReportsReplayPlaysEveryRoundAgainstTheWallAndPlaysAgainWhenOpenedAgain) {
    const auto battle = storedBattle();
    ASSERT_GE(battle.rounds.size(), 2u);
    routes::showBattleReplay(battle.reportId, battle.battleId, battle.attack.uid, battle.result);
    game.wait("BattleStrategyReplayDialog/btn_quit");
    ASSERT_NE(replay(), nullptr);
    game.waitUntil("the battle's rounds", [] { return replay()->replay().getRoundCount() > 0; });
    EXPECT_NE(replay()->field()->wall(), nullptr);
    EXPECT_EQ(replay()->field()->defenceUnits().size(), battle.defences.size());
    EXPECT_EQ(game.text("BattleStrategyReplayDialog/panel_defend_info/text_username"), battle.resist.user);

    game.sleep(3);
    EXPECT_EQ(replay()->field()->getCurrentRound(), 1);
    EXPECT_FALSE(replay()->logBar()->line()->text().empty()) << "the step's line is shown";
    const std::int64_t before = replay()->currentResistHealth();

    // Each round is played in turn until the last, and health only falls.
    const int last = static_cast<int>(battle.rounds.size());
    game.waitUntil(
        "the last round's end",
        [&] { return replay()->field()->getCurrentRound() == last && !replay()->field()->isPlayingRound(); }, 600);
    EXPECT_LT(replay()->currentResistHealth(), before);
    game.tap("BattleStrategyReplayDialog/btn_battlelog");
    game.sleep(0.5);

    game.tap("BattleStrategyReplayDialog/btn_quit");
    game.waitGone("BattleStrategyReplayDialog");

    routes::showBattleReplay(battle.reportId, battle.battleId, battle.attack.uid, battle.result);
    game.wait("BattleStrategyReplayDialog/btn_quit");
    game.sleep(1.5);
    EXPECT_EQ(replay()->field()->getCurrentRound(), 1) << "a replay opened again starts from the first round";
}

}  // namespace
