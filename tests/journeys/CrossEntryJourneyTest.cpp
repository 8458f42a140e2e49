/*
 * Walks from the city's bottom bar through its menu and the event's window onto the cross-server
 * map, and expects the map to open centred on tile (20, 20). The route's current ground is awaited
 * first, then the ground node itself in the scene's game layer.
 */
#include "data/CrossMapGeometry.h"
#include "features/city/scene/SceneBaseCity.h"
#include "features/crossbattle/CrossBattleGround.h"
#include "routes/City.h"
#include "support/game/JourneyTest.h"
#include "util/LocalizationManager.h"

namespace {

using CrossEntryJourneyTest = CityJourneyTest;

TEST_F(CrossEntryJourneyTest, TheMenuLeadsToTheBattleOfTheRealmsWhoseEntryOpensItsMapWhileItRuns) {
    game.tap("MainBottomBar/btn_open_dialog");
    game.tap("MainBottomBarDialog/main_bottom_txt_cross_server/btn_item");
    game.waitGone("MainBottomBarDialog");
    game.wait("CrossServerMainEnterDialog/CrossServerDetailPanel/img_start_back/lbl_start_time");
    EXPECT_EQ(game.text("CrossServerMainEnterDialog/CrossServerDetailPanel/img_start_back/lbl_start_title"),
              tr("crossserver_ui_lbl_end_title"));
    game.sleep(0.6);

    game.tap("CrossServerMainEnterDialog/CrossServerDetailPanel/img_back/btn_enter");
    game.waitUntil("the cross-server map", [] { return routes::currentGround() == CitySceneType::CrossBattle; });
    // A layer without such a node yet counts as not ready, and so does a ground centred elsewhere;
    // the polling goes on in both cases.
    game.waitUntil("the map's ground", [] {
        for (const auto& child : SceneBaseCity::running()->getGameLayer()->children()) {
            if (const auto* ground = dynamic_cast<const CrossBattleGround*>(&*child)) {
                return ground->getCenterTile() == TilePosition{20, 20};
            }
        }
        return false;
    });
}

}  // namespace
