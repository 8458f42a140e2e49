/*
 * Opens the dialog that sends troops out, for several orders and targets, along with its panels
 * and the gathering estimate. Most entries go through openMarch, which logs in, starts the order
 * and waits for the soldier list. The monster entry repeats those steps itself, because its target
 * must be searched for in the sandbox after the login. The estimates need no march and get made-up
 * figures based on the server's clock.
 */
#include <optional>

#include "data/Kinds.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "features/troops/march/MarchExtras.h"
#include "features/troops/march/StartTroopDialog.h"
#include "routes/Troops.h"
#include "sandbox/game/WorldTiles.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"
#include "util/ServerClock.h"

namespace {

constexpr int kFieldOffset = 3;

int homeTile() {
    return writableCity().getCurrentCityId();
}

/// The march dialog of the developed city, to a field a few tiles east, once its lists have come.
void openMarch(GameDriver& game, StartTroopOrder order, int target) {
    game.launchAndLogIn();
    // A target of 0 stands for the default field: with the city on tile 500100 the march goes to
    // 500103.
    routes::startTroop(homeTile(), order, target == 0 ? homeTile() + kFieldOffset : target);
    game.wait("StartTroopDialog/ChooseSoldierItem");
}

void openPlunder(GameDriver& game) {
    openMarch(game, StartTroopOrder::Plunder, 0);
}

/// The nearest tile east of the city that holds a monster.
int monsterNearHome(GameDriver& game) {
    // Doubles as the loop's stop sign: 0 means nothing found yet, and it is also the result when
    // no tile holds a monster.
    int found = 0;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        for (int step = 1; step < 400 && found == 0; ++step) {
            // Scans a block of 20 by 20 tiles, row by row, with rows 1000 apart. Step 1 gives home
            // + 1, step 19 home + 19, step 20 home + 1000 and step 399 home + 19019. Row order
            // therefore decides which monster is taken, and home itself is left out because steps
            // start at 1.
            const int tile = homeTile() + step % 20 + step / 20 * 1000;
            if (sandbox::monsterAt(realm, tile)) found = tile;
        }
    });
    return found;
}

const tour::Feature feature(
    "troops_march",
    {
        {"march", openPlunder},
        {"march-resources", openPlunder, {"StartTroopChooseResourcePanel/img_top/btn_show"}, tour::From::City, 1.5},
        {"march-heroes", openPlunder, {"StartTroopChooseHeroPanel/pnl_avatar"}, tour::From::City, 1.5},
        {"march-scout", [](GameDriver& game) { openMarch(game, StartTroopOrder::Scout, 0); }},
        {"march-monster",
         [](GameDriver& game) {
             // The login comes first because monsterNearHome measures from homeTile(), which reads
             // the city store.
             game.launchAndLogIn();
             const int tile = monsterNearHome(game);
             routes::startTroop(homeTile(), StartTroopOrder::Plunder, tile);
             game.wait("StartTroopDialog/ChooseSoldierItem");
         }},
        {"march-error", openPlunder, {"StartTroopDialog/btn_start_troop"}, tour::From::City, 0.6},
        {"march-buffs", openPlunder, {"StartTroopDialog/img_buf_back/btn_add_buf"}, tour::From::City, 1.5},
        {"march-buff-goods",
         openPlunder,
         {"StartTroopDialog/img_buf_back/btn_add_buf", "StartTroopAddBufferPanel/TroopBufferItem/btn_check"},
         tour::From::City,
         1.5},
        {"march-food",
         [](GameDriver& game) {
             openPlunder(game);
             // The food dialog is opened as a child of the march dialog and also takes a reference
             // to it, so nothing is opened if the march dialog is not there.
             if (auto* march = ViewController::getInstance().getDialog<StartTroopDialog>())
                 openChildDialog<StartTroopAddFoodDialog>(march, *march, homeTile(), 1200.0f);
         }},
        {"march-tips", openPlunder, {"StartTroopDialog/btn_info"}},
        {"gather-estimate",
         [] {
             const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
             // The two times lie five hours and one hour back, four hours apart, with 4200 passed
             // just before them.
             openDialog<TroopDetailGatherGoodsDialog>(4, 6, 12, 4200, now - 5 * 3600, now - 3600, 150);
         }},
        {"gather-estimate-early",
         [] {
             const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
             // The contrast to "gather-estimate": both times are the same moment, ten minutes ago,
             // and the figure before them is 0.
             openDialog<TroopDetailGatherGoodsDialog>(5, 3, 12, 0, now - 600, now - 600, 80);
         }},
    });

}  // namespace
