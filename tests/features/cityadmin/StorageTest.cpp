/*
 * Checks the warehouse's storage shares twice: first the share rules as plain functions, then the
 * storage tab that applies them. The fixture puts a warehouse and a neighbour in the city; a test
 * opens the warehouse's window, hands it a server reply with the shares, and drives it by taps and
 * typing. Changes stay in the window's figures until the tab is left, by another tab or by closing
 * the window, and then go out in one request. Until the reply is in, the window has no storage
 * tab, so the order open, reply, look matters.
 */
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
    // The other shares are scaled to what is left, each rounded down. With the first at 50, the
    // rest had 60 together and now get 50: 30 x 50 / 60 = 25, 20 x 50 / 60 = 16, 10 x 50 / 60 = 8.
    // The rounding leaves 1 free, so a sum below 100 is a normal outcome.
    EXPECT_EQ(withShare({40, 30, 20, 10}, 0, 50), (Shares{50, 25, 16, 8}));
    EXPECT_EQ(freeShare(withShare({40, 30, 20, 10}, 0, 50)), 1);
    // The 250 is first cut to 100, which leaves 0 for the others.
    EXPECT_EQ(withShare({40, 30, 20, 10}, 1, 250), (Shares{0, 100, 0, 0}));
    EXPECT_EQ(withShare({10, 10, 0, 0}, 2, 30), (Shares{10, 10, 30, 0})) << "within the whole nothing else moves";
    // The others add up to 0 here, a sum the scaling must not divide by.
    EXPECT_EQ(withShare({0, 0, 0, 0}, 3, 100), (Shares{0, 0, 0, 100}));
    EXPECT_EQ(typedShare("250"), 100);
    // Typed text counts up to its first character that is no digit, so 42x gives 42, and abc, with
    // no digit in front, gives 0.
    EXPECT_EQ(typedShare("abc"), 0);
    EXPECT_EQ(typedShare("42x"), 42);
    EXPECT_EQ(roomOf(0, 1.0f, 500000), 0);
    EXPECT_EQ(roomOf(10, 1.0f, 50000), 5000);
    // 5,000,000,000 is past the 4,294,967,295 that 32 unsigned bits hold, so a result cut to 32
    // bits would show here.
    EXPECT_EQ(roomOf(50, 1.0f, 10'000'000'000), 5'000'000'000) << "the room keeps its 64 bits";
}

class StorageTest : public HandlerTest {
protected:
    // Level 6 is high enough for the window to open on the storage tab, and x 4, y 5 come back in
    // the request that sends the shares. The neighbour has its own id, so that replies and events
    // for another building can be tried.
    StorageTest() {
        writableCity().addBuilding(
            {.bid = BuildingKind::Barn, .cid = kCityId, .id = kWarehouse, .level = 6, .inner = 1, .x = 4, .y = 5});
        writableCity().addBuilding(
            {.bid = BuildingKind::Market, .cid = kCityId, .id = kNeighbour, .level = 0, .inner = 1, .x = 2});
        writableCity().cityResource = {.cid = kCityId, .food = 3200, .iron = 7000};
    }

    // Gives null if the window is not there after 0.6 s. No reply is given here, so the window has
    // no figures until the caller supplies them.
    FeatureTabsDialog* open() {
        routes::showBuildingWindow(kWarehouse);
        advance(0.6f);
        return view().getDialog<FeatureTabsDialog>();
    }

    // The four shares add up to 100, so nothing is free at the start. The id tells the window
    // whose figures these are; a reply for another building is passed over. The doubled braces are
    // fmt's way to write a single brace of the JSON.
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
    // Food goes from 10 to 11, so the other three share 89 in place of 90: iron gets 40 x 89 / 90
    // = 39 in whole numbers.
    EXPECT_EQ(storage->figures()->ironRate, 40 * 89 / 90);
    // A step changes the window's own figures and nothing else; the request waits for the tab to
    // be left, so many steps cost one request.
    EXPECT_THAT(requests, IsEmpty());

    tapOn(window->tabGroup()->getButtonAt(0));
    EXPECT_THAT(requests, ElementsAre("Store/modifyStoreRate"));
    EXPECT_EQ(lastRequest["foodRate"].asInt(), 11);
    EXPECT_EQ(lastRequest["x"].asInt(), 4);
    EXPECT_EQ(lastRequest["y"].asInt(), 5);

    // Back on the tab, the shares are as they were set.
    tapOn(window->tabGroup()->getButtonAt(1));
    // The panel is looked up again, as the pointer from before the change of tabs need not be
    // valid any more. No second reply came in between, so the 11 is the window's own figure.
    storage = dynamic_cast<StoreManagePanel*>(window->featureTab());
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->figures()->foodRate, 11);
}

