#include <set>

#include "sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class SandboxEvents : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
    }
};

TEST_F(SandboxEvents, TheListHoldsEventsRunningUpcomingAndOverAndTheTopBarHearsTheSameTimes) {
    const Json::Value info = get("Event.getLoginShowInfo");
    const Json::Value list = get("Event.getEventList")["eventList"];
    ASSERT_GT(list.size(), 0u);
    const Json::Int64 now = kStartTime;
    std::set<std::string> states;
    std::set<int> ids;
    for (const Json::Value& event : list) {
        const Json::Int64 start = event["starttime"].asInt64();
        const Json::Int64 end = event["endtime"].asInt64();
        EXPECT_LT(start, end);
        states.insert(now < start ? "upcoming" : now < end ? "running" : "over");
        ids.insert(event["id"].asInt());
    }
    EXPECT_EQ(states, (std::set<std::string>{"over", "running", "upcoming"}));
    EXPECT_EQ(ids.size(), list.size()) << "each event has its own id";
    ASSERT_EQ(info["eventTimeList"].size(), list.size());
    EXPECT_EQ(info["eventTimeList"][0]["endtime"], list[0]["endtime"]);
}

TEST_F(SandboxEvents, RankingsRunPastAPageWithThePlayerAmongThemAndScoresBeyond32Bits) {
    const Json::Value lord = login();
    const Json::Value kills = get("Event.getSoldierKillInfo");
    const Json::Value& ranks = kills["rankList"];
    ASSERT_GT(ranks.size(), 30u);
    const Json::Value& own = ranks[kills["myRank"].asInt() - 1];
    EXPECT_EQ(own["userName"], lord["user"]["name"]);
    EXPECT_GT(own["battleScore"].asInt64(), Json::Int64{1} << 31);
    EXPECT_GT(kills["personalRewardList"].size(), 6u) << "more bands than the block shows";

    const Json::Value road = get("Event.getKingdomRoadInfo", {{"group", 12}})["rewardList"];
    ASSERT_GE(road.size(), 3u);
    EXPECT_EQ(road[0]["score"], 0) << "a target of 0";
    EXPECT_EQ(road[1]["score"], road[2]["score"]) << "two steps at one score";
    EXPECT_GT(get("Event.getCapture5HeroInfo")["heroList"].size(), 12u);
    EXPECT_GT(get("Event.getTargetList", {{"eventType", 1107}})["targetList"].size(), 0u);
    const Json::Value collect = get("Event.getCollectEvents")["event"];
    EXPECT_GT(collect["thingsList"].size(), 0u);
    EXPECT_LT(collect["starttime"].asInt64(), collect["endtime"].asInt64());
}

}  // namespace
}  // namespace sandbox
