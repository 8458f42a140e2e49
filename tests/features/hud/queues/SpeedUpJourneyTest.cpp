#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "features/hud/queues/MoreBuildingQueueDialog.h"
#include "features/hud/queues/ProgressBoostDialog.h"
#include "journeys/CityTouches.h"
#include "protocol/User.h"
#include "routes/Hud.h"
#include "support/game/JourneyTest.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace testing;

namespace {

class SpeedUpJourneyTest : public CityJourneyTest {
protected:
    void SetUp() override {
        CityJourneyTest::SetUp();
        sendRequest(VTProtocol::User::GetAllQueueRequest{.cityId = writableCity().getCurrentCityId()});
        game.waitUntil("the queues", [] { return !writableQueues().buildingQueues.empty(); });
    }

    /// The class of a building's window: the market's has tabs of trade, and opens on them.
    static std::string windowOf(BuildingKind kind) {
        return kind == BuildingKind::Market ? "FeatureTabsDialog" : "BuildingFunctionDialog";
    }

    /// Taps a building of the inner city, and waits for its window to come to rest on its upgrade.
    void openWindowOf(BuildingKind kind) {
        journeys::tapPlace(game, journeys::placeOf(game, kind));
        if (kind == BuildingKind::Market) {
            game.wait("FeatureTabsDialog/btn_tab_1");
            game.sleep(1);
            game.tap("FeatureTabsDialog/btn_tab_1");
        }
        game.wait(windowOf(kind) + "/BuildingInfoPanel");
        game.sleep(1);
    }
    std::string boostLabel() { return game.text(kMarket + "/lbl_building_boost_lbl"); }
    const std::string kMarket = windowOf(BuildingKind::Market);
    int helpRequests() { return static_cast<int>(game.sandbox().requests("Union.askUnionHelp").size()); }

    /// The speed-up dialog of the market's upgrade, filled, reached through the market's window. (The queue panel
    /// of the top bar is the other way.) While the alliance may still be asked, the window's button asks it first.
    ProgressBoostDialog& boostTheMarket() {
        openWindowOf(BuildingKind::Market);
        if (boostLabel() == tr("progress_btn_help")) askForHelp();
        game.tap(kMarket + "/btn_building_boost");
        auto& dialog = game.find<ProgressBoostDialog>("ProgressBoostDialog");
        game.waitUntil("the goods and their offers", [&] { return dialog.offerFor(70) != nullptr; });
        return dialog;
    }

    void askForHelp() {
        game.tap(kMarket + "/btn_building_boost");
        game.waitUntil("the alliance's answer", [&] { return boostLabel() == tr("college_txt_speedup"); });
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
    const int money = writablePlayer().user.money;
    dialog.onBuyGood(*dialog.offerFor(70));
    game.waitUntil("the tome bought", [&] { return good(dialog, 70).count == 1; });
    EXPECT_LT(writablePlayer().user.money, money);
    // The market had less than an hour left: its work is done, and the dialog goes with the queue.
    ASSERT_LT(end - serverSeconds(), 3600);
    dialog.onUseGood(good(dialog, 70));
    game.waitGone("ProgressBoostDialog");
    game.waitUntil("the market upgraded", [] { return writableQueues().buildingQueues.empty(); });
}

TEST_F(SpeedUpJourneyTest, TheAllianceIsAskedForHelpOnceAndThenTheButtonSpeedsUp) {
    openWindowOf(BuildingKind::Market);
    ASSERT_EQ(boostLabel(), tr("progress_btn_help")) << "the lord's alliance has not been asked yet";
    askForHelp();
    EXPECT_EQ(helpRequests(), 1);

    // Opened again, the window remembers that the alliance was asked.
    game.back();
    game.waitGone(kMarket);
    openWindowOf(BuildingKind::Market);
    EXPECT_EQ(boostLabel(), tr("college_txt_speedup"));
    game.tap(kMarket + "/btn_building_boost");
    game.wait("ProgressBoostDialog");
    EXPECT_EQ(helpRequests(), 1);
}

TEST_F(SpeedUpJourneyTest, WithEveryQueueBusyTheExtraOneIsOfferedAndBought) {
    const int queues = writableQueues().getTotalBuildingQueue();
    ASSERT_EQ(queues, 2);
    // The market holds one queue, and the house takes the other.
    openWindowOf(BuildingKind::House);
    game.tap("BuildingFunctionDialog/btn_upgrade");
    game.waitUntil("both queues in use",
                   [&] { return static_cast<int>(writableQueues().buildingQueues.size()) == queues; });
    game.waitGone("BuildingFunctionDialog");

    // The college opens on its research; its upgrade is on the first tab.
    journeys::tapPlace(game, journeys::placeOf(game, BuildingKind::College));
    game.tap("FeatureTabsDialog/btn_tab_1");
    game.wait("FeatureTabsDialog/BuildingInfoPanel");
    game.sleep(1);
    game.tap("FeatureTabsDialog/btn_upgrade");
    game.tap("BuildingBoostDialog/btn_add_queue");
    game.tap("MoreBuildingQueueDialog/btn_buy");
    game.tap("MoreBuildingQueueDialog/btn_confirm");
    game.waitGone("MoreBuildingQueueDialog");
    game.waitUntil("one more queue", [&] { return writableQueues().getTotalBuildingQueue() == queues + 1; });
    EXPECT_GT(writableQueues().buildingQueueEndtime, serverSeconds());
}

}  // namespace
