#include "data/DataManager.h"
#include "features/troops/DraftPanel.h"
#include "routes/City.h"
#include "sandbox/game/Player.h"
#include "tour/Tour.h"

namespace {

/// The barracks' window on its draft tab, once its soldiers have come.
void openBarracks(GameDriver& game) {
    game.launchAndLogIn();
    const MemBuilding* barracks = DataManager::getInstance().getFirstBuildingInCity(BuildingKind::Barrack);
    routes::showBuildingWindow(barracks ? barracks->id : 0);
    game.wait("BarrackDialog/DraftPanel/ArmyItem");
}

/// The detail of the first soldier, tapped from its row.
void openDetail(GameDriver& game) {
    openBarracks(game);
    game.tap("BarrackDialog/DraftPanel/ArmyItem/img_check_lock");
    game.wait("ArmyDetailDialog/btn_train");
}

const tour::Feature feature("troops",
                            {
                                {"barracks", openBarracks},
                                {"barracks-queue", openBarracks, {"btn_tab_3"}},
                                {"soldier", openDetail},
                                {"draft",
                                 [](GameDriver& game) {
                                     openDetail(game);
                                     game.tap("ArmyDetailDialog/btn_train");
                                     game.wait("DraftArmyDialogWithAdd/btn_build");
                                 }},
                                {"draft-warning",
                                 [](GameDriver& game) {
                                     openDetail(game);
                                     game.tap("ArmyDetailDialog/btn_train");
                                     game.wait("DraftArmyDialogWithAdd/btn_build_now");
                                 },
                                 {"DraftArmyDialogWithAdd/btn_add", "DraftArmyDialogWithAdd/btn_add",
                                  "DraftArmyDialogWithAdd/btn_build_now"}},
                                {"add-people",
                                 [](GameDriver& game) {
                                     game.sandbox().withPlayer([](sandbox::Player& player) { player.city.people = 0; });
                                     openDetail(game);
                                     game.tap("ArmyDetailDialog/btn_train");
                                     game.wait("DraftArmyDialogWithAdd/btn_add_idle");
                                 },
                                 {"DraftArmyDialogWithAdd/btn_add_idle"}},
                                {"dissolve",
                                 [](GameDriver& game) {
                                     openDetail(game);
                                     game.tap("ArmyDetailDialog/btn_dissolve");
                                     game.wait("DissolveArmyDialog/btn_dissolve");
                                 }},
                                {"batch",
                                 [](GameDriver& game) {
                                     openDetail(game);
                                     game.tap("ArmyDetailDialog/btn_train_vip");
                                     game.wait("VipDraftDialog/btn_build");
                                 }},
                                {"wall-draft",
                                 [](GameDriver& game) {
                                     game.launchAndLogIn();
                                     const MemBuilding* wall =
                                         DataManager::getInstance().getFirstBuildingInCity(BuildingKind::Wall);
                                     routes::showBuildingWindow(wall ? wall->id : 0);
                                     game.wait("WallDialog/DraftPanel/ArmyItem");
                                 }},
                            });

}  // namespace
