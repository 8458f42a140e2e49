#include "data/DataManager.h"
#include "features/hud/queues/MoreBuildingQueueDialog.h"
#include "features/hud/queues/ProgressBoostDialog.h"
#include "protocol/User.h"
#include "routes/Hud.h"
#include "support/game/JourneyTest.h"
#include "util/ServerClock.h"

using namespace testing;

namespace {

class SpeedUpJourneyTest : public CityJourneyTest {
protected:
    void SetUp() override {
        CityJourneyTest::SetUp();
        sendRequest(VTProtocol::User::GetAllQueueRequest{.cityId = data().getCurrentCityId()});
        game.waitUntil("the queues", [] { return !data().buildingQueues.empty(); });
    }

    static DataManager& data() { return DataManager::getInstance(); }

    /// The speed-up dialog of the market's upgrade, filled.
    ProgressBoostDialog& boostTheMarket() {
        const MemBuilding& market = *data().buildingQueues.begin();
        const BoostPlace place = BoostPlace::fromXy(market.xy());
        routes::showBuildingBoost(market.stateStarttime, market.stateEndtime, market.originalEndtime, place.inner,
                                  place.x, place.y);
        auto& dialog = game.find<ProgressBoostDialog>("ProgressBoostDialog");
        game.waitUntil("the goods and their offers", [&] { return dialog.offerFor(70) != nullptr; });
        return dialog;
    }
    static const MemGood& good(const ProgressBoostDialog& dialog, int gid) {
        const auto found = std::ranges::find(dialog.goods(), gid, &MemGood::gid);
        if (found == dialog.goods().end()) throw std::runtime_error("the good is not listed");
        return *found;
    }
};

TEST_F(SpeedUpJourneyTest, AnOwnedGoodShortensTheQueueAndABoughtOneCanBeUsedAtOnce) {
    ProgressBoostDialog& dialog = boostTheMarket();
    const std::int64_t end = dialog.endTime();
    const int owned = good(dialog, 67).count;
    ASSERT_GT(owned, 0);
    game.tap("ProgressBoostDialog/btn_use");
    game.waitUntil("the minute taken off", [&] { return dialog.endTime() == end - 60; });
    EXPECT_EQ(good(dialog, 67).count, owned - 1);

    // The tome is not owned, but the shop sells it.
    ASSERT_EQ(good(dialog, 70).count, 0);
    const int money = data().user.money;
    dialog.onBuyGood(*dialog.offerFor(70));
    game.waitUntil("the tome bought", [&] { return good(dialog, 70).count == 1; });
    EXPECT_LT(data().user.money, money);
    // The market had less than an hour left: its work is done, and the dialog goes with the queue.
    ASSERT_LT(end - serverSeconds(), 3600);
    dialog.onUseGood(good(dialog, 70));
    game.waitGone("ProgressBoostDialog");
    game.waitUntil("the market upgraded", [] { return data().buildingQueues.empty(); });
}

TEST_F(SpeedUpJourneyTest, TheExtraBuildingQueueIsBoughtAndUsed) {
    const int queues = data().getTotalBuildingQueue();
    routes::showMoreBuildingQueue();
    game.tap("MoreBuildingQueueDialog/btn_buy");
    game.tap("MoreBuildingQueueDialog/btn_confirm");
    game.waitGone("MoreBuildingQueueDialog");
    game.waitUntil("one more queue", [&] { return data().getTotalBuildingQueue() == queues + 1; });
    EXPECT_GT(data().buildingQueueEndtime, serverSeconds());
}

}  // namespace
