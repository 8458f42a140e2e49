#include <cmath>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/GameController.h"
#include "app/events/CrossBattle.h"
#include "app/events/World.h"
#include "data/CrossMapGeometry.h"
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/text/BitmapTextNode.h"
#include "features/chat/ChatMessagePanel.h"
#include "features/crossbattle/CrossBattleBars.h"
#include "features/crossbattle/CrossBattleCoordinates.h"
#include "features/crossbattle/CrossBattleGround.h"
#include "features/crossbattle/CrossBattleTile.h"
#include "features/crossbattle/CrossBattleTroopNode.h"
#include "features/crossbattle/CrossBattleUtil.h"
#include "features/crossbattle/troops/CrossTileDialogs.h"
#include "net/NetMessageController.h"
#include "support/game/HandlerTest.h"
#include "ui/map/TroopPath.h"
#include "util/ServerClock.h"

using namespace engine;
using namespace LogicTriggerEvent;
using testing::ElementsAre;
using testing::IsEmpty;
namespace map = cross_map;

namespace {

constexpr const char* kBlock = "CrossBattle/getMapRawBlockData";
constexpr const char* kPoints = "CrossBattle/getMapStrongpointInfo";
constexpr const char* kTroops = "CrossBattle/getTroopsInWorld";

// The map's numbers

TEST(CrossMapGeometryTest, TilesSitOnTheDiamondAndPointsFallBackOnThem) {
    struct Case {
        TilePosition tile;
        Vec2 point;
    };
    for (const auto& [tile, point] :
         {Case{{1, 1}, {0, 4395.5f}}, Case{{60, 60}, {0, -4395.5f}}, Case{{60, 1}, {8791, 0}},
          Case{{1, 60}, {-8791, 0}}, Case{{31, 31}, {0, -74.5f}}}) {
        EXPECT_EQ(map::pointOf(tile), point) << tile.x << ", " << tile.y;
        EXPECT_EQ(map::tileAt(point), tile) << tile.x << ", " << tile.y;
    }
    // The top corner of a diamond is still its tile; a point just left of it is the neighbour's.
    EXPECT_EQ(map::tileAt({0, 0}), (TilePosition{31, 31}));
    EXPECT_EQ(map::tileAt({-1, 0}), (TilePosition{30, 31}));
    EXPECT_FALSE(map::isOnMap(map::tileAt({0, 5000})));
}

TEST(CrossMapGeometryTest, IdsBordersAndPlayersAcrossServersComeApartAgain) {
    EXPECT_EQ(blockOfTileId(60'060), 606);
    EXPECT_EQ(blockOfTileId(9'009), 0);
    EXPECT_EQ(blockOfTileId(52'037), 503);
    EXPECT_EQ(widToTileId(55), 5'005);
    EXPECT_EQ((TilePosition{37, 52}).gridId(), 50'327);
    EXPECT_EQ((TilePosition{60, 60}).gridId(), 60'600);

    EXPECT_EQ(map::edgeKindOf({1, 30}), map::CrossBattleAdgeType::Outer);
    EXPECT_EQ(map::edgeKindOf({9, 60}), map::CrossBattleAdgeType::Outer);
    EXPECT_EQ(map::edgeKindOf({9, 9}), map::CrossBattleAdgeType::Inner);
    EXPECT_EQ(map::edgeKindOf({52, 30}), map::CrossBattleAdgeType::Inner);
    EXPECT_EQ(map::edgeKindOf({9, 53}), map::CrossBattleAdgeType::None);

    const int cuid = map::crossUserId(10'123, 456);
    EXPECT_EQ(cuid, 456'123);
    EXPECT_EQ(map::serverIdOf(cuid), 10'123);
    EXPECT_EQ(map::gameUidOf(cuid), 456);
    EXPECT_EQ(map::gameUidOf(map::crossUserId(10'001, 2'147'483)), 2'147'483);
    // A hostile uid saturates instead of overflowing.
    EXPECT_EQ(map::crossUserId(10'001, 1'000'000'000), std::numeric_limits<int>::max());
}

TEST(CrossMapGeometryTest, AMarchHasGoneTheShareOfItsLineThatItsPaceLeavesBehind) {
    // Ten tiles at a tenth of a tile a second, ending at 1060.
    struct Case {
        double now;
        float share;
    };
    for (const Case& c : {Case{1000, 0.4f}, Case{1060, 1}, Case{1030, 0.7f}, Case{900, -0.6f}, Case{1070, 1.1f}}) {
        const MemTroopInWorld troop{.cid = 20'020, .targetcid = 20'030, .endtime = 1060, .speed = 0.1};
        EXPECT_NEAR(map::travelled(troop, c.now), c.share, 1e-5) << c.now;
    }
}

TEST(CrossMapGeometryTest, TilesShowTheirKindAndLevel) {
    EXPECT_EQ(map::tileFrame(CrossTileType::Hill, 3), "crossbattle_ground_tile_type_hill_3.png");
    EXPECT_EQ(map::tileFrame(CrossTileType::Sea, 1), "crossbattle_ground_tile_base_lake_1.png");
    EXPECT_EQ(map::tileFrame(CrossTileType::Capital, 9), "world_little_city_capital.png");
    EXPECT_EQ(map::tileFrame(CrossTileType::Camp, 2), "world_tile_city_babarian.png");
    EXPECT_EQ(map::tileFrame(CrossTileType{99}, 1), "");
    EXPECT_FALSE(map::isTileShown(CrossTileType::Plain));
    EXPECT_TRUE(map::isTileShown(CrossTileType{99}));
    EXPECT_TRUE(map::isStrongPoint(CrossTileType::County) && map::isStrongPoint(CrossTileType::Capital));
    EXPECT_FALSE(map::isStrongPoint(CrossTileType{10}) || map::isStrongPoint(CrossTileType{15}));
}

TEST(CrossBattleUtilTest, ReportsShowTheBannerAndResultOfTheirKind) {
    struct Case {
        int kind;
        int result;
        const char* banner;
        bool hasText;
    };
    for (const auto& [kind, result, banner, hasText] : {
             Case{41, 0, "scout_success", true},
             Case{41, 3, "scout_fail", true},
             Case{51, 0, "scout_fail", false},
             Case{51, 1, "scout_success", false},
             Case{42, 0, "dispatch", false},
             Case{44, 1, "battle_lose", true},
             Case{53, 2, "battle_even", true},
             Case{52, 7, "back", false},
             Case{47, 0, "back", false},
             Case{49, 0, "common", false},
             Case{99, 0, "common", false},
         }) {
        EXPECT_EQ(cross_battle::reportBanner(kind, result),
                  fmt::format("KarthaneUI/mail_ui/mail_ui_report_banner_{}.jpg", banner))
            << kind << "/" << result;
        EXPECT_EQ(!cross_battle::reportResultText(kind, result).empty(), hasText) << kind << "/" << result;
    }
    EXPECT_EQ(cross_battle::troopTaskName(7), "7");
    EXPECT_EQ(cross_battle::troopTaskName(101), cross_battle::troopTaskName(102));
    EXPECT_EQ(cross_battle::unreadBadge(0), "");
    EXPECT_EQ(cross_battle::unreadBadge(99), "99");
    EXPECT_EQ(cross_battle::unreadBadge(100), "99+");
}

// The ground

/// One block's tiles, all of `type`, with exceptions by tile id.
std::string blockReply(int block, int type = 2, const std::map<int, int>& others = {}) {
    std::string grids;
    for (int i = 0; i < 100; ++i) {
        const int wid = block * 100 + i;
        const TilePosition tile = TilePosition::fromGridId(wid);
        if (!map::isOnMap(tile)) continue;
        const auto other = others.find(tile.tileId());
        const int kind = other == others.end() ? type : other->second;
        grids += fmt::format(R"({}{{"wid": {}, "type": {}, "ownercid": {}, "level": 2}})", grids.empty() ? "" : ",",
                             wid, kind, map::isStrongPoint(static_cast<CrossTileType>(kind)) ? tile.tileId() : 0);
    }
    return fmt::format(R"({{"blocks": [{}]}})", grids);
}

class CrossGroundTest : public HandlerTest {
protected:
    void open(int tileId = 20'020) {
        ground = create<CrossBattleGround>();
        view().getCurrentSubScene()->getGameLayer()->addChild(ground);
        ground->load(tileId);
        step();
    }

    /// Answers each block request as it comes, with `reply` of the block asked for.
    void answerBlocks(const std::function<std::string(int)>& reply = [](int block) { return blockReply(block); }) {
        for (int i = 0; i < 60 && !ground->requestedBlocks().empty(); ++i) {
            receive(kBlock, reply(*ground->requestedBlocks().begin()));
        }
    }

    void drawAll() {
        for (int i = 0; i < 100 && (ground->queuedRecordCount() > 0 || ground->queuedDetailCount() > 0); ++i) step();
    }

    static int count(const std::vector<std::string>& requests, std::string_view what) {
        return static_cast<int>(std::ranges::count(requests, what));
    }

    CrossBattleGround* ground = nullptr;
};

TEST_F(CrossGroundTest, OpensOnTheFourBlocksInViewAndAsksForThemOneAtATime) {
    open();
    EXPECT_EQ(ground->position().x, 360);
    EXPECT_NEAR(ground->position().y, -611.6f, 0.01f);
    EXPECT_EQ(ground->getCenterTile(), (TilePosition{20, 20}));
    EXPECT_EQ(count(requests, "CrossBattle/enterCrossBattle"), 1);
    EXPECT_EQ(count(requests, "CrossBattle/getAllTroopQueue"), 1);
    EXPECT_EQ(count(requests, kBlock), 1);
    ASSERT_EQ(lastRequest["blockData"].size(), 1U);
    EXPECT_EQ(lastRequest["blockData"][0], 101);
    EXPECT_EQ(ground->pendingBlocks(), (std::set<int>{102, 201, 202}));

    answerBlocks();
    EXPECT_EQ(ground->loadedBlocks(), (std::set<int>{101, 102, 201, 202}));
    EXPECT_EQ(count(requests, kBlock), 4);
    drawAll();
    EXPECT_EQ(ground->tileCount(), 400U);

    // A second load moves the view and asks for the troops again, but enters only once.
    forget();
    ground->load(40'040);
    EXPECT_EQ(count(requests, "CrossBattle/enterCrossBattle"), 0);
    EXPECT_EQ(count(requests, "CrossBattle/getAllTroopQueue"), 1);
}

TEST_F(CrossGroundTest, AWaitThatEndsWithoutAReplyDoesNotHoldBackTheBlocks) {
    open();
    ASSERT_EQ(ground->requestedBlocks(), std::set<int>{101});
    // A new connection drops every wait: the block is asked for again at once.
    forget();
    GameController::getInstance().messages().clearResponseEventListener();
    EXPECT_EQ(count(requests, kBlock), 1);
    EXPECT_EQ(ground->requestedBlocks(), std::set<int>{101});

    // A refusal is not asked again until the view changes, whatever waited with it.
    forget();
    receive(kBlock, R"({"ret": 1, "msg": "Not now."})");
    EXPECT_EQ(count(requests, kBlock), 0);
    EXPECT_TRUE(ground->pendingBlocks().empty());
    EXPECT_TRUE(ground->requestedBlocks().empty());
    ground->load(20'021);
    advance(0.1f);
    EXPECT_EQ(count(requests, kBlock), 1);
    answerBlocks();
    EXPECT_EQ(ground->loadedBlocks().size(), 4U);
}

TEST_F(CrossGroundTest, RefusedDetailsWaitForTheNextRecordsAndARefusedBlockSendsNoDetailAgain) {
    open();
    // The first block holds a strong point; its details are on their way when the next block is refused.
    receive(kBlock, blockReply(101, 2, {{15'015, 11}}));
    ASSERT_EQ(count(requests, kPoints), 1);
    forget();
    receive(kBlock, R"({"ret": 1, "msg": "Not now."})");
    EXPECT_TRUE(requests.empty()) << "neither the block nor the details that wait go out again";

    receive(kPoints, R"({"ret": 1, "msg": "Not now."})");
    EXPECT_TRUE(requests.empty()) << "refused details wait for the next records";
    ground->load(20'021);
    advance(0.1f);
    answerBlocks([](int block) { return blockReply(block, 2, {{15'015, 11}}); });
    EXPECT_EQ(count(requests, kPoints), 1);
}

TEST_F(CrossGroundTest, StrongPointsAttachToTheirTilesAndStaleDetailsAreDropped) {
    open();
    answerBlocks([](int block) { return blockReply(block, 2, {{21'021, 12}, {22'022, 60}, {15'015, 11}}); });
    EXPECT_EQ(count(requests, kPoints), 1);
    EXPECT_EQ(lastRequest["wids"], "20222");
    // The details come before the tiles are drawn: they wait for them; one names a tile of no block in view.
    receive(kPoints, R"({"strongPointList": [{"name": "Ashford", "cid": 21021, "type": 12},
                                              {"name": "Gone", "cid": 55055, "type": 11},
                                              {"name": "Fen", "cid": 15015, "type": 11}]})");
    receive("CrossBattle/getMapGridCampInfo", R"({"campList": [{"userName": "Ysolde", "cid": 22022}]})");
    drawAll();
    // Every detail has found its tile, and the one of no block in view was let go.
    EXPECT_EQ(ground->queuedDetailCount(), 0U);
    ASSERT_NE(ground->tileOf(21'021), nullptr);
    EXPECT_TRUE(ground->tileOf(21'021)->isInfoLoaded());
    EXPECT_EQ(ground->tileOf(21'021)->getCityInfo().name, "Ashford");
    EXPECT_TRUE(ground->tileOf(15'015)->isInfoLoaded());
    EXPECT_TRUE(ground->tileOf(22'022)->isInfoLoaded());
    EXPECT_FALSE(ground->tileOf(23'023)->isInfoLoaded());

    ground->updateSlower();
    ASSERT_NE(ground->nameOf(21'021), nullptr);
    EXPECT_EQ(ground->nameOf(21'021)->text(), "StrongPoint");
    EXPECT_EQ(ground->nameOf(22'022)->text(), "Campsite");
    EXPECT_EQ(ground->nameOf(23'023), nullptr);
}

TEST_F(CrossGroundTest, APanThatWouldTakeTheCentreOffTheMapIsRefused) {
    open(1'001);
    const Vec2 atCorner = ground->position();
    EXPECT_EQ(ground->getCenterTile(), (TilePosition{1, 1}));
    // Moving the ground down would put the centre above the top corner.
    ground->setPosition(atCorner + Vec2{0, -400});
    EXPECT_EQ(ground->position(), atCorner);
    ground->setPosition(atCorner + Vec2{0, 400});
    EXPECT_EQ(ground->position(), (atCorner + Vec2{0, 400}));
    ground->setScale(0.9f);
    EXPECT_FLOAT_EQ(ground->scale(), 0.9f);

    // A place from chat beyond the map leaves the view where it is, and every later pan still works.
    const Vec2 before = ground->position();
    trigger<CrossMapMovedToTile>(999'999);
    EXPECT_EQ(ground->position(), before);
    // A place from chat while the view still glides is where the view ends.
    ground->runAction(moveTo(1, ground->position() + Vec2{300, 300}));
    trigger<CrossMapMovedToTile>(31'031);
    advance(0.5f);
    EXPECT_EQ(ground->getCenterTile(), (TilePosition{31, 31}));
}

TEST_F(CrossGroundTest, ATapOnAnyTileOfTheCapitalFlashesItsMainTile) {
    open(31'031);
    answerBlocks([](int block) { return blockReply(block, 1, {{31'031, 14}, {25'025, 6}}); });
    drawAll();
    CrossBattleTile* capital = ground->tileOf(31'031);
    ASSERT_NE(capital, nullptr);
    EXPECT_FLOAT_EQ(capital->scale(), 2);
    EXPECT_EQ(capital->position(), (map::pointOf(TilePosition{31, 31}) + Vec2{0, 74.5f}));

    ground->clickOnTilePosition({30, 30});
    EXPECT_TRUE(capital->hasActions());
    EXPECT_EQ(ground->tapMarker()->position(), map::pointOf(TilePosition{30, 30}));
    // Sea answers nothing; plain ground, unseen, still opens its dialog.
    forget();
    ground->clickOnTilePosition({25, 25});
    EXPECT_FALSE(ground->tileOf(25'025)->hasActions());
    EXPECT_FALSE(ground->tileOf(28'028)->isVisible());
    ground->clickOnTilePosition({28, 28});
    advance(0.7f);
    EXPECT_NE(view().getDialog<CrossBattleWildInfoDialog>(), nullptr);
}

TEST_F(CrossGroundTest, ABorderMarkerStandsOffItsTileTowardsItsSideMirroredOnTheSidesOfX) {
    open(5'005);
    using Side = map::CrossBattleAdgeDirection;
    using Kind = map::CrossBattleAdgeType;
    struct Case {
        Side side;
        Kind kind;
        Vec2 offset;
        bool mirrored;
        Vec2 anchor;
    };
    const Vec2 outer{0.5f, 0.247f}, inner{0.477707f, 0.48101267f};
    const Vec2 tile = map::pointOf(TilePosition{1, 30});
    for (const Case& c : {Case{Side::LowX, Kind::Outer, {-74.5f, 37.25f}, true, outer},
                          Case{Side::LowY, Kind::Inner, {74.5f, 37.25f}, false, inner},
                          Case{Side::HighX, Kind::Outer, {74.5f, -37.25f}, true, outer},
                          Case{Side::HighY, Kind::Inner, {-74.5f, -37.25f}, false, inner}}) {
        auto* marker = create<CrossBattleAdgeItem>();
        marker->prepareShow(tile, c.side, c.kind);
        const int side = static_cast<int>(c.side);
        EXPECT_EQ(marker->position(), tile + c.offset) << side;
        EXPECT_EQ(marker->isFlippedX(), c.mirrored) << side;
        EXPECT_NEAR(marker->anchorPoint().x, c.anchor.x, 1e-6f) << side;
        EXPECT_NEAR(marker->anchorPoint().y, c.anchor.y, 1e-6f) << side;
        EXPECT_EQ(marker->hasActions(), c.kind == Kind::Outer) << "the outer edge glows, the inner ring stands still";
    }
}

TEST_F(CrossGroundTest, TheBorderAndTheCoordinatesFollowTheBlocksInView) {
    open(5'005);
    answerBlocks();
    drawAll();
    ground->updateSlower();
    EXPECT_EQ(ground->edgeCountAt({1, 1}), 2U);
    EXPECT_EQ(ground->edgeCountAt({9, 9}), 2U);
    EXPECT_EQ(ground->edgeCountAt({1, 5}), 1U);
    EXPECT_EQ(ground->edgeCountAt({5, 5}), 0U);
    EXPECT_EQ(ground->locationCount(), 0U);

    trigger<CrossTopBarPressed>();
    ground->updateSlower();
    EXPECT_GT(ground->locationCount(), 0U);
    trigger<CrossTopBarPressed>();
    EXPECT_EQ(ground->locationCount(), 0U);

    // Far from the corner its blocks are let go, and their markers with them.
    ground->load(40'040);
    step();
    ground->updateSlower();
    EXPECT_EQ(ground->edgeCountAt({1, 1}), 0U);
}

/// The labels drawn as `shown` draws them and as `spelt`, letter by letter, shrunk as the map opens and off the pixels'
/// grid, must show the same pixels; filtering mixes two letters otherwise only where their edges meet. Returns the
/// triangles that `shown` hands over.
int expectTheLettersPixels(CrossBattleCoordinates& shown, CrossBattleCoordinates& spelt) {
    Renderer& renderer = Director::get().renderer();
    int triangles = 0;
    const auto picture = [&](CrossBattleCoordinates& labels) {
        return renderer.renderOffscreen(400, 200, Color4(kBlack, 0), [&] {
            const int before = renderer.stats().triangles;
            labels.visit(renderer, Transform::scaling(0.8f, 0.8f) * Transform::translation({13.37f, 7.21f}));
            renderer.flush();
            triangles = renderer.stats().triangles - before;
        });
    };
    const Image fromLetters = picture(spelt);
    // The first drawing also draws what is new into the pictures of words and labels; the second counts the labels'
    // own triangles.
    picture(shown);
    const Image fromShown = picture(shown);
    int drawn = 0;
    int apart = 0;
    int worst = 0;
    for (int y = 0; y < fromLetters.height(); ++y) {
        for (int x = 0; x < fromLetters.width(); ++x) {
            const Color4 a = fromLetters.pixel(x, y);
            const Color4 b = fromShown.pixel(x, y);
            drawn += a.a > 128;
            const int most =
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            worst = std::max(worst, most);
            apart += most > 4;
        }
    }
    EXPECT_GT(drawn, 500);
    EXPECT_LE(worst, 48);
    EXPECT_LT(apart, drawn / 20);
    return triangles;
}

std::vector<std::string> everyCoordinateWord() {
    std::vector<std::string> words;
    for (int n = 0; n <= map::kSize; ++n) {
        words.push_back(fmt::format("({},", n));
        words.push_back(fmt::format("{})", n));
    }
    return words;
}

TEST_F(CrossGroundTest, EveryCoordinateShowsAsOneQuadWithTheLettersPixels) {
    needGraphics();
    open(5'005);
    answerBlocks();
    drawAll();
    trigger<CrossTopBarPressed>();
    ground->updateSlower();
    ASSERT_GT(ground->locationCount(), 0U);
    EXPECT_EQ(ground->coordinates().labelQuadCount(), ground->locationCount());
    EXPECT_EQ(ground->coordinates().wordQuadCount(), 0U);
    EXPECT_EQ(ground->coordinates().letterQuadCount(), 0U);

    // The words, should a label find no slot, are drawn into their room in the tile sheet, beside the letters, so that
    // such labels draw from the sheet of the whole map.
    SpriteFrame* room = Director::get().spriteFrames().frame("crossbattle_map_words.png");
    ASSERT_NE(room, nullptr);
    draw();
    EXPECT_EQ(ground->coordinates().wordsTexture(), room->texture());
    ASSERT_NE(ground->coordinates().labelsTexture(), nullptr);

    // The same labels, whole, as words and as letters: the words in the sheet's room as the map draws them, and in a
    // picture of their own where there is no room.
    struct Case {
        const char* name;
        SpriteFrame* room;
        int labelRows;
        std::size_t labelQuads, wordQuads, letterQuads;
    };
    for (const Case& c : {Case{"whole", room, 2, 4, 0, 0}, Case{"words in the sheet", room, 0, 0, 7, 3},
                          Case{"words on their own", nullptr, 0, 0, 7, 3}}) {
        SCOPED_TRACE(c.name);
        const Ref<CrossBattleCoordinates> shown =
            create<CrossBattleCoordinates>(CrossBattleGround::kLabelFont, everyCoordinateWord(), c.room, c.labelRows);
        const Ref<CrossBattleCoordinates> spelt = create<CrossBattleCoordinates>(CrossBattleGround::kLabelFont);
        int row = 0;
        for (const auto& [text, centre] : std::vector<std::pair<const char*, Vec2>>{{"(1, 1)", {60.3f, 20.7f}},
                                                                                    {"(28, 30)", {180, 21.25f}},
                                                                                    {"(60, 7)", {90.6f, 60.1f}},
                                                                                    {"(7, 99)", {200.1f, 62}}}) {
            shown->add(row, text, centre);
            spelt->add(row++, text, centre);
        }
        // The one word not given keeps its letters, unless its label is whole.
        EXPECT_EQ(shown->labelQuadCount(), c.labelQuads);
        EXPECT_EQ(shown->wordQuadCount(), c.wordQuads);
        EXPECT_EQ(shown->letterQuadCount(), c.letterQuads);
        const int triangles = expectTheLettersPixels(*shown, *spelt);
        EXPECT_EQ(triangles, static_cast<int>(2 * (c.labelQuads + c.wordQuads + c.letterQuads)));
        EXPECT_EQ(shown->wordsTexture() == room->texture(), c.room != nullptr);
        EXPECT_EQ(shown->labelsTexture() != nullptr, c.labelRows > 0);
    }
}

TEST_F(CrossGroundTest, ACoordinateGivesItsSlotBackAndOneThatFindsNoneShowsItsWords) {
    needGraphics();
    // One row of the picture holds six of the widest labels; the next two find no room.
    const Ref<CrossBattleCoordinates> shown =
        create<CrossBattleCoordinates>(CrossBattleGround::kLabelFont, everyCoordinateWord(), nullptr, 1);
    const Ref<CrossBattleCoordinates> spelt = create<CrossBattleCoordinates>(CrossBattleGround::kLabelFont);
    const auto add = [&](int tileId, const std::string& text) {
        const Vec2 centre{50.3f + 110 * static_cast<float>(tileId % 4), 20.7f + 30 * static_cast<float>(tileId / 4)};
        shown->add(tileId, text, centre);
        spelt->add(tileId, text, centre);
    };
    const auto remove = [&](int tileId) {
        shown->remove(tileId);
        spelt->remove(tileId);
    };
    for (int i = 0; i < 8; ++i) add(i, fmt::format("({}, {})", 50 + i, 40 + i));
    EXPECT_EQ(shown->labelQuadCount(), 6U);
    EXPECT_EQ(shown->wordQuadCount(), 4U);
    EXPECT_EQ(shown->letterQuadCount(), 0U);
    expectTheLettersPixels(*shown, *spelt);

    // A narrower label takes the slot that one leaves, where the widest would not fit beside it any more; the slots of
    // neighbours that go are one stretch again, which takes more of the narrowest than they did apart.
    remove(1);
    add(8, "(1, 1)");
    EXPECT_EQ(shown->labelQuadCount(), 6U);
    add(9, "(60, 60)");
    EXPECT_EQ(shown->labelQuadCount(), 6U);
    remove(2);
    remove(3);
    for (int i = 0; i < 3; ++i) add(10 + i, fmt::format("({}, {})", 1 + i, 2 + i));
    EXPECT_EQ(shown->labelQuadCount(), 7U);
    EXPECT_EQ(shown->wordQuadCount(), 6U);
    expectTheLettersPixels(*shown, *spelt);

    // The labels not kept give theirs back too, and after a clear the row is free again.
    const auto keep = [](int tileId) { return tileId < 10; };
    shown->keepOnly(keep);
    spelt->keepOnly(keep);
    add(13, "(58, 58)");
    EXPECT_EQ(shown->labelQuadCount(), 5U);
    expectTheLettersPixels(*shown, *spelt);
    shown->clear();
    spelt->clear();
    for (int i = 0; i < 6; ++i) add(20 + i, fmt::format("({}, {})", 30 + i, 20 + i));
    EXPECT_EQ(shown->labelQuadCount(), 6U);
    EXPECT_EQ(shown->wordQuadCount(), 0U);
    expectTheLettersPixels(*shown, *spelt);
}

// The troops

std::string troop(int id, int from, int to, std::int64_t end, int state = 0, double speed = 0.1) {
    return fmt::format(R"({{"id": {}, "uid": 901, "cid": {}, "targetcid": {}, "task": 3, "state": {}, "starttime": 0,
                         "endtime": {}, "speed": {}}})",
                       id, from, to, state, end, speed);
}

TEST_F(CrossGroundTest, AtItsFirstZoomTheMapShowsItsBackdropAndTilesPixelForPixel) {
    // Every kind of land, at every level, with the cities and camps among them: a picture drawn at another size than
    // the map shows it, or one shown at another scale, makes its whole batch filtered.
    needGraphics();
    open();
    constexpr std::array kKinds{CrossTileType::Plain,  CrossTileType::Hill,  CrossTileType::Hillside,
                                CrossTileType::Lake,   CrossTileType::Stone, CrossTileType::Sea,
                                CrossTileType::Forest, CrossTileType::City,  CrossTileType::Camp};
    answerBlocks([&](int block) {
        std::map<int, int> others;
        for (int i = 0; i < 100; ++i) {
            const TilePosition tile = TilePosition::fromGridId(block * 100 + i);
            others[tile.tileId()] = static_cast<int>(kKinds[static_cast<std::size_t>(i) % kKinds.size()]);
        }
        return blockReply(block, 2, others);
    });
    drawAll();

    Renderer& renderer = Director::get().renderer();
    renderer.setCountingLayers(true);
    draw();
    const auto layer = [&](std::string_view name) {
        return std::ranges::find_if(renderer.layerPixels(),
                                    [&](const LayerPixels& layer) { return layer.name.ends_with(name); });
    };
    const auto backdrop = layer("cross_battle_ground_back.png");
    const auto sheet = layer("world_tilemap.png");
    ASSERT_NE(backdrop, renderer.layerPixels().end());
    ASSERT_NE(sheet, renderer.layerPixels().end());
    const double view = renderer.viewport().width * renderer.viewport().height;
    EXPECT_GT(sheet->written, view * 0.3);
    EXPECT_DOUBLE_EQ(backdrop->nearest, backdrop->written);
    EXPECT_DOUBLE_EQ(sheet->nearest, sheet->blended + sheet->written);
    renderer.setCountingLayers(false);
}

TEST_F(CrossGroundTest, TroopsNearTheViewAreDrawnAndGoWhenTheyEndOrAreNoLongerListed) {
    open(20'020);
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    CrossBattleTroopNode& troops = *ground->troops();
    troops.updateTroops(20, 20, 99);
    EXPECT_EQ(lastRequest["radius"], 6);
    receive(kTroops, fmt::format(R"({{"troops": [{}, {}, {}, {}, {}]}})", troop(1, 18'018, 25'025, now + 60),
                                 troop(2, 20'020, 20'020, now + 60), troop(3, 20'005, 999'999, now + 60),
                                 troop(4, -1, 20'020, now + 60), troop(5, 20'020, 22'022, now + 2)));
    EXPECT_EQ(troops.troopCount(), 3U);
    step();
    // A march to its own tile stands on it.
    EXPECT_EQ(troops.iconOf(2)->figure()->position(), Vec2{});
    advance(3);
    EXPECT_EQ(troops.troopCount(), 2U);
    troops.updateTroops(20, 20, 6);
    receive(kTroops, fmt::format(R"({{"troops": [{}]}})", troop(2, 20'020, 20'020, now + 60)));
    EXPECT_EQ(troops.troopCount(), 1U);
    EXPECT_EQ(troops.pathOf(1), nullptr);
}

TEST_F(CrossGroundTest, CrowdedMarchesDrawTheirHalosTogetherUnderEveryFigureAndTakeThemAlongWhenTheyGo) {
    needGraphics();
    open(20'020);
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    CrossBattleTroopNode& troops = *ground->troops();
    troops.updateTroops(20, 20, 6);
    // Side by side, their figures and halos overlapping.
    receive(kTroops, fmt::format(R"({{"troops": [{}, {}]}})", troop(1, 18'018, 25'025, now + 60),
                                 troop(2, 18'019, 25'026, now + 60)));
    step();
    const Node* halos = troops.iconOf(1)->halo()->parent();
    ASSERT_NE(halos, nullptr);
    EXPECT_EQ(troops.iconOf(2)->halo()->parent(), halos);
    EXPECT_EQ(halos->parent(), &troops);
    EXPECT_GT(halos->zOrder(), CrossBattleTroopNode::kPathZ);
    EXPECT_LT(halos->zOrder(), CrossBattleTroopNode::kIconZ);
    for (const int id : {1, 2}) {
        const GroundTroopIcon& icon = *troops.iconOf(id);
        EXPECT_EQ(icon.halo()->position(), icon.position() + icon.figure()->position()) << id;
    }

    // The lines, the halos and the figures come from one sheet, and a halo adds its light to what lies beneath as
    // additive blending does: the marches cost one draw call, and a halo shows as one blended additively.
    Renderer& renderer = Director::get().renderer();
    const Color4 beneath{40, 90, 60, 255};
    renderer.setCountingLayers(true);
    renderer.renderOffscreen(720, 1280, beneath, [&] { troops.visit(renderer, ground->toWorld()); });
    const auto sheet = std::ranges::find_if(
        renderer.layerPixels(), [](const LayerPixels& layer) { return layer.name.ends_with("world_tilemap.png"); });
    ASSERT_NE(sheet, renderer.layerPixels().end());
    EXPECT_EQ(sheet->drawCalls, 1);
    EXPECT_EQ(renderer.layerPixels().size(), 1U);
    renderer.setCountingLayers(false);
    Sprite& halo = *troops.iconOf(1)->halo();
    const Ref<Sprite> added = create<Sprite>(halo.frame());
    added->setColor(halo.color());
    added->setBlendFunc(kAdditiveBlend);
    const auto shown = [&](Sprite& sprite) {
        return renderer.renderOffscreen(200, 200, beneath, [&] {
            sprite.draw(renderer, Transform::translation({20, 20}));
        });
    };
    const Image asLight = shown(halo);
    const Image asAdded = shown(*added);
    int lit = 0;
    for (int y = 0; y < asAdded.height(); ++y) {
        for (int x = 0; x < asAdded.width(); ++x) {
            const Color4 one = asLight.pixel(x, y);
            const Color4 other = asAdded.pixel(x, y);
            ASSERT_TRUE(one == other) << x << ", " << y;
            lit += one.r != beneath.r || one.g != beneath.g || one.b != beneath.b;
        }
    }
    EXPECT_GT(lit, 100);

    troops.updateTroops(20, 20, 6);
    receive(kTroops, fmt::format(R"({{"troops": [{}]}})", troop(2, 18'019, 25'026, now + 60)));
    EXPECT_EQ(halos->children().size(), 1U);
}

TEST_F(CrossGroundTest, APushedTroopIsDrawnWhenItsLinePassesNearTheViewUpAndDownToo) {
    open(20'020);
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    CrossBattleTroopNode& troops = *ground->troops();
    // Straight down the column of the view's centre.
    receivePush(1013, fmt::format(R"({{"troop": {}}})", troop(7, 2'020, 50'020, now + 60)));
    EXPECT_NE(troops.pathOf(7), nullptr);
    // Along a row far away.
    receivePush(1013, fmt::format(R"({{"troop": {}}})", troop(8, 50'001, 50'040, now + 60)));
    EXPECT_EQ(troops.pathOf(8), nullptr);
    EXPECT_TRUE(ground->isLineInView(2'020, 50'020));
    EXPECT_FALSE(ground->isLineInView(50'001, 50'040));

    // The whole line counts, by its distance from the centre (20, 20): in view within six tiles.
    struct Case {
        int from, to;
        bool inView;
    };
    for (const Case& c : {Case{10'010, 30'030, true}, Case{14'010, 34'030, true}, Case{19'010, 39'030, false},
                          Case{30'010, 50'030, false}, Case{25'001, 25'040, true}, Case{27'001, 27'040, false},
                          Case{2'022, 42'023, true}, Case{14'002, 34'042, true}, Case{20'002, 40'042, false}})
        EXPECT_EQ(ground->isLineInView(c.from, c.to), c.inView) << c.from << " to " << c.to;
}

}  // namespace

namespace {

class CrossMapLinkTest : public HandlerTest {};

TEST_F(CrossMapLinkTest, APlaceSharedInTheCrossServerChannelOpensTheMapThere) {
    std::vector<int> centred;
    listener.listen<CrossMapMovedToTile>([&](int tileId) { centred.push_back(tileId); });
    auto* row = addWidget<ChatMessagePanel>();
    ChatEntry place{.message = {.userName = "Ysolde",
                                .shareType = ChatShareType::Position,
                                .channel = ChatChannelType::CrossServer,
                                .data = 31'031}};
    row->prepareShow(place);
    tapOn(row, "img_back/lbl_content");
    // The same share in the world's channel is a place of the world map, which this link does not open.
    ChatEntry worldPlace = place;
    worldPlace.message.channel = ChatChannelType::World;
    row->prepareShow(worldPlace);
    tapOn(row, "img_back/lbl_content");
    EXPECT_THAT(centred, ElementsAre(31'031));
}

}  // namespace
