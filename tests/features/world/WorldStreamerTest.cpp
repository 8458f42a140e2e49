/*
 * Drives a WorldStreamer by hand, with no map and no server: the tests hand it records and
 * monsters and play the map's part. Records go from blockArrived through takeNearest to tileBuilt,
 * and monsters from blockArrived through takeArrivedMonsters to monsterPlaced. City ids take a
 * side path: tileBuilt collects them, and cityIdsToAsk and takePartsOf hand them out. What to ask
 * the server for comes back as a return value.
 */
#include <optional>
#include <set>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/TilePosition.h"
#include "features/world/WorldStreamer.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

namespace {

// Consecutive numbers, so that a view of two blocks can move on by one and keep the middle block.
constexpr int kLeft = 2525;
constexpr int kRight = 2526;
constexpr int kFar = 2527;
constexpr engine::Size kView{720, 896};

/// The 100 records of a block, free fields all.
std::vector<MemWorldGridInfo> blockRecords(int block) {
    std::vector<MemWorldGridInfo> grids;
    // A wid is the block number times 100 plus a place from 0 to 99, so block 2525 has 252500 to
    // 252599.
    for (int i = 0; i < 100; ++i) grids.push_back({.wid = block * 100 + i, .type = TileKind::Ground, .level = 1});
    return grids;
}

MemWorldGridMonsters monster(int wid, int level = 3) {
    return {.wid = wid, .sid = 1, .level = level};
}

/// Builds every record that waits, as the map does over a few frames.
int buildAll(WorldStreamer& streamer) {
    int built = 0;
    // takeNearest removes what it returns from the waiting records, which is what ends this loop.
    // The centre can stay at the origin, because the order does not matter when all are taken.
    while (streamer.pendingRecordCount() > 0) {
        for (const MemWorldGridInfo& grid : streamer.takeNearest({}, kView)) {
            streamer.tileBuilt(grid);
            ++built;
        }
    }
    return built;
}

/// One thing that happens to the map, and what the streamer is to answer.
struct Step {
    // The kind decides which expectations are read: a rest checks asked, goneBlocks, dropped and
    // monstersGone, a reply only monstersGone. The loaded blocks are compared after each step.
    enum Kind { Rest, Reply, Force, ForgetAll } kind;
    /// The blocks in view for a rest; the block that replies or is forced.
    std::vector<int> blocks;
    /// The monsters that a reply lists.
    std::vector<MemWorldGridMonsters> monsters = {};
    std::vector<int> asked = {};
    std::set<int> goneBlocks = {};
    int dropped = 0;
    /// The tiles whose monsters go, at a rest or with a reply.
    std::vector<int> monstersGone = {};
    std::set<int> loaded = {};
};

}  // namespace

