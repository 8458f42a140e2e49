// The world map as a player meets it: in through the bottom bar, the blocks streamed as the view rests, the other
// lords' cities with their relations, and a pan across the whole world that leaves nothing piled up.

#include "app/events/LogicMessageController.h"
#include "app/events/World.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/city/scene/SceneBaseCity.h"
#include "features/hud/bars/BarRules.h"
#include "features/world/GroundTile.h"
#include "features/world/TileLabels.h"
#include "features/world/WorldGround.h"
#include "features/world/WorldTroopNode.h"
#include "routes/City.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/game/WorldTiles.h"
#include "support/game/JourneyTest.h"
#include "support/game/WorldJourney.h"

namespace {

// Read back with game.text() and compared with centreText(), both on entry and after the drags.
constexpr const char* kCentreTile = "WorldTopBar/panel_loading/text_current_location";

// Both helpers forward to worldJourney with the fixture's own game, so the tests below share one
// way in and one way of waiting for blocks.
class WorldJourney : public CityJourneyTest {
protected:
    WorldGround& enterWorld() { return worldJourney::enterWorld(game); }
    void waitForBlocks(WorldGround& world) { worldJourney::waitForBlocks(game, world); }

    // Builds the expected text from the view's current centre, so the same check holds wherever
    // the map has been moved.
    std::string centreText(const WorldGround& world) const {
        const TilePosition centre = world.getViewCenterTilePos();
        return bars::tilePositionText(centre.x, centre.y);
    }
};

TEST_F(WorldJourney, TheMapOpensOnTheCityStreamsWhatIsInViewAndFollowsTheFinger) {
    WorldGround& world = enterWorld();
    // The city id doubles as a tile id: it goes to fromTileId(), getLoadedTile() and cityLabelOf()
    // alike.
    const int home = writableCity().getCurrentCityId();
    waitForBlocks(world);
    EXPECT_EQ(world.getViewCenterTilePos(), TilePosition::fromTileId(home));
    EXPECT_EQ(game.text(kCentreTile), centreText(world));

    // The home tile stands as the sandbox holds it, with the city's plate.
    GroundTile* tile = world.getLoadedTile(home);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->isMainTileOfCity());
    ASSERT_NE(world.cityLabelOf(home), nullptr);
    EXPECT_NE(world.cityLabelOf(home)->text().find(writableCity().city.name), std::string::npos);
    // Every other tile is the sandbox's own.
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        // The ids are offsets from the home tile's id and have to fall in blocks already loaded,
        // or the null check ends the lambda.
        for (const int id : {home + 3, home + 3005, home - 2004}) {
            const GroundTile* other = world.getLoadedTile(id);
            ASSERT_NE(other, nullptr) << id;
            const sandbox::TileInfo info = sandbox::tileInfo(realm, id);
            // The two kinds are separate enums, so they are compared by their integer values.
            EXPECT_EQ(static_cast<int>(other->getTileType()), static_cast<int>(info.kind)) << id;
            EXPECT_EQ(other->grid().ownercid, info.ownercid) << id;
        }
    });

    // A drag moves the view and the bar's tile with it, and what comes into view is asked for.
    const std::set<int> before = world.loadedBlocks();
    // Each drag runs 560 to the right at the same height, 2240 over the four.
    for (int i = 0; i < 4; ++i) game.drag({80, 640}, {640, 640});
    waitForBlocks(world);
    EXPECT_NE(world.getViewCenterTilePos(), TilePosition::fromTileId(home));
    EXPECT_EQ(game.text(kCentreTile), centreText(world));
    // Whole sets are compared, so a single block gained or dropped is enough to pass.
    EXPECT_NE(world.loadedBlocks(), before);
    EXPECT_FALSE(game.isShown("WorldTopBar/panel_loading/img_loading"));
}

TEST_F(WorldJourney, OtherLordsCitiesShowTheirRelationInTheColourOfTheirName) {
    std::map<int, int> relationOf;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        const sandbox::Player* me = realm.find(writablePlayer().user.uid);
        // A failed ASSERT here leaves only the lambda; relationOf then stays empty and the size
        // check after it stops the test.
        ASSERT_NE(me, nullptr);
        for (const sandbox::Player& other : realm.players) {
            if (other.bot.isBot) relationOf[other.city.cid] = sandbox::relationCode(*me, other);
        }
    });
    // Three distinct codes are demanded at the end, which takes at least three rivals.
    ASSERT_GE(relationOf.size(), 3u);
    WorldGround& world = enterWorld();
    std::set<int> codes;
    for (const auto& [cid, code] : relationOf) {
        // A plain int for the waiting lambda to capture in place of the structured binding.
        const int shown = cid;
        trigger<LogicTriggerEvent::WorldMovedToTile>(cid);
        // The plate appears only some time after the move, and the label is dereferenced right
        // after this wait.
        game.waitUntil("the rival's plate", [&] { return world.cityLabelOf(shown) != nullptr; });
        const MemWorldCityInfo& city = world.cityLabelOf(cid)->city();
        EXPECT_EQ(static_cast<int>(city.flag), code) << cid;
        codes.insert(static_cast<int>(city.flag));
    }
    // The set drops repeats: five rivals sharing two relations would count as 2 and fail.
    EXPECT_GE(codes.size(), 3u);
}

