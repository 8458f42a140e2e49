#include <functional>

#include <fmt/format.h>

#include "app/events/Alliance.h"
#include "app/events/App.h"
#include "app/events/CityAdmin.h"
#include "app/events/Player.h"
#include "app/events/Queues.h"
#include "app/events/Troops.h"
#include "app/events/World.h"
#include "data/BossEventDataManager.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "engine/render/Renderer.h"
#include "features/world/CurrentCityArrow.h"
#include "features/world/GroundBoss.h"
#include "features/world/GroundMonster.h"
#include "features/world/GroundTile.h"
#include "features/world/GroundTileEffect.h"
#include "features/world/RomaMarker.h"
#include "features/world/TileLabels.h"
#include "features/world/ViewRules.h"
#include "features/world/WorldGround.h"
#include "features/world/WorldPictures.h"
#include "features/world/WorldSky.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/dialog/types/World.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/world/WorldUnionFlag.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;
using testing::Each;
using testing::ElementsAre;

namespace {

constexpr int kMiddleOfTheWorld = 250'250;
constexpr const char* kBlock = "World/getMapRawBlockData";
constexpr const char* kCities = "World/getMapGridCityInfo";
constexpr const char* kFriends = "Union/getMyUnionFriendRelation";
constexpr const char* kFields = "World/getMyFieldState";

/// The 100 tiles of a block; the first `cities` of them hold a player's city each, the rest are free fields, but for
/// the tile of a boss.
std::string blockReply(int block, int cities = 0, int kind = 4, std::string_view monsters = "[]", int bossWid = -1) {
    constexpr int kBossKind = 99;
    std::string grids;
    for (int i = 0; i < 100; ++i) {
        const int wid = block * 100 + i;
        const bool city = i < cities;
        grids += fmt::format(R"({}{{"wid": {}, "type": {}, "ownercid": {}, "level": 5}})", i ? "," : "", wid,
                             wid == bossWid ? kBossKind
                             : city         ? 0
                                            : kind,
                             city ? widToTileId(wid) : 0);
    }
    return fmt::format(R"({{"blocks": [{}], "monsters": {}}})", grids, monsters);
}

int count(const std::vector<std::string>& requests, std::string_view what) {
    return static_cast<int>(std::ranges::count(requests, what));
}

class WorldGroundTest : public HandlerTest {
protected:
    WorldGroundTest() {
        record<WorldBlocksRequested, WorldBlocksReceived>();
        ground = create<WorldGround>();
        view().getCurrentSubScene()->getGameLayer()->addChild(ground);
        ground->load(kMiddleOfTheWorld);
    }

    /// Lets the view rest until the blocks in sight are asked for.
    void rest() { advance(0.3f); }

