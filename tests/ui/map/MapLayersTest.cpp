#include "data/records/Troop.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "ui/map/CulledLayer.h"
#include "ui/map/TroopPath.h"

using namespace engine;

namespace {

constexpr Color3 kBackground{0, 0, 0};
constexpr Color3 kPathColour{255, 0, 0};

struct MapLayersTest : EngineTest {
    int trianglesDrawn() {
        draw();
        return director.renderer().stats().triangles;
    }
};

TEST_F(MapLayersTest, ALongLineDrawsItsDashesEightToAPictureWhereTheySingly) {
    // One texture: eight dashes 33 apart over a single one, as the tile sheet has them.
    Texture* sheet = addPicture("dashes.png", 256, 16, kTransparent);
    for (int left = 0; left < 8 * 33; left += 33) sheet->update(left, 0, Image(20, 8, kWhite));
    sheet->update(0, 8, Image(20, 8, kWhite));
    director.spriteFrames().addFrame("world_troop_path_seg_8.png", makeRef<SpriteFrame>(sheet, Rect{0, 0, 251, 8}));
    director.spriteFrames().addFrame("world_troop_path_seg.png", makeRef<SpriteFrame>(sheet, Rect{0, 8, 20, 8}));

    auto* path = add<GroundTroopPath>();
    constexpr int kDashes = 18;
    constexpr Vec2 kStart{40, 300};
    path->prepareShow(kStart, kStart + Vec2{GroundTroopPath::kSpacing * kDashes + 1, 0}, MemTroopInWorld{}, true,
                      kPathColour);
    ASSERT_EQ(path->segmentCount(), static_cast<std::size_t>(kDashes));
    // Two pictures of eight, then the last two dashes one by one.
    EXPECT_EQ(trianglesDrawn(), 2 * 4);
    for (int i = 0; i < kDashes; ++i) {
        const Vec2 dash = kStart + Vec2{GroundTroopPath::kSpacing * static_cast<float>(i), 0};
        EXPECT_THAT(pixel(dash), IsColor(kPathColour)) << i;
        EXPECT_THAT(pixel(dash + Vec2{GroundTroopPath::kSpacing / 2, 0}), IsColor(kBackground)) << i;
    }
}

TEST_F(MapLayersTest, ACulledLayerDrawsOnlyWhatReachesItsAreaAndPlacesNewcomers) {
    addPicture("tile.png", 20, 20);
    auto* layer = add<CulledLayer>("tile.png");
    const auto tileAt = [layer](Vec2 position) {
        auto* tile = create<Sprite>("tile.png");
        tile->setPosition(position);
        layer->addChild(tile);
        return tile;
    };
    tileAt({100, 100});
    Sprite* edge = tileAt({195, 100});
    tileAt({400, 100});
    layer->cullTo({0, 0, 200, 200});
    // The second reaches into the area by half its width.
    EXPECT_EQ(trianglesDrawn(), 2 * 2);
    EXPECT_EQ(layer->shownCount(), 2u);

    tileAt({150, 150});
    tileAt({600, 150});
    edge->removeFromParent();
    EXPECT_EQ(trianglesDrawn(), 2 * 2);
    EXPECT_THAT(pixel({150, 150}), IsColor({255, 255, 255}));
    EXPECT_THAT(pixel({400, 100}), IsColor(kBackground));

    layer->cullTo({300, 0, 400, 200});
    EXPECT_EQ(trianglesDrawn(), 2 * 2);
    EXPECT_THAT(pixel({400, 100}), IsColor({255, 255, 255}));
}

}  // namespace
