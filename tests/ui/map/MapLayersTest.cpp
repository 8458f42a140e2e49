#include <algorithm>
#include <tuple>
#include <utility>

#include "data/records/Troop.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "ui/map/CulledLayer.h"
#include "ui/map/TroopPath.h"

using namespace engine;
using testing::Each;
using testing::ElementsAre;

namespace {

constexpr Color3 kBackground{0, 0, 0};
constexpr Color3 kPathColour{255, 0, 0};

constexpr float kSpacing = GroundTroopPath::kSpacing;

struct MapLayersTest : EngineTest {
    MapLayersTest() {
        // One texture: sixteen dashes 33 apart over eight, over a single one, as the tile sheet has them.
        Texture* sheet = addPicture("dashes.png", 528, 24, kTransparent);
        for (int left = 0; left < 16 * 33; left += 33) sheet->update(left, 0, Image(20, 8, kWhite));
        for (int left = 0; left < 8 * 33; left += 33) sheet->update(left, 8, Image(20, 8, kWhite));
        sheet->update(0, 16, Image(20, 8, kWhite));
        director.spriteFrames().addFrame("world_troop_path_seg_16.png",
                                         makeRef<SpriteFrame>(sheet, Rect{0, 0, 515, 8}));
        director.spriteFrames().addFrame("world_troop_path_seg_8.png", makeRef<SpriteFrame>(sheet, Rect{0, 8, 251, 8}));
        director.spriteFrames().addFrame("world_troop_path_seg.png", makeRef<SpriteFrame>(sheet, Rect{0, 16, 20, 8}));
    }

    int trianglesDrawn() {
        draw();
        return director.renderer().stats().triangles;
    }

    /// A full line of `dashes` to the right from `start`.
    static void show(GroundTroopPath& path, Vec2 start, int dashes) {
        path.prepareShow(start, start + Vec2{kSpacing * static_cast<float>(dashes) + 1, 0}, MemTroopInWorld{}, true,
                         kPathColour);
    }