    /// A great boss alive on the middle of the world during its event, its block received.
    MemBoss showTheGreatBoss(std::int64_t now) {
        writablePlayer().bossEventStartTime = static_cast<int>(now - 60);
        writablePlayer().bossEventEndTime = static_cast<int>(now + 86'400);
        const int wid = tileIdToWid(kMiddleOfTheWorld);
        const MemBoss boss{.wid = wid, .hp = 50, .type = 1, .face = 9002, .oriHp = 100, .name = "Grimfang"};
        writableWorld().bosses().refreshBoss({boss});
        rest();
        receive(kBlock, blockReply(blockOfTileId(kMiddleOfTheWorld), 0, 4, "[]", wid));
        step(4);
        return boss;
    }

    /// One finger straight to the ground, frame by frame, whatever the test's scene holds above it.
    void dragGround(Vec2 from, Vec2 to, int frames) {
        Touch finger{.location = from, .previousLocation = from, .startLocation = from};
        const Touch* touches[] = {&finger};
        ground->onTouchesBegan(touches);
        for (int i = 1; i <= frames; ++i) {
            finger.previousLocation = finger.location;
            finger.location = from + (to - from) * (static_cast<float>(i) / frames);
            step();
        }
        ground->onTouchesEnded(touches);
    }

    /// What one frame draws from the tile sheet; nothing drawn when it draws none of it.
    LayerPixels tileSheetPixels() {
        Renderer& renderer = director.renderer();
        renderer.setCountingLayers(true);
        draw();
        const std::vector<LayerPixels>& layers = renderer.layerPixels();
        const auto sheet = std::ranges::find_if(
            layers, [](const LayerPixels& layer) { return layer.name.ends_with("world_tilemap.png"); });
        LayerPixels found = sheet != layers.end() ? *sheet : LayerPixels{};
        renderer.setCountingLayers(false);
        return found;
    }

    double viewPixels() {
        const Rect view = director.renderer().viewport();
        return static_cast<double>(view.width) * view.height;
    }

    void tapGround(Vec2 point) {
        Touch finger{.location = point, .previousLocation = point, .startLocation = point};
        const Touch* touches[] = {&finger};
        ground->onTouchesBegan(touches);
        ground->onTouchesEnded(touches);
    }

    WorldGround* ground = nullptr;
};

TEST_F(WorldGroundTest, BlocksAreAskedOneARequestOnlyOnceTheViewHasRested) {
    step();
    EXPECT_EQ(count(requests, kBlock), 0);
    EXPECT_EQ(count(requests, kFriends), 1);
    advance(0.1f);
    EXPECT_EQ(count(requests, kBlock), 0);
    rest();
    const auto visible = world_view::visibleBlocks(ground->content()->position(), ground->scale());
    EXPECT_EQ(count(requests, kBlock), static_cast<int>(visible.size()));
    ASSERT_FALSE(events.empty());
    EXPECT_THAT(events, Each(WorldBlocksRequested::kNumber));
    // With the friends of the alliance and the marches about the centre.
    EXPECT_EQ(ground->outstandingRequests(), static_cast<int>(visible.size()) + 2);

    // A drag that keeps moving asks for nothing; the view that comes to rest asks for what it has not had.
    forget();
    const Vec2 before = ground->content()->position();
    dragGround({100, 400}, {700, 1100}, 40);
    EXPECT_EQ(count(requests, kBlock), 0);
    EXPECT_NE(ground->content()->position(), before);
    advance(2);
    EXPECT_GT(count(requests, kBlock), 0);
}

TEST_F(WorldGroundTest, APinchWithinOneFrameZoomsAsTheDesktopsWheelMakesIt) {
    const float before = ground->scale();
    const Vec2 middle{360, 640};
    Touch left{.location = middle - Vec2{100, 0}}, right{.location = middle + Vec2{100, 0}};
    const Touch* fingers[] = {&left, &right};
    ground->onTouchesBegan(fingers);
    left.location = middle - Vec2{80, 0};
    right.location = middle + Vec2{80, 0};
    ground->onTouchesCancelled(fingers);
    EXPECT_FLOAT_EQ(ground->scale(), world_view::pinchScale(before * 0.8f));
}

TEST_F(WorldGroundTest, TheDistanceHomeStaysOffTheBarsAboveAndBelowTheMap) {
    // The view of the map, and the inner rectangle on whose edge the arrow stands.
    const Rect view{-360, -448, 720, 896};
    const float innerTop = view.y + 90 + view.height - 225;
    const float innerBottom = view.y + 90;
    auto* holder = create<Node>();
    auto* arrow = create<CurrentCityArrow>();
    holder->addChild(arrow);
    arrow->prepareShow(view);
    const auto labelBox = [&] {
        const Node& label = *arrow->arrow()->children().front();
        return label.toWorld().bounds(label.localBounds());
    };

    struct Case {
        const char* where;
        Vec2 home;
    };
    for (const Case& c : {Case{"straight up", {0, 3000}}, Case{"a little left of up", {-40, 3000}},
                          Case{"straight down", {0, -3000}}, Case{"a little right of down", {40, -3000}}}) {
        arrow->pointTo(c.home, 23, 1);
        ASSERT_TRUE(arrow->isAtEdge()) << c.where;
        EXPECT_EQ(arrow->distanceText(), "23km");
        const Rect box = labelBox();
        EXPECT_LE(box.maxY(), innerTop + 1) << c.where << ": the label runs above the arrow's edge";
        EXPECT_GE(box.y, innerBottom - 1) << c.where << ": the label runs below the arrow's edge";
        EXPECT_GT(box.height, box.width) << c.where << ": it reads along the arrow";
    }
    // At the sides it stands beyond the tip, as before.
    arrow->pointTo({3000, 0}, 23, 1);
    EXPECT_FLOAT_EQ(arrow->labelY(), CurrentCityArrow::labelHeightFor(23));
}

TEST_F(WorldGroundTest, AtHomeTheMarkerBobsAtTheLayersScaleAndTakesNoTap) {
    const std::pair<int, float> heights[] = {{0, 77}, {9, 77}, {10, 70}, {99, 70}, {100, 60}, {2500, 60}};
    for (const auto& [distance, y] : heights)
        EXPECT_FLOAT_EQ(CurrentCityArrow::labelHeightFor(distance), y) << distance;

    auto* arrow = create<CurrentCityArrow>();
    add<Node>()->addChild(arrow);
    arrow->prepareShow({-360, -448, 720, 896});
    arrow->pointTo({0, 0}, 0, 1.2f);
    EXPECT_FALSE(arrow->isAtEdge());
    EXPECT_FALSE(arrow->arrow()->children().front()->isVisible()) << "no distance at home";
    EXPECT_FLOAT_EQ(arrow->arrow()->scale(), 1.2f);
    EXPECT_EQ(arrow->position(), Vec2(0, 60));
    EXPECT_FALSE(arrow->getIsTouchArrowByPoint(arrow->position(), arrow->position()));
    const float rest = arrow->arrow()->position().y;
    advance(0.5f);
    EXPECT_NEAR(arrow->arrow()->position().y - rest, 40, 1) << "it bobs";
    advance(0.5f);
    EXPECT_NEAR(arrow->arrow()->position().y, rest, 1);

    arrow->pointTo({0, 3000}, 10, 1.2f);
    ASSERT_TRUE(arrow->isAtEdge());
    EXPECT_TRUE(arrow->arrow()->children().front()->isVisible());
    EXPECT_EQ(arrow->distanceText(), "10km");
    EXPECT_NEAR(arrow->position().x, 0, 0.01f);
    EXPECT_NEAR(arrow->position().y, -448 + 90 + 896 - 225, 0.01f) << "on the inner rectangle's top";
    EXPECT_FLOAT_EQ(arrow->arrow()->scale(), 1);
    EXPECT_EQ(arrow->arrow()->position(), Vec2());
    EXPECT_TRUE(arrow->getIsTouchArrowByPoint({3, 3}, {0, 0}));
}

TEST_F(WorldGroundTest, TheTilesAtTheViewCentreAreBuiltBeforeThoseAboutIt) {
    rest();
    // A block further up the map, whose tiles come first by their ids, and the block at the centre.
    receive(kBlock, blockReply(blockOfTileId(TilePosition{250, 240}.tileId())));
    receive(kBlock, blockReply(blockOfTileId(kMiddleOfTheWorld)));
    step();
    EXPECT_EQ(ground->loadedTileCount(), 33u);
    EXPECT_NE(ground->getLoadedTile(kMiddleOfTheWorld), nullptr);
    EXPECT_NE(ground->getLoadedTile(TilePosition{251, 251}.tileId()), nullptr);
    EXPECT_EQ(ground->getLoadedTile(TilePosition{259, 240}.tileId()), nullptr);
    step(6);
    EXPECT_EQ(ground->loadedTileCount(), 200u);
}

TEST_F(WorldGroundTest, TheTilesLayTheirDiamondsSolidAndBlendOnlyWhatRisesAboveThem) {
    constexpr int kForest = 3;
    rest();
    receive(kBlock, blockReply(blockOfTileId(kMiddleOfTheWorld), 0, kForest));
    step(6);
    const GroundTile* tile = ground->getLoadedTile(kMiddleOfTheWorld);
    ASSERT_NE(tile, nullptr);
    const SpriteFrameCache& frames = director.spriteFrames();
    EXPECT_EQ(tile->groundFrame(), frames.frame("world_tile_forest_lv2.png"));
    EXPECT_EQ(tile->frame(), frames.frame("world_tile_forest_lv2_rising.png"));

    // The diamonds cover the block's part of the view once, and the trees that rise above them less than that; as
    // squares, the pictures covered it four times over, all blended.
    const LayerPixels sheet = tileSheetPixels();
    EXPECT_GT(sheet.written, viewPixels() * 0.3);
    EXPECT_LT(sheet.blended, sheet.written * 2);
}

TEST_F(WorldGroundTest, AtItsFirstZoomTheMapShowsItsTilesAndCitiesPixelForPixel) {
    // Every kind of land at every level, with the swamps' bubbles, cities of every kind and size, and the arrow home:
    // a picture drawn at another size than the map shows it, or one shown at another scale, makes its whole batch
    // filtered. The lakes' glints are turned, and added light drawn apart, so the lakes stay out.
    constexpr std::array kLands{TileKind::Ground, TileKind::Hill,     TileKind::Forest,
                                TileKind::Grass,  TileKind::IronPeak, TileKind::Swamp};
    rest();
    const int block = blockOfTileId(kMiddleOfTheWorld);
    std::string grids;
    for (int i = 0; i < 100; ++i) {
        const int kind = i < 10 ? 0 : static_cast<int>(kLands[static_cast<std::size_t>(i) % kLands.size()]);
        grids += fmt::format(R"({}{{"wid": {}, "type": {}, "ownercid": {}, "level": {}}})", i ? "," : "",
                             block * 100 + i, kind, kind == 0 ? widToTileId(block * 100 + i) : 0, 1 + i / 7 % 9);
    }
    receive(kBlock, fmt::format(R"({{"blocks": [{}], "monsters": []}})", grids));
    step(6);
    std::string cities;
    for (int i = 0; i < 10; ++i) {
        // Two of each kind, the players' of two levels, and the barbarians'.
        const int type = i / 2;
        cities += fmt::format(
            R"({}{{"cid": {}, "cityName": "C{}", "uid": {}, "flag": 1, "type": {}, "cityLevel": {}}})", i ? "," : "",
            widToTileId(block * 100 + i), i, i == 1 ? world_pictures::kBarbarianUid : 950 + i, type, i % 2 ? 20 : 3);
    }
    advance(0.3f);
    receive(kCities, fmt::format(R"({{"blocks": [{}]}})", cities));
    step(2);
    ASSERT_EQ(ground->scale(), world_view::kFirstScale);

    const LayerPixels sheet = tileSheetPixels();
    EXPECT_GT(sheet.written, viewPixels() * 0.3);
    EXPECT_DOUBLE_EQ(sheet.nearest, sheet.blended + sheet.written);
}

TEST_F(WorldGroundTest, AtItsFirstZoomTheWindsShowEachTexelOnAPixelWithTheSizeTheyHadAndOnlyTheirPuffs) {
    // The map grows its winds with its zoom: a wind drawn at another density than it is shown at there, or left with
    // its clear margins, is filtered over all of its box.
    rest();
    ASSERT_EQ(ground->scale(), world_view::kFirstScale);
    const auto& winds = ground->sky()->winds();
    ASSERT_FALSE(winds.empty());
    // The renderer learns the screen's pixels to a point as it draws.
    draw();
    const Renderer& renderer = director.renderer();
    for (const SkyWind* wind : winds) {
        EXPECT_EQ(wind->contentSize(), Size(300, 150)) << "the sky's reckoning of its winds keeps their box";
        const Transform toWorld = wind->toWorld();
        const float shown = renderer.pixelsPerPointOf(toWorld);
        const auto quad = wind->quad(shown);
        ASSERT_TRUE(quad);
        const Size texels = wind->frame()->texture()->size();
        const float pixelsAcross = (quad->bottomRight.position.x - quad->bottomLeft.position.x) * shown;
        const float pixelsUp = (quad->topLeft.position.y - quad->bottomLeft.position.y) * shown;
        EXPECT_NEAR(pixelsAcross, (quad->bottomRight.uv.x - quad->bottomLeft.uv.x) * texels.width, 0.25f);
        EXPECT_NEAR(pixelsUp, (quad->bottomLeft.uv.y - quad->topLeft.uv.y) * texels.height, 0.25f);
        EXPECT_LT(pixelsAcross * pixelsUp, 0.9f * 300 * 150 * shown * shown) << "trimmed to its puffs";
    }
}

TEST_F(WorldGroundTest, ATilePictureIsSolidWithinItsDiamondAndWhatRisesAboveItClearBelowItsBackEdges) {
    // The map draws the diamond without blending, so a clear pixel there would show as a dark seam; and what rises is
    // drawn after every diamond, so that nothing of it may fall on the tiles in front.
    std::vector<std::string> names;
    for (int kind = 1; kind <= 7; ++kind) {
        for (const int level : {1, 4, 7}) names.push_back(world_pictures::tileImageName(TileKind{kind}, level));
    }
    for (int level = 1; level <= 5; ++level) names.push_back(fmt::format("world_tile_city_player_lv{}.png", level));
    for (const char* city : {"county", "shire", "npc", "babarian"})
        names.push_back(fmt::format("world_tile_city_{}.png", city));
    const SpriteFrameCache& frames = director.spriteFrames();
    for (const std::string& name : names) {
        const SpriteFrame* whole = frames.frame(name);
        const SpriteFrame* rising = frames.frame(TileGround::risingName(name));
        ASSERT_TRUE(whole && rising) << name;
        const Size size = whole->size();
        const float half = size.width / 2;
        int solid = 0;
        int clear = 0;
        for (float y = 0.5f; y < size.height; y += 2) {
            for (float x = 0.5f; x < size.width; x += 2) {
                // From the diamond's middle, in halves of its width and height.
                const float across = std::abs(x - half) / half;
                const float down = (y - (size.height - half / 2)) / (half / 2);
                const bool within = across + std::abs(down) < 1;
                const bool belowTheBackEdges = across - down < 0.97f;
                if (within && whole->alphaAt({x, y}) == 255) ++solid;
                if (within && whole->alphaAt({x, y}) != 255) ADD_FAILURE() << name << " is clear at " << x << ", " << y;
                if (belowTheBackEdges && rising->alphaAt({x, y}) == 0) ++clear;
                if (belowTheBackEdges && rising->alphaAt({x, y}) > 8)
                    ADD_FAILURE() << name << " rises at " << x << ", " << y;
            }
        }
        EXPECT_GT(solid, 0) << name;
        EXPECT_GT(clear, solid) << name;
    }
}

TEST_F(WorldGroundTest, ABadgeComesIntoSightWithItsTileUnderAMovingFinger) {
    rest();
    const int block = blockOfTileId(kMiddleOfTheWorld);
    // Five tiles down and right of the centre, below the view until the finger lifts the map.
    const int tileId = TilePosition{255, 255}.tileId();
    receive(kBlock,
            blockReply(block, 0, 4, fmt::format(R"([{{"wid": {}, "sid": 1003, "level": 3}}])", tileIdToWid(tileId))));
    step(4);
    ASSERT_NE(ground->getLoadedTile(tileId), nullptr);
    ASSERT_FALSE(ground->isTileCanBeSeen(*ground->getLoadedTile(tileId)));
    EXPECT_EQ(ground->levelBadgeOf(tileId), nullptr);

    dragGround({360, 400}, {360, 1000}, 30);
    ASSERT_TRUE(ground->isTileCanBeSeen(*ground->getLoadedTile(tileId)));
    ASSERT_NE(ground->levelBadgeOf(tileId), nullptr);
    EXPECT_EQ(ground->levelBadgeOf(tileId)->level(), 3);
}

TEST_F(WorldGroundTest, ABlockBecomesTilesOverFourFramesAndItsCitiesAreAskedForInOneBatch) {
    rest();
    const int block = blockOfTileId(kMiddleOfTheWorld);
    receive(kBlock, blockReply(block, 3));
    EXPECT_EQ(ground->pendingRecordCount(), 100u);
    for (const std::size_t built : {33u, 66u, 99u, 100u}) {
        step();
        EXPECT_EQ(ground->loadedTileCount(), built);
    }
    // Three cities wait for a quarter of a second without new tiles.
    forget();
    advance(0.2f);
    EXPECT_EQ(count(requests, kCities), 0);
    advance(0.1f);
    EXPECT_EQ(count(requests, kCities), 1);
    EXPECT_EQ(lastRequest["cids"].asString(), fmt::format("{},{},{}", widToTileId(block * 100),
                                                          widToTileId(block * 100 + 1), widToTileId(block * 100 + 2)));

    // More than twenty-five go at once.
    forget();
    receive(kBlock, blockReply(block + 1, 100));
    step();
    EXPECT_EQ(count(requests, kCities), 1);
}

TEST_F(WorldGroundTest, TheBusyCountFallsForEveryRequestThatRaisedItAlsoWhenRefused) {
    rest();
    const int blocks = ground->outstandingRequests() - 2;
    receive("World/getTroopsInWorld", R"({"troops": []})");
    receive(kFriends, R"({"ret": 1, "msg": "No."})");
    EXPECT_EQ(ground->outstandingRequests(), blocks);
    // The field states were never counted, and their reply leaves the count alone.
    receive(kFields, R"({"fieldStateList": []})");
    EXPECT_EQ(ground->outstandingRequests(), blocks);
    forget();
    for (int i = 0; i < blocks; ++i) receive(kBlock, R"({"ret": 1, "msg": "No."})");
    EXPECT_EQ(ground->outstandingRequests(), 0);
    EXPECT_THAT(events, ElementsAre(WorldBlocksReceived::kNumber));
}

TEST_F(WorldGroundTest, CitiesTakeTheirPictureAndPlateAndTheRestKeepTheirGround) {
    rest();
    const int block = blockOfTileId(kMiddleOfTheWorld);
    receive(kBlock, blockReply(block, 2));
    step(4);
    const int first = widToTileId(block * 100);
    const int second = widToTileId(block * 100 + 1);
    advance(0.3f);
    receive(kCities, fmt::format(R"({{"blocks": [
        {{"cid": {}, "cityName": "Oakridge", "uid": 950, "flag": 4, "type": 0, "cityLevel": 9, "unionId": 3,
          "unionTag": "AB", "unionFlag": 305040712}},
        {{"cid": {}, "cityName": "", "uid": 960, "flag": 1, "type": 0, "cityLevel": 4}}]}})",
                                 first, second));
    GroundTile* tile = ground->getLoadedTile(first);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->isMainTileOfCity());
    EXPECT_TRUE(tile->isClickable());
    CityLabel* label = ground->cityLabelOf(first);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "[AB] Oakridge");
    ASSERT_NE(label->flag(), nullptr);
    EXPECT_EQ(label->flag()->parts().style, 3);
    ASSERT_NE(ground->cityLabelOf(second), nullptr);
    EXPECT_EQ(ground->cityLabelOf(second)->text(), "--");
    EXPECT_FALSE(ground->getLoadedTile(widToTileId(block * 100 + 50))->isMainTileOfCity());
}

