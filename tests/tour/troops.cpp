/*
 * Walks through drafting and dissolving soldiers in the barracks and on the wall. The helpers
 * build on one another: openWindow logs in and opens a building, openDetail goes on to a soldier,
 * and openFromSoldier goes on to a dialog behind one of its buttons. A step waits for a widget of
 * the next screen before anything else is tapped, so the order of the calls matters.
 */
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "routes/City.h"
#include "sandbox/game/Player.h"
#include "tour/Tour.h"

namespace {

/// A window of the developed city, once the kinds that it drafts have come.
void openWindow(GameDriver& game, BuildingKind kind, std::string_view window) {
    game.launchAndLogIn();
    // Read after the login, which the city's data depends on. A missing building is passed on as
    // id 0.
    const MemBuilding* building = writableCity().getFirstBuildingInCity(kind);
    routes::showBuildingWindow(building ? building->id : 0);
    // For the barracks this waits for "BarrackDialog/DraftPanel/ArmyItem". The view is turned into
    // a std::string first because a string_view could not be joined to a literal with + before
    // C++26.
    game.wait(std::string(window) + "/DraftPanel/ArmyItem");
}

void openBarracks(GameDriver& game) {
    openWindow(game, BuildingKind::Barrack, "BarrackDialog");
}

void openWall(GameDriver& game) {
    openWindow(game, BuildingKind::Wall, "WallDialog");
}

/// The detail of the first kind, tapped from its row.
void openDetail(GameDriver& game) {
    // The path leaves out the window's name, so the same helper serves the barracks and the wall.
    game.tap("DraftPanel/ArmyItem/img_check_lock");
    game.wait("ArmyDetailDialog/btn_train");
}

/// A dialog that a button of the barracks' first soldier opens.
void openFromSoldier(GameDriver& game, const char* button, const char* dialog) {
    openBarracks(game);
    openDetail(game);
    game.tap(std::string("ArmyDetailDialog/") + button);
    game.wait(dialog);
}

// "draft" and "draft-warning" reach the same dialog but wait for different buttons. The warning
// entry lists btn_add twice on purpose as separate steps before btn_build_now, so the repeated
// path is not a duplicate to remove.
const tour::Feature feature(
    "troops",
    {
        {"barracks", openBarracks},
        {"barracks-queue", openBarracks, {"btn_tab_3"}},
        {"soldier",
         [](GameDriver& game) {
             openBarracks(game);
             openDetail(game);
         }},
        {"draft", [](GameDriver& game) { openFromSoldier(game, "btn_train", "DraftArmyDialogWithAdd/btn_build"); }},
        {"draft-warning",
         [](GameDriver& game) { openFromSoldier(game, "btn_train", "DraftArmyDialogWithAdd/btn_build_now"); },
         {"DraftArmyDialogWithAdd/btn_add", "DraftArmyDialogWithAdd/btn_add", "DraftArmyDialogWithAdd/btn_build_now"}},
        {"add-people",
         [](GameDriver& game) {
             // Set in the sandbox before openFromSoldier logs in, so that the game loads a city
             // that already has no idle people.
             game.sandbox().withPlayer([](sandbox::Player& player) { player.city.people = 0; });
             openFromSoldier(game, "btn_train", "DraftArmyDialogWithAdd/btn_add_idle");
         },
         {"DraftArmyDialogWithAdd/btn_add_idle"}},
        {"dissolve",
         [](GameDriver& game) { openFromSoldier(game, "btn_dissolve", "DissolveArmyDialog/btn_dissolve"); }},
        {"batch", [](GameDriver& game) { openFromSoldier(game, "btn_train_vip", "VipDraftDialog/btn_build"); }},
        {"batch-info",
         [](GameDriver& game) { openFromSoldier(game, "btn_train_vip", "VipDraftDialog/btn_build"); },
         {"VipDraftDialog/img_queue_info/btn_info"}},
        {"wall-draft", openWall},
        {"wall-defence",
         [](GameDriver& game) {
             openWall(game);
             openDetail(game);
         }},
        {"wall-build",
         [](GameDriver& game) {
             openWall(game);
             openDetail(game);
             // Written out because openFromSoldier starts from the barracks, and the wall leads to
             // DraftArmyDialog instead of DraftArmyDialogWithAdd.
             game.tap("ArmyDetailDialog/btn_train");
             game.wait("DraftArmyDialog/btn_build");
         }},
    });

}  // namespace
