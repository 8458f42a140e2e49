/*
 * Shows the enemy intelligence window on its two lists, hostile marches and wars. Two helpers log
 * in, open the window and wait for a first row; the entries reuse them and add a path where a
 * button is involved.
 */
#include "routes/Troops.h"
#include "tour/Tour.h"

namespace {

/// The intelligence of the developed city, once its hostile marches or its wars are listed.
void openMarches(GameDriver& game) {
    game.launchAndLogIn();
    // True selects the marches and false the wars, so the row awaited next must match this flag.
    routes::showEnemyInfo(true);
    game.wait("MainEnemyInfoDialog/EnemyInfoTroopItem");
}

void openWars(GameDriver& game) {
    game.launchAndLogIn();
    routes::showEnemyInfo(false);
    game.wait("MainEnemyInfoDialog/EnemyInfoWarItem");
}

const tour::Feature feature("troops_enemy", {
                                                {"enemy-marches", openMarches},
                                                {"enemy-march-detail", openMarches, {"EnemyInfoTroopItem/btn_check"}},
                                                {"enemy-beacon", openMarches, {"EnemyInfoTroopsPanel/btn_pass"}},
                                                {"enemy-wars", openWars},
                                                {"enemy-wars-help", openWars, {"EnemyInfoWarsPanel/btn_detail"}},
                                            });

}  // namespace
