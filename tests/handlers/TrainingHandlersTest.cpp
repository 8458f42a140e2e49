/*
 * Feeds replies about training soldiers and building defences through receive and checks the two
 * kinds of queue, the order counters and the balance. Soldiers and defences have separate queues
 * and counters but follow the same rule: a queue in state 1 is running and gets stored, one in
 * state 0 is left out. Stopping goes by queue id, and finishing at once takes over the balance
 * from the reply.
 */
#include "app/events/Queues.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "support/game/HandlerTest.h"

using namespace LogicTriggerEvent;
using namespace testing;

namespace {

using TrainingHandlersTest = HandlerTest;

// Three queues arrive in one reply, of which 1 and 3 are running, so two are stored. draftSoldier
// still rises by one, since it counts orders and not queues.
TEST_F(TrainingHandlersTest, ABatchIsOneOrderAndTimesOnlyItsRunningQueues) {
    receive("Army/startDraftQueueBatch", R"({"queues": [
        {"qid": 1, "state": 1}, {"qid": 2, "state": 0}, {"qid": 3, "state": 1}]})");
    EXPECT_EQ(writableQueues().barrackQueues.size(), 2);
    EXPECT_FALSE(writableQueues().barrackQueues.contains(2));
    EXPECT_EQ(writablePlayer().draftSoldier, 1);
    EXPECT_THAT(requests, ElementsAre(kSyncResources, kGetBuildingState));
    EXPECT_EQ(lastRequest["cityId"], kCityId);
}

// Queue 2 is waiting at first and isn't stored. The reply to the stop brings it back in state 1,
// and the removal of queue 1 has to be announced before queue 2 is added.
TEST_F(TrainingHandlersTest, AStoppedQueueMakesWayForTheNext) {
    receive("Army/startDraftQueue", R"({"queues": [{"qid": 1, "state": 1}, {"qid": 2, "state": 0}]})");
    record<BarrackQueueRemoved, BarrackQueueAdded>();
    receive("Army/stopDraftQueue", R"({"stopedQid": 1, "queues": [{"qid": 2, "state": 1}]})");
    EXPECT_THAT(events, (Are<BarrackQueueRemoved, BarrackQueueAdded>()));
    EXPECT_FALSE(writableQueues().barrackQueues.contains(1));
    EXPECT_TRUE(writableQueues().barrackQueues.contains(2));
}

TEST_F(TrainingHandlersTest, DefencesStartAndStop) {
    receive("Wall/startReinforceQueue", R"({"queues": [{"qid": 4, "state": 1}, {"qid": 5, "state": 0}]})");
    // A reply without queues adds no entry but still counts as an order, which is why draftDefence
    // is 2 with a single queue stored.
    receive("Wall/startReinforceQueue");
    EXPECT_EQ(writableQueues().defenceQueues.size(), 1);
    EXPECT_EQ(writablePlayer().draftDefence, 2);

    receive("Wall/stopReinforceQueue", R"({"stopedQid": 99})");
    EXPECT_TRUE(writableQueues().defenceQueues.contains(4));
    receive("Wall/stopReinforceQueue", R"({"stopedQid": 4})");
    EXPECT_TRUE(writableQueues().defenceQueues.empty());
}

TEST_F(TrainingHandlersTest, FinishingAtOnceTakesTheServersBalanceAndLeavesResourcesToTheSync) {
    for (const auto* pair : {"Army/draftQueueImmediately", "Army/draftQueueImmediatelyByGoldWhenLackRes",
                             "Wall/reinforceQueueImmediately", "Wall/reinforceQueueImmediatelyByGoldWhenLackRes"}) {
        SCOPED_TRACE(pair);
        forget();
        // Put back for each request, so that the 640 checked below must come from this reply and
        // not from the one before.
        writablePlayer().user.money = kMoney;
        // Both names are given so that one body serves soldiers and defences alike.
        receive(pair, R"({"money": 640, "soldierName": "Pikes", "defenceName": "Pikes",
                          "memCityRes": {"cid": 120034, "food": 5}})");
        EXPECT_EQ(writablePlayer().user.money, 640);
        // The reply offers 5 food, but the store stays at 0: resources are left to the sync that
        // is requested afterwards.
        EXPECT_EQ(writableCity().cityResource.food, 0);
        EXPECT_THAT(toasts(), ElementsAre(EndsWith(": Pikes")));
        EXPECT_THAT(requests, ElementsAre(kSyncResources));
    }
    // forget doesn't touch the stores, so the counters add up over the loop: two requests for
    // soldiers and two for defences.
    EXPECT_EQ(writablePlayer().draftSoldier, 2);
    EXPECT_EQ(writablePlayer().draftDefence, 2);
}

}  // namespace
