#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "routes/City.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Player.h"
#include "sandbox/game/Queues.h"
#include "tour/Tour.h"

namespace {

constexpr int kRecalledKind = 2;
constexpr int kRecalledCount = 20;
constexpr int kRecallSeconds = 18 * 60;
/// Longer than a window takes to open.
constexpr int kRecallMargin = 60;

/// The military school of the developed city, on its soldiers.
void openSoldiers(GameDriver& game) {
    game.launchAndLogIn();
    const MemBuilding* building = writableCity().getFirstBuildingInCity(BuildingKind::SchoolField);
    routes::showBuildingWindow(building ? building->id : 0);
    // A school with wounded opens on them.
    game.tap("FeatureTabsDialog/btn_tab_2");
    game.wait("ArmyPanel/scr_back/SchoolFliedArmyItem");
}

/// The same window on its wounded.
void openSchool(GameDriver& game) {
    openSoldiers(game);
    game.tap("FeatureTabsDialog/btn_tab_3");
    game.wait("WoundedSoldierTabPage/WoundedChooseSoldierPanel");
}

/// The developed city's recall comes home after a while, and the rounds of opening and closing outlast it: whenever
/// none runs, or the one that runs would end while the window opens, a recall of its own length starts afresh.
void keepARecallRunning(GameDriver& game) {
    game.sandbox().withPlayer([](sandbox::Player& player) {
        for (sandbox::Order& order : player.city.orders) {
            if (order.kind != sandbox::QueueKind::Recall) continue;
            if (order.work.end - player.now < kRecallMargin)
                order.work = sandbox::Work::lasting(player.now, order.seconds);
            return;
        }
        sandbox::addOrder(player, {.kind = sandbox::QueueKind::Recall,
                                   .xy = sandbox::buildingOf(player.city, sandbox::Bid::MilitarySchool).xy,
                                   .subject = kRecalledKind,
                                   .count = kRecalledCount,
                                   .seconds = kRecallSeconds});
    });
}

/// The school window's tactics tab, once its three replies have come: an overview opens.
void openTactics(GameDriver& game, const char* overview) {
    openSchool(game);
    game.tap("FeatureTabsDialog/btn_tab_4");
    game.wait("TacticPanel/pnl_back/btn_troop_rob");
    game.tap(std::string("TacticPanel/pnl_back/") + overview);
    game.wait("TacticDialog/pnl_back/scr_back/TacticSoldierItem");
    game.sleep(1);
}

const tour::Feature feature("troops_school",
                            {
                                {"soldiers", openSoldiers},
                                {"soldiers-march",
                                 [](GameDriver& game) {
                                     openSoldiers(game);
                                     // Up to the box of the march, below the soldiers.
                                     game.drag({360, 500}, {360, 1000});
                                     game.sleep(1);
                                 }},
                                {"wounded", openSchool},
                                {"wounded-dismiss",
                                 [](GameDriver& game) {
                                     openSchool(game);
                                     game.tap("WoundedSoldierTabPage/pnl_btns/btn_dismiss");
                                     game.wait("DiscardCityWarningDialog/img_back/btn_ok");
                                 }},
                                {"escaped",
                                 [](GameDriver& game) {
                                     keepARecallRunning(game);
                                     openSchool(game);
                                     game.tap("WoundedPanel/btn_escaped");
                                     game.wait("EscapedSoldierTabPage/pnl_queen/btn_stop");
                                 }},
                                {"tactics",
                                 [](GameDriver& game) {
                                     openSchool(game);
                                     game.tap("FeatureTabsDialog/btn_tab_4");
                                     game.wait("TacticPanel/pnl_back/btn_resist_detect");
                                 }},
                                {"tactics-plunder", [](GameDriver& game) { openTactics(game, "btn_troop_rob"); }},
                                {"tactics-siege", [](GameDriver& game) { openTactics(game, "btn_resist_city"); }},
                                {"tactics-editor",
                                 [](GameDriver& game) {
                                     openTactics(game, "btn_troop_rob");
                                     game.tap("TacticDialog/pnl_back/scr_back/TacticSoldierItem");
                                     game.wait("SoldierTacticDialog/img_dlg_container/btn_sure");
                                     game.tap(
                                         "SoldierTacticDialog/img_dlg_container/"
                                         "target_combo_pos/TacticCombo/btn_show_combo");
                                 }},
                            });

}  // namespace