    /// Whether the dashes from `start` show where they stand and nothing between them, up to `end`.
    void expectDashes(Vec2 start, int first, int end) {
        for (int i = first; i < end; ++i) {
            const Vec2 dash = start + Vec2{kSpacing * static_cast<float>(i), 0};
            EXPECT_THAT(pixel(dash), IsColor(kPathColour)) << i;
            EXPECT_THAT(pixel(dash + Vec2{kSpacing / 2, 0}), IsColor(kBackground)) << i;
        }
    }
};

TEST_F(MapLayersTest, ALongLineDrawsItsDashesSixteenOrEightToAPictureWhereTheySingly) {
    // Sixteen dashes and the last two one by one; sixteen, eight and three, the line's start off the screen; and, where
    // the sixteen are in another sheet than the dash, eights and the rest one by one.
    for (const auto& [dashes, left, quads, withSixteen] :
         {std::tuple{18, 20.f, 3, true}, std::tuple{27, -180.f, 5, true}, std::tuple{19, 20.f, 5, false},
          std::tuple{18, 20.f, 4, false}}) {
        SCOPED_TRACE(dashes);
        if (!withSixteen) {
            director.spriteFrames().addFrame(
                "world_troop_path_seg_16.png",
                makeRef<SpriteFrame>(addPicture("elsewhere.png", 515, 8), Rect{0, 0, 515, 8}));
        }
        auto* path = add<GroundTroopPath>();
        const Vec2 start{left, 300};
        show(*path, start, dashes);
        ASSERT_EQ(path->segmentCount(), static_cast<std::size_t>(dashes));
        EXPECT_EQ(trianglesDrawn(), 2 * quads);
        expectDashes(start, left < 0 ? 6 : 0, dashes);
        path->removeFromParent();
    }
}

TEST_F(MapLayersTest, TrimmedPicturesOfSixteenAndEightDashesKeepEachDashWhereItStands) {
    // As the sheet has them: a dash of 16 by 4 in the middle of its 20 by 8, and the pictures of several dashes kept to
    // their dashes and the clear texel about them, a picture's rows 1 to 6 and its columns from 1 on.
    constexpr int kSixteen = 20 + 33 * 15;
    constexpr int kEight = 20 + 33 * 7;
    Texture* sheet = addPicture("trimmed.png", kSixteen, 20, kTransparent);
    sheet->update(2, 2, Image(16, 4, kWhite));
    for (int left = 0; left < 16 * 33; left += 33) sheet->update(left + 1, 9, Image(16, 4, kWhite));
    for (int left = 0; left < 8 * 33; left += 33) sheet->update(left + 1, 15, Image(16, 4, kWhite));
    SpriteFrameCache& frames = director.spriteFrames();
    frames.addFrame("world_troop_path_seg.png", makeRef<SpriteFrame>(sheet, Rect{0, 0, 20, 8}));
    frames.addFrame("world_troop_path_seg_16.png",
                    makeRef<SpriteFrame>(sheet, Rect{0, 8, kSixteen - 2, 6}, Vec2{1, 1}, Size{kSixteen, 8}));
    frames.addFrame("world_troop_path_seg_8.png",
                    makeRef<SpriteFrame>(sheet, Rect{0, 14, kEight - 2, 6}, Vec2{1, 1}, Size{kEight, 8}));
    auto* path = add<GroundTroopPath>();
    // Dashes 20 to 39 on the screen: the sixteen from dash 16, then the last eight.
    const Vec2 start{20 - kSpacing * 20, 300};
    show(*path, start, 40);
    EXPECT_EQ(trianglesDrawn(), 2 * 2);
    expectDashes(start, 20, 40);
    for (const int i : {20, 31, 32, 39}) {
        const Vec2 dash = start + Vec2{kSpacing * static_cast<float>(i), 0};
        // A point shows the pixel that it is the lower left corner of.
        for (const auto& [offset, shows] :
             {std::pair{Vec2{-8, 1}, true}, std::pair{Vec2{7, -2}, true}, std::pair{Vec2{-9, 0}, false},
              std::pair{Vec2{8, 0}, false}, std::pair{Vec2{0, 2}, false}, std::pair{Vec2{0, -3}, false}}) {
            EXPECT_THAT(pixel(dash + offset), IsColor(shows ? kPathColour : kBackground))
                << i << " " << offset.x << " " << offset.y;
        }
    }
}

TEST_F(MapLayersTest, OnlyTheDashesAboutTheScreenAreDrawnAndALineShownAgainDrawsItsNewOnes) {
    auto* path = add<GroundTroopPath>();
    // Dash 300 of 400 stands at x = 7, and the screen is 720 wide.
    constexpr int kFirstOnScreen = 300;
    constexpr int kLastOnScreen = 321;
    const Vec2 start{7 - kSpacing * kFirstOnScreen, 300};
    show(*path, start, 400);
    // The pictures of sixteen that reach a dash's length about the screen, counted from the line's first dash: those of
    // dashes 288, 304 and 320.
    EXPECT_EQ(trianglesDrawn(), 2 * 3);
    expectDashes(start, kFirstOnScreen, kLastOnScreen + 1);

    const Vec2 shorter{100, 500};
    show(*path, shorter, 10);
    EXPECT_EQ(trianglesDrawn(), 2 * 3);
    expectDashes(shorter, 0, 10);
    EXPECT_THAT(pixel({7, 300}), IsColor(kBackground));
}

TEST_F(MapLayersTest, ALinesDashesFollowTheViewAndALineShownAgainTakesItsNewColour) {
    auto* path = add<GroundTroopPath>();
    constexpr int kDashes = 18;
    const Vec2 start{40, 300};
    show(*path, start, kDashes);
    EXPECT_EQ(trianglesDrawn(), 2 * 3);
    // The same dashes about the screen, in another colour.
    constexpr Color3 kOther{0, 255, 0};
    path->prepareShow(start, start + Vec2{kSpacing * kDashes + 1, 0}, MemTroopInWorld{}, true, kOther);
    draw();
    for (int i = 0; i < kDashes; ++i) {
        EXPECT_THAT(pixel(start + Vec2{kSpacing * static_cast<float>(i), 0}), IsColor(kOther)) << i;
    }
    // The view moves by less than a dash, then far enough that the first five leave the screen.
    show(*path, start, kDashes);
    for (const auto& [shift, firstShown] : {std::pair{Vec2{10, 4}, 0}, std::pair{Vec2{-200, 0}, 5}}) {
        path->setPosition(start + shift);
        draw();
        expectDashes(start + shift, firstShown, kDashes);
        EXPECT_THAT(pixel(start + shift + Vec2{kSpacing * kDashes, 0}), IsColor(kBackground));
    }
}

TEST_F(MapLayersTest, DashesFlowTowardsTheEndAndAStrangersFadeTowardsTheMiddle) {
    auto* path = add<GroundTroopPath>();
    const Vec2 start{100, 300};
    // Ten dashes on a line of 340, 20 px a second: they move on together until the last passes the end and comes back
    // behind the first.
    path->prepareShow(start, start + Vec2{340, 0}, MemTroopInWorld{}, true, kPathColour);
    ASSERT_FALSE(path->isPartial());
    for (const auto& [dt, first, last] : {std::tuple{0.25f, 5.f, 302.f}, std::tuple{2.25f, 17.f, 314.f}}) {
        path->updatePerFrame(dt);
        const std::vector<float> places = path->dashPlaces();
        ASSERT_EQ(places.size(), 10u);
        EXPECT_FLOAT_EQ(places.front(), first) << dt;
        EXPECT_FLOAT_EQ(places.back(), last) << dt;
        EXPECT_THAT(path->dashOpacities(), Each(255));
        draw();
        EXPECT_THAT(pixel(start + Vec2{last, 0}), IsColor(kPathColour)) << dt;
        EXPECT_THAT(pixel(start + Vec2{first - kSpacing, 0}), IsColor(kBackground)) << dt;
    }

    // A stranger's line of 670: four dashes leave the start and four arrive at the end, fading towards the middle; the
    // dash that passes the end leads the first four, and the first four's last leads the arriving ones.
    path->prepareShow(start, start + Vec2{670, 0}, MemTroopInWorld{}, false, kPathColour);
    ASSERT_TRUE(path->isPartial());
    EXPECT_THAT(path->dashPlaces(), ElementsAre(0, 33, 66, 99, 528, 561, 594, 627));
    EXPECT_THAT(path->dashOpacities(), ElementsAre(255, 189, 123, 57, 0, 37, 103, 169));
    path->updatePerFrame(2.5f);
    EXPECT_THAT(path->dashPlaces(), ElementsAre(17, 50, 83, 116, 545, 578, 611, 644));
    EXPECT_THAT(path->dashOpacities(), ElementsAre(221, 155, 89, 23, 5, 71, 137, 203));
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