TEST_F(WorldGroundTest, BlocksThatLeaveTheViewTakeTheirTilesAlong) {
    rest();
    const int block = blockOfTileId(kMiddleOfTheWorld);
    receive(kBlock, blockReply(block));
    step(4);
    EXPECT_EQ(ground->loadedTileCount(), 100u);
    trigger<WorldMovedToTile>(20'020);
    rest();
    EXPECT_EQ(ground->loadedTileCount(), 0u);
    EXPECT_FALSE(ground->loadedBlocks().contains(block));
}

TEST_F(WorldGroundTest, TheOwnFieldsShowTheirBadgeAndBorder) {
    rest();
    const int block = blockOfTileId(kMiddleOfTheWorld);
    receive(kBlock, blockReply(block));
    step(4);
    const int wid = block * 100 + 5;
    receive(kFields, fmt::format(R"({{"fieldStateList": [{{"wid": {}, "isGather": 1, "ownerCid": {}}}]}})", wid,
                                 writableCity().getCurrentCityId()));
    ASSERT_NE(ground->getLoadedStateLabel(wid), nullptr);
    EXPECT_TRUE(ground->getLoadedStateLabel(wid)->isSwinging());
    EXPECT_EQ(ground->getLoadedTile(widToTileId(wid))->borderFrame(), "field_tile_border_green.png");
    ground->forceUpdateFieldStates();
    step();
    receive(kFields, R"({"fieldStateList": []})");
    EXPECT_EQ(ground->getLoadedStateLabel(wid), nullptr);
    EXPECT_FALSE(ground->getLoadedTile(widToTileId(wid))->hasBorder());
}

TEST_F(WorldGroundTest, MonstersStandOnTheirTilesWithTheLevelOfTheLatestReply) {
    rest();
    const int block = blockOfTileId(kMiddleOfTheWorld);
    const int wid = block * 100 + 42;
    const int other = block * 100 + 43;
    receive(
        kBlock,
        blockReply(block, 0, 4,
                   fmt::format(R"([{{"wid": {}, "sid": 1003, "level": 3}}, {{"wid": {}, "sid": 1001, "level": 1}}])",
                               wid, other)));
    step(4);
    const int tileId = widToTileId(wid);
    ASSERT_NE(ground->monsterAt(tileId), nullptr);
    EXPECT_EQ(ground->monsterAt(tileId)->monster().level, 3);
    ASSERT_NE(ground->levelBadgeOf(tileId), nullptr);
    EXPECT_EQ(ground->levelBadgeOf(tileId)->level(), 3);
    // The tile under a monster shows plain ground.
    EXPECT_EQ(ground->getLoadedTile(tileId)->grid().type, TileKind::Grass);

    // The block again: one monster has grown, the other has gone.
    ground->forceUpdate(block);
    rest();
    receive(kBlock, blockReply(block, 0, 4, fmt::format(R"([{{"wid": {}, "sid": 1007, "level": 7}}])", wid)));
    EXPECT_EQ(ground->monsterAt(widToTileId(other)), nullptr);
    step(4);
    ASSERT_NE(ground->monsterAt(tileId), nullptr);
    EXPECT_EQ(ground->monsterAt(tileId)->monster().level, 7);
    ASSERT_NE(ground->levelBadgeOf(tileId), nullptr);
    EXPECT_EQ(ground->levelBadgeOf(tileId)->level(), 7);
    EXPECT_TRUE(ground->isMonsterWid(wid));
    EXPECT_FALSE(ground->isMonsterWid(other));
}

TEST_F(WorldGroundTest, LakesShineAndAnAttackedCityBurnsUntilItsTimePasses) {
    rest();
    const int block = blockOfTileId(kMiddleOfTheWorld);
    receive(kBlock, blockReply(block, 1, 6));
    step(4);
    const int lake = widToTileId(block * 100 + 1);
    ASSERT_NE(ground->effectOf(lake), nullptr);
    EXPECT_GT(ground->effectOf(lake)->decorationCount(), 0u);

    const int city = widToTileId(block * 100);
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    advance(0.3f);
    receive(kCities, fmt::format(R"({{"blocks": [{{"cid": {}, "cityName": "Ash", "uid": 950, "type": 0, "state": 1,
                                      "attackedShowEndTime": {}}}]}})",
                                 city, now + 3));
    ASSERT_NE(ground->effectOf(city), nullptr);
    EXPECT_TRUE(ground->effectOf(city)->hasFire());
    EXPECT_TRUE(ground->effectOf(city)->hasShield());
    advance(10);
    ASSERT_NE(ground->effectOf(city), nullptr);
    EXPECT_FALSE(ground->effectOf(city)->hasFire());
    EXPECT_TRUE(ground->effectOf(city)->hasShield());
}

