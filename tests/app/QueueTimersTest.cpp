/*
 * Checks what happens as time passes over running queues and resources. CompletionPoller is driven
 * alone to pin down its waits, then the same waits are seen through the queue controller, whose
 * frames send a request once a queue's end has come and whose answers arrive through the real
 * handler. Other tests hand a finished queue straight to the controller and look at the city, the
 * queue tables and the events. The last ones grow resources, first by the bare function and then
 * by the game loop, where login and a switch decide what runs.
 */
#include <algorithm>
#include <vector>

#include "app/GameController.h"
#include "app/ProgressQueueController.h"
#include "app/ResourceIncreaseController.h"
#include "app/events/City.h"
#include "app/events/Queues.h"
#include "data/stores/CityStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "engine/base/Random.h"
#include "support/game/HandlerTest.h"
#include "support/game/UiTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The whole seconds until the poller next asks about a queue.
int secondsUntilAsked(CompletionPoller& poller, int key) {
    // Each shouldAsk call also lets 1000 ms pass, so the count of refusals is the wait in seconds.
    // A yes opens a request for that key, which makes this helper change the poller it measures. A
    // result of 100 means that it never asked.
    int seconds = 0;
    while (seconds < 100 && !poller.shouldAsk(QueueKind::Research, key, 1000)) ++seconds;
    return seconds;
}

class QueueCompletionTest : public UiTest {
protected:
    /// Puts a building into the city with work running on it.
    MemBuilding working(BuildingKind kind, int level, BuildingOperation operation) {
        // The state of a busy building is the number of its operation, hence the cast. Inner 1, x
        // 2 and y 3 together make the place 123, which the barracks test uses as the xy of a
        // training queue.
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
            // Only the last request of a frame is read, so two marches asked about in one frame
            // would show up as one id.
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

/// A research past its end, watched frame by frame, with the server's answers going through the real handler.
class QueueWatchTest : public HandlerTest {
protected:
    QueueWatchTest() {
        GameController::getInstance().queues().refreshTechnicQueue({.id = 5, .stateEndtime = 100, .tid = 9}, true);
        forget();
    }

    /// The requests about the research over `seconds` of frames at server second `now`.
    int askedOver(double seconds, std::int64_t now = 150) {
        int asked = 0;
        // The server second stays fixed while frame time adds up, so the waits are measured in
        // frames of 20 ms: 5 seconds are 250 frames.
        for (double spent = 0; spent < seconds; spent += kFrameMillis / 1000) {
            const std::size_t before = requests.size();
            GameController::getInstance().queues().checkPerFrame(now, kFrameMillis);
            if (requests.size() > before) {
                EXPECT_EQ(requests.back(), "User/checkAQueue");
                EXPECT_EQ(lastRequest["queueId"].asInt(), 5);
                EXPECT_EQ(lastRequest["queueType"].asInt(), 4);
                EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
                ++asked;
            }
        }
        return asked;
    }
    static void answerNotYet() { receive("User/checkAQueue", R"({"queueType": 4, "queueId": 5, "needTry": true})"); }

    static constexpr double kFrameMillis = 20;
};

}  // namespace

TEST_F(QueueWatchTest, AnEndedQueueIsAskedAboutOnceAndAgainAfterLongerWaits) {
    EXPECT_EQ(askedOver(5, 99), 0) << "not before its end";
    EXPECT_EQ(askedOver(5), 1) << "once, however long the answer takes";
    // Each wait is twice the one before plus one. The two checks enclose it: silence until 0.1 s
    // before it ends, then one request within the next 0.2 s.
    for (const double wait : {1.0, 3.0, 7.0}) {
        SCOPED_TRACE(wait);
        answerNotYet();
        EXPECT_EQ(askedOver(wait - 0.1), 0);
        EXPECT_EQ(askedOver(0.2), 1);
    }
    // A new connection forgets the open request.
    GameController::getInstance().pushNetControlEvent(NetControlEvent::Connected);
    step();
    // The last request of the loop is still unanswered and would keep this queue silent. After the
    // reconnection it is asked about within 0.1 s, with no wait carried over.
    GameController::getInstance().queues().refreshTechnicQueue({.id = 5, .stateEndtime = 100, .tid = 9}, true);
    EXPECT_EQ(askedOver(0.1), 1);
}

TEST_F(MarchCompletionTest, AMarchIsAskedAboutOnceItsEndHasComeHoweverItsEndChanged) {
    queues.refreshTroopQueue(march(1, 200), true);
    // A guarding troop with an end of 0 is past its end at second 150 and still must not be asked
    // about.
    queues.refreshTroopQueue(march(2, 0, TroopState::Guard), true);
    EXPECT_THAT(askedAbout(150), ElementsAre());

    // The false marks a change of a known march, not a new one. Its end moves from 200 to 120, and
    // three frames bring one request.
    queues.refreshTroopQueue(march(1, 120), false);
    EXPECT_THAT(askedAbout(150, 3), ElementsAre(1));

    // Put into the table behind the controller's back: a new march, and an end moved in place.
    writableQueues().troopQueues.put(march(3, 100));
    EXPECT_THAT(askedAbout(150), ElementsAre(3));
    writableQueues().troopQueues.put(march(4, 500));
    // This frame shows the controller march 4 with its old end of 500, so that the move to 140 has
    // to be noticed later.
    askedAbout(150);
    writableQueues().getTroopQueue(4)->endtime = 140;
    // 70 frames of 16 ms are 1.12 s, as an end changed in place need not be noticed in the very
    // next frame. Marches 1 and 3 are still unanswered and stay silent.
    EXPECT_THAT(askedAbout(150, 70), ElementsAre(4));
}

TEST(CompletionPollerTest, AsksOnceAtATimeAndWaitsLongerAfterEachNotYet) {
    CompletionPoller poller;
    for (const int wait : {0, 1, 3, 7}) {
        EXPECT_EQ(secondsUntilAsked(poller, 1), wait);
        // While the request is open no amount of time brings another; only the answer below starts
        // the next wait.
        EXPECT_EQ(secondsUntilAsked(poller, 1), 100);
        poller.answeredNotYet(QueueKind::Research, 1);
    }
    // A finished answer forgets the key's waits, so the same key is asked about at once instead of
    // after a longer wait.
    poller.answeredDone(QueueKind::Research, 1);
    EXPECT_EQ(secondsUntilAsked(poller, 1), 0);
}

TEST(CompletionPollerTest, ARefusedRequestIsRepeatedAfterTheWait) {
    CompletionPoller poller;
    secondsUntilAsked(poller, 1);
    secondsUntilAsked(poller, 2);
    // No key is given, and the refusal falls on the request asked first. Key 1 therefore waits one
    // second, while key 2 stays open.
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

    // With true as the third argument the building stays at level 2, even though the result is
    // passed along. The same call with false takes it over.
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

    // A demolition brings no building back, so the result is null. The razed building stood at
    // 123, which matches training 1 but not training 2 at 124.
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
        // The fraction has to live across the steps: at 1800 an hour one second gives half a unit
        // and leaves 10, while four seconds give two and make 12. A step that would land on the
        // cap is not taken (990 plus 10), an amount above the cap is left alone, and a loss stops
        // at zero.
        double fraction = 0;
        for (int i = 0; i < seconds; ++i) growResource(amount, fraction, cap, rate, 1000);
        EXPECT_EQ(amount, expected) << rate << " an hour for " << seconds << " s";
    }
}

