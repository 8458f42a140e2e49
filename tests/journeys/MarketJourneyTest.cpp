// Trade at the market with real touches against the sandbox: with the merchant, with the bots' offers and their
// caravans, and the city's own offers, which a bot buys.

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "journeys/CityTouches.h"
#include "sandbox/game/Market.h"
#include "support/game/JourneyTest.h"

namespace {

using sandbox::Trade;

// Trades through the market's window with taps, and checks the gold, food and trades that the
// sandbox holds after each step. city() and trades() return copies made at the moment of the call,
// so a figure to compare with must be saved before the tap that changes it. openMarket() has to
// come first, and showPage() needs the window to be on the lords' tab. Where a caravan's road
// would take too long, the test moves its end time in the realm instead.
class MarketJourneyTest : public CityJourneyTest {
protected:
    void SetUp() override {
        CityJourneyTest::SetUp();
        game.sandbox().setSwitches({.botPaceSeconds = 0});
    }

    /// The market's window, on one of its tabs: 1 the upgrade, 2 the lords, 3 the merchant.
    void openMarket(int tab) {
        journeys::tapPlace(game, journeys::placeOf(game, BuildingKind::Market));
        const std::string button = "FeatureTabsDialog/btn_tab_" + std::to_string(tab);
        game.wait(button);
        game.sleep(1);
        game.tap(button);
        game.sleep(1);
    }

    void showPage(const char* button) {
        game.tap(std::string("TradeWithUserPanel/") + button);
        game.sleep(1);
    }

    sandbox::City city() {
        sandbox::City held;
        game.sandbox().withPlayer([&](sandbox::Player& player) { held = player.city; });
        return held;
    }

    /// The trades of the player's city, as the sandbox holds them.
    std::vector<Trade> trades() {
        std::vector<Trade> found;
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            const int cid = realm.find(realm.lastLoginUid)->city.cid;
            // A trade belongs to the city from either side, as `cid` or as `buycid`. Offers
            // between other lords are left out, which lets the tests expect exactly one trade or
            // none.
            for (const Trade& trade : realm.parts.cityAdmin.trades)
                if (trade.cid == cid || trade.buycid == cid) found.push_back(trade);
        });
        return found;
    }
};