TEST_F(WorldGroundTest, ATownsGovernedSquareShowsOnItsEventAndGoesOnTheBars) {
    trigger<GovernedRegionShown>(kMiddleOfTheWorld, CityType::Player);
    EXPECT_EQ(ground->governRegion(), nullptr);
    trigger<GovernedRegionShown>(kMiddleOfTheWorld, CityType::County);
    ASSERT_NE(ground->governRegion(), nullptr);
    EXPECT_TRUE(ground->governRegion()->isVisible());
    const float county = ground->governRegion()->scaleX();
    trigger<GovernedRegionShown>(kMiddleOfTheWorld, CityType::Shire);
    EXPECT_FLOAT_EQ(ground->governRegion()->scaleX(), county * 5);
    trigger<GovernedRegionHidden>();
    EXPECT_FALSE(ground->governRegion()->isVisible());
}

TEST_F(WorldGroundTest, TheBossStandsOnItsSquareWhileItLivesAndItsGateBurnsAndCountsDownOnceItFalls) {
    const std::int64_t now = serverSeconds();
    const MemBoss boss = showTheGreatBoss(now);
    const int wid = boss.wid;
    const int block = blockOfTileId(kMiddleOfTheWorld);
    ASSERT_TRUE(ground->boss()->isVisible());
    EXPECT_FALSE(ground->bossDoor()->isVisible());
    EXPECT_EQ(ground->boss()->name(), "Grimfang");
    EXPECT_FALSE(ground->boss()->getSecondAnimation()->isVisible()) << "the great boss stands alone";
    ground->boss()->refreshBossInfo(MemBoss{.wid = wid, .type = 0, .face = 9002});
    EXPECT_TRUE(ground->boss()->getSecondAnimation()->isVisible()) << "small bosses come in pairs";
    ground->boss()->refreshBossInfo(boss);
    for (const int tile :
         {kMiddleOfTheWorld, kMiddleOfTheWorld - 1, kMiddleOfTheWorld - 1000, kMiddleOfTheWorld - 1001}) {
        EXPECT_TRUE(ground->isCidInBossRegionCids(tile));
    }
    EXPECT_FALSE(ground->isCidInBossRegionCids(kMiddleOfTheWorld + 1));

    // A tap behind the boss tile, on its square, opens its blood after the flash.
    const auto screenPointOf = [&](int tileId) {
        return ground->content()->convertToWorldSpace(tile_geometry::layerPoint(TilePosition::fromTileId(tileId)));
    };
    tapGround(screenPointOf(kMiddleOfTheWorld - 1));
    advance(0.7f);
    ASSERT_NE(view().getDialog(DialogType::BossInfoDialog), nullptr);
    view().removeAllDialogs();

    // It falls: the block comes again and the gate counts down to the next wave.
    writableWorld().bosses().onBossKilled(MemBoss{boss.wid, 0, 0, 0, 1, 9002, 100}, now + 90);
    trigger<BossKilled>(wid);
    EXPECT_FALSE(ground->loadedBlocks().contains(block));
    rest();
    receive(kBlock, blockReply(block, 0, 4, "[]", wid));
    step(4);
    EXPECT_FALSE(ground->boss()->isVisible());
    ASSERT_TRUE(ground->bossDoor()->isVisible());
    EXPECT_TRUE(ground->bossDoor()->isBurning());
    EXPECT_EQ(ground->bossDoor()->stateText(), tr("boss_event_ui_lbl_boss_state_wait_next_wave"));
    EXPECT_EQ(ground->bossDoor()->countdownText(), TimeUtil::formatTimeSecondsToHMS(now + 90 - serverSeconds()));
    tapGround(screenPointOf(kMiddleOfTheWorld));
    advance(0.7f);
    EXPECT_NE(view().getDialog(DialogType::BossKillDetailDialog), nullptr);

    // The block leaves the view: the gate goes out with it.
    EXPECT_TRUE(ground->isNearView(*ground->getLoadedTile(kMiddleOfTheWorld)));
    ground->load(kMiddleOfTheWorld + 200);
    step();
    EXPECT_FALSE(ground->isNearView(*ground->getLoadedTile(kMiddleOfTheWorld))) << "far from the view, it is not drawn";
    rest();
    EXPECT_FALSE(ground->bossDoor()->isVisible());
    EXPECT_FALSE(ground->bossDoor()->isBurning());
}