/// The per-second growth as the game's loop runs it.
class ResourceGrowthLoopTest : public HandlerTest {
protected:
    ResourceGrowthLoopTest() {
        MemCityResource& city = writableCity().cityResource;
        city.food = 10;
        city.foodMax = 1000;
        city.foodAdd = 3600;
        GameController::getInstance().pushNetControlEvent(NetControlEvent::Connected);
        step();
        // The longest wait between two syncs.
        engine::setRandomSource([] { return 30'000; });
        // The reset follows the fixed random source so that the first wait is drawn from it.
        GameController::getInstance().resourceGrowth().reset();
        forget();
    }
    // The random source is global, so the fixed one must not stay behind for later tests.
    ~ResourceGrowthLoopTest() override { engine::setRandomSource({}); }

    static int syncs(const std::vector<std::string>& sent) {
        return static_cast<int>(std::ranges::count(sent, std::string(kSyncResources)));
    }
};

TEST_F(ResourceGrowthLoopTest, GrowsOnlyWhileLoggedInAndSynchronisesOnlyWhenSwitchedOn) {
    GameController& game = GameController::getInstance();
    advance(3);
    EXPECT_EQ(cityStore().cityResource.food, 10) << "connected, but not logged in";

    game.setLoginState(LoginState::LoggedIn);
    advance(46);
    // At 3600 an hour food gains one a second. The bound of 55 leaves one of the 46 seconds as
    // slack.
    EXPECT_GE(cityStore().cityResource.food, 55);
    EXPECT_EQ(syncs(requests), 0) << "the sync is off until a login switches it on";

    // The wait that ended while the sync was off began another.
    game.resourceGrowth().toggleNetSync(true);
    // The steps fit a wait of about 45 s. The first ran out within the 46 s above, so 40 s more
    // are too short for the second, 6 s more complete it, and another 45 s complete the third.
    advance(40);
    EXPECT_EQ(syncs(requests), 0);
    advance(6);
    EXPECT_EQ(syncs(requests), 1);
    advance(45);
    EXPECT_EQ(syncs(requests), 2);
}