TEST_F(MarketJourneyTest, TheMerchantSellsAfterHisWarningAndALordsCaravanBringsWhatWasBought) {
    const sandbox::City before = city();
    // Gems are read from the client's store, while gold and food come from the sandbox. The fee is
    // therefore waited for further down, until the client's figure has changed too.
    const int gems = writablePlayer().user.money;
    openMarket(3);
    game.tap("TradeWithMerchantPanel/btn_sell_to_merchant");
    game.sleep(1);
    game.tap("TradeWithMerchantItem/imageview_slider_bg/btn_max");
    game.tap("TradeWithMerchantPanel/btn_trade");
    game.wait("CommonWarningDialog/img_back/btn_ok");
    game.sleep(1);
    game.tap("CommonWarningDialog/img_back/btn_ok");
    game.waitUntil("the merchant's gold", [&] { return city().stock.gold > before.stock.gold + 10'000; });
    EXPECT_LT(city().stock.food, before.stock.food - 100'000);
    game.waitUntil("the fee", [&] { return writablePlayer().user.money == gems - sandbox::kMerchantFee; });

    // Another lord's offer, chosen and bought: its caravan sets out for the city.
    game.tap("FeatureTabsDialog/btn_tab_2");
    game.sleep(1);
    showPage("btn_buy");
    game.wait("BuyTradeItem");
    game.tap("BuyTradeItem");
    // Saved after the merchant's deal and just before the purchase, so the difference below is the
    // price of this offer alone.
    const double gold = city().stock.gold;
    game.tap("TradeUserBuyPage/btn_buy");
    game.wait("TradeUserProcessingPage/CityTradeItem");
    // Must stop the test when it fails, since front() on an empty list is undefined.
    ASSERT_EQ(trades().size(), 1u);
    const Trade bought = trades().front();
    EXPECT_EQ(bought.state, Trade::State::Travelling);
    // The price is rounded down to whole gold: 1250 units at 0.03 come to 37.5 and cost 37.
    EXPECT_DOUBLE_EQ(city().stock.gold, gold - std::floor(bought.count * bought.price));

    // It comes on the clock; a minute's road is enough here.
    game.sandbox().withRealm([](sandbox::Realm& realm) {
        // Changes every trade in the realm, not just this one, to end 60 seconds from the player's
        // present time.
        for (Trade& trade : realm.parts.cityAdmin.trades) trade.endtime = realm.find(realm.lastLoginUid)->now + 60;
    });
    // Leaving the page and coming back has it shown anew after the end time was changed behind the
    // client's back.
    showPage("btn_buy");
    showPage("btn_processing");
    game.wait("TradeUserProcessingPage/CityTradeItem");
    sandbox::City waiting = city();
    const double held = sandbox::stockOf(waiting, bought.restype);
    // Ten seconds longer than the road that was set, so the caravan is due before the checks.
    game.sleep(70);
    game.waitGone("TradeUserProcessingPage/CityTradeItem");
    EXPECT_TRUE(trades().empty());
    sandbox::City arrived = city();
    // A lower bound, because the stock may also grow by other means during those 70 seconds.
    EXPECT_GE(sandbox::stockOf(arrived, bought.restype), held + bought.count);
}

TEST_F(MarketJourneyTest, AnOfferOfTheCityIsCancelledAndAnotherBoughtByABotWhoseCaravanIsSpedUp) {
    // With none in stock, the speed-up has to be bought before it can be used, and the test goes
    // through both buttons.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.goods[sandbox::kCaravanSpeedUpGid] = 0; });
    const double food = city().stock.food;
    openMarket(2);
    showPage("btn_sell");
    game.wait("TradeUserSellPage/chk_food");
    game.sleep(1);
    game.tap("TradeUserSellPage/imageview_slider_amount_bg/btn_max");
    game.tap("TradeUserSellPage/btn_sell");
    game.wait("TradeUserProcessingPage/CityTradeItem/btn_cancel");
    ASSERT_EQ(trades().size(), 1u);
    EXPECT_LT(city().stock.food, food);
    game.sleep(1);
    game.tap("CityTradeItem/btn_cancel");
    game.waitGone("TradeUserProcessingPage/CityTradeItem");
    EXPECT_TRUE(trades().empty());
    // Cancelling has to give back all the food that the offer had taken, so the stock is at least
    // what it was before.
    EXPECT_GE(city().stock.food, food);

    showPage("btn_sell");
    game.wait("TradeUserSellPage/chk_food");
    game.sleep(1);
    // As much as a bot's purse pays for.
    game.fill("TradeUserSellPage/img_sell_amount_back/pnl_amount_size/EditText", "5000");
    game.tap("TradeUserSellPage/btn_sell");
    game.wait("TradeUserProcessingPage/CityTradeItem/btn_cancel");
    // Read after the offer is placed and before the bot's turn, so that a rise can be put down to
    // the sale.
    const double gold = city().stock.gold;
    // The bot buys within this call, so the trade is checked at once, with no wait.
    game.sandbox().botTurn("Godric");
    ASSERT_EQ(trades().size(), 1u);
    const Trade sold = trades().front();
    EXPECT_EQ(sold.state, Trade::State::Travelling);
    // The seller is paid at the sale, while the caravan is still on its way.
    EXPECT_GT(city().stock.gold, gold);

    // Shown again, the trade travels, and its speed-up is bought, then used.
    showPage("btn_buy");
    showPage("btn_processing");
    game.wait("CityTradeItem/btn_boost");
    game.tap("CityTradeItem/btn_boost");
    game.wait("MarketAccelerateDialog/MarketAccelerateGoodItem/btn_buy");
    game.sleep(1);
    game.tap("MarketAccelerateDialog/MarketAccelerateGoodItem/btn_buy");
    game.wait("MarketAccelerateDialog/MarketAccelerateGoodItem/btn_use");
    game.tap("MarketAccelerateDialog/MarketAccelerateGoodItem/btn_use");
    game.waitGone("MarketAccelerateDialog");
    ASSERT_EQ(trades().size(), 1u);
    // `sold` is a copy from before the speed-up, so it still holds the old end time to compare
    // with.
    EXPECT_LT(trades().front().endtime, sold.endtime);
}

}  // namespace
