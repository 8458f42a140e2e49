/*
 * Checks the two sign-in calendars: the cycle of 25 signs with its stages, and the seven days of
 * the newcomer. Each test signs through requests and moves the clock by whole days with pass,
 * because a second sign on the same server day is refused. The counts are then read back through
 * other requests, so the answers of the different screens must agree.
 */
#include "sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class SandboxSigns : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
    }
    // Asks the server anew each time, so it shows the stored count and not the one in the reply to
    // a sign.
    int signCount() { return get("Event.getSignInfo")["userSignInfo"]["signCount"].asInt(); }
};

TEST_F(SandboxSigns, ADayIsSignedOnceForEachServerDayAndTheLoginInfoFollows) {
    EXPECT_FALSE(get("Event.getLoginShowInfo")["isSignToday"].asBool());
    get("Event.signToday", {{"diff", 0}});
    EXPECT_EQ(refusal("Event.signToday", {{"diff", 0}}), Code::NotAllowed);
    EXPECT_TRUE(get("Event.getLoginShowInfo")["isSignToday"].asBool());
    EXPECT_EQ(signCount(), 1);
    pass(24 * 60 * 60);
    EXPECT_FALSE(get("Event.getSignTodayInfo")["isSignToday"].asBool()) << "a new day";
    get("Event.signToday", {{"diff", 0}});
    EXPECT_EQ(signCount(), 2);
    // Two signs do not reach the stage of three. The code differs from the one for a stage already
    // collected.
    EXPECT_EQ(refusal("Event.getSignCountReward", {{"signCount", 3}}), Code::ConditionsNotMet);
}

TEST_F(SandboxSigns, StagesAreCollectedOnceAndTheLastOfAFullCycleBeginsTheNext) {
    // The loop ends on a fresh, unsigned day, so the refusal after it comes from the full cycle
    // and not from the daily limit.
    for (int day = 0; day < 25; ++day) {
        get("Event.signToday", {{"diff", 0}});
        pass(24 * 60 * 60);
    }
    EXPECT_EQ(refusal("Event.signToday", {{"diff", 0}}), Code::NotAllowed) << "the cycle is full";
    const Json::Value info = get("Event.getSignInfo");
    EXPECT_EQ(info["userSignInfo"]["signCount"], 25);
    const Json::Value stage = get("Event.getSignCountReward", {{"signCount", 3}});
    EXPECT_EQ(stage["userReward"]["days"], 3);
    EXPECT_GT(stage["goodsList"].size(), 0u);
    EXPECT_EQ(refusal("Event.getSignCountReward", {{"signCount", 3}}), Code::NotAllowed);
    EXPECT_EQ(get("Event.getSignInfo")["userRewardList"].size(), 1u);

    get("Event.getSignCountReward", {{"signCount", 25}});
    const Json::Value next = get("Event.getSignInfo");
    // Collecting the stage of 25 clears both the count and the list of collected stages, so stage
    // 3 can be earned again in the new cycle.
    EXPECT_EQ(next["userSignInfo"]["signCount"], 0);
    EXPECT_EQ(next["userRewardList"].size(), 0u);
}

TEST_F(SandboxSigns, TheNewcomerCollectsOneDayEachServerDayUpToTheSeventhHero) {
    const Json::Value info = get("Sign.getSignInfo");
    ASSERT_EQ(info["countRewardList"].size(), 7u);
    EXPECT_EQ(info["countRewardList"][3]["armorList"].size(), 2u) << "the fourth day's pair";
    EXPECT_EQ(info["countRewardList"][6]["heroList"].size(), 1u);
    // Counts the heroes of that name instead of stopping at the first, so a hero granted twice
    // would show as 2.
    const auto heroNamed = [this](const std::string& name) {
        int found = 0;
        // The list is kept in a variable because the loop below refers into it.
        const Json::Value heroes = get("Office.getHeroListWithLargessTime")["heroList"];
        for (const Json::Value& each : heroes) found += each["name"].asString() == name ? 1 : 0;
        return found;
    };
    const std::string hero = info["countRewardList"][6]["heroList"][0]["name"].asString();
    EXPECT_EQ(heroNamed(hero), 0);
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(get("Sign.signToday")["signCount"], day);
        EXPECT_EQ(refusal("Sign.signToday"), Code::NotAllowed) << "once a day";
        const Json::Value state = get("Event.getLoginShowInfo")["newComerSignInfo"];
        EXPECT_EQ(state["signCount"], day);
        EXPECT_TRUE(state["todayIsSign"].asBool());
        EXPECT_EQ(state["maxSignCount"], 7);
        pass(24 * 60 * 60);
    }
    // An eighth day has begun, so only the completed seven can be the reason for this refusal.
    EXPECT_EQ(refusal("Sign.signToday"), Code::NotAllowed) << "all seven are collected";
    EXPECT_EQ(heroNamed(hero), 1) << "the seventh day's hero joins the city";
}

}  // namespace
}  // namespace sandbox
