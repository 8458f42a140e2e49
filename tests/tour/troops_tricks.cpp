#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "routes/Troops.h"
#include "sandbox/game/Player.h"
#include "tour/Tour.h"

namespace {

/// The stratagems on the developed city, once the list, the heroes and the paper's offer have come.
void openTricks(GameDriver& game) {
    game.launchAndLogIn();
    routes::showStratagems(true, writableCity().getCurrentCityId());
    game.wait("TrickDialog/pnl_trick/TrickItem");
    game.sleep(1);
}

constexpr auto kBuffRow = "BufferPanel/list_buffer/BufferItem";
constexpr auto kTrickRow = "BufferTrickPanel/scr_list/BufferTrickItem";

constexpr int kTrickSeconds = 20 * 60;

/// The rounds of opening and closing outlast the developed city's stratagems, so each opening starts them afresh: the
/// player's own and an enemy's.
void keepTricksRunning(GameDriver& game) {
    game.sandbox().withPlayer([](sandbox::Player& player) {
        player.parts.troops.cityTricks[player.city.cid] = {{1, player.now + kTrickSeconds},
                                                           {7, player.now + kTrickSeconds / 2}};
    });
}

/// The buff dialog on one of its tabs, once its list has come.
void openBuffs(GameDriver& game, bool tricks, const char* shown) {
    game.launchAndLogIn();
    if (tricks) keepTricksRunning(game);
    routes::showBuffs(tricks);
    game.wait(shown);
    game.sleep(1);
}

const tour::Feature feature("troops_tricks",
                            {
                                {"tricks", openTricks},
                                {"tricks-hero", openTricks, {"TrickDialog/pnl_hero_back/btn_change_hero"}},
                                {"buffs", [](GameDriver& game) { openBuffs(game, false, kBuffRow); }},
                                {"buffs-detail",
                                 [](GameDriver& game) { openBuffs(game, false, kBuffRow); },
                                 {"BufferPanel/list_buffer/BufferItem/btn_check"}},
                                {"buffs-tricks", [](GameDriver& game) { openBuffs(game, true, kTrickRow); }},
                            });

}  // namespace
