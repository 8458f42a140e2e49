/*
 * Opens the online reward boxes one after another by moving the clock and asking for each. The
 * step in the replies counts from 0 and becomes -1 when the series is used up.
 */
#include "sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class SandboxOnlineRewards : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
    }
};

TEST_F(SandboxOnlineRewards, EachBoxOpensAfterItsWaitAndTheLastEndsAtMinusOne) {
    Json::Value info = get("Event.getOnlineRewardInfo");
    EXPECT_EQ(info["step"], 0);
    const int boxes = static_cast<int>(info["onlineRewardInfoList"].size());
    ASSERT_GT(boxes, 1);
    EXPECT_EQ(get("Event.getLoginShowInfo")["nextOnlineRewardTime"], info["nextOnlineRewardTime"]);
    EXPECT_EQ(refusal("Event.getOnlineReward", {{"cityId", 0}}), Code::ConditionsNotMet) << "not open yet";
    // One box is taken per round, so after as many rounds as there are boxes none is left and a
    // further request is refused, until a day later the step is 0 again.
    for (int step = 0; step < boxes; ++step) {
        pass(60 * 60);  // longer than any box's wait
        info = get("Event.getOnlineReward", {{"cityId", 0}});
    }
    EXPECT_EQ(info["step"], -1);
    EXPECT_EQ(get("Event.getLoginShowInfo")["onlineStep"], -1);
    EXPECT_EQ(refusal("Event.getOnlineReward", {{"cityId", 0}}), Code::NotAllowed);
    pass(24 * 60 * 60);
    EXPECT_EQ(get("Event.getOnlineRewardInfo")["step"], 0) << "a new day, a new series";
}

}  // namespace
}  // namespace sandbox
