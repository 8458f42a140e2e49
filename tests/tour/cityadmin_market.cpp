/*
 * Opens the tour's scenes of the market with trades already in progress. The trades are made in
 * the sandbox realm first, then the client's own count is set, and only then is the building's
 * window opened and its first row awaited. The speed-up scene goes one step further and picks a
 * trade from the page that is showing.
 */
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "features/cityadmin/market/MarketAccelerateDialog.h"
#include "features/cityadmin/market/TradeUserProcessingPage.h"
#include "routes/City.h"
#include "sandbox/game/Market.h"
#include "tour/Tour.h"
#include "ui/ViewController.h"

namespace {

/// The player's city has an offer waiting, one of its own sold, and a purchase on the way.
void startTrades(GameDriver& game) {
    game.sandbox().withRealm([](sandbox::Realm& realm) {
        sandbox::Player& player = *realm.find(realm.lastLoginUid);
        // Trades made by an earlier scene are kept, so opening the market again does not pile up
        // more of them.
        if (sandbox::tradesUnderWay(realm, player.city.cid) > 0) return;
        // One moment is taken for both offers and both purchases, so their times are measured from
        // the same start.
        const sandbox::Time now = player.now;
        sandbox::offerToPlayers(realm, player, {.restype = 1, .count = 12000, .gold = 1800, .hours = 24}, now);
        const sandbox::Trade& sold =
            sandbox::offerToPlayers(realm, player, {.restype = 3, .count = 4000, .gold = 1400, .hours = 12}, now);
        // The first bot found buys the second offer, 4000 of type 3 for 1400 gold, and the first
        // offer stays waiting.
        for (sandbox::Player& bot : realm.players) {
            if (bot.bot.isBot) {
                sandbox::buyOffer(realm, bot, sold.id, now);
                break;
            }
        }
        // The player buys the first offer open to him. Leaving the loop at once also avoids
        // walking on through a list that the purchase may have changed.
        for (const sandbox::Trade& offer : realm.parts.cityAdmin.trades) {
            if (sandbox::isOpenTo(realm, offer, player)) {
                sandbox::buyOffer(realm, player, offer.id, now);
                break;
            }
        }
    });
}

// The count of 3 set here matches what startTrades makes: one offer waiting, one sold, one
// purchase on the way. Change them together.
void openMarket(GameDriver& game) {
    startTrades(game);
    // As the next report of the city's buildings would tell it.
    writableCity().buildingStateInfo.market.myCount = 3;
    const MemBuilding* market = writableCity().getFirstBuildingInCity(BuildingKind::Market);
    routes::showBuildingWindow(market ? market->id : 0);
    game.wait("CityTradeItem");
}

void openSpeedUp(GameDriver& game) {
    openMarket(game);
    const auto& page = game.find<TradeUserProcessingPage>("TradeUserProcessingPage");
    // The first trade in state 1 is taken. If there is none, the scene stays on the market page.
    for (const MemTrade& trade : page.trades()) {
        if (trade.state == 1) return (void)openDialog<MarketAccelerateDialog>(trade);
    }
}

const tour::Feature feature(
    "cityadmin_market",
    {
        {"market", [](GameDriver& game) { openMarket(game); }},
        {"market-buy", [](GameDriver& game) { openMarket(game); }, {"TradeWithUserPanel/btn_buy"}, tour::From::City, 2},
        {"market-sell",
         [](GameDriver& game) { openMarket(game); },
         {"TradeWithUserPanel/btn_sell"},
         tour::From::City,
         2},
        {"market-merchant", [](GameDriver& game) { openMarket(game); }, {"btn_tab_3"}},
        {"market-speedup", [](GameDriver& game) { openSpeedUp(game); }},
    });

}  // namespace