TEST_F(WorldGroundTest, TheSkysWindsFadeInRunAheadOfTheMapAndAreBornOutOfSight) {
    WorldSky& sky = *ground->sky();
    EXPECT_GE(sky.winds().size(), 4u);
    EXPECT_LE(sky.winds().size(), 10u);
    EXPECT_EQ(WorldSky::opacityAt(1.35f, 1.35f), 0);
    EXPECT_EQ(WorldSky::opacityAt(1, 1), 148);
    EXPECT_EQ(WorldSky::opacityAt(0.75f, 0.75f), 255);

    SkyWind& wind = *sky.winds().front();
    step();
    EXPECT_LT(wind.opacity(), WorldSky::opacityAt(ground->scale(), ground->scale()));
    advance(2.1f);
    EXPECT_EQ(wind.opacity(), WorldSky::opacityAt(ground->scale(), ground->scale())) << "faded in";

    // The map moves 100 points on screen; the wind half as far again.
    const Vec2 before = wind.convertToWorldSpace({});
    ground->content()->setPosition(ground->content()->position() + Vec2{100, 0});
    step();
    EXPECT_NEAR(wind.convertToWorldSpace({}).x - before.x, 150, 2);

    std::set<SkyWind*> seen(sky.winds().begin(), sky.winds().end());
    const float scale = ground->scale();
    const Rect view{-ground->content()->position().x / scale - 360 / scale,
                    -ground->content()->position().y / scale - 448 / scale, 720 / scale, 896 / scale};
    for (int frame = 0; frame < 150; ++frame) {
        step();
        for (SkyWind* born : sky.winds()) {
            if (!seen.insert(born).second) continue;
            const Rect box{born->position().x - 150, born->position().y - 75, 300, 150};
            EXPECT_FALSE(box.intersects(view)) << "a wind born in sight";
        }
    }
}

TEST_F(WorldGroundTest, TheSkysWindsDriftRightGrowWithTheZoomAndGoOnceFarFromTheView) {
    auto* sky = create<WorldSky>();
    ground->addChild(sky);
    const Vec2 origin{5000, 5000};
    sky->prepareVisibleRegion(origin, {720, 896}, 1, 1);
    ASSERT_GE(sky->winds().size(), 4u);
    ASSERT_LE(sky->winds().size(), 10u);
    const Rect far{origin.x - 2 * 720, origin.y - 2 * 896, 4 * 720, 4 * 896};
    for (const SkyWind* wind : sky->winds()) {
        EXPECT_GE(wind->getSpeed().x, 8);
        EXPECT_LT(wind->getSpeed().x, 16);
        EXPECT_EQ(wind->getSpeed().y, 0);
        EXPECT_TRUE(far.contains(wind->position()));
        EXPECT_FLOAT_EQ(wind->scaleX(), 2);
    }

    // Zoomed: each wind is 2 × √scale on each axis, and the view's move carries it half as far again.
    const Vec2 before = sky->winds().front()->position();
    sky->updateVisibleRegion(origin - Vec2{100, 0}, {720 / 0.81f, 896 / 1.21f}, 0.81f, 1.21f);
    const SkyWind& wind = *sky->winds().front();
    EXPECT_FLOAT_EQ(wind.scaleX(), 1.8f);
    EXPECT_FLOAT_EQ(wind.scaleY(), 2.2f);
    EXPECT_NEAR(wind.position().x - before.x, 50, 1e-3f);

    // The view jumps far away: at its next step the sky lets every wind of the old place go and brings new ones.
    const std::set<const SkyWind*> old(sky->winds().begin(), sky->winds().end());
    sky->prepareVisibleRegion({50000, 50000}, {720, 896}, 1, 1);
    for (const SkyWind* born : sky->winds()) EXPECT_FALSE(old.contains(born));
    EXPECT_GE(sky->winds().size(), 4u);
}