// The steps share one streamer, so each starts from what the earlier ones left, and moving a row
// changes what later rows must expect. Rows fill Step by position, hence the empty braces.
TEST(WorldStreamerTest, AsksForWhatComesIntoViewAndLetsGoOfWhatLeavesIt) {
    const int leftMonster = kLeft * 100 + 5;
    const int rightMonster = kRight * 100 + 7;
    const std::vector<Step> steps = {
        {Step::Rest, {kLeft, kRight}, {}, {kLeft, kRight}},
        // Blocks count as held once they reply, so a rest before that asks again.
        {Step::Reply, {kLeft}, {monster(leftMonster)}, {}, {}, 0, {}, {kLeft}},
        {Step::Rest, {kLeft, kRight}, {}, {kRight}, {}, 0, {}, {kLeft}},
        {Step::Reply, {kRight}, {monster(rightMonster)}, {}, {}, 0, {}, {kLeft, kRight}},
        {Step::Rest, {kLeft, kRight}, {}, {}, {}, 0, {}, {kLeft, kRight}},
        // The view moves right: the left block goes with its tiles and its monster.
        {Step::Rest, {kRight, kFar}, {}, {kFar}, {kLeft}, 100, {widToTileId(leftMonster)}, {kRight}},
        {Step::Reply, {kFar}, {}, {}, {}, 0, {}, {kRight, kFar}},
        // A forced block is asked for again, and its monster waits for the answer, which no longer lists it.
        {Step::Force, {kRight}, {}, {}, {}, 0, {}, {kFar}},
        {Step::Rest, {kRight, kFar}, {}, {kRight}, {}, 0, {}, {kFar}},
        {Step::Reply, {kRight}, {}, {}, {}, 0, {widToTileId(rightMonster)}, {kRight, kFar}},
        {Step::ForgetAll, {}, {}, {}, {}, 0, {}, {}},
        {Step::Rest, {kRight, kFar}, {}, {kRight, kFar}, {}, 0, {}, {}},
    };
    WorldStreamer streamer;
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << index++);
        switch (step.kind) {
            case Step::Rest: {
                const WorldStreamer::Move move = streamer.moveTo(step.blocks);
                EXPECT_THAT(move.ask, ElementsAreArray(step.asked));
                EXPECT_EQ(move.goneBlocks, step.goneBlocks);
                EXPECT_EQ(static_cast<int>(move.dropped.size()), step.dropped);
                for (const int tile : move.dropped) EXPECT_TRUE(step.goneBlocks.contains(blockOfTileId(tile)));
                EXPECT_THAT(move.monstersGone, UnorderedElementsAreArray(step.monstersGone));
                break;
            }
            case Step::Reply: {
                const std::vector<int> gone = streamer.blockArrived(blockRecords(step.blocks.front()), step.monsters);
                EXPECT_THAT(gone, UnorderedElementsAreArray(step.monstersGone));
                // Monsters are reported as placed, as the map would do, so that later steps have
                // some on the map to lose.
                for (const MemWorldGridMonsters& arrived : streamer.takeArrivedMonsters()) {
                    streamer.monsterPlaced(arrived);
                }
                // This holds for the forced block too: its second reply brings all 100 records
                // back to be built again.
                EXPECT_EQ(buildAll(streamer), 100);
                break;
            }
            case Step::Force: streamer.forceBlock(step.blocks.front()); break;
            case Step::ForgetAll: streamer.forgetAllBlocks(); break;
        }
        EXPECT_EQ(streamer.loadedBlocks(), step.loaded);
    }
}

// monsterPlaced tells whether there is something new to show: true for the first placing at level
// 3, false for level 3 again, true for level 4. Before the first placing, monsterOn finds nothing.
TEST(WorldStreamerTest, MonstersAreKnownWhileWaitingAndTellWhenTheirLevelChanges) {
    WorldStreamer streamer;
    const int wid = kLeft * 100 + 12;
    streamer.blockArrived(blockRecords(kLeft), {monster(wid, 3)});
    EXPECT_TRUE(streamer.isMonsterWid(wid));
    EXPECT_EQ(streamer.monsterOn(widToTileId(wid)), nullptr);
    const std::vector<MemWorldGridMonsters> arrived = streamer.takeArrivedMonsters();
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_TRUE(streamer.monsterPlaced(arrived.front()));
    EXPECT_FALSE(streamer.monsterPlaced(monster(wid, 3)));
    EXPECT_TRUE(streamer.monsterPlaced(monster(wid, 4)));
    ASSERT_NE(streamer.monsterOn(widToTileId(wid)), nullptr);
    EXPECT_EQ(streamer.monsterOn(widToTileId(wid))->level, 4);
    EXPECT_TRUE(streamer.isMonsterWid(wid));
    EXPECT_FALSE(streamer.isMonsterWid(wid + 1));
}

