/*
 * Drives the market's windows the way a player would and checks what they show and send. The
 * fixture opens the market through its route and switches to a tab. Tests then tap widgets,
 * compare the recorded requests, and hand in replies with receive(). Time moves on only through
 * advance(), so animations, delayed requests and countdowns need it before they can be checked.
 * The stores are shared state that tests write and replies update, and forget() clears the records
 * so that the next check sees only what follows it.
 */
#include <cmath>

#include <fmt/format.h>

#include "app/events/CityAdmin.h"
#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/city/windows/FeatureTabsDialog.h"
#include "features/cityadmin/market/MarketAccelerateDialog.h"
#include "features/cityadmin/market/TradeUserBuyPage.h"
#include "features/cityadmin/market/TradeUserProcessingPage.h"
#include "features/cityadmin/market/TradeUserSellPage.h"
#include "features/cityadmin/market/TradeWithMerchantPanel.h"
#include "features/cityadmin/market/TradeWithUserPanel.h"
#include "routes/City.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace market;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kMarket = 9;
// These are places in the window's tab group, and badgeOf() takes the same numbers.
constexpr int kMarketTab = 1;
constexpr int kMerchantTab = 2;

class MarketTest : public HandlerTest {
protected:
    // Level 3 gives a cap of 300,000 gold, and the city's million lies above it, so in tests that
    // keep these values the cap limits purchases before the gold does.
    MarketTest() {
        writableCity().addBuilding(
            {.bid = BuildingKind::Market, .cid = kCityId, .id = kMarket, .level = 3, .inner = 1, .x = 5, .y = 0});
        writableCity().cityResource = {.cid = kCityId, .food = 5'000, .gold = 1'000'000, .iron = 100};
        writablePlayer().user.money = 1'000;
        // The flag is a setting that outlives a single window, so it is reset here. Otherwise a
        // trade in one test could suppress the warning that another expects.
        Settings::kMerchantWarningShown.set(false);
    }

    // Opens the market's window, answers its request for the building and then switches to the
    // given tab. On return the tab has had time to appear, but any request it sent itself is still
    // waiting for its reply.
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

    // Throws when the tab has another type, because GoogleTest's ASSERT macros need a function
    // returning void and this one returns a reference.
    template <class Tab>
    static Tab& tabOf(FeatureTabsDialog* window) {
        auto* tab = dynamic_cast<Tab*>(window->featureTab());
        if (!tab) throw std::runtime_error("the tab is not there");
        return *tab;
    }

    /// The buying page of the trade with players, shown and asked for its first offers.
    TradeUserBuyPage& buyPage() {
        // The trade tab starts on the list of running trades, so that page's request is answered
        // with an empty list before the switch. The first request for offers is left open, and
        // each caller supplies its own reply.
        auto& panel = tabOf<TradeWithUserPanel>(open(kMarketTab));
        advance(0.6f);
        receive("Market/doGetCityTrade", R"({"tradingList": []})");
        tapOn(&panel, "btn_buy");
        advance(0.6f);
        auto* page = dynamic_cast<TradeUserBuyPage*>(panel.page());
        if (!page) throw std::runtime_error("no buying page");
        return *page;
    }

    // Builds one page of offers with consecutive ids. offers(11, 10, 25) holds ids 11 to 20 and
    // reports 19 as its last index, with 25 offers in total on the server.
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
    // 300,000 gold at 0.10 apiece buys 3,000,000 food.
    EXPECT_EQ(food->maximum(), 3'000'000) << "the cap of level 3, not the city's million";

    // At the cap exactly the trade is allowed; a gold more is not, and nothing is sent.
    food->typeCount("3000000");
    EXPECT_FALSE(merchant.isOverLimit());
    // Ten wood cost one gold. Each row is within its own maximum, so this shows that the limit is
    // checked on the sum of the rows.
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
    // When selling, the maximum is the city's stock, since 5,000 food are worth just 500 gold and
    // stay far below the cap.
    EXPECT_EQ(food->maximum(), 5'000);
    food->typeCount("-4");
    EXPECT_EQ(food->getCount(), 0);
    // 77 food at 0.10 make 7.7 gold, rounded up to the 8 that the reply below adds to the city's
    // million.
    food->typeCount("77");

    forget();
    tapOn(&merchant, "btn_trade");
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_TRUE(warning);
    EXPECT_THAT(requests, IsEmpty()) << "nothing before the player agrees";
    // The warning gets time to open before its button is tapped.
    advance(0.6f);
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Market/sellToMerchant"));
    EXPECT_EQ(lastRequest["food"].asInt(), 77);
    EXPECT_EQ(lastRequest["wood"].asInt(), 0);
    receive("Market/sellToMerchant", R"({"cityResource": {"cid": 120034, "food": 4923, "gold": 1000008}})");
    // The reply carries no figure for the player's money, so the 100 are taken off on this side
    // once the sale has succeeded.
    EXPECT_EQ(writablePlayer().user.money, 900) << "the merchant's fee";
    EXPECT_EQ(food->getCount(), 0);
    // The new maximum comes from the stock in the reply, 5,000 - 77, and the typed amount is back
    // at 0, so the same goods are not offered twice.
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
    // Both ends of the range are included, so 0 to 9 asks for ten offers. A resource type of -1
    // goes out while no filter is chosen.
    EXPECT_EQ(lastRequest["startIndex"].asInt(), 0);
    EXPECT_EQ(lastRequest["endIndex"].asInt(), 9);
    EXPECT_EQ(lastRequest["resType"].asInt(), -1);
    receive("Market/getUserBuyList", offers(1, 10, 25));
    ASSERT_THAT(page.offers(), SizeIs(10));

    // Showing the second to last row asks for the next ten, once.
    forget();
    auto* list = page.find<DynamicVListView>("pnl_list_pos/list");
    // The row is brought into view twice while the reply is still missing. A request for each
    // showing would fetch the same page twice and list its offers double.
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
    // Without a choice the tap gives a message and sends nothing.
    tapOn(&page, "btn_buy");
    EXPECT_THAT(toasts(), ElementsAre(tr("market_choose_a_trade_error")));
    // The event carries a place in the list, counted from 0, so place 2 is the offer with id 3.
    trigger<LogicTriggerEvent::TradeOfferChosen>(2, 20);
    EXPECT_EQ(page.selectedId(), 3);
    EXPECT_EQ(text(page, "btn_buy/img_btn_silver_back/text_total_gold"), "370");

    // Another filter drops the offers and the choice with them.
    tapOn(&page, "chk_food");
    // The list is emptied as soon as the filter changes, before the reply arrives, so no offer of
    // the old filter can be picked in between.
    EXPECT_THAT(page.offers(), IsEmpty());
    EXPECT_EQ(page.selectedId(), -1);
    EXPECT_EQ(lastRequest["resType"].asInt(), 0);
    receive("Market/getUserBuyList", offers(1, 2, 2));
    EXPECT_THAT(page.offers(), SizeIs(2));
    forget();
    // The offer with id 3 was chosen before the filter changed. Had the choice survived, this tap
    // would buy something that the list no longer shows.
    tapOn(&page, "btn_buy");
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(toasts(), ElementsAre(tr("market_choose_a_trade_error")));

    trigger<LogicTriggerEvent::TradeOfferChosen>(0, 2);
    tapOn(&page, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Market/buyFromUser"));
    // What is sent is the offer's own id, not its place: place 0 holds id 1.
    EXPECT_EQ(lastRequest["tradeId"].asInt(), 1);
}

// The city's million gold would cover the price of 310,000, so the refusal comes from the cap
// alone, and it comes before any request is sent.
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
    // The three trades cover the three states of a row. The first belongs to another city and is
    // bought by this one, the second waits for a buyer, and the third is under way but ended ten
    // seconds ago.
    receive("Market/doGetCityTrade", fmt::format(R"({{"tradingList": [
        {{"id": 1, "cid": 7, "buycid": {0}, "state": 1, "starttime": {1}, "endtime": {2}, "originalEndtime": {2}}},
        {{"id": 2, "cid": {0}, "state": 0, "generateTime": 3, "limittime": 43200}},
        {{"id": 3, "cid": {0}, "state": 1, "starttime": {3}, "endtime": {3}, "originalEndtime": {3}}}]}})",
                                                 kCityId, now - 100, now + 500, now - 10));
    advance(0.5f);
    std::vector<int> order;
    for (const MemTrade& trade : page->trades()) order.push_back(trade.id);
    // The city's own travelling trade leads, then its waiting one, then the purchase, whatever
    // order the reply had.
    EXPECT_THAT(order, ElementsAre(3, 2, 1));
    EXPECT_EQ(text(panel, "img_des_back/lbl_max_limit"), tr("market_user_buy_txt_tradequeue") + " 3/3");

    auto* list = page->find<DynamicAnimateVListView>("pnl_back/list");
    // The places follow the sorted order and not the reply's: row 1 is the waiting trade and row 2
    // the purchase.
    auto* waiting = dynamic_cast<CityTradeItem*>(list->getCreatedWidgetAt(1));
    auto* coming = dynamic_cast<CityTradeItem*>(list->getCreatedWidgetAt(2));
    ASSERT_TRUE(waiting && coming);
    EXPECT_EQ(text(*waiting, "lbl_state"), tr("market_user_process_txt_waiting"));
    // A waiting trade has no caravan yet and therefore no countdown.
    EXPECT_EQ(text(*waiting, "img_bar_back/lbl_time"), "--");
    EXPECT_TRUE(waiting->find<engine::Widget>("btn_cancel")->isEnabled());
    EXPECT_EQ(text(*coming, "lbl_state"), tr("market_user_process_txt_buying"));
    EXPECT_TRUE(coming->find<engine::Widget>("pnl_buying")->isEnabled());

    // A caravan whose time is over asks for the list again; so does a cancel.
    forget();
    // A little over a second is enough for the rows to count down once more.
    advance(1.1f);
    EXPECT_THAT(requests, testing::Contains("Market/doGetCityTrade"));
    // Each row past its time asked once, as it was shown and a second later.
    const std::string waitingOnly = fmt::format(R"({{"tradingList": [{{"id": 2, "cid": {}, "state": 0}}]}})", kCityId);
    receive("Market/doGetCityTrade", waitingOnly);
    receive("Market/doGetCityTrade", waitingOnly);
    advance(0.5f);
    // The row is fetched again because the new list holds a single trade, which moves the waiting
    // one from place 1 to place 0.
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
    EXPECT_FLOAT_EQ(badge->position().x, 452);
    EXPECT_FLOAT_EQ(badge->position().y, 942);
    // The count is written straight into the store, without a reply or an event, and the badge has
    // to pick it up within 0.6 seconds.
    writableCity().buildingStateInfo.market.myCount = 2;
    advance(0.6f);
    EXPECT_TRUE(badge->isEnabled());
    EXPECT_EQ(text(*badge, "lbl_count"), "2");
    // A count of zero hides the badge instead of showing a 0.
    writableCity().buildingStateInfo.market.myCount = 0;
    advance(0.6f);
    EXPECT_FALSE(badge->isEnabled());
}

