/*
 * Opens the cross-server map by a tile id and checks what the client draws against what the
 * sandbox holds. Both tests enter through `enter`, then let `waitForBlocks` settle the loading
 * before they look at tiles, drags or troops. A tile id joins the two coordinates by thousands, so
 * 20'020 is (20, 20) and 1'001 is (1, 1).
 */
#include <gtest/gtest.h>

#include "data/CrossMapGeometry.h"
#include "features/city/scene/SceneBaseCity.h"
#include "features/crossbattle/CrossBattleGround.h"
#include "features/crossbattle/CrossBattleTile.h"
#include "features/crossbattle/CrossBattleTroopNode.h"
#include "routes/City.h"
#include "routes/CrossBattle.h"
#include "sandbox/game/CrossRealm.h"
#include "support/game/JourneyTest.h"
#include "ui/map/TroopPath.h"

using namespace engine;

namespace {

constexpr const char* kLocation = "CrossBattleTopBar/panel_loading/text_current_location";

class CrossMapJourneyTest : public JourneyTest {
protected:
    CrossMapJourneyTest() : JourneyTest(sandbox::Start::Developed) {}

    /// As a link to a place of the map opens it.
    CrossBattleGround& enter(int tileId) {
        routes::showCrossBattleMap(tileId);
        // Filled by the poll below, which ends only once a ground was found, so the reference
        // returned is never made from null.
        CrossBattleGround* ground = nullptr;
        game.waitUntil("the cross-server map", [&] {
            for (const auto& child : SceneBaseCity::running()->getGameLayer()->children()) {
                if (auto* found = dynamic_cast<CrossBattleGround*>(&*child)) ground = found;
            }
            return ground != nullptr;
        });
        return *ground;
    }

    // Loading is over when nothing is requested, pending or queued. The last condition matters at
    // the start: before the first request those three are empty as well, and only a loaded block
    // tells the finished state from the untouched one.
    void waitForBlocks(const CrossBattleGround& ground) {
        game.waitUntil("the blocks in view", [&] {
            return ground.requestedBlocks().empty() && ground.pendingBlocks().empty() &&
                   ground.queuedRecordCount() == 0 && !ground.loadedBlocks().empty();
        });
    }

    // Reads the player kept by the sandbox and not the client's state, so it shows whether the
    // server was told of entering and leaving.
    bool isOnMap() {
        bool onMap = false;
        game.sandbox().withPlayer([&](sandbox::Player& player) { onMap = player.parts.crossBattle.onMap; });
        return onMap;
    }
};

TEST_F(CrossMapJourneyTest, EnterSeeTheBlocksAndDetailsPanNoFurtherThanTheEdgeShowTheCoordinatesAndLeave) {
    game.launchAndLogIn();
    CrossBattleGround& ground = enter(20'020);
    waitForBlocks(ground);
    EXPECT_EQ(ground.loadedBlocks(), (std::set<int>{101, 102, 201, 202}));
    EXPECT_TRUE(isOnMap());
    // The province at (20, 20) and its name, once its details have come.
    game.waitUntil("the province's details", [&] {
        const CrossBattleTile* province = ground.tileOf(20'020);
        return province && province->isInfoLoaded();
    });
    EXPECT_EQ(ground.tileOf(20'020)->getCityInfo().type, CrossTileType::Province);
    game.sleep(0.3);
    EXPECT_NE(ground.nameOf(20'020), nullptr);
    EXPECT_EQ(game.text(kLocation), "(20, 20)");

    // From the top corner a drag down the map is followed; one back goes no further than the corner, and neither
    // way across leaves it.
    routes::showCrossBattleMap(1'001);
    game.sleep(0.3);
    EXPECT_EQ(game.text(kLocation), "(1, 1)");
    // The exact position is kept beside the centre tile, because a ground shifted by less than a
    // tile would still report (1, 1).
    const Vec2 atCorner = ground.position();
    struct Drag {
        Vec2 from;
        Vec2 to;
        TilePosition centre;
    };
    // The order counts, as each drag starts where the last one ended. The first, 400 down, moves
    // the centre from (1, 1) to (4, 4); the second, 400 up, brings it back to (1, 1). The two
    // sideways drags of 400 must then leave it there.
    for (const auto& [from, to, centre] :
         {Drag{{360, 500}, {360, 900}, {4, 4}}, Drag{{360, 900}, {360, 500}, {1, 1}},
          Drag{{200, 500}, {600, 500}, {1, 1}}, Drag{{600, 500}, {200, 500}, {1, 1}}}) {
        game.drag(from, to);
        game.sleep(0.5);
        EXPECT_EQ(ground.getCenterTile(), centre) << ground.getCenterTile().x << ", " << ground.getCenterTile().y;
    }
    EXPECT_EQ(ground.position(), atCorner);

    // The coordinates, on and off.
    game.tap("CrossBattleTopBar/panel_loading/btn_toggle_location");
    game.sleep(0.3);
    EXPECT_GT(ground.locationCount(), 0U);
    game.tap("CrossBattleTopBar/panel_loading/btn_toggle_location");
    game.step();
    EXPECT_EQ(ground.locationCount(), 0U);

    // Leaving asks the server first.
    game.sandbox().failNext("CrossBattle.exitBattle", 102);
    game.tap("CrossBattleBottomBar/imageview_bg/btn_goout");
    game.sleep(0.5);
    EXPECT_EQ(routes::currentGround(), CitySceneType::CrossBattle);
    game.tap("CrossBattleBottomBar/imageview_bg/btn_goout");
    game.waitUntil("the fields outside the city", [] { return routes::currentGround() == CitySceneType::OutCity; });
    EXPECT_FALSE(isOnMap());
}

TEST_F(CrossMapJourneyTest, AnotherServersTroopPushedIntoViewIsDrawnAndGoneAtItsEnd) {
    game.launchAndLogIn();
    CrossBattleGround& ground = enter(20'020);
    waitForBlocks(ground);
    // The sandbox's clock gives milliseconds, while the march is timed in seconds.
    const std::int64_t now = game.sandbox().nowMillis() / 1000;
    // The sandbox's own marches of other servers' players, of which one is sent in, to end soon.
    Json::Value march = sandbox::cross::foreignMarches(now).front();
    // The march runs along the diagonal from (18, 18) to (24, 24), which passes the tile (20, 20)
    // that the map is centred on, so its path lies in view.
    march["cid"] = 18'018;
    march["targetcid"] = 24'024;
    march["endtime"] = Json::Int64{now + 3};
    march["speed"] = 2.0;
    const int id = march["id"].asInt();
    game.sandbox().push(1013, sandbox::object({{"troop", march}}));
    game.waitUntil("the march on the map", [&] { return ground.troops()->pathOf(id) != nullptr; });
    EXPECT_TRUE(ground.troops()->pathOf(id)->isVisible());
    // The end was set to three seconds after a time read before the push, so four more seconds
    // from here are certain to pass it.
    game.sleep(4);
    EXPECT_EQ(ground.troops()->pathOf(id), nullptr);
}

}  // namespace