TEST_F(StorageTest, WithoutFiguresNothingIsSentAndOtherBuildingsLeaveTheWindowAlone) {
    FeatureTabsDialog* window = open();
    tapOn(window->tabGroup()->getButtonAt(0));
    // If the neighbour's shares were taken over here, leaving the storage tab below would send
    // them for the warehouse.
    receiveInfo(kNeighbour);
    tapOn(window->tabGroup()->getButtonAt(1));
    forget();
    tapOn(window->tabGroup()->getButtonAt(0));
    EXPECT_THAT(requests, IsEmpty()) << "the shares never came";

    receiveInfo();
    // The same event is raised for two buildings: the window stays for the neighbour and hides for
    // its own.
    trigger<LogicTriggerEvent::BuildingWorkFinished>(BuildingOperation::Demolish,
                                                     *writableCity().getBuilding(kNeighbour));
    EXPECT_EQ(window->getDialogShowState(), DialogShowState::Shown);
    trigger<LogicTriggerEvent::BuildingWorkFinished>(BuildingOperation::Demolish,
                                                     *writableCity().getBuilding(kWarehouse));
    EXPECT_EQ(window->getDialogShowState(), DialogShowState::Hiding);
}

// The figures as the storage tab writes them: counts and rooms as bare integers, the free room and the city's amounts
// in the short form, each row's room from its share of the base, and what it keeps no more than the city holds.
TEST_F(StorageTest, TheStorageTabWritesItsFiguresInTheirFormsAndEachRowItsRoomAndWhatItKeeps) {
    // These amounts show that the forms cut and do not round: 3200.7 becomes 3200 in its row, and
    // 1950 becomes 1.9k, not 2.0k.
    writableCity().cityResource = {.cid = kCityId, .food = 3200.7f, .iron = 7000, .rock = 1950, .wood = 999};
    FeatureTabsDialog* window = open();
    receive("Building/getBuildingInfo", fmt::format(R"({{"building": {{"id": {}, "bid": 17, "level": 6, "cid": {},
        "xy": 145}}, "currBuilding": {{"bid": 17, "level": 6}}, "nextBuilding": {{"bid": 17, "level": 7}},
        "storeInfo": {{"foodRate": 10, "woodRate": 30, "rockRate": 20, "ironRate": 30, "storageCount": 12,
                      "storageTechFactor": 1.5, "totalCapacity": 1234567}}}})",
                                                    kWarehouse, kCityId));
    auto* storage = dynamic_cast<StoreManagePanel*>(window->featureTab());
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(text(storage, "panel_detail/text_warehouse_count"), "12");
    EXPECT_EQ(text(storage, "panel_detail/text_warehouse_totalcapacity"), "1851850");  // 1,234,567 x 1.5
    EXPECT_EQ(text(storage, "panel_resource/text_left_rate"), "10");
    // The shares 10, 30, 20 and 30 leave 10 free. Their room of 185,185 is cut to one decimal,
    // 185.1k, where rounding would give 185.2k.
    EXPECT_EQ(text(storage, "panel_resource/text_left_capacity"), "185.1k");  // 10 x 1.5 x 0.01 x 1,234,567
    EXPECT_EQ(text(storage, "panel_detail/imageview_resource_back/text_food_count"), "3.2k");
    EXPECT_EQ(text(storage, "panel_detail/imageview_resource_back/text_wood_count"), "999");
    EXPECT_EQ(text(storage, "panel_detail/imageview_resource_back/text_rock_count"), "1.9k");
    EXPECT_EQ(text(storage, "panel_detail/imageview_resource_back/text_iron_count"), "7.0k");

    auto* rows = storage->find<DynamicVListView>("panel_resource/panel_list_items/list_items");
    ASSERT_EQ(rows->getItemCount(), 4);
    // The edit field is the last child of its panel. If something else were added after it the
    // cast would give null, which the loop below asserts before use.
    const auto input = [&](int row) {
        return dynamic_cast<EditText*>(
            rows->getCreatedWidgetAt(row)->find<engine::Widget>("panel_text_rate")->children().back().get());
    };
    // What a row keeps is the smaller of its room and the city's amount. All four amounts fit
    // here; a full room comes further down.
    const struct {
        std::string share, room, kept;
    } shown[] = {{"10", "185185", "3200"}, {"30", "555555", "999"}, {"20", "370370", "1950"}, {"30", "555555", "7000"}};
    for (int i = 0; i < 4; ++i) {
        engine::Widget& row = *rows->getCreatedWidgetAt(i);
        ASSERT_NE(input(i), nullptr);
        EXPECT_EQ(input(i)->getStringValue(), shown[i].share) << i;
        EXPECT_EQ(text(row, "text_store_capacity"), shown[i].room) << i;
        EXPECT_EQ(text(row, "text_store_count"), shown[i].kept) << i;
    }
    const EditStyle style = input(0)->editStyle();
    EXPECT_FALSE(style.multiLine);
    // Three places are as many as 100 needs. A number such as 250 still fits, so the limit of 100
    // has to come from the share rules.
    EXPECT_EQ(style.maxLength, 3);
    EXPECT_EQ(style.filter, EditStyle::kDigitsFilter);
    EXPECT_EQ(style.option, 1);
    EXPECT_EQ(style.fontSize, 30);
    EXPECT_EQ(style.fontColor, 0xFFFFFF);

    // What a row keeps follows the city's amount each second, up to its room.
    writableCity().cityResource.food = 200000;
    advance(1.05f);
    EXPECT_EQ(text(rows->getCreatedWidgetAt(0), "text_store_count"), "185185");
    EXPECT_EQ(text(storage, "panel_detail/imageview_resource_back/text_food_count"), "200.0k");

    // A typed share past the whole takes all of it; the free room is then 0, and the steps go no further.
    const auto type = [&](int row, const std::string& typed) {
        input(row)->showEdit();
        input(row)->onTyped(typed);
        input(row)->setTypeEnd();
    };
    type(1, "250");
    EXPECT_EQ(storage->figures()->woodRate, 100);
    EXPECT_EQ(storage->figures()->foodRate + storage->figures()->rockRate + storage->figures()->ironRate, 0);
    EXPECT_EQ(text(storage, "panel_resource/text_left_rate"), "0");
    EXPECT_EQ(text(storage, "panel_resource/text_left_capacity"), "0");
    EXPECT_EQ(input(0)->getStringValue(), "0");
    tapOn(rows->getCreatedWidgetAt(1), "btn_rate_up");
    tapOn(rows->getCreatedWidgetAt(0), "btn_rate_down");
    EXPECT_EQ(storage->figures()->woodRate, 100);
    EXPECT_EQ(storage->figures()->foodRate, 0);
    // Text with no digit reads as 0, which rock already has, so the shares stay as they are for
    // the request below.
    type(2, "no digits");
    EXPECT_EQ(storage->figures()->rockRate, 0);

    // Closing the window leaves the tab, which sends the shares once, as they stand.
    forget();
    view().removeAllDialogs();
    EXPECT_THAT(requests, ElementsAre("Store/modifyStoreRate"));
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    EXPECT_EQ(lastRequest["x"].asInt(), 4);
    EXPECT_EQ(lastRequest["y"].asInt(), 5);
    EXPECT_EQ(lastRequest["foodRate"].asInt(), 0);
    EXPECT_EQ(lastRequest["woodRate"].asInt(), 100);
    EXPECT_EQ(lastRequest["rockRate"].asInt(), 0);
    EXPECT_EQ(lastRequest["ironRate"].asInt(), 0);
}

