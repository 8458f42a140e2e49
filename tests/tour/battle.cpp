#include "routes/Battle.h"

#include "sandbox/game/Player.h"
#include "tour/Tour.h"

namespace {

/// The replay of the developed city's report of its assault on a walled city, some seconds in.
void openReplay(GameDriver& game) {
    game.launchAndLogIn();
    sandbox::parts::battle::Fought battle;
    game.sandbox().withPlayer([&](sandbox::Player& player) { battle = player.parts.battle.battles.at(0); });
    routes::showBattleReplay(battle.reportId, battle.battleId, battle.attack.uid, battle.result);
    game.wait("BattleStrategyReplayDialog/btn_quit");
}

const tour::Feature feature("battle", {
                                          {.name = "replay", .open = openReplay, .seconds = 1.5},
                                          {.name = "replay-fight", .open = openReplay, .seconds = 9},
                                      });

}  // namespace