TEST(VisibleBlocks, TheFarCornersRoundOutwardsColumnByColumn) {
    // At scale 1 the doubled view reaches 8.43 tiles from its centre along each axis; the far corners round up, the
    // near ones down, so a centre at 251.5 reaches tile 260 and the block beyond.
    for (const auto& [centre, blocks] :
         {std::pair{251.5f, std::vector<int>{2424, 2524, 2624, 2425, 2525, 2625, 2426, 2526, 2626}},
          std::pair{248.5f, std::vector<int>{2424, 2524, 2425, 2525}},
          std::pair{5.f, std::vector<int>{0, 100, 1, 101}}}) {
        EXPECT_EQ(world_view::visibleBlocks(tile_geometry::layerPositionCentring({centre, centre}, 1), 1), blocks)
            << centre;
    }
}

TEST(BossGate, ItsLabelsFollowTheEventsStateAndTheBoss) {
    using enum BossGateLabel::Countdown;
    const MemBoss great{.wid = 5, .hp = 10, .type = 1};
    const MemBoss small{.wid = 5, .hp = 10, .type = 0};
    const MemBoss dead{.wid = 5, .hp = 0, .type = 1};
    struct Case {
        MemBoss boss;
        BossEventState state;
        const char* key;
        BossGateLabel::Countdown countdown;
    };
    const Case cases[] = {
        {MemBoss{.wid = -1}, BossEventState::AwaitingNextWave, "boss_event_ui_lbl_boss_state_end", None},
        {great, BossEventState::Over, "boss_event_ui_lbl_boss_state_end", None},
        {great, BossEventState::SmallBosses, "boss_event_ui_lbl_boss_gate", SmallBossesAttack},
        {small, BossEventState::SmallBosses, "boss_event_ui_lbl_boss_state_killed", None},
        {dead, BossEventState::BigBoss, "boss_event_ui_lbl_boss_state_killed", None},
        {great, BossEventState::BigBoss, "boss_event_ui_lbl_boss_state_end", None},
        {great, BossEventState::NotBegun, "boss_event_ui_lbl_boss_state_wait_next_wave", NextWave},
        {dead, BossEventState::AwaitingNextWave, "boss_event_ui_lbl_boss_state_wait_next_wave", NextWave},
    };
    for (const Case& c : cases) {
        const BossGateLabel label = bossGateLabel(c.boss, c.state);
        EXPECT_EQ(label.stateKey, c.key) << static_cast<int>(c.state);
        EXPECT_EQ(label.countdown, c.countdown) << static_cast<int>(c.state);
    }
    EXPECT_EQ(bossGateLabel(great, static_cast<BossEventState>(9)).stateKey, "");
}

TEST(RomaMarker, TheWarsStateAndItsCountdownFollowItsTimes) {
    EXPECT_EQ(RomaMarker::stateAt(100, 200, 300, 400).textKey, "national_war_roma_city_state_protect");
    EXPECT_EQ(RomaMarker::stateAt(100, 200, 300, 400).remaining, 100);
    EXPECT_EQ(RomaMarker::stateAt(250, 200, 300, 400).textKey, "national_war_roma_city_state_battle");
    EXPECT_EQ(RomaMarker::stateAt(250, 200, 300, 400).colour, (Color3{255, 0, 0}));
    EXPECT_EQ(RomaMarker::stateAt(350, 200, 300, 400).remaining, 50);
    EXPECT_EQ(RomaMarker::stateAt(450, 200, 300, 400).remaining, 0);
    EXPECT_EQ(RomaMarker::countdownText(172'800), TimeUtil::formatTimeSecondsToHMS(172'800));
    EXPECT_EQ(RomaMarker::countdownText(172'801), TimeUtil::getDurationStringSeconds(172'801));
    EXPECT_EQ(RomaMarker::countdownText(0), tr("nationalwar_roma_city_coming_soon"));
}

