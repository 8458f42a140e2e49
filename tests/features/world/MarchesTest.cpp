/*
 * Checks how marches on the world map are drawn: first the plain rules for figure, anchor,
 * progress and path colour, then the troop node on a loaded ground. The rule tests call
 * march_rules with bare values and need no scene. The others share a fixture that loads the
 * ground, notes the server's time and feeds World/getTroopsInWorld replies whose end times are
 * counted from that time. A reply leaves its marches waiting, the steps after it draw them one at
 * a time, and the clock then carries each along its path until it ends.
 */
#include <fmt/format.h>

#include "app/events/World.h"
#include "features/world/WorldGround.h"
#include "features/world/WorldTroopNode.h"
#include "support/game/HandlerTest.h"
#include "ui/map/MarchRules.h"
#include "util/ServerClock.h"

using namespace engine;
using march_rules::figureOf;

namespace {

// A tile id is the row times 1000 plus the column, so this is (250, 250).
constexpr int kMiddle = 250'250;

TEST(MarchRules, TheFigureFollowsTheTaskAndTheDirection) {
    struct Case {
        StartTroopOrder task;
        float degrees;
        const char* kind;
        const char* frameSet;
        bool mirrored;
    };
    // Degrees run from east at 0 through north at 90 to west at 180. The eastern directions are
    // the western frames mirrored, and 359 wraps into the same sector as 0.
    for (const Case& c : {Case{StartTroopOrder::Dispatch, 90, "dispatch", "north", false},
                          Case{StartTroopOrder::Dispatch, 0, "dispatch", "west", true},
                          Case{StartTroopOrder::Transport, 359, "dispatch", "west", true},
                          Case{StartTroopOrder::Scout, 45, "scout", "northwest", true},
                          Case{StartTroopOrder::Plunder, 180, "attack", "west", false},
                          Case{StartTroopOrder::Monster, 315, "attack", "southwest", true},
                          Case{StartTroopOrder::Occupation, 270, "nationalwar", "south", false}}) {
        const march_rules::Figure figure = figureOf(c.task, c.degrees);
        EXPECT_EQ(figure.kind, c.kind) << c.degrees;
        EXPECT_EQ(figure.frameSet, c.frameSet) << c.degrees;
        EXPECT_EQ(figure.mirrored, c.mirrored) << c.degrees;
    }
    EXPECT_FLOAT_EQ(figureOf(StartTroopOrder::Scout, 10).scale, 1.4f);
    EXPECT_EQ(figureOf(StartTroopOrder::Occupation, 10).framePattern(), "world_troop_icon_nationalwar_west_{}.png");
}

TEST(MarchRules, EachDirectionEndsOnItsUpperBoundAndTakesItsOwnAnchor) {
    struct Case {
        float degrees;
        const char* frameSet;
        bool mirrored;
        Vec2 attackAnchor;
    };
    // Each sector is 45 degrees wide and includes its upper bound: 22.5 still looks east, 22.6
    // already northeast. Mirroring reflects the anchor's x about the middle as well, so west's
    // 0.55 becomes 0.45 and southwest's 0.54 becomes 0.46.
    const Case cases[] = {
        {22.5f, "west", true, {0.45f, 0.41333333f}},          {22.6f, "northwest", true, {0.45f, 0.37333333f}},
        {67.5f, "northwest", true, {0.45f, 0.37333333f}},     {67.6f, "north", false, {0.51666665f, 0.40333334f}},
        {112.5f, "north", false, {0.51666665f, 0.40333334f}}, {157.5f, "northwest", false, {0.55f, 0.37333333f}},
        {202.5f, "west", false, {0.55f, 0.41333333f}},        {247.5f, "southwest", false, {0.54f, 0.44f}},
        {292.5f, "south", false, {0.51666665f, 0.45f}},       {337.5f, "southwest", true, {0.46f, 0.44f}},
        {337.6f, "west", true, {0.45f, 0.41333333f}},
    };
    for (const Case& c : cases) {
        const march_rules::Figure figure = figureOf(StartTroopOrder::Plunder, c.degrees);
        EXPECT_EQ(figure.frameSet, c.frameSet) << c.degrees;
        EXPECT_EQ(figure.mirrored, c.mirrored) << c.degrees;
        EXPECT_THAT(figure.anchor, IsNear(c.attackAnchor, 1e-6f)) << c.degrees;
        EXPECT_FLOAT_EQ(figure.scale, 1.5f);
    }
    EXPECT_THAT(figureOf(StartTroopOrder::Occupation, 100).anchor, IsNear({0.5f, 0.40166667f}, 1e-6f));
    EXPECT_THAT(figureOf(StartTroopOrder::Scout, 270).anchor, IsNear({0.46666667f, 0.42f}, 1e-6f));
    EXPECT_THAT(figureOf(StartTroopOrder::Dispatch, 300).anchor, IsNear({0.49666667f, 0.40666667f}, 1e-6f));
}

TEST(MarchRules, AMarchIsWhereTheClockSaysAndOneWithoutALineHasArrived) {
    // At 2 tiles a second, 10 seconds leave 20 of the 100 tiles, so 0.8 of the line is done.
    EXPECT_FLOAT_EQ(march_rules::travelled(100, 10, 2), 0.8f);
    // A line of no length offers nothing to divide by, so it counts as finished even with seconds
    // left.
    EXPECT_FLOAT_EQ(march_rules::travelled(0, 10, 2), 1);
}

TEST(MarchRules, StrangersShowTheEndsOfTheirPathAndHostileOnesAreRed) {
    // Union 5 is the one friendly union and 1001 the one city that ownsCity accepts, so the
    // stranger of union 8 is neither ally nor friend and marches on an own city.
    const march_rules::Side side{
        .uid = 7, .unionId = 3, .friendlyUnions = {5}, .ownsCity = [](int cid) { return cid == 1001; }};
    const MemTroopInWorld own{.uid = 7, .task = StartTroopOrder::Plunder};
    const MemTroopInWorld ally{.uid = 9, .task = StartTroopOrder::Plunder, .unionId = 3};
    const MemTroopInWorld friendly{.uid = 9, .task = StartTroopOrder::Dispatch, .unionId = 5};
    const MemTroopInWorld stranger{.uid = 9, .targetcid = 1001, .task = StartTroopOrder::Plunder, .unionId = 8};
    EXPECT_TRUE(march_rules::showsAllFeet(own, side, true));
    EXPECT_TRUE(march_rules::showsAllFeet(ally, side, true));
    EXPECT_TRUE(march_rules::showsAllFeet(friendly, side, march_rules::isFriend(friendly, side)));
    EXPECT_FALSE(march_rules::showsAllFeet(stranger, side, march_rules::isFriend(stranger, side)));
    // A player without an alliance sees every other march by its ends.
    EXPECT_FALSE(march_rules::showsAllFeet(ally, {.uid = 7}, true));
    EXPECT_EQ(march_rules::pathColor(own, side), (Color3{26, 230, 205}));
    EXPECT_EQ(march_rules::pathColor(stranger, side), (Color3{245, 62, 62}));
    EXPECT_EQ(march_rules::pathColor(friendly, side), (Color3{255, 255, 255}));
}

class MarchesTest : public HandlerTest {
protected:
    // The time is read last, after the 0.3 seconds have moved the clock, so that the seconds given
    // to march() count from the start of the test's body.
    MarchesTest() {
        ground = create<WorldGround>();
        view().getCurrentSubScene()->getGameLayer()->addChild(ground);
        ground->load(kMiddle);
        advance(0.3f);
        now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    }