TEST_F(MarketTest, TheCaravanSpeedUpIsUsedWhenOwnedAndBoughtOtherwise) {
    // The dialog needs the trade itself, because the id in it is what the speed-up request sends
    // at the end.
    const MemTrade trade{.cid = kCityId, .id = 6, .state = 1};
    auto* dialog = openDialog<MarketAccelerateDialog>(trade);
    advance(0.6f);
    auto* list = dialog->find<DynamicVListView>("panel_listview_goods/list_goods");
    // The shop is asked for the goods that the count names, and the row waits for its offer.
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods"));
    forget();
    // Loading runs in two steps: the goods reply gives the id and the count owned, and that id is
    // then used to ask the shop. The row appears after the second reply, since it needs the price
    // as well.
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 11, "count": 0, "name": "Caravan Whip"}})");
    EXPECT_THAT(requests, ElementsAre("Shop/getShopInfoByGids"));
    EXPECT_EQ(lastRequest["gids"].asString(), "11");
    EXPECT_FALSE(list->getCreatedWidgetAt(0));
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 11, "gid": 11, "price": 20, "oriPrice": 25}]})");
    auto* row = dynamic_cast<MarketAccelerateGoodItem*>(list->getCreatedWidgetAt(0));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->find<engine::Widget>("btn_buy")->isEnabled());
    // The row shows oriPrice, 25, and not price, 20.
    EXPECT_EQ(text(*row, "btn_buy/imageview_cost/text_cost"), "25");

    // The purchase's reply brings the goods now owned, and use takes the place of buy.
    forget();
    tapOn(row, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoods"));
    forget();
    receive("Shop/buyGoods", R"({"goods": {"gid": 11, "count": 1, "name": "Caravan Whip"}})");
    // The reply to the purchase already holds the new count, so neither the goods nor the shop is
    // asked again.
    EXPECT_THAT(requests, IsEmpty());
    // The row is looked up again after the purchase, so that the checks read the widget now in the
    // list.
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
    // A successful speed-up closes the dialog. It is still in its closing animation here, as no
    // time has passed since the reply.
    EXPECT_EQ(dialog->getDialogShowState(), DialogShowState::Hiding);
}

