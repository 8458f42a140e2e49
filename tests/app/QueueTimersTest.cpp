#include <vector>

#include "app/GameController.h"
#include "app/ProgressQueueController.h"
#include "app/ResourceIncreaseController.h"
#include "app/events/City.h"
#include "app/events/Queues.h"
#include "data/stores/CityStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "support/game/HandlerTest.h"
#include "support/game/UiTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The whole seconds until the poller next asks about a queue.
int secondsUntilAsked(CompletionPoller& poller, int key) {
    int seconds = 0;
    while (seconds < 100 && !poller.shouldAsk(QueueKind::Research, key, 1000)) ++seconds;
    return seconds;
}

class QueueCompletionTest : public UiTest {
protected:
    /// Puts a building into the city with work running on it.
    MemBuilding working(BuildingKind kind, int level, BuildingOperation operation) {
        const MemBuilding building{.bid = kind,
                                   .id = 7,
                                   .level = level,
                                   .state = static_cast<BuildingState>(operation),
                                   .inner = 1,
                                   .x = 2,
                                   .y = 3};
        writableCity().addBuilding(building);
        queues.refreshBuildingQueue(building, true);
        return building;
    }

    ProgressQueueController& queues = GameController::getInstance().queues();
    Subscriber screen;
};

/// The marches whose end the controller asks the server about, as frames of `dtMillis` go by at second `now`.
class MarchCompletionTest : public HandlerTest {
protected:
    std::vector<int> askedAbout(std::int64_t now, int frames = 1, double dtMillis = kFrameMillis) {
        forget();
        std::vector<int> asked;
        for (int frame = 0; frame < frames; ++frame) {
            const std::size_t before = requests.size();
            GameController::getInstance().queues().checkPerFrame(now, dtMillis);
            if (requests.size() > before) asked.push_back(lastRequest["queueId"].asInt());
        }
        return asked;
    }

    static MemReportTroop march(int id, std::int64_t end, TroopState state = TroopState::March) {
        MemReportTroop troop;
        troop.id = id;
        troop.state = state;
        troop.endtime = end;
        return troop;
    }

    static constexpr double kFrameMillis = 16;
    ProgressQueueController& queues = GameController::getInstance().queues();
};

}  // namespace

TEST_F(MarchCompletionTest, AMarchIsAskedAboutOnceItsEndHasComeHoweverItsEndChanged) {
    queues.refreshTroopQueue(march(1, 200), true);
    queues.refreshTroopQueue(march(2, 0, TroopState::Guard), true);
    EXPECT_THAT(askedAbout(150), ElementsAre());

    queues.refreshTroopQueue(march(1, 120), false);
    EXPECT_THAT(askedAbout(150, 3), ElementsAre(1));

    // Put into the table behind the controller's back: a new march, and an end moved in place.
    writableQueues().troopQueues.put(march(3, 100));
    EXPECT_THAT(askedAbout(150), ElementsAre(3));
    writableQueues().troopQueues.put(march(4, 500));
    askedAbout(150);
    writableQueues().getTroopQueue(4)->endtime = 140;
    EXPECT_THAT(askedAbout(150, 70), ElementsAre(4));
}

TEST(CompletionPollerTest, AsksOnceAtATimeAndWaitsLongerAfterEachNotYet) {
    CompletionPoller poller;
    for (const int wait : {0, 1, 3, 7}) {
        EXPECT_EQ(secondsUntilAsked(poller, 1), wait);
        EXPECT_EQ(secondsUntilAsked(poller, 1), 100);
        poller.answeredNotYet(QueueKind::Research, 1);
    }
    poller.answeredDone(QueueKind::Research, 1);
    EXPECT_EQ(secondsUntilAsked(poller, 1), 0);
}

TEST(CompletionPollerTest, ARefusedRequestIsRepeatedAfterTheWait) {
    CompletionPoller poller;
    secondsUntilAsked(poller, 1);
    secondsUntilAsked(poller, 2);
    poller.refused();
    EXPECT_EQ(secondsUntilAsked(poller, 1), 1);
    EXPECT_EQ(secondsUntilAsked(poller, 2), 100);
}

TEST_F(QueueCompletionTest, AnUpgradeTakesTheServersBuildingAndMayAskForARating) {
    MemBuilding result = working(BuildingKind::Government, 2, BuildingOperation::Upgrade);
    result.level = 3;
    result.state = BuildingState::Idle;
    bool ratingDue = false;
    screen.listen<LogicTriggerEvent::FirstRatingDue>([&] { ratingDue = true; });

    queues.handleCompleteQueue(QueueKind::Building, 7, true, nullptr, &result);
    EXPECT_EQ(writableCity().getBuilding(7)->level, 2);
    queues.handleCompleteQueue(QueueKind::Building, 7, false, nullptr, &result);
    EXPECT_EQ(writableCity().getBuilding(7)->level, 3);
    EXPECT_TRUE(writableQueues().buildingQueues.empty());
    EXPECT_TRUE(ratingDue);
    EXPECT_THAT(toasts(), ElementsAre(HasSubstr("upgraded")));
}

TEST_F(QueueCompletionTest, ARazedBarracksTakesOnlyItsOwnTrainingWithIt) {
    working(BuildingKind::Barrack, 1, BuildingOperation::Demolish);
    queues.refreshBarrackQueue({.qid = 1, .xy = 123}, true);
    queues.refreshBarrackQueue({.qid = 2, .xy = 124}, true);
    std::vector<int> removed;
    screen.listen<LogicTriggerEvent::BarrackQueueRemoved>([&](int id) { removed.push_back(id); });

    queues.handleCompleteQueue(QueueKind::Building, 7, false, nullptr, nullptr);
    EXPECT_THAT(removed, ElementsAre(1));
    EXPECT_EQ(writableCity().getBuilding(7), nullptr);
}

TEST(ResourceGrowthTest, GrowsByWholeUnitsBetweenZeroAndTheCap) {
    const struct {
        float amount, cap, rate;
        int seconds;
        float expected;
    } cases[] = {
        {10, 1000, 3600, 1, 11},    {10, 1000, 1800, 1, 10},     {10, 1000, 1800, 4, 12},
        {990, 1000, 36000, 1, 990}, {2000, 1000, 3600, 5, 2000}, {3, 1000, -7200, 5, 0},
    };
    for (auto [amount, cap, rate, seconds, expected] : cases) {
        double fraction = 0;
        for (int i = 0; i < seconds; ++i) growResource(amount, fraction, cap, rate, 1000);
        EXPECT_EQ(amount, expected) << rate << " an hour for " << seconds << " s";
    }
}