TEST_F(WorldJourney, AMarchWalksItsLineComesBackReversedAndGoesWhenItEnds) {
    constexpr int kMarchSeconds = 12;
    int marchId = 0;
    int target = 0;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        sandbox::Player* me = realm.find(writablePlayer().user.uid);
        ASSERT_NE(me, nullptr);
        const sandbox::Player* nearest = nullptr;
        for (const sandbox::Player& other : realm.players) {
            // The first bot is taken because nearest is still null; after that only a strictly
            // shorter distance replaces it, so a tie keeps the earlier one.
            if (other.bot.isBot && (!nearest || sandbox::distance(me->city.cid, other.city.cid) <
                                                    sandbox::distance(me->city.cid, nearest->city.cid))) {
                nearest = &other;
            }
        }
        ASSERT_NE(nearest, nullptr);
        // Picks the first kind with enough soldiers for the five sent below: with counts of 3 and
        // 7, the second is taken.
        const auto soldiers =
            std::ranges::find_if(me->city.soldiers, [](const auto& entry) { return entry.second >= 5; });
        ASSERT_NE(soldiers, me->city.soldiers.end());
        target = nearest->city.cid;
        sandbox::March& march =
            sandbox::startMarch(*me, sandbox::March::Task::Dispatch, nearest->city, {{soldiers->first, 5}}, 0);
        // A short way each way, so that the journey does not wait on the map's distances.
        march.pathtime = kMarchSeconds;
        // The work is restarted from the player's own clock with the same length as pathtime, so
        // the two agree on 12.
        march.work = sandbox::Work::lasting(me->now, kMarchSeconds);
        // Only the id leaves the lambda; the map's path is looked up by it from here on.
        marchId = march.id;
    });
    WorldGround& world = enterWorld();
    // The march was started straight in the sandbox, so the map is told that troops have changed.
    trigger<LogicTriggerEvent::WorldTroopsChanged>();
    game.waitUntil("the march on the map", [&] { return world.troops()->pathOf(marchId) != nullptr; });
    const GroundTroopPath* path = world.troops()->pathOf(marchId);
    const engine::Vec2 home = tile_geometry::layerPoint(TilePosition::fromTileId(writableCity().getCurrentCityId()));
    // position() is checked as the point the line starts from, exactly home on the way out and
    // exactly the target on the way back; progress along it is read from travelledBy().
    EXPECT_EQ(path->position(), home);
    const float first = world.troops()->travelledBy(marchId);
    game.sleep(4);
    EXPECT_GT(world.troops()->travelledBy(marchId), first);

    // At its target it turns round, and the map draws it from there.
    game.waitUntil(
        "the turn",
        [&] {
            // Triggered on every poll, because the turn happens in the sandbox at a moment the
            // test does not know.
            trigger<LogicTriggerEvent::WorldTroopsChanged>();
            game.sleep(2);
            // Looked up afresh each time and allowed to be null, since the earlier pointer may not
            // outlive the redrawing of the march.
            const GroundTroopPath* back = world.troops()->pathOf(marchId);
            return back && back->position() == tile_geometry::layerPoint(TilePosition::fromTileId(target));
        },
        600);
    // Home again, it leaves the map.
    game.waitUntil(
        "the end",
        [&] {
            // No event is triggered in this wait, so the path has to go without the test prompting
            // the map.
            game.sleep(5);
            return world.troops()->pathOf(marchId) == nullptr;
        },
        900);
}

TEST_F(WorldJourney, APanFromCornerToCornerLeavesOnlyTheBlocksInView) {
    WorldGround& world = enterWorld();
    waitForBlocks(world);
    // The count at the starting view is the yardstick for the peak, which keeps the limit free of
    // a fixed number of tiles.
    const std::size_t tilesAtHome = world.loadedTileCount();
    std::size_t most = 0;
    // Twelve stops along the diagonal, 1, 46, 91 and so on up to 496; the far corner at 500 is not
    // among them and gets its own move after the loop.
    for (int step = 1; step <= 500; step += 45) {
        trigger<LogicTriggerEvent::WorldMovedToTile>(TilePosition{step, step}.tileId());
        waitForBlocks(world);
        // Taken at each stop once its blocks are in, so a pile-up midway counts even if it is gone
        // by the end.
        most = std::max(most, world.loadedTileCount());
        EXPECT_LE(world.loadedBlocks().size(), 40u) << step;
    }
    trigger<LogicTriggerEvent::WorldMovedToTile>(TilePosition{500, 500}.tileId());
    waitForBlocks(world);
    // The first corner was loaded at the first stop, so a null here shows that its block was let
    // go.
    EXPECT_EQ(world.getLoadedTile(TilePosition{1, 1}.tileId()), nullptr);
    EXPECT_NE(world.getLoadedTile(TilePosition{500, 500}.tileId()), nullptr);
    // With 900 tiles at home the peak may reach 1800; tiles kept from all twelve stops would go
    // well past double.
    EXPECT_LE(most, tilesAtHome * 2);
}

}  // namespace