TEST_F(MarketTest, TheSpeedUpRowWaitsForAnOfferOfItsOwnGoods) {
    auto* dialog = openDialog<MarketAccelerateDialog>(MemTrade{.id = 6, .state = 1});
    advance(0.6f);
    auto* list = dialog->find<DynamicVListView>("panel_listview_goods/list_goods");
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 11, "count": 3}})");
    // Three of the goods are owned, but the offer is for id 12 and not 11. The row stays away, so
    // a price can't appear beside the wrong goods.
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 12, "gid": 12, "oriPrice": 5}]})");
    EXPECT_FALSE(list->getCreatedWidgetAt(0));
}

TEST_F(MarketTest, TheMerchantsRowsShowTheirPricesMaximaAndGoldInTheirForms) {
    // The amounts are set before the window opens. Gold has a fraction to show that it is cut to
    // 12,345 before dividing, and at that level it limits purchases well before the cap of
    // 300,000.
    writableCity().cityResource = {.cid = kCityId, .food = 5'000, .gold = 12'345.6f, .iron = 100, .rock = 7, .wood = 0};
    auto& merchant = tabOf<TradeWithMerchantPanel>(open(kMerchantTab));
    // The buying maxima are 12,345 divided by the price, so 0.20 gives 61,725. The selling maxima
    // are simply the city's stock, which is 0 for wood.
    const struct {
        ResourceType type;
        const char* price;
        std::int64_t buyMost, sellMost;
    } rows[] = {
        {ResourceType::Food, "0.10", 123'450, 5'000},
        {ResourceType::Wood, "0.10", 123'450, 0},
        {ResourceType::Stone, "0.20", 61'725, 7},
        {ResourceType::Iron, "0.25", 49'380, 100},
    };
    for (const auto& row : rows) {
        TradeWithMerchantItem* item = merchant.getTradeWithMerchantItemByResourceType(row.type);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(text(*item, "text_price"), row.price);
        EXPECT_EQ(item->maximum(), row.buyMost) << row.price;
        EXPECT_EQ(text(*item, "imageview_slider_bg/text_min"), "0");
        EXPECT_EQ(text(*item, "text_total_gold"), "0");
    }
    advance(0.6f);
    EXPECT_EQ(text(merchant, "img_res_back/lbl_silver"), StringUtil::intToFormatString(12'345, 1));
    EXPECT_EQ(text(merchant, "img_res_back/lbl_food"), StringUtil::intToFormatString(5'000, 1));

    TradeWithMerchantItem* iron = merchant.getTradeWithMerchantItemByResourceType(ResourceType::Iron);
    tapOn(iron, "imageview_slider_bg/btn_max");
    EXPECT_EQ(iron->getCount(), 49'380);
    // The largest purchase costs 49,380 x 0.25 = 12,345, exactly the whole gold held, so rounding
    // up never asks for more than the city has.
    EXPECT_EQ(iron->getGold(), 12'345);
    EXPECT_FLOAT_EQ(iron->find<engine::Slider>("imageview_slider_bg/slider_amount")->percent(), 100);
    tapOn(iron, "imageview_slider_bg/btn_min");
    EXPECT_EQ(iron->getCount(), 0);

    tapOn(&merchant, "btn_sell_to_merchant");
    for (const auto& row : rows)
        EXPECT_EQ(merchant.getTradeWithMerchantItemByResourceType(row.type)->maximum(), row.sellMost) << row.price;
    TradeWithMerchantItem* stone = merchant.getTradeWithMerchantItemByResourceType(ResourceType::Stone);
    stone->typeCount("7");
    EXPECT_EQ(text(*stone, "text_total_gold"), "2") << "1.4 rounded up";
    // The panel's total adds up the rows' rounded gold, and stone is the one row with an amount.
    EXPECT_EQ(text(merchant, "text_total_gold"), "2");
    stone->typeCount("99");
    EXPECT_EQ(stone->getCount(), 7) << "no more than the city holds";
}

TEST_F(MarketTest, APageFetchesOnlyOnceItHasSlidInAndAnOfferRowShowsItsFigures) {
    // The offer below comes from 126049, which is 3 and 4 tiles away along the two axes, hence 5
    // tiles and 833 seconds.
    writableCity().city.cid = 123'045;
    auto& panel = tabOf<TradeWithUserPanel>(open(kMarketTab));
    receive("Market/doGetCityTrade", R"({"tradingList": []})");
    forget();
    tapOn(&panel, "btn_buy");
    EXPECT_THAT(requests, IsEmpty()) << "the page slides in first";
    // After 0.2 seconds the page is still moving, and the request must wait until it has arrived.
    advance(0.2f);
    EXPECT_GT(panel.page()->position().x, 0) << "from the right";
    advance(0.4f);
    EXPECT_FLOAT_EQ(panel.page()->position().x, 0);
    EXPECT_THAT(requests, ElementsAre("Market/getUserBuyList"));
    EXPECT_EQ(lastRequest["cityId"].asInt(), 123'045);
    EXPECT_EQ(lastRequest["onlyUnion"].asInt(), 0);
    auto* page = dynamic_cast<TradeUserBuyPage*>(panel.page());
    ASSERT_NE(page, nullptr);
    // The alliance is set before the reply so that the row, when it is filled, can recognise the
    // seller's alliance as the player's own.
    writablePlayer().user.unionId = 1;
    receive("Market/getUserBuyList",
            R"({"tradeList": [{"id": 4, "cid": 126049, "count": 12345, "price": 0.5, "restype": 2, "unionOnly": 1,
                               "seller": "Godric", "unionid": 1, "unionTag": "TWR", "unionName": "Tower"}],
                "totalCount": 1, "lastItemIndex": 0})");
    advance(0.2f);
    auto* row = page->find<DynamicVListView>("pnl_list_pos/list")->getCreatedWidgetAt(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(*row, "lbl_amount"), "12,345");
    EXPECT_EQ(text(*row, "lbl_price"), "0.50");
    EXPECT_EQ(text(*row, "lbl_time"), TimeUtil::getDurationFullStringSeconds(833)) << "5 tiles away";
    EXPECT_EQ(text(*row, "lbl_union"), "[TWR] Tower");
    EXPECT_EQ(row->find<engine::Label>("lbl_union")->color(), engine::Color3(68, 100, 153)) << "the player's own";
    EXPECT_EQ(text(*row, "lbl_name"), "Godric");
    EXPECT_TRUE(shown(*row, "img_union_icon"));
    const auto* sellerTitle = row->find<engine::Widget>("lbl_seller_title");
    const auto* seller = row->find<engine::Widget>("lbl_name");
    // The two labels may have different anchor points, so their edges are worked out. A left edge
    // is the position less the anchored share of the width, and a right edge is the position plus
    // the rest of it.
    EXPECT_FLOAT_EQ(
        seller->position().x - seller->contentSize().width * seller->anchorPoint().x,
        sellerTitle->position().x + sellerTitle->contentSize().width * (1 - sellerTitle->anchorPoint().x) + 5)
        << "5 points right of the title's end";
    trigger<LogicTriggerEvent::TradeOfferChosen>(0, 1);
    // The price of a player's offer is cut, while the merchant's is rounded up.
    EXPECT_EQ(text(*page, "btn_buy/img_btn_silver_back/text_total_gold"), "6,172") << "6,172.5 cut";
    EXPECT_TRUE(shown(*row, "img_select"));
}

TEST_F(MarketTest, TheSellFormKeepsItsValuesInBoundsAndSendsThemAsTheyStand) {
    // Food lies below the cap of 300,000 and iron above it, so the form's largest amount is tested
    // once against the stock and once against the cap.
    writableCity().cityResource = {.cid = kCityId, .food = 50'000, .gold = 1'000'000, .iron = 500'000};
    auto& panel = tabOf<TradeWithUserPanel>(open(kMarketTab));
    receive("Market/doGetCityTrade", R"({"tradingList": []})");
    forget();
    tapOn(&panel, "btn_sell");
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("Market/getUserSellData"));
    auto* page = dynamic_cast<TradeUserSellPage*>(panel.page());
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->find<engine::Widget>("chk_union")->isEnabled()) << "outside an alliance";
    receive("Market/getUserSellData", R"({"citySellData": {"foodPrice": 0.5, "foodPriceMin": 0.2,
        "foodPriceMax": 2.5, "ironPrice": 1, "ironPriceMin": 0.5, "ironPriceMax": 3}})");
    EXPECT_EQ(page->getResourceType(), 0);
    EXPECT_FLOAT_EQ(page->largest(), 50'000);
    // The form starts with 12 hours, and the distance label is worked out from them: 43,200
    // seconds at 0.006 tiles each are 259.2, shown as 259.
    EXPECT_EQ(page->hours(), 12);
    EXPECT_EQ(text(*page, "lbl_distance"), tr("market_user_distance", "259"));
    EXPECT_EQ(text(*page, "imageview_slider_price_bg/text_min"), "0.20");
    EXPECT_EQ(text(*page, "imageview_slider_price_bg/text_max"), "2.50");
    EXPECT_EQ(text(*page, "imageview_slider_amount_bg/text_max"), "50,000") << "a form left open";

    // Typed prices are first cut to hundredths and then held within the reply's range, so 9
    // becomes foodPriceMax, 2.5.
    const std::pair<const char*, float> prices[] = {{"1.239", 1.23f}, {"1.2399", 1.24f}, {"2", 2}, {"9", 2.5f}};
    for (const auto& [typed, price] : prices) {
        page->typePrice(typed);
        EXPECT_FLOAT_EQ(page->price(), price) << typed;
    }
    // Hours are held between 1 and 10,000. The last entry is 24 because the distance checked after
    // the loop belongs to it.
    const std::pair<const char*, int> hours[] = {{"0", 1}, {"20000", 10'000}, {"24", 24}};
    for (const auto& [typed, hour] : hours) {
        page->typeHours(typed);
        EXPECT_EQ(page->hours(), hour) << typed;
    }
    EXPECT_EQ(text(*page, "lbl_distance"), tr("market_user_distance", "518"));
    page->typeHours("10000");  // 215,999.99 tiles, cut
    EXPECT_EQ(text(*page, "lbl_distance"), tr("market_user_distance", "215,999"));

    page->typePrice("2");
    page->typeAmount("333");
    EXPECT_EQ(text(*page, "lbl_total_price"), "666.00");
    page->typeAmount("99999999");
    EXPECT_EQ(page->getSellCount(), 50'000);

    tapOn(page, "chk_iron");
    EXPECT_FLOAT_EQ(page->largest(), 300'000) << "the cap of a market of level 3";
    // Choosing another resource starts the form afresh: the amount returns to 0 and the hours to
    // 12, so the 50,000 food and 10,000 hours typed above don't carry over.
    EXPECT_EQ(page->getSellCount(), 0);
    EXPECT_EQ(page->hours(), 12);
    page->typeAmount("1000");
    page->typeHours("5");
    forget();
    tapOn(page, "btn_sell");
    EXPECT_THAT(requests, ElementsAre("Market/sellToUser"));
    EXPECT_EQ(lastRequest["resType"].asInt(), 3);
    EXPECT_EQ(lastRequest["resCount"].asInt(), 1000);
    // The request carries the total and not the unit price: 1,000 iron at the reply's price of 1.
    EXPECT_DOUBLE_EQ(lastRequest["gold"].asDouble(), 1000);
    EXPECT_DOUBLE_EQ(lastRequest["hour"].asDouble(), 5);
    EXPECT_EQ(lastRequest["unionSel"].asInt(), 0);
    // The button is locked while the reply is outstanding, so a second tap can't offer the same
    // goods again. A refusal must unlock it, or the player could not try once more.
    EXPECT_FALSE(page->find<engine::Widget>("btn_sell")->isTouchEnabled());
    receive("Market/sellToUser", R"({"ret": 5, "msg": "No."})");
    EXPECT_TRUE(page->find<engine::Widget>("btn_sell")->isTouchEnabled());
}

TEST_F(MarketTest, ACaravansRowCountsDownWithTwoSecondsMoreAndFillsItsBar) {
    auto& panel = tabOf<TradeWithUserPanel>(open(kMarketTab));
    auto* page = dynamic_cast<TradeUserProcessingPage*>(panel.page());
    ASSERT_TRUE(page);
    const std::int64_t now = serverSeconds();
    // The caravan left 100 seconds ago and has 98 to go, a journey of 198 seconds. The waiting
    // trade is there to show that the travelling one is listed first.
    receive("Market/doGetCityTrade", fmt::format(R"({{"tradingList": [
        {{"id": 1, "cid": {0}, "state": 1, "count": 12345, "price": 1.5, "starttime": {1}, "endtime": {2},
          "originalEndtime": {2}}},
        {{"id": 2, "cid": {0}, "state": 0, "count": 10, "price": 2, "generateTime": 3, "limittime": 43200}}]}})",
                                                 kCityId, now - 100, now + 98));
    advance(0.2f);
    auto* list = page->find<DynamicAnimateVListView>("pnl_back/list");
    auto* selling = dynamic_cast<CityTradeItem*>(list->getCreatedWidgetAt(0));
    ASSERT_TRUE(selling);
    EXPECT_EQ(text(*selling, "lbl_state"), tr("market_user_process_txt_selling"));
    EXPECT_EQ(selling->find<engine::Label>("lbl_state")->color(), engine::Color3(0, 129, 6));
    EXPECT_EQ(text(*selling, "lbl_amount"), "12,345");
    EXPECT_EQ(text(*selling, "lbl_price"), "1.50");
    EXPECT_TRUE(shown(*selling, "btn_boost"));
    EXPECT_FALSE(shown(*selling, "btn_cancel"));
    // The time left is reckoned from the exact time, then cut to whole seconds.
    advance(0.5f);
    const double exact = ServerClock::getInstance().getCurrentTimeSeconds();
    // At a whole second, cutting the time before or after the subtraction gives the same result,
    // and the check below would prove nothing.
    ASSERT_NE(exact, std::floor(exact)) << "a time between two seconds";
    // The row is filled again at this very moment, so its text matches the time just read and not
    // its last tick.
    selling->prepareShow(selling->trade());
    const auto left = static_cast<std::int64_t>(static_cast<double>(now + 98) - exact + 2);
    EXPECT_EQ(text(*selling, "img_bar_back/lbl_time"), TimeUtil::getDurationFullStringSeconds(left));
    // One second is about half a percent of the 198-second journey, so the tolerance of 0.6 allows
    // for the seconds being whole or not.
    EXPECT_NEAR(selling->find<engine::LoadingBar>("img_bar_back/bar_time")->percent(), 100 - left / 198.0 * 100, 0.6);
    EXPECT_EQ(text(*selling, "lbl_time"), TimeUtil::formatTimeSecondsToDataTime(now - 100));
}

TEST_F(MarketTest, TheSpeedUpDialogShowsThePlayersGoldWithSeparatorsAndFollowsAPurchase) {
    writablePlayer().user.money = 12'345;
    auto* dialog = openDialog<MarketAccelerateDialog>(MemTrade{.cid = kCityId, .id = 6, .state = 1});
    // The goods are asked for as soon as the dialog opens, without waiting for its animation as
    // the level tables do.
    EXPECT_THAT(requests, ElementsAre("Goods/getSingleGoods"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 11);
    EXPECT_EQ(text(*dialog, "imageview_detail/imageview_money_count_bg/text_gold_count"), "12,345");
    advance(0.6f);
    receive("Goods/getSingleGoods", R"({"goods": {"gid": 11, "count": 3, "name": "Caravan Whip"}})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 11, "gid": 11, "price": 20, "oriPrice": 25}]})");
    auto* row = dynamic_cast<MarketAccelerateGoodItem*>(
        dialog->find<DynamicVListView>("panel_listview_goods/list_goods")->getCreatedWidgetAt(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(text(*row, "imageview_own_count/text_count"), "3");
    EXPECT_EQ(text(*row, "text_name"), "Caravan Whip");
    EXPECT_TRUE(shown(*row, "btn_use"));
    EXPECT_FALSE(shown(*row, "btn_buy"));
    // No button was tapped: the dialog follows the reply itself. Here the cost comes with it, and
    // 12,345 - 25 = 12,320.
    receive("Shop/buyGoods", R"({"goods": {"gid": 11, "count": 4, "name": "Caravan Whip"}, "moneyCost": 25})");
    EXPECT_EQ(text(*dialog, "imageview_detail/imageview_money_count_bg/text_gold_count"), "12,320");
}

TEST_F(MarketTest, AColumnSortsUpThenDownWithItsIconAndTheOfferedStockShowsWhatIsLeftInRed) {
    TradeUserBuyPage& page = buyPage();
    // Sorting by price and by amount gives different orders for these offers, so a column that
    // used the wrong field would be noticed.
    receive("Market/getUserBuyList", R"({"tradeList": [{"id": 1, "cid": 1, "count": 50, "price": 0.3},
        {"id": 2, "cid": 2, "count": 10, "price": 0.1}, {"id": 3, "cid": 3, "count": 90, "price": 0.2}],
        "totalCount": 3, "lastItemIndex": 2})");
    // The offers are read afresh on each call, since every tap reorders the page's list.
    const auto ids = [&] {
        std::vector<int> all;
        for (const MemSellTrade& offer : page.offers()) all.push_back(offer.id);
        return all;
    };
    auto* icon = page.find<engine::ImageView>("pnl_table_title_back/btn_price/img_sort_price");
    ASSERT_NE(icon, nullptr);
    tapOn(&page, "pnl_table_title_back/btn_price");
    EXPECT_THAT(ids(), ElementsAre(2, 3, 1)) << "ascending first";
    EXPECT_TRUE(icon->isEnabled());
    // The picture named down stands for ascending order and the one named up for descending.
    EXPECT_EQ(icon->pictureName(), "KarthaneUI/common_ui/common_ui_sort_icon_down.png");
    tapOn(&page, "pnl_table_title_back/btn_price");
    EXPECT_THAT(ids(), ElementsAre(1, 3, 2));
    EXPECT_EQ(icon->pictureName(), "KarthaneUI/common_ui/common_ui_sort_icon_up.png");
    tapOn(&page, "pnl_table_title_back/btn_count");
    // A new column starts ascending again, although price was last sorted descending: 10, 50, 90.
    EXPECT_THAT(ids(), ElementsAre(2, 1, 3));
    EXPECT_FALSE(icon->isEnabled()) << "only the column that sorts";

    // On the selling page the offered resource shows what would be left.
    auto* panel = dynamic_cast<TradeWithUserPanel*>(page.parent());
    ASSERT_NE(panel, nullptr);
    tapOn(panel, "btn_sell");
    advance(0.6f);
    receive("Market/getUserSellData", R"({"citySellData": {"foodPrice": 1, "foodPriceMin": 1, "foodPriceMax": 2}})");
    auto* selling = dynamic_cast<TradeUserSellPage*>(panel->page());
    ASSERT_NE(selling, nullptr);
    selling->typeAmount("1500");
    // The figures at the top don't follow the typed amount at once, so time passes before they are
    // read.
    advance(1.6f);
    // 5,000 food less the 1,500 offered leaves 3,500. The city's stock itself has not changed, as
    // nothing has been sent.
    EXPECT_EQ(text(*panel, "img_res_back/lbl_food"), StringUtil::intToFormatString(3'500, 1));
    EXPECT_EQ(panel->find<engine::Label>("img_res_back/lbl_food")->color(), engine::Color3(255, 0, 0));
    // A resource that is not on offer keeps its white figure.
    EXPECT_EQ(panel->find<engine::Label>("img_res_back/lbl_wood")->color(), engine::Color3(255, 255, 255));
}

}  // namespace
