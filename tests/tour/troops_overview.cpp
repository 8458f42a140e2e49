/*
 * Shows the list of the player's troops, its tabs and the detail of a single march. The detail
 * entries depend on a march that is still under way, so they log in, renew it in the sandbox
 * through keepTheMarchOut and only then open the overview. The stratagem entry goes further: it
 * takes the march from the game's queue store, adds a stratagem to a copy and shows that copy.
 */
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "features/troops/overview/TroopDetailRules.h"
#include "routes/Troops.h"
#include "sandbox/Server.h"
#include "sandbox/game/Player.h"
#include "tour/Tour.h"

namespace {

// 840 seconds. The same value sets the length of a renewed march and, halved, the limit below
// which it is renewed.
constexpr sandbox::Time kMarchLeft = 14 * 60;

/// The city's march sets out anew if it would end during the rounds of opening and closing.
void keepTheMarchOut(GameDriver& game) {
    game.sandbox().withPlayer([](sandbox::Player& player) {
        // Taken by reference, so that the new work lands in the sandbox player's own march.
        for (sandbox::March& march : player.marches) {
            if (march.state != sandbox::March::State::Out) continue;
            // The limit is 420 seconds: a march with 400 left starts over with 840, while one with
            // 500 left is untouched.
            if (march.work.end - player.now < kMarchLeft / 2) {
                march.work = sandbox::Work::lasting(player.now, kMarchLeft);
            }
        }
    });
}

/// The overview of the developed city, once its marches are listed.
void openOverview(GameDriver& game) {
    game.launchAndLogIn();
    routes::showTroopInfo();
    // Waits for the attacks panel, so that later taps find the marches in place.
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
                                game.launchAndLogIn();
                                // Must come before openOverview, so that the list is opened with
                                // the renewed march. That helper logs in again, so launchAndLogIn
                                // has to accept a game that is already logged in.
                                keepTheMarchOut(game);
                                openOverview(game);
                                game.tap("TroopInfoAttacksItem/btn_view");
                                game.wait("TroopDetailDialog/TroopDetailPanel");
                            }},
                           {"troops-detail-stratagem",
                            [](GameDriver& game) {
                                game.launchAndLogIn();
                                keepTheMarchOut(game);
                                openOverview(game);
                                // The city's march, hastened by a stratagem.
                                const auto& troops = writableQueues().troopQueues;
                                // An empty queue ends the entry with a clear error; without this
                                // check the next line would dereference the end iterator.
                                if (troops.begin() == troops.end()) throw DriverError("the city has no march");
                                // A separate object, so the stratagem set below does not reach the
                                // queue store.
                                MemReportTroop troop = *troops.begin();
                                // The stratagem ends together with the march, so it is still in
                                // force for as long as the march is out. The list is replaced,
                                // which leaves exactly one stratagem to show.
                                troop.trickList = {{.trickId = static_cast<int>(troopDetail::TroopTrickId::SpeedUp),
                                                    .endTime = troop.endtime,
                                                    .bufparam = 30}};
                                routes::showTroopDetail(troop);
                                // This row is expected because of the list set on the copy, so the
                                // tap depends on showTroopDetail receiving that copy and not the
                                // stored troop.
                                game.tap("TroopDetailPanel/TroopTrickItem");
                                game.wait("TroopTrickDetailDialog/img_back/btn_close");
                            }},
                       });

}  // namespace