    /// A march of 100 tiles eastward at 2 tiles a second, `left` seconds from its end.
    std::string march(int id, int uid, int state, int left, int unionId = 0) const {
        // Both ends lie in row 250, at columns 150 and 250. The whole line takes 50 seconds, so a
        // `left` of 10 puts the march 80 tiles along.
        return fmt::format(R"({{"id": {}, "uid": {}, "cid": 250150, "targetcid": 250250, "task": 1, "state": {},
                               "unionId": {}, "endtime": {}, "speed": 2.0}})",
                           id, uid, state, unionId, now + left);
    }

    WorldTroopNode& troops() const { return *ground->troops(); }

    WorldGround* ground = nullptr;
    // Whole seconds, taken once: it does not follow the clock when a test advances.
    std::int64_t now = 0;
};

TEST_F(MarchesTest, MarchesAreDrawnAlongTheirLineAndGoWhenTheyEnd) {
    receive("World/getTroopsInWorld",
            fmt::format(R"({{"troops": [{}, {}]}})", march(1, kUserId, 0, 10), march(2, 99, 1, 30, 4)));
    // The reply alone draws nothing; both marches queue for the steps.
    EXPECT_EQ(troops().waitingCount(), 2u);
    // The layer steps twice a frame, on its own and with the ground, and each step draws one.
    step();
    EXPECT_EQ(troops().drawnCount(), 2u);
    // The tolerance of 0.01 is one tile, or half a second of marching.
    EXPECT_NEAR(troops().travelledBy(1), 0.8f, 0.01f);

    // The own march shows all its dashes; the stranger's coming back runs from its target, and shows its ends.
    const GroundTroopPath* own = troops().pathOf(1);
    const GroundTroopPath* back = troops().pathOf(2);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(own->isPartial());
    EXPECT_GT(own->segmentCount(), 8u);
    EXPECT_TRUE(back->isPartial());
    // The ends of the path take eight segments, while the own march needs more than eight for its
    // full line.
    EXPECT_EQ(back->segmentCount(), 8u);
    EXPECT_EQ(back->position(), tile_geometry::layerPoint(TilePosition::fromTileId(250250)));
    EXPECT_EQ(own->zOrder(), 100'000) << "paths below the figures";
    ASSERT_NE(troops().iconOf(1), nullptr);
    EXPECT_EQ(troops().iconOf(1)->zOrder(), 500'000);

    // Half of the ten seconds pass, which is ten more tiles: 0.8 becomes 0.9. The six seconds
    // after that run past the end, so path 1 goes, while march 2 began with 30 seconds and stays.
    advance(5);
    EXPECT_NEAR(troops().travelledBy(1), 0.9f, 0.01f);
    advance(6);
    EXPECT_EQ(troops().pathOf(1), nullptr);
    EXPECT_NE(troops().pathOf(2), nullptr);
}

TEST_F(MarchesTest, ALaterReplyKeepsOnlyTheMarchesThatItLists) {
    receive("World/getTroopsInWorld",
            fmt::format(R"({{"troops": [{}, {}]}})", march(1, kUserId, 0, 60), march(2, 99, 0, 60)));
    step(2);
    EXPECT_EQ(troops().drawnCount(), 2u);
    trigger<LogicTriggerEvent::WorldTroopsChanged>();
    advance(0.3f);
    // Since `now` is not renewed, march 2 comes back with the same end time and the reply differs
    // from the first only by the absence of march 1. That path is gone with the reply itself,
    // before another step.
    receive("World/getTroopsInWorld", fmt::format(R"({{"troops": [{}]}})", march(2, 99, 0, 60)));
    EXPECT_EQ(troops().pathOf(1), nullptr);
    step();
    EXPECT_EQ(troops().drawnCount(), 1u);
}

}  // namespace