TEST(WorldStreamerTest, BuildsTheRecordsNearestTheViewFirstAFewAFrame) {
    WorldStreamer streamer;
    streamer.blockArrived(blockRecords(kLeft), {});
    const TilePosition middle{255, 255};
    // The view is centred on the layer point of a tile in block kLeft, so that tile has to come
    // first.
    const engine::Vec2 centre = tile_geometry::layerPoint(middle);
    const std::vector<MemWorldGridInfo> first = streamer.takeNearest(centre, kView);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(WorldStreamer::kMaxTilesPerFrame));
    EXPECT_EQ(first.front().wid, middle.gridId());
    EXPECT_EQ(streamer.pendingRecordCount(), 100u - WorldStreamer::kMaxTilesPerFrame);
    std::set<int> taken;
    for (const MemWorldGridInfo& grid : first) taken.insert(grid.wid);
    // The four neighbours must come in the same batch as the middle, so kMaxTilesPerFrame cannot
    // go below 5.
    for (const TilePosition next :
         {middle.offset(1, 0), middle.offset(-1, 0), middle.offset(0, 1), middle.offset(0, -1)}) {
        EXPECT_TRUE(taken.contains(next.gridId()));
    }
}

TEST(WorldStreamerTest, CitiesAreAskedForInBatchesOnceTheBuildingPauses) {
    // A city's own tile asks for it; a tile under a province's picture asks for the province; plain land for none.
    struct Case {
        const char* what;
        int cities;
        std::vector<int> built;
        // The time handed to each call of cityIdsToAsk. It adds up while nothing is built: 0.15
        // twice makes 0.3, which is enough, while a single 0.2 is not.
        float waited;
        bool asked;
    };
    const std::vector<Case> cases = {
        {"a few, while tiles are still being built", 3, {5}, 1.f, false},
        {"a few, not yet long after the building", 3, {0}, 0.2f, false},
        {"a few, once the building has paused", 3, {0, 0}, 0.15f, true},
        {"more than a batch, at once", WorldStreamer::kCityIdBatch + 1, {5}, 0, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        WorldStreamer streamer;
        // Each tile is a city of its own, because its ownercid is its own tile id, so there are as
        // many ids as cities.
        for (int i = 0; i < test.cities; ++i) {
            const TilePosition tile{300 + i, 300};
            streamer.tileBuilt({.wid = tile.gridId(), .type = TileKind::City, .ownercid = tile.tileId()});
        }
        streamer.tileBuilt({.wid = TilePosition{300, 301}.gridId(), .type = TileKind::Ground, .ownercid = -1});
        std::vector<int> asked;
        // Only the last answer is kept, so ids handed out a call too early would leave an empty
        // answer here and fail the case.
        for (const int built : test.built) asked = streamer.cityIdsToAsk(test.waited, built);
        EXPECT_EQ(!asked.empty(), test.asked);
        if (test.asked) {
            EXPECT_EQ(static_cast<int>(asked.size()), test.cities);
            EXPECT_TRUE(std::ranges::is_sorted(asked));
            EXPECT_EQ(asked.front(), (TilePosition{300, 300}.tileId()));
            EXPECT_EQ(streamer.pendingCityIdCount(), 0u);
        }
    }
}

TEST(WorldStreamerTest, TheTilesUnderAProvincesPictureTakeItsDetailsOnce) {
    WorldStreamer streamer;
    const TilePosition province{300, 300};
    const int cityId = province.tileId();
    streamer.tileBuilt({.wid = province.gridId(), .type = TileKind::City, .ownercid = cityId});
    // These three tiles name the same city as its own tile does, yet it is asked for once, and its
    // own tile is not a part.
    for (const TilePosition part : {province.offset(-1, 0), province.offset(-1, -1), province.offset(0, -1)}) {
        streamer.tileBuilt({.wid = part.gridId(), .type = TileKind::Ground, .ownercid = cityId});
    }
    EXPECT_THAT(streamer.cityIdsToAsk(1, 0), ElementsAre(cityId));
    EXPECT_THAT(streamer.takePartsOf(cityId),
                UnorderedElementsAreArray({province.offset(-1, 0).tileId(), province.offset(-1, -1).tileId(),
                                           province.offset(0, -1).tileId()}));
    EXPECT_THAT(streamer.takePartsOf(cityId), IsEmpty());
}
