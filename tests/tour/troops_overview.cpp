#include "routes/Troops.h"
#include "tour/Tour.h"

namespace {

/// The overview of the developed city, once its marches are listed.
void openOverview(GameDriver& game) {
    game.launchAndLogIn();
    routes::showTroopInfo();
    game.wait("TroopInfoDialog/TroopInfoAttacksPanel");
}

const tour::Feature feature(
    "troops_overview", {
                           {"troops-overview", openOverview},
                           {"troops-overview-stationed",
                            openOverview,
                            {"TroopInfoDialog/img_back/panel_header/tabs/btn_guards"},
                            tour::From::City,
                            1.0},
                           {"troops-overview-allies",
                            openOverview,
                            {"TroopInfoDialog/img_back/panel_header/tabs/btn_union"},
                            tour::From::City,
                            1.0},
                           {"troops-overview-help", openOverview, {"TroopInfoDialog/img_back/panel_header/btn_intro"}},
                           {"troops-detail",
                            [](GameDriver& game) {
                                openOverview(game);
                                game.tap("TroopInfoAttacksItem/btn_view");
                                game.wait("TroopDetailDialog/TroopDetailPanel");
                            }},
                       });

}  // namespace
