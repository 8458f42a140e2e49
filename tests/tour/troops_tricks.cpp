#include "data/DataManager.h"
#include "routes/Troops.h"
#include "tour/Tour.h"

namespace {

/// The stratagems on the developed city, once the list, the heroes and the paper's offer have come.
void openTricks(GameDriver& game) {
    game.launchAndLogIn();
    routes::showStratagems(true, DataManager::getInstance().getCurrentCityId());
    game.wait("TrickDialog/pnl_trick/TrickItem");
    game.sleep(1);
}

constexpr auto kBuffRow = "BufferPanel/list_buffer/BufferItem";
constexpr auto kTrickRow = "BufferTrickPanel/scr_list/BufferTrickItem";

/// The buff dialog on one of its tabs, once its list has come.
void openBuffs(GameDriver& game, bool tricks, const char* shown) {
    game.launchAndLogIn();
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
