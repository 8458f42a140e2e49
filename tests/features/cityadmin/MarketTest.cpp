#include <fmt/format.h>

#include "app/events/CityAdmin.h"
#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "features/city/windows/FeatureTabsDialog.h"
#include "features/cityadmin/market/MarketAccelerateDialog.h"
#include "features/cityadmin/market/TradeUserBuyPage.h"
#include "features/cityadmin/market/TradeUserProcessingPage.h"
#include "features/cityadmin/market/TradeWithMerchantPanel.h"
#include "features/cityadmin/market/TradeWithUserPanel.h"
#include "routes/City.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace market;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kMarket = 9;
constexpr int kMarketTab = 1;
constexpr int kMerchantTab = 2;

class MarketTest : public HandlerTest {
protected:
    MarketTest() {
        writableCity().addBuilding(
            {.bid = BuildingKind::Market, .cid = kCityId, .id = kMarket, .level = 3, .inner = 1, .x = 5, .y = 0});
        writableCity().cityResource = {.cid = kCityId, .food = 5'000, .gold = 1'000'000, .iron = 100};
        writablePlayer().user.money = 1'000;
        Settings::kMerchantWarningShown.set(false);
    }

    FeatureTabsDialog* open(int tab) {
        routes::showBuildingWindow(kMarket);
        advance(0.6f);
        receive("Building/getBuildingInfo",
                fmt::format(R"({{"building": {{"id": {}, "bid": 13, "level": 3, "cid": {}, "xy": 150}},
                               "currBuilding": {{"bid": 13, "level": 3}}, "nextBuilding": {{"bid": 13, "level": 4}}}})",
                            kMarket, kCityId));
        auto* window = view().getDialog<FeatureTabsDialog>();
        tapOn(window->tabGroup()->getButtonAt(tab));
        advance(0.6f);
        return window;
    }

    template <class Tab>
    static Tab& tabOf(FeatureTabsDialog* window) {
        auto* tab = dynamic_cast<Tab*>(window->featureTab());
        if (!tab) throw std::runtime_error("the tab is not there");
        return *tab;
    }

    /// The buying page of the trade with players, shown and asked for its first offers.
    TradeUserBuyPage& buyPage() {
        auto& panel = tabOf<TradeWithUserPanel>(open(kMarketTab));
        advance(0.6f);
        receive("Market/doGetCityTrade", R"({"tradingList": []})");
        tapOn(&panel, "btn_buy");
        advance(0.6f);
        auto* page = dynamic_cast<TradeUserBuyPage*>(panel.page());
        if (!page) throw std::runtime_error("no buying page");
        return *page;
    }

    static std::string offers(int from, int count, int total) {
        std::string list;
        for (int id = from; id < from + count; ++id) {
            list += fmt::format(R"({}{{"id": {}, "cid": {}, "count": 1000, "price": 0.37, "restype": 0,
                                    "seller": "Godric", "unionid": 1, "unionTag": "TWR", "unionName": "Tower"}})",
                                list.empty() ? "" : ",", id, kCityId + id);
        }
        // Ids count from 1, places in the list from 0.
        return fmt::format(R"({{"tradeList": [{}], "totalCount": {}, "lastItemIndex": {}}})", list, total,
                           from + count - 2);
    }
};

