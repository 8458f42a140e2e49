/*
 * Checks the settings and standings that belong to the player himself: VIP, nobility, notification
 * switches, shields, vacations and avatars. Each case sends the client's requests against the
 * developed start and reads the result back through a second request, so that a change must be
 * kept and not just answered. End times are reckoned from kStartTime plus whatever the case has
 * passed so far.
 */
#include "sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class SandboxPlayerSettings : public SandboxTest {
protected:
    void SetUp() override {
        launch(Start::Developed);
        login();
    }
};

// The level is the highest whose total the points reach: 1,200 points lie past the 1,000 of level
// 3, which stands at index 2 of the list.
TEST_F(SandboxPlayerSettings, VipGoodsAddPointsAndTimeAndTheLevelsFollowThePoints) {
    const Json::Value vip = get("User.getUserVipInfo");
    EXPECT_EQ(vip["vipPoint"], 1200);
    EXPECT_EQ(vip["vipLevel"], 3);
    ASSERT_EQ(vip["levelPointList"].size(), 10u);
    EXPECT_EQ(vip["levelPointList"][2]["totalPoint"], 1000) << "level 3 begins at its total";
    EXPECT_EQ(vip["levelPointList"][9]["totalPoint"], 4500);

    std::vector<int> gids;
    const Json::Value list = get("Goods.getVipGoodsList");
    for (const Json::Value& good : list["goodsList"]) gids.push_back(good["gid"].asInt());
    EXPECT_EQ(gids, (std::vector<int>{160, 161, 162, 165, 170, 171, 175}));
    const Json::Value shop = get("Shop.getShopInfoByGids", {{"gids", "165,171,175"}});
    const Json::Value& offers = shop["goodsList"];
    // Three goods are asked for and one offer comes back, so goods that are not for sale are left
    // out of the reply without an error.
    ASSERT_EQ(offers.size(), 1u) << "the favour and the month are not sold";
    EXPECT_EQ(offers[0]["gid"], 171);

    get("Goods.useGoods", {{"gid", 161}});
    EXPECT_EQ(get("User.getUserVipInfo")["vipLevel"], 4);
    const Json::Value week = get("Goods.useGoods", {{"gid", 171}});
    // The new week is added to the end of the running one: seven days from the start and seven
    // more make fourteen, not seven days from now.
    EXPECT_EQ(week["value"].asInt64(), kStartTime + 14 * 24 * 3600) << "a week after the developed start's week";
}

