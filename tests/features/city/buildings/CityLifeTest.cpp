/*
 * Tests the moving life of the city: civilians and soldiers on their paths, the eagle and the
 * shadows in the sky, and the crowd with its bubble. A path holds the walk and moves the figure,
 * so tests step the path or the phalanx by hand with update(), while the nodes of the sky run on
 * the scene's time through advance(). Where chance decides, setRandomSource() pins it just around
 * the call that draws, and an empty source takes the pin away again.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonNode.h"
#include "features/city/buildings/CityBuildingFixture.h"
#include "features/city/life/CityCrowd.h"
#include "features/city/life/CityPhalanx.h"
#include "features/city/life/CitySky.h"
#include "features/city/life/CivilianWalkPath.h"

using namespace engine;

namespace {

using CityLifeTest = CityBuildingTest;

CivilianWalkPath pathOf(std::initializer_list<Vec2> points) {
    CivilianWalkPath path;
    for (const Vec2 point : points) path.addPoint(point);
    return path;
}

TEST_F(CityLifeTest, WalkersStartApartAndEachPathCanBeFilled) {
    CivilianWalkPath path = pathOf({{0, 0}, {100, 0}});
    std::vector<CityCivilian*> walkers;
    while (walkers.size() < 8) {
        auto* walker = CityCivilian::create();
        ground->addChild(walker);
        // Each walker must be on the path before walkOf() is dereferenced for him below, so a
        // refusal ends the test here.
        ASSERT_TRUE(path.addCivilian(walker));
        walkers.push_back(walker);
    }
    for (std::size_t a = 0; a < walkers.size(); ++a)
        for (std::size_t b = a + 1; b < walkers.size(); ++b)
            EXPECT_GE(std::abs(path.walkOf(walkers[a])->position - path.walkOf(walkers[b])->position),
                      CivilianWalkPath::kSpacing);
    // Far more than the spacing leaves room for: the path says no instead of searching for ever.
    int added = 0;
    for (int attempt = 0; attempt < 40; ++attempt) added += path.addCivilian(CityCivilian::create());
    EXPECT_LT(added, 40);
}

TEST_F(CityLifeTest, AWalkerGoesToTheEndTurnsAndComesBack) {
    CivilianWalkPath path = pathOf({{0, 0}, {10, 0}, {20, 0}});
    // The source has to be in place before addCivilian(), which draws the walker's place and
    // direction.
    setRandomSource([] { return 0; });  // position 0, forward
    auto* walker = CityCivilian::create();
    ground->addChild(walker);
    ASSERT_TRUE(path.addCivilian(walker));
    setRandomSource({});
    EXPECT_EQ(path.walkOf(walker)->direction, WalkDirection::Forward);
    path.update(1.5f);  // 15 points at 10 a second
    EXPECT_NEAR(walker->position().x, 15, 0.01f);
    EXPECT_EQ(walker->zOrder(), 1300);
    // Ten more points would lead to 25, but the path ends at 20: the walker stops on the last
    // point, position 2, and the surplus is dropped. Positions count points of the path, so 1.5
    // would be halfway between the second and the third.
    path.update(1);
    EXPECT_FLOAT_EQ(path.walkOf(walker)->position, 2);
    EXPECT_EQ(path.walkOf(walker)->direction, WalkDirection::Backward);
    EXPECT_EQ(walker->position(), Vec2(20, 0));
    // Turning on the last point takes a frame.
    for (int step = 0; step < 19; ++step) path.update(0.1f);
    EXPECT_NEAR(walker->position().x, 2, 0.01f);
    EXPECT_EQ(path.walkOf(walker)->direction, WalkDirection::Backward);
    for (int step = 0; step < 5; ++step) path.update(0.1f);
    EXPECT_EQ(path.walkOf(walker)->direction, WalkDirection::Forward);
    // Two frames lead back to 0 and the rest forward again, to 2 or 3 depending on whether this
    // turn costs a frame; the tolerance takes in both.
    EXPECT_NEAR(walker->position().x, 2.5f, 1);
}

TEST_F(CityLifeTest, AWalkerFacesTheWayHeGoes) {
    struct Case {
        Vec2 way;
        CityCivilian::Heading heading;
        bool mirrored;
    };
    // The sign of y picks the heading and the sign of x the mirroring. The edges are the rows to
    // watch: straight up, with x 0, is mirrored, and straight right, with y 0, counts as south.
    const Case cases[] = {{{0, 1}, CityCivilian::Heading::North, true},
                          {{-1, 1}, CityCivilian::Heading::North, false},
                          {{-1, -1}, CityCivilian::Heading::South, false},
                          {{1, 0}, CityCivilian::Heading::South, true},
                          {{1, 1}, CityCivilian::Heading::North, true}};
    auto* walker = add<CityCivilian>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.way.x << ", " << c.way.y);
        walker->setDirection(c.way);
        EXPECT_EQ(walker->heading(), c.heading);
        EXPECT_EQ(walker->isFlippedX(), c.mirrored);
    }
}

TEST_F(CityLifeTest, ASpearmanWaitsStandingAtHisEndAndMarchesOn) {
    CityPhalanx phalanx;
    PhalanxSoldierPath* path = phalanx.addSoldierPath();
    // The second argument is the wait at that point in seconds: 1 at the start, 2 at the far end.
    path->addPoint({0, 0}, 1);
    path->addPoint({20, 0}, 2);
    auto* soldier = CityPhalanxSoldier::createWithSoldierType(CityPhalanxSoldier::SoldierType::Spearman);
    ground->addChild(soldier);
    path->setSoldier(soldier);
    soldier->setSpeed(soldier->getOriginalSpeed());
    path->setSoldierDirection(0, WalkDirection::Forward);
    path->setSoldierPosition(0);
    const auto run = [&](float seconds) {
        // The small allowance keeps rounding from adding a frame: run(0.5f) makes five steps, not
        // six.
        for (float t = 0; t < seconds - 0.001f; t += 0.1f) phalanx.update(0.1f);
    };
    run(0.5f);
    EXPECT_EQ(soldier->pose(), CityPhalanxSoldier::Pose::StandNorthEast);
    EXPECT_EQ(soldier->frame(), frame("civilian_soldier_spearmen_northeast_stop.png"));
    run(0.7f);
    EXPECT_EQ(soldier->pose(), CityPhalanxSoldier::Pose::WalkNorthEast);
    // At 2.3 seconds he has arrived and stands with speed 0. His wait of two seconds is over by
    // 4.3 at the latest, so at 4.8 he is on his way back.
    run(1.1f);
    EXPECT_FLOAT_EQ(path->getWalkPos(), 1);
    EXPECT_EQ(soldier->getSpeed(), 0);
    run(2.5f);
    EXPECT_LT(path->getWalkPos(), 1);
    EXPECT_EQ(soldier->pose(), CityPhalanxSoldier::Pose::WalkSouthWest);
}

// The leader has 40 points to walk and the other 400. When the leader arrives, the slower man is
// set on his own sync position, which he could not have reached on foot. The leader's path is used
// after a second one is added, so the phalanx must keep its paths where they are in memory.
TEST_F(CityLifeTest, ThePatrolClosesRanksEachTimeItsLeaderArrives) {
    CityPhalanx phalanx;
    const auto march = [&](CityPhalanxSoldier::SoldierType type, Vec2 from, Vec2 to) {
        PhalanxSoldierPath* path = phalanx.addSoldierPath();
        path->addPoint(from, 0);
        path->addPoint(to, 0);
        auto* soldier = CityPhalanxSoldier::createWithSoldierType(type);
        ground->addChild(soldier);
        path->setSoldier(soldier);
        soldier->setSpeed(soldier->getOriginalSpeed());
        path->setSoldierPosition(0);
        path->setSyncPosition(to, 1);
        return path;
    };
    PhalanxSoldierPath* leader = march(CityPhalanxSoldier::SoldierType::Mauler, {0, 0}, {40, 0});
    PhalanxSoldierPath* slow = march(CityPhalanxSoldier::SoldierType::Spearman, {0, 10}, {400, 10});
    phalanx.setSyncConfig(leader->getSoldier(), 1);
    // Stops on the very frame of the arrival, before the leader turns; the limit of 40 steps ends
    // the loop if he never gets there.
    for (int step = 0; step < 40 && leader->getWalkPos() != 1; ++step) phalanx.update(0.1f);
    ASSERT_EQ(leader->getWalkPos(), 1);
    EXPECT_FLOAT_EQ(slow->getWalkPos(), 1);
    EXPECT_EQ(slow->getSoldier()->position(), Vec2(400, 10));
}

TEST_F(CityLifeTest, TheFirstEagleComesAfterFifteenToFortyFiveSecondsAndOneAtATime) {
    Director::get().spriteFrames().loadSheet("Images/ground_decor.plist");
    auto* sky = add<CitySky>();
    sky->prepareVisibleRegion(Rect(0, 0, 1300, 1300), Rect(-100, -100, 1400, 1500));
    EXPECT_GE(sky->shadows().size(), 2u);
    EXPECT_LE(sky->shadows().size(), 4u);
    const float due = sky->nextEagleDelay();
    EXPECT_GE(due, 15);
    EXPECT_LE(due, 45);
    // Ends a second before the eagle is due; the 1.5 seconds that follow bring it in with half a
    // second to spare.
    advance(due - 1);
    EXPECT_EQ(sky->eagle(), nullptr);
    setRandomSource([] { return 0; });  // from the lower left corner
    advance(1.5f);
    setRandomSource({});
    ASSERT_NE(sky->eagle(), nullptr);
    const Vec2 start = sky->eagle()->position();
    advance(10);
    ASSERT_NE(sky->eagle(), nullptr);
    // 200 points in ten seconds, so 20 a second along x.
    EXPECT_NEAR(sky->eagle()->position().x - start.x, 200, 2);
    // The timer for the next eagle stands still while one is in the air, which keeps them to one
    // at a time.
    EXPECT_FLOAT_EQ(sky->eagleTimer(), 0);
    for (const auto& shadow : sky->shadows()) EXPECT_GT(shadow->getSpeed().x, 0);
}

TEST_F(CityLifeTest, AnEagleFlapsAndGlidesByTurns) {
    Director::get().spriteFrames().loadSheet("Images/ground_decor.plist");
    setRandomSource([] { return 0; });  // the shortest flight and rest
    auto* eagle = add<SkyEagle>();
    setRandomSource({});
    ASSERT_TRUE(eagle->isFlying());
    advance(SkyEagle::kMinFlying - 1.5f);
    EXPECT_TRUE(eagle->isFlying());
    ASSERT_NE(eagle->frame(), nullptr);
    // The length of the rest is drawn when the flight ends, somewhere in these two seconds, so
    // chance is pinned for all of them.
    setRandomSource([] { return 0; });
    advance(2);
    setRandomSource({});
    ASSERT_FALSE(eagle->isFlying());
    const SpriteFrame* gliding = eagle->frame();
    advance(SkyEagle::kMinResting - 1.5f);
    EXPECT_EQ(eagle->frame(), gliding) << "its wings stay still while it rests";
    advance(2);
    EXPECT_TRUE(eagle->isFlying());
}

TEST_F(CityLifeTest, TheCrowdsBubbleFollowsItIntoTheLabelLayer) {
    auto* crowd = CityCrowd::create(labels);
    ground->addChild(crowd);
    crowd->prepareShow();
    // Moved only after prepareShow(), so the bubble has to follow the move. It lies in another
    // layer and keeps an offset of (30, 29): -10 + 30 = 20 and -2 + 29 = 27.
    crowd->setPosition({-10, -2});
    // As the inner city shows it: its pictures are drawn at that size, the bubble is three quarters of its own.
    crowd->setScale(1 / ground_table::kFirstZoom);
    EXPECT_EQ(crowd->bubble()->parent(), labels);
    EXPECT_EQ(crowd->bubble()->position(), Vec2(20, 27));
    EXPECT_FLOAT_EQ(crowd->bubble()->scale(), 0.65f * 0.75f);
    EXPECT_TRUE(crowd->bubble()->isPlaying());
}

}  // namespace
