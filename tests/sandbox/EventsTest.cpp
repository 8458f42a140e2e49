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

}  // namespace
}  // namespace sandbox