TEST_F(MarketTest, TheMerchantTradesWithinTheCapAfterItsWarningOnce) {
    auto& merchant = tabOf<TradeWithMerchantPanel>(open(kMerchantTab));
    TradeWithMerchantItem* food = merchant.getTradeWithMerchantItemByResourceType(ResourceType::Food);
    TradeWithMerchantItem* wood = merchant.getTradeWithMerchantItemByResourceType(ResourceType::Wood);
    ASSERT_TRUE(food && wood);
    EXPECT_EQ(text(merchant, "img_des_back/lbl_max_limit"), "300000") << "the limit is a plain number";
    EXPECT_EQ(food->maximum(), 3'000'000) << "the cap of level 3, not the city's million";

    // At the cap exactly the trade is allowed; a gold more is not, and nothing is sent.
    food->typeCount("3000000");
    EXPECT_FALSE(merchant.isOverLimit());
    wood->typeCount("10");
    EXPECT_TRUE(merchant.isOverLimit());
    EXPECT_EQ(text(merchant, "text_total_gold"), "300,001");
    forget();
    tapOn(&merchant, "btn_trade");
    EXPECT_THAT(toasts(), ElementsAre(tr("market_user_out_of_limit", 300'000)));
    EXPECT_THAT(requests, IsEmpty());

    // Selling starts afresh, within what the city holds.
    tapOn(&merchant, "btn_sell_to_merchant");
    EXPECT_EQ(merchant.mode(), MarketTradeMode::Sell);
    EXPECT_FALSE(merchant.isOverLimit());
    EXPECT_EQ(text(merchant, "text_total_gold"), "0");
    EXPECT_EQ(food->maximum(), 5'000);
    food->typeCount("-4");
    EXPECT_EQ(food->getCount(), 0);
    food->typeCount("77");

    forget();
    tapOn(&merchant, "btn_trade");
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_TRUE(warning);
    EXPECT_THAT(requests, IsEmpty()) << "nothing before the player agrees";
    advance(0.6f);
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Market/sellToMerchant"));
    EXPECT_EQ(lastRequest["food"].asInt(), 77);
    EXPECT_EQ(lastRequest["wood"].asInt(), 0);
    receive("Market/sellToMerchant", R"({"cityResource": {"cid": 120034, "food": 4923, "gold": 1000008}})");
    EXPECT_EQ(writablePlayer().user.money, 900) << "the merchant's fee";
    EXPECT_EQ(food->getCount(), 0);
    EXPECT_EQ(food->maximum(), 4'923);

    // The warning is shown only until the first trade.
    advance(1);
    forget();
    food->typeCount("3");
    tapOn(&merchant, "btn_trade");
    EXPECT_THAT(requests, ElementsAre("Market/sellToMerchant"));
}

TEST_F(MarketTest, OffersComeTenAtATimeAndAChoiceIsBoughtOnlyWhileItIsShown) {
    TradeUserBuyPage& page = buyPage();
    ASSERT_THAT(requests, testing::Contains("Market/getUserBuyList"));
    EXPECT_EQ(lastRequest["startIndex"].asInt(), 0);
    EXPECT_EQ(lastRequest["endIndex"].asInt(), 9);
    EXPECT_EQ(lastRequest["resType"].asInt(), -1);
    receive("Market/getUserBuyList", offers(1, 10, 25));
    ASSERT_THAT(page.offers(), SizeIs(10));

    // Showing the second to last row asks for the next ten, once.
    forget();
    auto* list = page.find<DynamicVListView>("pnl_list_pos/list");
    list->scrollToItem(9);
    advance(0.2f);
    list->scrollToItem(0);
    advance(0.2f);
    list->scrollToItem(9);
    advance(0.2f);
    EXPECT_THAT(requests, ElementsAre("Market/getUserBuyList"));
    EXPECT_EQ(lastRequest["startIndex"].asInt(), 10);
    receive("Market/getUserBuyList", offers(11, 10, 25));
    EXPECT_THAT(page.offers(), SizeIs(20));

    // 1,000 food at 0.37 is 370 gold.
    forget();
    tapOn(&page, "btn_buy");
    EXPECT_THAT(toasts(), ElementsAre(tr("market_choose_a_trade_error")));
    trigger<LogicTriggerEvent::TradeOfferChosen>(2, 20);
    EXPECT_EQ(page.selectedId(), 3);
    EXPECT_EQ(text(page, "btn_buy/img_btn_silver_back/text_total_gold"), "370");

    // Another filter drops the offers and the choice with them.
    tapOn(&page, "chk_food");
    EXPECT_THAT(page.offers(), IsEmpty());
    EXPECT_EQ(page.selectedId(), -1);
    EXPECT_EQ(lastRequest["resType"].asInt(), 0);
    receive("Market/getUserBuyList", offers(1, 2, 2));
    EXPECT_THAT(page.offers(), SizeIs(2));
    forget();
    tapOn(&page, "btn_buy");
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre(tr("market_choose_a_trade_error")));

    trigger<LogicTriggerEvent::TradeOfferChosen>(0, 2);
    tapOn(&page, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Market/buyFromUser"));
    EXPECT_EQ(lastRequest["tradeId"].asInt(), 1);
}

TEST_F(MarketTest, AnOfferAboveTheCapIsRefusedHere) {
    TradeUserBuyPage& page = buyPage();
    receive("Market/getUserBuyList",
            R"({"tradeList": [{"id": 4, "cid": 1, "count": 1000000, "price": 0.31}], "totalCount": 1,
                "lastItemIndex": 0})");
    trigger<LogicTriggerEvent::TradeOfferChosen>(0, 1);
    EXPECT_TRUE(page.isOverLimit()) << "310,000 above the cap of 300,000";
    forget();
    tapOn(&page, "btn_buy");
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre(tr("market_user_out_of_limit", 300'000)));
}

TEST_F(MarketTest, TradesUnderWayShowTheirStateAndCountAgainstTheMarket) {
    auto& panel = tabOf<TradeWithUserPanel>(open(kMarketTab));
    auto* page = dynamic_cast<TradeUserProcessingPage*>(panel.page());
    ASSERT_TRUE(page);
    ASSERT_THAT(requests, testing::Contains("Market/doGetCityTrade"));
    const std::int64_t now = serverSeconds();
    receive("Market/doGetCityTrade", fmt::format(R"({{"tradingList": [
        {{"id": 1, "cid": 7, "buycid": {0}, "state": 1, "starttime": {1}, "endtime": {2}, "originalEndtime": {2}}},
        {{"id": 2, "cid": {0}, "state": 0, "generateTime": 3, "limittime": 43200}},
        {{"id": 3, "cid": {0}, "state": 1, "starttime": {3}, "endtime": {3}, "originalEndtime": {3}}}]}})",
                                                 kCityId, now - 100, now + 500, now - 10));
    advance(0.5f);
    std::vector<int> order;
    for (const MemTrade& trade : page->trades()) order.push_back(trade.id);
    EXPECT_THAT(order, ElementsAre(3, 2, 1));
    EXPECT_EQ(text(panel, "img_des_back/lbl_max_limit"), tr("market_user_buy_txt_tradequeue") + " 3/3");

    auto* list = page->find<DynamicAnimateVListView>("pnl_back/list");
    auto* waiting = dynamic_cast<CityTradeItem*>(list->getCreatedWidgetAt(1));
    auto* coming = dynamic_cast<CityTradeItem*>(list->getCreatedWidgetAt(2));
    ASSERT_TRUE(waiting && coming);
    EXPECT_EQ(text(*waiting, "lbl_state"), tr("market_user_process_txt_waiting"));
    EXPECT_EQ(text(*waiting, "img_bar_back/lbl_time"), "--");
    EXPECT_TRUE(waiting->find<engine::Widget>("btn_cancel")->isEnabled());
    EXPECT_EQ(text(*coming, "lbl_state"), tr("market_user_process_txt_buying"));
    EXPECT_TRUE(coming->find<engine::Widget>("pnl_buying")->isEnabled());

    // A caravan whose time is over asks for the list again; so does a cancel.
    forget();
    advance(1.1f);
    EXPECT_THAT(requests, testing::Contains("Market/doGetCityTrade"));
    // Each row past its time asked once, as it was shown and a second later.
    const std::string waitingOnly = fmt::format(R"({{"tradingList": [{{"id": 2, "cid": {}, "state": 0}}]}})", kCityId);
    receive("Market/doGetCityTrade", waitingOnly);
    receive("Market/doGetCityTrade", waitingOnly);
    advance(0.5f);
    waiting = dynamic_cast<CityTradeItem*>(list->getCreatedWidgetAt(0));
    ASSERT_TRUE(waiting);
    forget();
    tapOn(waiting, "btn_cancel");
    EXPECT_THAT(requests, ElementsAre("Market/cancelSell"));
    EXPECT_EQ(lastRequest["tradeId"].asInt(), 2);
}

TEST_F(MarketTest, TheTradeTabsBadgeCountsTheCitysTrades) {
    FeatureTabsDialog* window = open(kMerchantTab);
    engine::Widget* badge = window->badgeOf(kMarketTab);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(window->badgeOf(kMerchantTab), nullptr);
    writableCity().buildingStateInfo.market.myCount = 2;
    advance(0.6f);
    EXPECT_TRUE(badge->isEnabled());
    EXPECT_EQ(text(*badge, "lbl_count"), "2");
    writableCity().buildingStateInfo.market.myCount = 0;
    advance(0.6f);
    EXPECT_FALSE(badge->isEnabled());
}

TEST_F(MarketTest, TheCaravanSpeedUpIsUsedWhenOwnedAndBoughtOtherwise) {
    const MemTrade trade{.cid = kCityId, .id = 6, .state = 1};
    auto* dialog = openDialog<MarketAccelerateDialog>(trade);
    advance(0.6f);
    auto* list = dialog->find<DynamicVListView>("panel_listview_goods/list_goods");
    // The shop is asked for the goods that the count names, and the row waits for its offer.
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods"));
    forget();
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 11, "count": 0, "name": "Caravan Whip"}})");
    EXPECT_THAT(requests, ElementsAre("Shop/getShopInfoByGids"));
    EXPECT_EQ(lastRequest["gids"].asString(), "11");
    EXPECT_FALSE(list->getCreatedWidgetAt(0));
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 11, "gid": 11, "price": 20, "oriPrice": 25}]})");
    auto* row = dynamic_cast<MarketAccelerateGoodItem*>(list->getCreatedWidgetAt(0));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->find<engine::Widget>("btn_buy")->isEnabled());
    EXPECT_EQ(text(*row, "btn_buy/imageview_cost/text_cost"), "25");

    // The purchase's reply brings the goods now owned, and use takes the place of buy.
    forget();
    tapOn(row, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoods"));
    forget();
    receive("Shop/buyGoods", R"({"goods": {"gid": 11, "count": 1, "name": "Caravan Whip"}})");
    EXPECT_THAT(requests, IsEmpty());
    row = dynamic_cast<MarketAccelerateGoodItem*>(list->getCreatedWidgetAt(0));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->find<engine::Widget>("btn_use")->isEnabled());
    EXPECT_FALSE(row->find<engine::Widget>("btn_buy")->isEnabled());
    EXPECT_EQ(text(*row, "imageview_own_count/text_count"), "1");

    forget();
    tapOn(row, "btn_use");
    EXPECT_THAT(requests, ElementsAre("Market/accelerateSell"));
    EXPECT_EQ(lastRequest["tradeId"].asInt(), 6);
    receive("Market/accelerateSell");
    EXPECT_EQ(dialog->getDialogShowState(), DialogShowState::Hiding);
}

TEST_F(MarketTest, TheSpeedUpRowWaitsForAnOfferOfItsOwnGoods) {
    auto* dialog = openDialog<MarketAccelerateDialog>(MemTrade{.id = 6, .state = 1});
    advance(0.6f);
    auto* list = dialog->find<DynamicVListView>("panel_listview_goods/list_goods");
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 11, "count": 3}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 12, "gid": 12, "oriPrice": 5}]})");
    EXPECT_FALSE(list->getCreatedWidgetAt(0));
}

}  // namespace
