/*
 * Tests the badges that show over a building what goes on inside: goods, troops, training, the
 * wounded. A badge is told nothing directly. It polls the city store, the player store, the
 * settings and the server's clock, so each test changes one of these, lets a poll pass and then
 * reads the badge. The building's kind decides which figures its badge looks at.
 */
#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/AtlasTextNode.h"
#include "features/city/buildings/BuildingKinds.h"
#include "features/city/buildings/BuildingQueueState.h"
#include "features/city/buildings/CityBuildingFixture.h"

using namespace engine;

namespace {

class QueueStateTest : public CityBuildingTest {
protected:
    // Gives null for a building that is no KindBuilding, so the kinds asked for here must be ones
    // that carry a badge.
    BuildingQueueState* badgeOf(BuildingKind kind, int level) {
        auto* building = dynamic_cast<KindBuilding*>(build(kind, level));
        return building ? building->queueState() : nullptr;
    }

    // A reference into the store itself, not a copy: what a test writes here is what the badges
    // find at their next poll.
    MemBuildingState& states() { return writableCity().buildingStateInfo; }
    /// Lets the badges poll.
    void poll() { advance(0.25f); }
};

TEST_F(QueueStateTest, TheSettingHidesEveryBadgeAndShowsThemAgainWithinAPoll) {
    states().market.myCount = 2;
    states().captiveHeroCount = 1;
    BuildingQueueState* market = badgeOf(BuildingKind::Market, 3);
    BuildingQueueState* hall = badgeOf(BuildingKind::Office, 3);
    poll();
    EXPECT_TRUE(market->isShowing());
    EXPECT_TRUE(hall->isShowing());
    // Two of the player's own, out of as many as the market has levels.
    EXPECT_EQ(market->countLabel()->text(), "2/3");
    Settings::kHideBuildingStates.set(true);
    poll();
    EXPECT_FALSE(market->isShowing());
    EXPECT_FALSE(hall->isShowing());
    Settings::kHideBuildingStates.set(false);
    poll();
    EXPECT_TRUE(market->isShowing());
}

TEST_F(QueueStateTest, MoreMarketBadgesWithTheirCountsCostNoMoreDrawCalls) {
    states().market.myCount = 2;
    const BuildingQueueState* first = badgeOf(BuildingKind::Market, 3);
    poll();
    // The baseline must already hold a badge with its count, or the comparison would leave out the
    // text.
    ASSERT_TRUE(first->isShowing());
    ASSERT_TRUE(first->countLabel()->isVisible());
    const int one = draw();
    for (int more = 1; more < 20; ++more) badgeOf(BuildingKind::Market, 3);
    poll();
    EXPECT_LE(draw(), one);
}

TEST_F(QueueStateTest, ABadgeHidesWhileItsBuildingIsWorkedOn) {
    states().captiveHeroCount = 1;
    BuildingQueueState* hall = badgeOf(BuildingKind::Office, 3);
    poll();
    EXPECT_TRUE(hall->isShowing());
    // Only the record changes and the building is not notified, so the badge has to read the state
    // from the store.
    writableCity().getBuilding(hall->target()->buildingId())->state = BuildingState::Upgrading;
    poll();
    EXPECT_FALSE(hall->isShowing());
}

TEST_F(QueueStateTest, TheBarracksDozesOnceItsTrainingIsPastItsEnd) {
    BuildingQueueState* barracks = badgeOf(BuildingKind::Barrack, 3);
    const int xy = writableCity().getBuilding(barracks->target()->buildingId())->xy();
    // A queue belongs to the barracks whose xy it carries. Its sid picks the icon, here number 5,
    // and its count and limit make the text 4/10.
    states().soldierQueue = {{.queueCount = 4, .queueLimit = 10, .sid = 5, .state_endtime = kNow + 2, .xy = xy}};
    poll();
    EXPECT_TRUE(barracks->isShowing());
    EXPECT_FALSE(barracks->isFree());
    EXPECT_EQ(barracks->countLabel()->text(), "4/10");
    EXPECT_EQ(barracks->icon()->frame(), frame("building_state_barrack_icon_5.png"));
    ServerClock::getInstance().advance(3000);
    poll();
    EXPECT_TRUE(barracks->isFree());
    // The queue runs again, until kNow + 100, but one place further on, so these barracks must
    // stay free.
    states().soldierQueue[0].xy = xy + 1;
    states().soldierQueue[0].state_endtime = kNow + 100;
    poll();
    EXPECT_TRUE(barracks->isFree());
}

TEST_F(QueueStateTest, TheMilitarySchoolCountsTheWoundedBeforeTheFled) {
    struct Case {
        int wounded, escaped, healing;
        bool shown;
        const char* count;
        const char* icon;
    };
    // One badge goes through the rows in order, so each row also has to undo the one before: the
    // third brings back the icon that the second replaced. Wounded come before fled, and with
    // neither, troops in healing keep the badge up without a count. A null count means that the
    // label is hidden.
    const Case cases[] = {
        {3, 2, 0, true, "3", "building_state_school_icon_big.png"},
        {0, 2, 0, true, "2", "building_state_school_escape_icon_big.png"},
        {0, 0, 1, true, nullptr, "building_state_school_icon_big.png"},
        {0, 0, 0, false, nullptr, "building_state_school_icon_big.png"},
    };
    auto* school = dynamic_cast<SchoolQueueState*>(badgeOf(BuildingKind::SchoolField, 5));
    ASSERT_NE(school, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wounded << " wounded, " << c.escaped << " fled");
        states().woundedNum = c.wounded;
        states().escapedNum = c.escaped;
        states().woundedQueueNum = c.healing;
        poll();
        EXPECT_EQ(school->isShowing(), c.shown);
        EXPECT_EQ(school->icon()->frame(), frame(c.icon));
        EXPECT_EQ(school->countLabel()->isVisible(), c.count != nullptr);
        if (c.count) EXPECT_EQ(school->countLabel()->text(), c.count);
        EXPECT_EQ(school->healAnimation()->isVisible(), c.healing > 0);
    }
}

