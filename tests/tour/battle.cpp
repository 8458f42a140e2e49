/*
 * Registers the tour's battle scenes: a replay, its log, its result and a live battle. The openers
 * build on each other: the log and the result begin with openReplay(), the edit bar with
 * openLive(), and those two launch the game and log in themselves. The replay scenes take their
 * ids and troops from the sandbox player's stored battle, while the live scene gets its battle
 * from liveBattle. Dialogs are looked up again at each use instead of being kept.
 */
#include "routes/Battle.h"

#include <functional>
#include <optional>

#include "features/battle/BattleStrategyReplayDialog.h"
#include "features/battle/control/BattleStrategyControlDialog.h"
#include "routes/Troops.h"
#include "sandbox/game/Player.h"
#include "support/game/LiveBattle.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"

namespace {

// Copies the front battle out inside the callback, so that nothing refers to the sandbox's player
// afterwards. With no battle stored the optional stays unset, and the dereference then counts on
// fail() not returning.
sandbox::parts::battle::Fought storedBattle(GameDriver& game) {
    std::optional<sandbox::parts::battle::Fought> battle;
    game.sandbox().withPlayer([&](sandbox::Player& player) {
        if (!player.parts.battle.battles.empty()) battle = player.parts.battle.battles.front();
    });
    if (!battle) game.fail("The city keeps no battle to replay");
    return *battle;
}

BattleStrategyReplayDialog* replay() {
    return ViewController::getInstance().getDialog<BattleStrategyReplayDialog>();
}

/// The replay is gone when the game has come back from a lost connection, and then never gets there.
bool replayHas(const std::function<bool(BattleStrategyReplayDialog&)>& reached) {
    BattleStrategyReplayDialog* shown = replay();
    return shown && reached(*shown);
}

/// The replay of the developed city's report of its assault on a walled city, some seconds in.
void openReplay(GameDriver& game) {
    game.launchAndLogIn();
    const auto battle = storedBattle(game);
    routes::showBattleReplay(battle.reportId, battle.battleId, battle.attack.uid, battle.result);
    game.wait("BattleStrategyReplayDialog/btn_quit");
}

/// The whole log of that replay, opened in its first round.
void openLog(GameDriver& game) {
    openReplay(game);
    game.waitUntil("the first round", [] {
        // At least 1 rather than exactly 1, so that a poll which comes after the first round still
        // passes.
        return replayHas([](BattleStrategyReplayDialog& shown) { return shown.field()->getCurrentRound() >= 1; });
    });
    game.tap("BattleStrategyReplayDialog/btn_battlelog");
    game.wait("BattleStrategyLogDialog/btn_close");
}

// A kind of soldier that is missing from `left` counts as unharmed: soldiers {1: 100, 2: 50} with
// left {1: 30} give 100 to 30 for the first and 50 to 50 for the second.
std::vector<MemBattleResultSoldier> resultSoldiers(const sandbox::parts::battle::Side& side) {
    std::vector<MemBattleResultSoldier> soldiers;
    for (const auto& [sid, count] : side.soldiers) {
        const auto left = side.left.find(sid);
        soldiers.push_back(
            {.sid = sid, .originalCount = count, .leftCount = left == side.left.end() ? count : left->second});
    }
    return soldiers;
}

/// The result of that battle as its replay ends it.
void openResult(GameDriver& game) {
    openReplay(game);
    // The replay must have its rounds before judgeBattleResult() is asked for the outcome below.
    game.waitUntil("the battle's rounds", [] {
        return replayHas([](BattleStrategyReplayDialog& shown) { return shown.replay().getRoundCount() > 0; });
    });
    // Reads the front battle again, because openReplay() keeps its copy to itself. Both reads must
    // find the same one.
    const auto battle = storedBattle(game);
    // The wall joins the result as one more soldier row, with its hit points in place of head
    // counts.
    const std::vector<MemBattleResultSoldier> defences = {
        {.sid = 6, .originalCount = battle.wallHp, .leftCount = battle.wallHpLeft}};
    routes::offerBattleResult({.reportId = battle.reportId,
                               .attackUid = battle.attack.uid,
                               .resistUid = battle.resist.uid,
                               .result = replay()->judgeBattleResult(),
                               .protocolType = "Battle",
                               .replay = replay()},
                              replay()->getBattleMainInfo(), resultSoldiers(battle.attack),
                              resultSoldiers(battle.resist), defences);
    game.wait("BattleStrategyResultDialog/btn_quit");
}

BattleStrategyControlDialog* control() {
    return ViewController::getInstance().getDialog<BattleStrategyControlDialog>();
}

/// A live battle that the player attacks, in its first command phase.
void openLive(GameDriver& game) {
    game.launchAndLogIn();
    routes::showBattleControl(liveBattle::marchOnABot(game));
    game.wait("BattleStrategyControlDialog/btn_quit");
    // The dialog can stand before its groups do. openLiveEditBar() relies on this wait when it
    // takes row 0.
    game.waitUntil("the groups", [] { return control() && !control()->attackSoldiers().empty(); });
}

/// The same, with the first group's targets and actions open beside its row.
void openLiveEditBar(GameDriver& game) {
    openLive(game);
    game.tap(static_cast<const engine::Node&>(*control()->soldierRow(true, 0)));
    game.wait("BattleStrategyAttackTargetActionEditBar");
}

const tour::Feature feature("battle", {
                                          {.name = "replay", .open = openReplay, .seconds = 1.5},
                                          {.name = "replay-fight", .open = openReplay, .seconds = 9},
                                          {.name = "log", .open = openLog, .seconds = 1.5},
                                          {.name = "result", .open = openResult, .seconds = 3},
                                          {.name = "live", .open = openLive, .seconds = 1},
                                          {.name = "live-bar", .open = openLiveEditBar, .seconds = 1},
                                      });

}  // namespace
