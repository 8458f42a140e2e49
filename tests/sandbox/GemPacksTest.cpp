#include <set>

#include <gmock/gmock.h>

#include "sandbox/SandboxTest.h"

namespace sandbox {
namespace {

class SandboxGemPacks : public SandboxTest {};

TEST_F(SandboxGemPacks, OfferEveryKindOfCardAndTheNextTopupReward) {
    launch(Start::Developed);
    login();
    const Json::Value reply = get("User.getPayInfo");
    std::set<int> kinds;
    bool timed = false;
    bool local = false;
    for (const Json::Value& pack : reply["moneyShopList"]) {
        kinds.insert(pack["uiType"].asInt());
        timed = timed || pack["expireTime"].asInt() > 0;
        local = local || !pack["country"].asString().empty();
        EXPECT_GE(pack["unionGiftType"].asInt(), 1) << pack["id"];
    }
    EXPECT_TRUE(kinds.contains(0) && kinds.contains(9) && kinds.contains(10) && kinds.contains(12));
    EXPECT_TRUE(timed);
    EXPECT_TRUE(local);

    const Json::Value before = reply["nextReward"];
    EXPECT_EQ(before["totalMoney"], 5000);
    EXPECT_EQ(before["goodsList"].size(), 1U);
    get("User.userPayMoneyVerifyByMe", {{"signedData", R"({"productId":"gold_1","orderId":"7"})"}, {"signature", "s"}});
    const Json::Value after = get("User.getPayInfo")["nextReward"];
    EXPECT_EQ((after["currentMoney"].asInt() - before["currentMoney"].asInt() + 5000) % 5000, 600);
}

}  // namespace
}  // namespace sandbox