TEST_F(StorageTest, LeavingTheStorageTabUnchangedStillSendsTheShares) {
    FeatureTabsDialog* window = open();
    receiveInfo();
    forget();
    // No share was touched, so the request carries the reply's own 10, 30, 20 and 40: leaving the
    // tab sends without asking for a change.
    tapOn(window->tabGroup()->getButtonAt(0));
    EXPECT_THAT(requests, ElementsAre("Store/modifyStoreRate"));
    EXPECT_EQ(lastRequest["foodRate"].asInt(), 10);
    EXPECT_EQ(lastRequest["woodRate"].asInt(), 30);
    EXPECT_EQ(lastRequest["rockRate"].asInt(), 20);
    EXPECT_EQ(lastRequest["ironRate"].asInt(), 40);
}

// A warehouse below level 5 opens on its information, a built one with its storage tab open to a tap, one of level 0
// with that tab locked.
TEST_F(StorageTest, ALowWarehouseOpensOnItsInformationAndOneNotBuiltLocksItsStorage) {
    for (const int level : {4, 0}) {
        // The reply says level 6 in both rounds, yet the first page and the lock go by the level
        // set here on the stored building.
        writableCity().getBuilding(kWarehouse)->level = level;
        FeatureTabsDialog* window = open();
        ASSERT_NE(window, nullptr);
        receiveInfo();
        EXPECT_EQ(window->featureTab(), nullptr) << level;
        tapOn(window->tabGroup()->getButtonAt(1));
        EXPECT_EQ(dynamic_cast<StoreManagePanel*>(window->featureTab()) != nullptr, level > 0) << level;
        view().removeAllDialogs();
        // The closed window gets time to go, so that the next round looks at a window opened for
        // the new level.
        advance(0.6f);
    }
}

}  // namespace
