// Running the city with real touches against the sandbox: its resources, what they come from, and the goods that
// boost or top them up.

#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "features/cityadmin/CityInfoDialog.h"
#include "features/cityadmin/CitySummaryInfoDialog.h"
#include "features/cityadmin/FoodUseDialog.h"
#include "features/cityadmin/LevelDetailDialog.h"
#include "features/cityadmin/ResourceBoosts.h"
#include "features/cityadmin/StoragePanel.h"
#include "journeys/CityTouches.h"
#include "routes/CityAdmin.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "ui/widgets/KTNeedItem.h"
#include "util/StringUtil.h"

namespace {

// These tests play the city's windows by node path and compare three views of one state: the text
// on screen, the client's stores, and the sandbox's player, which is read or changed inside
// withPlayer. A test that needs a known stock sets it in the sandbox before it touches the window
// concerned. A tap is then followed by a wait for a node of the window it opens, and often a short
// sleep, before anything is read. Figures needed for a later comparison are copied out first,
// because the stores change while the test runs.
constexpr int kHarvestCharm = 602;
constexpr const char* kTotalBonus = "CityInfoDialog/listview_stats/ResourceDetailInfoItem/btn_add_buff";

// Asks the sandbox's player and not the client's store, so a check with it shows what the server
// side holds once a purchase has gone through.
int goodsHeld(GameDriver& game, int gid) {
    int held = 0;
    game.sandbox().withPlayer([&](sandbox::Player& player) { held = player.goods[gid]; });
    return held;
}

using CityAdminJourneyTest = CityJourneyTest;

TEST_F(CityAdminJourneyTest, TheTopBarShowsWhereEachResourceComesFromAndABoughtBoostAddsToFood) {
    // With none held at the start, the zero checked after the purchase can't be hidden by older
    // stock.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.goods[kHarvestCharm] = 0; });
    game.tap("CityTopBar/panel_resource_detail");
    game.wait("CityInfoDialog/text_final_add");
    game.sleep(1);
    const CityInfoDialog& info = game.find<CityInfoDialog>("CityInfoDialog");
    // A copy, not a reference: the last check of the test compares the boosted gain with this one.
    const ProductInfo food = info.panel()->product();
    EXPECT_GT(food.foodAddFinal, 0);
    // The window shows the gain after the army has eaten: a final gain of 900 with 200 for the
    // army reads "Gain: 700/h".
    EXPECT_EQ(game.text("CityInfoDialog/text_final_add"),
              "Gain: " + StringUtil::formatIntWithComma(food.foodAddFinal - food.foodArmyUse) + "/h");

    // Food comes last on purpose. The window must be back on its tab before the breakdown is
    // opened, since the rest of the test is about food.
    for (const char* tab : {"btn_wood", "btn_stone", "btn_iron", "btn_silver", "btn_food"}) {
        game.tap(std::string("CityInfoDialog/") + tab);
        game.sleep(0.2);
        EXPECT_NE(game.text("CityInfoDialog/text_final_add"), "Gain: 0/h") << tab;
    }
    EXPECT_EQ(info.panel()->selectedTab(), resourceRules::NewResourceTabIndex::Food);

    game.tap(kTotalBonus);
    game.wait("NewResourceBuffDetailDialog/btn_boost");
    game.sleep(1);
    const auto& breakdown = game.find<NewResourceBuffDetailDialog>("NewResourceBuffDetailDialog");
    // Row 3 is the share that comes from goods. It has to start at 0 for the later 25 to be the
    // bought boost's doing.
    EXPECT_EQ(breakdown.rows()[3].percent, 0) << "no goods boost food yet";

    game.tap("NewResourceBuffDetailDialog/btn_boost");
    game.wait("ResourceBoostDialog/ResourceBoostItem/btn_buy");
    game.sleep(1);
    const int money = writablePlayer().user.money;
    game.tap("ResourceBoostDialog/ResourceBoostItem/btn_buy");
    game.sleep(1);
    // The two checks belong together: the money proves that something was bought, and the empty
    // stock that it wasn't merely put away.
    EXPECT_LT(writablePlayer().user.money, money);
    EXPECT_EQ(goodsHeld(game, kHarvestCharm), 0) << "bought and used at once";

    game.tap("ResourceBoostDialog/btn_close");
    game.waitGone("ResourceBoostDialog");
    // The breakdown stayed open beneath the boost window, so the same reference is polled until
    // its row follows.
    game.waitUntil("the boost in the breakdown", [&] { return breakdown.rows()[3].percent == 25; });
    game.waitUntil("the boost's time",
                   [&] { return !game.text("NewResourceBuffDetailDialog/text_left_time").empty(); });
    EXPECT_GT(info.panel()->product().foodAddFinal, food.foodAddFinal);
}

TEST_F(CityAdminJourneyTest, TheWarehouseSharesStayAsSetAfterTheWindowIsLeftAndOpenedAgain) {
    // Used twice, so that both readings of the shares are reached by the same touches.
    const auto openStorage = [&] {
        journeys::tapPlace(game, journeys::placeOf(game, BuildingKind::Barn));
        game.wait("StoreManagePanel/ModifyStoreRateItem/btn_rate_up");
        game.sleep(1);
    };
    openStorage();
    const Screen screen;
    const auto rows = screen.findAll("StoreManagePanel/ModifyStoreRateItem");
    // Stops the test here on a wrong count, before front() is called on a list that might be
    // empty.
    ASSERT_EQ(rows.size(), 4u);
    auto& foodRow = dynamic_cast<ModifyStoreRateItem&>(*rows.front()->node);
    const int food = foodRow.getRate();
    // Each tap takes one off the share, so 25 would become 22.
    for (int i = 0; i < 3; ++i) game.tap(*foodRow.find<engine::Widget>("btn_rate_down"));
    // Nothing is tapped to confirm the new share; leaving the window is the last step before the
    // sandbox is asked for it.
    game.tap("FeatureTabsDialog/pnl_title/btn_back_Clone");
    game.waitGone("FeatureTabsDialog");
    game.sleep(1);
    int saved = -1;
    game.sandbox().withPlayer(
        [&](sandbox::Player& player) { saved = player.parts.cityAdmin.cities[player.city.cid].shares.foodRate; });
    EXPECT_EQ(saved, food - 3);

    openStorage();
    // Looks at the screen anew, because the rows found earlier belong to the window that was
    // closed.
    const Screen reopened;
    const auto again = reopened.findAll("StoreManagePanel/ModifyStoreRateItem");
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(dynamic_cast<const ModifyStoreRateItem&>(*again.front()->node).getRate(), food - 3);
}

TEST_F(CityAdminJourneyTest, TheSummaryFromTheNewsLineIsSwipedRaisesMoraleAndTheFoodUseSplitsByCity) {
    game.tap("ScrollNewsTopBar/btn_city_summary");
    game.wait("CitySummaryInfoDialog/text_population");
    game.sleep(1);
    const MemCityResource& city = writableCity().cityResource;
    EXPECT_EQ(game.text("CitySummaryInfoDialog/text_population"), StringUtil::formatIntWithComma(city.people));
    EXPECT_EQ(game.text("CitySummaryInfoDialog/text_tax_rate"), std::to_string(city.tax) + "%");
    // Copied as a number, since city refers to the live store and would show the raised morale
    // too.
    const int morale = city.morale;

    const auto& summary = game.find<CitySummaryInfoDialog>("CitySummaryInfoDialog");
    // A swipe to the left turns to the heroes, and the one to the right below turns back to the
    // city.
    game.drag({560, 700}, {300, 700});
    game.sleep(1);
    EXPECT_EQ(summary.page(), summaryRules::CitySummaryInfoPanelIndex::Heroes);
    game.drag({200, 700}, {460, 700});
    game.sleep(1);
    EXPECT_EQ(summary.page(), summaryRules::CitySummaryInfoPanelIndex::City);

    game.tap("CitySummaryInfoDialog/btn_pacify_people");
    game.wait("IncreaseMoraleDialog/btn_use");
    game.sleep(1);
    game.tap("IncreaseMoraleDialog/btn_use");
    game.waitGone("IncreaseMoraleDialog");
    game.waitUntil("the morale risen", [&] { return writableCity().cityResource.morale > morale; });
    // Compares with the store's morale at each poll, not with one fixed figure, so a further
    // change in between does no harm.
    game.waitUntil("the summary following", [&] {
        return game.text("CitySummaryInfoDialog/text_happiness") == std::to_string(writableCity().cityResource.morale);
    });
    game.tap("CitySummaryInfoDialog/btn_close");
    game.waitGone("CitySummaryInfoDialog");

    routes::showFoodUse();
    game.wait("FoodUseDetailDialog/FoodUseCityItem/lbl_cityname");
    game.sleep(1);
    const auto& food = game.find<FoodUseDetailDialog>("FoodUseDetailDialog");
    ASSERT_EQ(food.entries().size(), 8u);
    EXPECT_THAT(food.entries(), testing::Contains(testing::Field(&MemFoodInfo::cityName, writableCity().city.name)));
    game.tap("FoodUseDetailDialog/FoodUseCityItem/lbl_cityname");
    game.wait("FoodUseDetailDialog/lbl_total_use");
    game.sleep(1);
    EXPECT_NE(food.detailPanel(), nullptr);
    EXPECT_THAT(game.text("FoodUseDetailDialog/lbl_incity_use"), testing::StartsWith("Eaten in the city:"));
}

TEST_F(CityAdminJourneyTest, AnIronNeedThatIsShortLeadsToTheIronPacksAndABoughtOneMeetsIt) {
    static constexpr int kIronPack = 615;
    game.sandbox().withPlayer([](sandbox::Player& player) {
        // This changes the sandbox only. The client still holds its old iron until the next
        // synchronisation, hence the long sleep that follows.
        player.city.stock.iron = 0;
        player.goods[kIronPack] = 0;
    });
    // The city's resources are synchronised at least once in this time.
    game.sleep(50);
    // The market's window opens on its trade; its first tab is the upgrade.
    journeys::tapPlace(game, journeys::placeOf(game, BuildingKind::Market));
    game.wait("FeatureTabsDialog/btn_tab_1");
    game.sleep(1);
    game.tap("FeatureTabsDialog/btn_tab_1");
    game.wait("FeatureTabsDialog/KTNeedItem");
    game.sleep(1);
    // Searches the screen afresh at each call, so that the final wait doesn't lean on a row found
    // before the purchase. Gives null when no iron row is shown.
    const auto ironRow = [] {
        const Screen screen;
        for (const Screen::Item* item : screen.findAll("FeatureTabsDialog/KTNeedItem")) {
            auto& row = dynamic_cast<KTNeedItem&>(*item->node);
            if (row.getNeedType() == NeedKind::Iron) return &row;
        }
        // The cast gives both returns the same type; with a bare nullptr the lambda's return type
        // couldn't be deduced.
        return static_cast<KTNeedItem*>(nullptr);
    };
    KTNeedItem* iron = ironRow();
    ASSERT_NE(iron, nullptr);
    ASSERT_FALSE(iron->isMet());
    game.tap(*iron->find<engine::Widget>("pnl_lackRes"));
    game.wait("CityInfoDialog/NewResourcePackItem/btn_buy");
    game.sleep(1);
    const auto& info = game.find<CityInfoDialog>("CityInfoDialog");
    // The window opens on the resource that was short, not on food.
    EXPECT_EQ(info.panel()->selectedTab(), resourceRules::NewResourceTabIndex::Iron);
    game.tap("CityInfoDialog/NewResourcePackItem/btn_buy");
    // The stock was emptied above, so iron held earlier can't satisfy this.
    game.waitUntil("the iron", [] { return writableCity().cityResource.iron >= 20000; });
    game.waitUntil("the need row met", [&] { return ironRow() && ironRow()->isMet(); });
}

TEST_F(CityAdminJourneyTest, ABuildingsWindowOpensTheTableOfItsLevels) {
    // A copy, so the id and level stay those from before the window opened. The city must have a
    // house.
    const MemBuilding house = *writableCity().getFirstBuildingInCity(BuildingKind::House);
    journeys::tapPlace(game, journeys::placeOfBuilding(game, house.id));
    game.wait("BuildingFunctionDialog/BuildingInfoPanel");
    game.sleep(1);
    game.tap("BuildingInfoPanel/pnl_back/img_intro_back/img_next_level_intro/btn_detail_info");
    game.wait("LevelDetailDialog/img_back/lbl_title");
    game.sleep(1);
    const auto& table = game.find<LevelDetailDialog>("LevelDetailDialog");
    // Strictly more than the house's level: a house of level 5 needs at least 6 entries.
    ASSERT_GT(table.levels().size(), static_cast<std::size_t>(house.level)) << "every level, the next one too";
    EXPECT_EQ(table.levels().front().level, 1);
    game.tap("LevelDetailDialog/img_back/btn_close");
    game.waitGone("LevelDetailDialog");
}

}  // namespace
