#include "routes/Troops.h"
#include "sandbox/Server.h"
#include "sandbox/game/Player.h"
#include "tour/Tour.h"

namespace {

constexpr sandbox::Time kMarchLeft = 14 * 60;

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
                                // The rounds of opening and closing outlast the city's march: it is sent on anew.
                                game.launchAndLogIn();
                                game.sandbox().withPlayer([](sandbox::Player& player) {
                                    for (sandbox::March& march : player.marches) {
                                        if (march.state != sandbox::March::State::Out) continue;
                                        if (march.work.end - player.now < kMarchLeft / 2) {
                                            march.work = sandbox::Work::lasting(player.now, kMarchLeft);
                                        }
                                    }
                                });
                                openOverview(game);
                                game.tap("TroopInfoAttacksItem/btn_view");
                                game.wait("TroopDetailDialog/TroopDetailPanel");
                            }},
                       });

}  // namespace
