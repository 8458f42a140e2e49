#include <fmt/format.h>

#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/city/windows/FeatureTabsDialog.h"
#include "features/cityadmin/StoragePanel.h"
#include "features/cityadmin/StoreRules.h"
#include "routes/City.h"
#include "support/game/HandlerTest.h"

using namespace storeRules;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kWarehouse = 9;
constexpr int kNeighbour = 10;

TEST(StoreRulesTest, AShareThatOverflowsShrinksTheOthersInProportion) {
    EXPECT_EQ(withShare({40, 30, 20, 10}, 0, 50), (Shares{50, 25, 16, 8}));
    EXPECT_EQ(freeShare(withShare({40, 30, 20, 10}, 0, 50)), 1);
    EXPECT_EQ(withShare({40, 30, 20, 10}, 1, 250), (Shares{0, 100, 0, 0}));
    EXPECT_EQ(withShare({10, 10, 0, 0}, 2, 30), (Shares{10, 10, 30, 0})) << "within the whole nothing else moves";
    EXPECT_EQ(withShare({0, 0, 0, 0}, 3, 100), (Shares{0, 0, 0, 100}));
    EXPECT_EQ(typedShare("250"), 100);
    EXPECT_EQ(typedShare("abc"), 0);
    EXPECT_EQ(typedShare("42x"), 42);
    EXPECT_EQ(roomOf(0, 1.0f, 500000), 0);
    EXPECT_EQ(roomOf(10, 1.0f, 50000), 5000);
    EXPECT_EQ(roomOf(50, 1.0f, 10'000'000'000), 5'000'000'000) << "the room keeps its 64 bits";
}

class StorageTest : public HandlerTest {
protected:
    StorageTest() {
        writableCity().addBuilding(
            {.bid = BuildingKind::Barn, .cid = kCityId, .id = kWarehouse, .level = 6, .inner = 1, .x = 4, .y = 5});
        writableCity().addBuilding(
            {.bid = BuildingKind::Market, .cid = kCityId, .id = kNeighbour, .level = 0, .inner = 1, .x = 2});
        writableCity().cityResource = {.cid = kCityId, .food = 3200, .iron = 7000};
    }

    FeatureTabsDialog* open() {
        routes::showBuildingWindow(kWarehouse);
        advance(0.6f);
        return view().getDialog<FeatureTabsDialog>();
    }

    static void receiveInfo(int id = kWarehouse) {
        receive("Building/getBuildingInfo",
                fmt::format(R"({{"building": {{"id": {}, "bid": 17, "level": 6, "cid": {}, "xy": 145}},
                               "currBuilding": {{"bid": 17, "level": 6}}, "nextBuilding": {{"bid": 17, "level": 7}},
                               "storeInfo": {{"foodRate": 10, "woodRate": 30, "rockRate": 20, "ironRate": 40,
                                             "storageCount": 2, "storageTechFactor": 1.0, "totalCapacity": 50000}}}})",
                            id, kCityId));
    }
};

TEST_F(StorageTest, AHighWarehouseOpensOnItsSharesWhichGoToTheServerOnceWhenTheTabIsLeft) {
    FeatureTabsDialog* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->featureTab(), nullptr) << "the figures are not there yet";
    receiveInfo();
    auto* storage = dynamic_cast<StoreManagePanel*>(window->featureTab());
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->find<engine::Label>("panel_resource/text_left_rate")->text(), "0");
    auto* rows = storage->find<DynamicVListView>("panel_resource/panel_list_items/list_items");
    ASSERT_EQ(rows->getItemCount(), 4);
    auto* food = dynamic_cast<ModifyStoreRateItem*>(rows->getCreatedWidgetAt(0));
    auto* iron = dynamic_cast<ModifyStoreRateItem*>(rows->getCreatedWidgetAt(3));
    // Food's share gives 5,000 but the city holds 3,200; iron's gives 20,000 and the city holds 7,000.
    EXPECT_EQ(food->find<engine::Label>("text_store_capacity")->text(), "5000");
    EXPECT_EQ(food->find<engine::Label>("text_store_count")->text(), "3200");
    EXPECT_EQ(iron->find<engine::Label>("text_store_count")->text(), "7000");

    forget();
    tapOn(food, "btn_rate_up");
    EXPECT_EQ(storage->figures()->foodRate, 11);
    EXPECT_EQ(storage->figures()->ironRate, 40 * 89 / 90);
    EXPECT_THAT(requests, IsEmpty());

    tapOn(window->tabGroup()->getButtonAt(0));
    EXPECT_THAT(requests, ElementsAre("Store/modifyStoreRate"));
    EXPECT_EQ(lastRequest["foodRate"].asInt(), 11);
    EXPECT_EQ(lastRequest["x"].asInt(), 4);
    EXPECT_EQ(lastRequest["y"].asInt(), 5);

    // Back on the tab, the shares are as they were set.
    tapOn(window->tabGroup()->getButtonAt(1));
    storage = dynamic_cast<StoreManagePanel*>(window->featureTab());
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->figures()->foodRate, 11);
}

TEST_F(StorageTest, WithoutFiguresNothingIsSentAndOtherBuildingsLeaveTheWindowAlone) {
    FeatureTabsDialog* window = open();
    tapOn(window->tabGroup()->getButtonAt(0));
    receiveInfo(kNeighbour);
    tapOn(window->tabGroup()->getButtonAt(1));
    forget();
    tapOn(window->tabGroup()->getButtonAt(0));
    EXPECT_THAT(requests, IsEmpty()) << "the shares never came";

    receiveInfo();
    trigger<LogicTriggerEvent::BuildingWorkFinished>(BuildingOperation::Demolish,
                                                     *writableCity().getBuilding(kNeighbour));
    EXPECT_EQ(window->getDialogShowState(), DialogShowState::Shown);
    trigger<LogicTriggerEvent::BuildingWorkFinished>(BuildingOperation::Demolish,
                                                     *writableCity().getBuilding(kWarehouse));
    EXPECT_EQ(window->getDialogShowState(), DialogShowState::Hiding);
}

}  // namespace
