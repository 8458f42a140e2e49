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
    ASSERT_EQ(offers.size(), 1u) << "the favour and the month are not sold";
    EXPECT_EQ(offers[0]["gid"], 171);

    get("Goods.useGoods", {{"gid", 161}});
    EXPECT_EQ(get("User.getUserVipInfo")["vipLevel"], 4);
    const Json::Value week = get("Goods.useGoods", {{"gid", 171}});
    EXPECT_EQ(week["value"].asInt64(), kStartTime + 14 * 24 * 3600) << "a week after the developed start's week";
}

TEST_F(SandboxPlayerSettings, NotificationSwitchesAreKeptWhenTheyAreSix) {
    EXPECT_EQ(get("Event.getGcmRegSetting")["setting"], "0,0,0,0,0,0");
    get("Event.settingGcmReg", {{"gcmValue", "2,1,0,0,1,2"}});
    EXPECT_EQ(get("Event.getGcmRegSetting")["setting"], "2,1,0,0,1,2");
    for (const char* bad : {"2,1,0", "3,1,0,0,1,2", "2;1;0;0;1;2", "2,1,0,0,1,2,0"}) {
        EXPECT_EQ(refusal("Event.settingGcmReg", {{"gcmValue", bad}}), Code::BadRequest) << bad;
    }
    EXPECT_EQ(get("Event.getGcmRegSetting")["setting"], "2,1,0,0,1,2");
}

}  // namespace
}  // namespace sandbox
