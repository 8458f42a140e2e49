/*
 * Checks that tile positions convert between their numberings and to points on the map's layer,
 * and back. The first test pins the formulas with fixed numbers and then with round trips over
 * many rows; the others pin the clamping of block coordinates, the drawing order and the inverse
 * pairs of layer conversions.
 */
#include <gtest/gtest.h>

#include "data/TilePosition.h"

using engine::Vec2;
namespace geometry = tile_geometry;

TEST(TilePosition, TheThreeNumberingsAgree) {
    struct Case {
        TilePosition tile;
        int tileId, gridId, blockId;
    };
    // A tile id is y * 1000 + x. A grid id is the block's number, then the last digits of y and of
    // x: for x 229, y 223 the block is 22 * 100 + 22 = 2222 and the digits are 39, which gives
    // 222239. One tile further, x 230 enters block 2223.
    for (const Case& c : {Case{{1, 1}, 1001, 11, 0}, Case{{500, 500}, 500500, 505000, 5050},
                          Case{{229, 223}, 223229, 222239, 2222}, Case{{230, 223}, 223230, 222330, 2223}}) {
        EXPECT_EQ(c.tile.tileId(), c.tileId);
        EXPECT_EQ(c.tile.gridId(), c.gridId);
        EXPECT_EQ(blockOfTileId(c.tileId), c.blockId);
        EXPECT_EQ(widToTileId(c.gridId), c.tileId);
        EXPECT_EQ(tileIdToWid(c.tileId), c.gridId);
    }
    // 7 shares no factor with 10, so the sampled rows take every last digit of y.
    for (int y = 1; y <= 500; y += 7) {
        for (int x = 1; x <= 500; ++x) {
            const int wid = TilePosition{x, y}.gridId();
            ASSERT_EQ(tileIdToWid(widToTileId(wid)), wid);
            ASSERT_EQ(blockOfGridId(wid), (TilePosition{x, y}.blockId()));
        }
    }
}

TEST(TilePosition, BlockCoordinatesAreHeldToTheMap) {
    EXPECT_EQ(blockCoordinate(-40), 0);
    EXPECT_EQ(blockCoordinate(9), 0);
    EXPECT_EQ(blockCoordinate(10), 1);
    EXPECT_EQ(blockCoordinate(499), 49);
    EXPECT_EQ(blockCoordinate(500), 50);
    EXPECT_EQ(blockCoordinate(731), 50);
}

TEST(TilePosition, NearerTilesDrawLater) {
    // All three tiles have x + y = 4, so these depths pin the order within one diagonal.
    EXPECT_EQ(tileDepth({3, 1}), 9);
    EXPECT_EQ(tileDepth({1, 3}), 8);
    EXPECT_EQ(tileDepth({2, 2}), 6);
    EXPECT_FLOAT_EQ(distanceToLine({10, 20}, {4, 3}, {4, 90}), 6);
    // A line whose ends coincide is measured as a point: 4 across and 3 down give 5.
    EXPECT_FLOAT_EQ(distanceToLine({7, 7}, {3, 4}, {3, 4}), 5);
}

TEST(TilePosition, LayerPointsAndOffsetsInvertEachOther) {
    EXPECT_EQ(geometry::layerPoint(TilePosition{250, 250}), (Vec2{0, 0}));
    EXPECT_EQ(geometry::layerPoint(TilePosition{251, 250}), (Vec2{149, -74.5f}));
    for (const float scale : {0.75f, 0.9f, 1.35f}) {
        const Vec2 tile{123.4f, 401.25f};
        const Vec2 back = geometry::tilePointOfOffset(geometry::scaledOffset(tile, scale), scale);
        EXPECT_NEAR(back.x, tile.x, 1e-3);
        EXPECT_NEAR(back.y, tile.y, 1e-3);
        const Vec2 centre = geometry::viewCentre(geometry::layerPositionCentring(tile, scale), scale);
        EXPECT_NEAR(centre.x, tile.x, 1e-3);
        EXPECT_NEAR(centre.y, tile.y, 1e-3);
    }
    // A tile covers half a tile on each side of its centre.
    const Vec2 centre = geometry::layerPoint(TilePosition{40, 60});
    EXPECT_EQ(geometry::tileAtLayerPoint(centre), (TilePosition{40, 60}));
    EXPECT_EQ(geometry::tileAtLayerPoint(centre + Vec2{140, 0}), (TilePosition{40, 60}));
    EXPECT_EQ(geometry::tileAtLayerPoint(centre + Vec2{0, 70}), (TilePosition{40, 60}));
    // Half a tile is 149 across and 74.5 high: 80 / 149 + 40 / 74.5 is about 1.07, just past the
    // edge, while 140 / 149 above is still within it.
    EXPECT_EQ(geometry::tileAtLayerPoint(centre + Vec2{80, -40}), (TilePosition{41, 60}));
    EXPECT_EQ(geometry::tileAtLayerPoint(centre + Vec2{-80, -40}), (TilePosition{40, 61}));
}