TEST_F(WorldGroundTest, AMonsterFaceThatTheTableLacksTakesTheDefault) {
    const MemMonsterAnimateConfig entry = GroundMonsterManager::getInstance().getConfigByFaceId(77);
    EXPECT_EQ(entry.faceId, 1);
    EXPECT_FLOAT_EQ(entry.interval, 0.25f);
    EXPECT_EQ(entry.frameArray, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(GroundMonsterManager::getInstance().getBossConfigByFaceId(77).faceId, 9002);
}

TEST(WorldPictures, TilesAndCitiesArePicturedByKindAndLevel) {
    using world_pictures::cityImageName;
    using world_pictures::tileImageName;
    EXPECT_EQ(tileImageName(TileKind::Hill, 5), "world_tile_hill_lv2.png");
    EXPECT_EQ(tileImageName(TileKind::Swamp, 9), "world_tile_swamp_lv3.png");
    EXPECT_EQ(tileImageName(TileKind::Boss, 7), "world_tile_ground_lv1.png");
    EXPECT_EQ(tileImageName(TileKind{42}, 1), "world_tile_city_npc.png");
    EXPECT_EQ(cityImageName(950, CityType::Player, 4), "world_tile_city_player_lv2.png");
    EXPECT_EQ(cityImageName(950, CityType::Player, 9), "world_tile_city_player_lv5.png");
    EXPECT_EQ(cityImageName(894, CityType::Province, 9), "world_tile_city_babarian.png");
    EXPECT_EQ(cityImageName(895, CityType::Capital, 10), "world_tile_city_capital.png");

    EXPECT_EQ(GroundTile::firstImageName({.wid = 222239, .type = TileKind::Hill, .ownercid = -1}, false),
              "world_tile_grass_lv1.png");
    EXPECT_EQ(GroundTile::firstImageName({.wid = 222239, .type = TileKind::Hill, .ownercid = 0, .level = 5}, false),
              "world_tile_hill_lv2.png");
    EXPECT_EQ(GroundTile::firstImageName({.wid = 1234, .type = TileKind::Hill, .ownercid = 0, .level = 5}, true),
              "world_tile_ground_lv1.png");
    EXPECT_EQ(GroundTile::borderImageName({.battleState = 1}, 5), "field_tile_border_red.png");
    EXPECT_EQ(GroundTile::borderImageName({.ownerState = 1, .ownerCid = 5}, 5), "");
    EXPECT_EQ(GroundTile::borderImageName({.ownerCid = 6}, 5), "field_tile_border_white.png");
}

TEST(CityLabel, NamesAreColouredByTheirRelation) {
    struct Case {
        int uid, flag;
        Color3 colour;
    };
    for (const Case& c : {Case{894, 4, {236, 210, 108}}, Case{950, 0, {106, 198, 225}}, Case{950, 1, {120, 130, 255}},
                          Case{950, 2, {76, 187, 61}}, Case{950, 6, {255, 0, 0}}, Case{950, 3, {232, 208, 203}}}) {
        EXPECT_EQ(CityLabel::nameColor({.flag = static_cast<CityRelation>(c.flag), .uid = c.uid}), c.colour)
            << c.uid << " " << c.flag;
    }
    EXPECT_EQ(CityLabel::plateText({.cityName = "Ford", .unionId = 2, .unionTag = "AB"}), "[AB] Ford");
    EXPECT_EQ(CityLabel::plateText({.cityName = "Ford"}), "Ford");
}

TEST(UnionFlagParts, TheIdSplitsIntoPairsOfDigitsAndBadOnesFallBack) {
    EXPECT_EQ(UnionFlagParts::of(305040712), (UnionFlagParts{3, 5, 4, 7, 12}));
    const UnionFlagParts parts = UnionFlagParts::of(305040712);
    EXPECT_EQ(parts.shape(), 1);
    EXPECT_FALSE(parts.takesSecondColor(1));
    EXPECT_TRUE(parts.takesSecondColor(2));
    EXPECT_TRUE(parts.takesSecondColor(3));
    EXPECT_FALSE(parts.takesSecondColor(4));
    // A style beyond the six rows is style 0; a negative id has no parts.
    EXPECT_EQ(UnionFlagParts::of(905040712).style, 0);
    EXPECT_EQ(UnionFlagParts::of(-305040712), UnionFlagParts{});
}

TEST(WorldView, ThePinchHasASoftTopAndRelaxesBackExactly) {
    EXPECT_FLOAT_EQ(world_view::pinchScale(1.5f), 1.425f);
    EXPECT_FLOAT_EQ(world_view::pinchScale(2.0f), 1.62f);
    EXPECT_FLOAT_EQ(world_view::pinchScale(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(world_view::pinchScale(1.0f), 1.0f);
    float scale = 1.425f;
    int frames = 0;
    while (const auto next = world_view::relaxStep(scale)) {
        scale = *next;
        ++frames;
    }
    EXPECT_EQ(scale, 1.35f);
    EXPECT_EQ(frames, 9);
}

TEST(WorldView, AThrowLeavesOutItsLargestStep) {
    // Newest first: the differences are 10, 40, 12 and 14.
    const std::deque<float> xs{176, 166, 126, 114, 100};
    const std::deque<float> ys{0, 0, 0, 0, 0};
    EXPECT_FLOAT_EQ(world_view::throwVelocity(xs, ys).x, 180);
    EXPECT_EQ(world_view::throwVelocity({1, 2}, {1, 2}), (Vec2{}));
    EXPECT_EQ(world_view::throwVelocity({5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}), (Vec2{}));
}

TEST(WorldView, TheViewCentreStopsOnTheEdgeOfTheWorld) {
    namespace geometry = tile_geometry;
    const float scale = 0.9f;
    // Far beyond the corner: the centre stops exactly on it.
    const Vec2 corner =
        world_view::restrainViewPosition(geometry::layerPositionCentring({-30, -40}, scale), {1, 1}, scale);
    const Vec2 centre = geometry::viewCentre(corner, scale);
    EXPECT_NEAR(centre.x, 0.5f, 1e-3);
    EXPECT_NEAR(centre.y, 0.5f, 1e-3);
    // Beyond one edge: it stops where its path crossed the edge.
    const Vec2 from = geometry::layerPositionCentring({100, 3}, scale);
    const Vec2 to = geometry::layerPositionCentring({100, -3}, scale);
    const Vec2 stopped = geometry::viewCentre(world_view::restrainViewPosition(to, from - to, scale), scale);
    EXPECT_NEAR(stopped.x, 100, 1e-2);
    EXPECT_NEAR(stopped.y, 0.5f, 1e-2);
    // Inside, and a move too small to count, change nothing.
    EXPECT_EQ(world_view::restrainViewPosition(from, {5, 5}, scale), from);
    EXPECT_EQ(world_view::restrainViewPosition(to, {0.001f, 0}, scale), to);
}

TEST_F(WorldGroundTest, TheGroundStandsAtItsPlaceAndAJumpOffTheWorldLeavesTheView) {
    EXPECT_EQ(ground->position(), (Vec2{360, 723}));
    EXPECT_FLOAT_EQ(ground->content()->scaleX(), 0.9f);
    EXPECT_FLOAT_EQ(ground->arrow()->scaleX(), 0.9f);
    rest();
    const Vec2 before = ground->content()->position();
    for (const int tile : {0, 501'250, 250'501, 250'000}) {
        forget();
        ground->load(tile);
        EXPECT_EQ(ground->content()->position(), before) << tile;
        EXPECT_EQ(count(requests, kFriends), 1) << "the alliance's friends are asked for all the same";
    }
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown()) << "and awaited";
}

TEST_F(WorldGroundTest, TheMarchesAreAskedForAboutTheViewsCentreUnawaited) {
    rest();
    receive(kFriends, R"({"friendList": []})");
    forget();
    trigger<TroopQueueAdded>(MemReportTroop{});
    advance(0.1f);
    EXPECT_EQ(count(requests, "World/getTroopsInWorld"), 1);
    EXPECT_EQ(count(requests, kFields), 1);
    EXPECT_EQ(count(requests, kBlock), 0);
    EXPECT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown());

    // A dispatch that ends asks again for the marches, and for no block.
    forget();
    MemReportTroop dispatch{};
    dispatch.task = StartTroopOrder::Dispatch;
    dispatch.targetcid = kMiddleOfTheWorld;
    trigger<TroopQueueCompleted>(&dispatch, nullptr);
    advance(0.4f);
    EXPECT_EQ(count(requests, "World/getTroopsInWorld"), 1);
    EXPECT_EQ(lastRequest["centerX"].asInt(), 250);
    EXPECT_EQ(lastRequest["centerY"].asInt(), 250);
    EXPECT_EQ(lastRequest["radius"].asInt(), 5);
    EXPECT_EQ(count(requests, kBlock), 0);
}

TEST_F(WorldGroundTest, AFoundedCityAFlagChangeAndTheTroopPathSettingRefreshWhatTheyTouch) {
    rest();
    const int block = blockOfTileId(kMiddleOfTheWorld);
    receive(kBlock, blockReply(block, 2));
    step(4);
    const int first = widToTileId(block * 100);
    const int second = widToTileId(block * 100 + 1);
    advance(0.3f);
    receive(kCities, fmt::format(R"({{"blocks": [
        {{"cid": {}, "cityName": "Oakridge", "uid": 950, "type": 0, "cityLevel": 3, "unionId": 3, "unionFlag": 11}},
        {{"cid": {}, "cityName": "Elm", "uid": 951, "type": 0, "cityLevel": 3, "unionId": 4, "unionFlag": 12}}]}})",
                                 first, second));
    receive(kFriends, R"({"friendList": []})");
    advance(0.3f);
    forget();

    // The flag of one alliance changes: its cities take the new one, the others keep theirs.
    trigger<UnionFlagChanged>(3, 77);
    EXPECT_EQ(ground->getLoadedTile(first)->city()->unionFlag, 77);
    EXPECT_EQ(ground->getLoadedTile(second)->city()->unionFlag, 12);
    EXPECT_TRUE(requests.empty());

    // Only the troop paths' display setting asks again for the marches.
    for (const auto& [setting, asks] : {std::pair{5, 1}, std::pair{3, 0}}) {
        forget();
        trigger<DisplaySettingSwitched>(setting, true);
        advance(0.1f);
        EXPECT_EQ(count(requests, "World/getTroopsInWorld"), asks) << setting;
        EXPECT_EQ(count(requests, kBlock), 0) << setting;
    }

    // A city founded on a loaded block: that block is asked for again and the view jumps to the new city.
    forget();
    const int founded = widToTileId(block * 100 + 55);
    MemWorldCityInfo city{};
    city.cid = founded;
    trigger<CityFounded>(city);
    EXPECT_FALSE(ground->loadedBlocks().contains(block));
    EXPECT_EQ(ground->getViewCenterTilePos().tileId(), founded);
    EXPECT_EQ(count(requests, kFriends), 1);
    rest();
    EXPECT_GE(count(requests, kBlock), 1);
}