TEST_F(QueueStateTest, TheEmbassyShowsItsTroopsOnlyWhileThereAreAny) {
    BuildingQueueState* embassy = badgeOf(BuildingKind::HongluTemple, 4);
    states().unionTroop.troopNum = 3;
    poll();
    EXPECT_TRUE(embassy->isShowing());
    EXPECT_EQ(embassy->countLabel()->text(), "3/4");
    states().unionTroop.troopNum = 0;
    poll();
    EXPECT_FALSE(embassy->isShowing());
    // Coming back from hidden, the badge must show its count again and not just its icon.
    states().unionTroop.troopNum = 1;
    poll();
    EXPECT_TRUE(embassy->isShowing());
    EXPECT_TRUE(embassy->countLabel()->isVisible());
    EXPECT_EQ(embassy->countLabel()->text(), "1/4");
}

TEST_F(QueueStateTest, StarHeroesAndHorsesWaitForLevelFive) {
    states().starHeroAppears = 1;
    states().starHeroNextTime = static_cast<int>(kNow) - 10;
    states().trainHorseEndtime = static_cast<int>(kNow) + 60;
    BuildingQueueState* hotel = badgeOf(BuildingKind::Hotel, 4);
    BuildingQueueState* stable = badgeOf(BuildingKind::Stable, 5);
    poll();
    EXPECT_FALSE(hotel->isShowing());
    // The time that has passed is cleared in the store although the hotel's badge stays hidden
    // below level five.
    EXPECT_EQ(states().starHeroNextTime, 0);
    EXPECT_FALSE(stable->isShowing()) << "the player has no horses yet";
    writablePlayer().horseUI = 1;
    writableCity().getBuilding(hotel->target()->buildingId())->level = 5;
    poll();
    EXPECT_TRUE(hotel->isShowing());
    EXPECT_TRUE(stable->isShowing());
    EXPECT_EQ(stable->icon()->frame(), frame("building_state_stable_icon_big.png"));
    states().trainHorseEndtime = 0;
    poll();
    EXPECT_TRUE(stable->isFree());
}

}  // namespace