// The steps build on each other: the day that passes for the second reward is also part of the
// medal's end time, and the rank reached by levelling up is the one that returns when the medal
// ends.
TEST_F(SandboxPlayerSettings, NobilityPaysOnceADayRisesWhenItsRequirementsAreMetAndAMedalLendsARankUntilItEnds) {
    const Json::Value info = get("User.getNobilityInfo");
    EXPECT_EQ(info["nobilityInfo"]["id"], 4);
    EXPECT_EQ(info["nextNobility"]["id"], 5);
    EXPECT_TRUE(info["couldGetReward"].asBool());
    EXPECT_FALSE(info.isMember("nobilityBuffer"));
    ASSERT_EQ(info["rewardList"].size(), 3u);
    EXPECT_EQ(info["kingRewardList"].size(), 3u);
    ASSERT_EQ(info["requireList"].size(), 2u);
    EXPECT_EQ(info["requireList"][0]["goalCount"], 45'000);

    get("User.getNobilityReward");
    EXPECT_EQ(refusal("User.getNobilityReward"), Code::NotAllowed) << "once a day";
    EXPECT_FALSE(get("User.getNobilityInfo")["couldGetReward"].asBool());
    pass(24 * 3600);
    EXPECT_TRUE(get("User.getNobilityInfo")["couldGetReward"].asBool());

    const Json::Value risen = get("User.levelUpNobility");
    EXPECT_EQ(risen["nobilityInfo"]["id"], 5);
    EXPECT_EQ(refusal("User.levelUpNobility"), Code::ConditionsNotMet) << "90,000 prestige for rank 6";

    const Json::Value bought = get("Shop.buyGoodsAndUse", {{"id", 124}, {"count", 1}, {"buyType", 1}});
    EXPECT_EQ(bought["buyCount"], 1);
    EXPECT_EQ(bought["goods"]["count"], 0) << "the goods as held after the use";
    EXPECT_GT(bought["goods"]["endtime"].asInt64(), kStartTime);
    const Json::Value lent = get("User.getNobilityInfo");
    EXPECT_EQ(lent["realNobilityInfo"]["id"], 6);
    EXPECT_EQ(lent["nobilityBuffer"]["endtime"].asInt64(), kStartTime + 24 * 3600 + 7 * 24 * 3600);
    // The medal was used one day in and lasts seven, so the clock now stands exactly on its end
    // time. At that very second it no longer counts.
    pass(7 * 24 * 3600);
    const Json::Value ended = get("User.getNobilityInfo");
    EXPECT_EQ(ended["realNobilityInfo"]["id"], 5);
    EXPECT_FALSE(ended.isMember("nobilityBuffer")) << "else the client asks again every 0.8 s";
}

TEST_F(SandboxPlayerSettings, NotificationSwitchesAreKeptWhenTheyAreSix) {
    EXPECT_EQ(get("Event.getGcmRegSetting")["setting"], "0,0,0,0,0,0");
    get("Event.settingGcmReg", {{"gcmValue", "2,1,0,0,1,2"}});
    EXPECT_EQ(get("Event.getGcmRegSetting")["setting"], "2,1,0,0,1,2");
    // In turn: too few values, a value above 2, the wrong separator, and one value too many. None
    // of them may touch the setting stored before, which the last check reads again.
    for (const char* bad : {"2,1,0", "3,1,0,0,1,2", "2;1;0;0;1;2", "2,1,0,0,1,2,0"}) {
        EXPECT_EQ(refusal("Event.settingGcmReg", {{"gcmValue", bad}}), Code::BadRequest) << bad;
    }
    EXPECT_EQ(get("Event.getGcmRegSetting")["setting"], "2,1,0,0,1,2");
}

TEST_F(SandboxPlayerSettings, AShieldSetsTheStateAndItsBuffAndTheNextWaitsOutTheCoolDown) {
    EXPECT_FALSE(get("Buffer.getMianzhanpaiBuffer").isMember("mianzhanBuffer"));
    get("Goods.useGoods", {{"gid", 12}});
    const Json::Value shield = get("Buffer.getMianzhanpaiBuffer");
    EXPECT_EQ(client->pushes[2040]["state"], 2) << "the push follows the reply";
    EXPECT_EQ(shield["mianzhanBuffer"]["endtime"], kStartTime + 8 * 3600);
    EXPECT_EQ(shield["cdBuffer"]["endtime"], kStartTime + 600);
    EXPECT_EQ(get("Goods.getGoodsCdTime", {{"gid", 120}, {"cityId", 0}})["cdTime"], 600);
    EXPECT_EQ(refusal("Goods.useGoods", {{"gid", 120}}), Code::NotAllowed);

    // The cool-down is 600 seconds, so at 601 the next shield may be used while the first still
    // runs. Its three days are added to the first one's end, not to the present time.
    pass(601);
    get("Goods.useGoods", {{"gid", 120}});
    EXPECT_EQ(get("Buffer.getMianzhanpaiBuffer")["mianzhanBuffer"]["endtime"], kStartTime + 8 * 3600 + 3 * 24 * 3600)
        << "the long shield follows on from the first";
    pass(8 * 3600 + 3 * 24 * 3600);
    // The earlier pushes are dropped, so the state read below was sent after the shield ran out.
    client->pushes.clear();
    EXPECT_FALSE(get("Buffer.getMianzhanpaiBuffer").isMember("mianzhanBuffer"));
    get("User.getUserRankValue");
    EXPECT_EQ(client->pushes[2040]["state"], 0) << "a shield that ran out gives the normal state back";
}

// One pass buys one day. Asking for one day more than he owns fails, and after buying a single
// pass the same request succeeds: with 3 owned, 4 days are refused and then granted.
TEST_F(SandboxPlayerSettings, AVacationSpendsItsPassesAndNeedsThemAll) {
    const int owned = get("Goods.getGoodsByGids", {{"gids", "150"}})["goodsList"][0]["count"].asInt();
    EXPECT_EQ(refusal("User.startVacation", {{"vacationCount", owned + 1}}), Code::NotEnoughGoods);
    get("Shop.buyGoods", {{"id", 150}, {"count", 1}, {"buyType", 1}});
    EXPECT_EQ(get("User.startVacation", {{"vacationCount", owned + 1}})["endtime"],
              kStartTime + (owned + 1) * 24 * 3600);
}

TEST_F(SandboxPlayerSettings, TheFirstAvatarIsFreeLaterStillOnesCostAndAnimatedOnesMustBeUnlocked) {
    // The gems are noted after the free change, so the 500 of the next one is measured from there.
    // The last check expects the same 500 less, which shows that neither unlocking nor wearing the
    // animated avatar cost gems.
    const int gems = get("User.changeUserFace", {{"face", 5}})["money"].asInt();
    EXPECT_EQ(get("User.changeUserFace", {{"face", 6}})["money"], gems - 500);
    EXPECT_EQ(refusal("User.changeUserFace", {{"face", 102}}), Code::NotAllowed);
    const Json::Value faces = get("User.getUserDynamicFace");
    ASSERT_GE(faces["dynamicFaces"].size(), 2u);
    EXPECT_EQ(faces["dynamicFaces"][1]["locked"], 1);
    EXPECT_EQ(refusal("User.unlockUserDynamicFace", {{"face", 103}}), Code::NotAllowed) << "earned at VIP 10";
    get("User.unlockUserDynamicFace", {{"face", 102}});
    EXPECT_EQ(get("User.getUserDynamicFace")["dynamicFaces"][1]["locked"], 0);
    EXPECT_EQ(get("User.changeUserFace", {{"face", 102}})["money"], gems - 500)
        << "an unlocked animated avatar is free";
}

}  // namespace
}  // namespace sandbox