TEST_F(WorldGroundTest, ATappedFieldDarkensAndBrightensAgainBeforeItsDialogOpens) {
    rest();
    const int block = blockOfTileId(kMiddleOfTheWorld);
    receive(kBlock, blockReply(block));
    step(4);
    GroundTile* tile = ground->getLoadedTile(kMiddleOfTheWorld);
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->isClickable());
    tapGround(ground->content()->convertToWorldSpace(tile_geometry::layerPoint(TilePosition{250, 250})));
    const auto near = [](Color3 colour, int value) {
        return std::abs(colour.r - value) <= 3 && colour.r == colour.g && colour.g == colour.b;
    };
    advance(0.3f);
    EXPECT_TRUE(near(tile->color(), 100)) << +tile->color().r;
    EXPECT_EQ(view().getDialog(DialogType::TileInfoDialog), nullptr);
    BaseDialog* dialog = nullptr;
    for (int frame = 0; frame < 30 && !dialog; ++frame) {
        step();
        dialog = view().getDialog(DialogType::TileInfoDialog);
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(tile->color(), (Color3{255, 255, 255}));
    // It pops up out of the tile's picture, half across and a quarter up.
    const Size picture = tile->contentSize();
    EXPECT_FLOAT_EQ(dialog->scale(), 0);
    EXPECT_THAT(dialog->position(), IsNear(tile->convertToWorldSpace({picture.width / 2, picture.height / 4})));
}

TEST_F(WorldGroundTest, ALakesShineStandsBelowItsTileAndAMonsterALittleUpAndLeftOfIts) {
    rest();
    const int block = blockOfTileId(kMiddleOfTheWorld);
    const int wid = block * 100 + 42;
    receive(kBlock, blockReply(block, 0, 6, fmt::format(R"([{{"wid": {}, "sid": 1003, "level": 3}}])", wid)));
    step(4);
    const int lake = widToTileId(block * 100 + 1);
    ASSERT_NE(ground->effectOf(lake), nullptr);
    ASSERT_NE(ground->getLoadedTile(lake), nullptr);
    EXPECT_EQ(ground->effectOf(lake)->position(), (ground->getLoadedTile(lake)->position() + Vec2{0, -75}));
    const int monster = widToTileId(wid);
    ASSERT_NE(ground->monsterAt(monster), nullptr);
    EXPECT_EQ(ground->monsterAt(monster)->position(), (ground->getLoadedTile(monster)->position() + Vec2{-10, 10}));
}

TEST_F(WorldGroundTest, TheBossStandsAboveItsTileAsOneOrTwoFiguresAndItsGateOnTheTile) {
    const std::int64_t now = serverSeconds();
    const MemBoss boss = showTheGreatBoss(now);
    const int wid = boss.wid;
    const int block = blockOfTileId(kMiddleOfTheWorld);
    ASSERT_TRUE(ground->boss()->isVisible());
    const Vec2 layer = tile_geometry::layerPoint(TilePosition::fromTileId(kMiddleOfTheWorld));
    EXPECT_EQ(ground->boss()->position(), (layer + Vec2{-10, 235}));
    EXPECT_EQ(ground->boss()->getAnimation()->position(), (Vec2{0, 0})) << "the great boss alone, in the middle";
    ground->boss()->refreshBossInfo(MemBoss{.wid = wid, .type = 0, .face = 9002});
    EXPECT_EQ(ground->boss()->getAnimation()->position(), (Vec2{-100, -100}));
    EXPECT_EQ(ground->boss()->getSecondAnimation()->position(), (Vec2{100, -100}));

    writableWorld().bosses().onBossKilled(MemBoss{boss.wid, 0, 0, 0, 1, 9002, 100}, now + 90);
    trigger<BossKilled>(wid);
    rest();
    receive(kBlock, blockReply(block, 0, 4, "[]", wid));
    step(4);
    ASSERT_TRUE(ground->bossDoor()->isVisible());
    ASSERT_NE(ground->getLoadedTile(kMiddleOfTheWorld), nullptr);
    EXPECT_EQ(ground->bossDoor()->position(), (ground->getLoadedTile(kMiddleOfTheWorld)->position() + Vec2{0, 60}));
}

TEST_F(WorldGroundTest, AnAttackThatEndsReloadsItsTargetsBlockUnlessItsStateStood) {
    rest();
    const int block = blockOfTileId(kMiddleOfTheWorld);
    receive(kBlock, blockReply(block));
    step(4);
    ASSERT_TRUE(ground->loadedBlocks().contains(block));
    MemReportTroop plunder{};
    plunder.task = StartTroopOrder::Plunder;
    plunder.targetcid = kMiddleOfTheWorld;
    plunder.state = static_cast<TroopState>(0);
    MemReportTroop same = plunder;
    trigger<TroopQueueCompleted>(&plunder, &same);
    EXPECT_TRUE(ground->loadedBlocks().contains(block)) << "the state has not moved";
    MemReportTroop back = plunder;
    back.state = static_cast<TroopState>(1);
    trigger<TroopQueueCompleted>(&plunder, &back);
    EXPECT_FALSE(ground->loadedBlocks().contains(block)) << "to be asked for again";
}

TEST_F(WorldGroundTest, TheEventsThatChangeTheMapAskAgainForTheirBlockOrForAll) {
    const int block = blockOfTileId(kMiddleOfTheWorld);
    const int tile = widToTileId(block * 100 + 7);
    struct Case {
        const char* what;
        std::function<void()> fire;
        bool reloads;
    };
    const Case cases[] = {
        {"a field given up", [&] { trigger<FieldDiscarded>(MemCityField{.wid = block * 100 + 7}); }, true},
        {"a city given up", [&] { trigger<CityDiscarded>(MemCity{.cid = tile}); }, true},
        {"a monster killed", [&] { trigger<MonsterKilled>(block * 100 + 7); }, true},
        {"the player's war", [&] { trigger<WarDeclared>(98, kUserId, 0); }, true},
        {"a war of others", [&] { trigger<WarDeclared>(98, 99, 0); }, false},
        {"the player's state", [&] { trigger<UserStateChanged>(UserState::Shield); }, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        rest();
        receive(kBlock, blockReply(block));
        step(4);
        ASSERT_TRUE(ground->loadedBlocks().contains(block));
        one.fire();
        EXPECT_EQ(!ground->loadedBlocks().contains(block), one.reloads);
    }
}

}  // namespace
