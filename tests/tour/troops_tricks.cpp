#include "data/DataManager.h"
#include "routes/Troops.h"
#include "tour/Tour.h"

namespace {

/// The stratagems on the developed city, once the list, the heroes and the paper's offer have come.
void openTricks(GameDriver& game) {
    game.launchAndLogIn();
    routes::showTricks(true, DataManager::getInstance().getCurrentCityId(), 0, 0);
    game.wait("TrickDialog/pnl_trick/TrickItem");
    game.sleep(1);
}

const tour::Feature feature("troops_tricks",
                            {
                                {"tricks", openTricks},
                                {"tricks-hero", openTricks, {"TrickDialog/pnl_hero_back/btn_change_hero"}},
                            });

}  // namespace
