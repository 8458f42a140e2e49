/// The market: the merchant's fixed prices, the offers that players make to one another, and their caravans.
#pragma once

#include "sandbox/game/Realm.h"

namespace sandbox {

using parts::cityAdmin::Trade;

/// The gold value of one trade, and the amount of one offer, may reach this much for each level of the market.
inline constexpr int kTradeCapPerLevel = 100'000;
/// What the merchant takes for each trade, in the premium currency.
inline constexpr int kMerchantFee = 100;
/// A caravan covers one tile in this many seconds.
inline constexpr double kCaravanSecondsPerTile = 60'000.0 / 360.0;
inline constexpr int kLongestOfferHours = 10'000;
/// The goods that speed a caravan up, and how much of its remaining time they take off, in percent.
inline constexpr int kCaravanSpeedUpGid = 11;
inline constexpr int kCaravanSpeedUpPercent = 50;

/// 0 without a market.
double tradeCap(const City& city);
/// The merchant's gold for a unit of a resource of the market's code; refuses another code.
double merchantPrice(int restype);
/// The suggested price of a unit for offers to players, and its bounds.
struct PriceBand {
    double suggested, least, most;
};
PriceBand priceBand(int restype);
/// What one unit of a resource of the market's code is in a city's stock.
double& stockOf(City& city, int restype);

/// `counts` of food, wood, stone and iron; buying pays gold for them, selling gives them for gold.
struct MerchantOrder {
    double food = 0, wood = 0, rock = 0, iron = 0;
};
/// The gold that the order is worth, each resource's part rounded up.
double merchantGold(const MerchantOrder& order);
void buyFromMerchant(Player& player, const MerchantOrder& order);
void sellToMerchant(Player& player, const MerchantOrder& order);

/// A caravan's time between two cities.
Time caravanSeconds(int fromCid, int toCid);

/// Delivers the caravans that have arrived and gives back what offers that nobody took held. Returns whether any ended.
bool settleTrades(Realm& realm, Time now);
/// The trades of the current city that are under way: its offers and its caravans, coming and going.
int tradesUnderWay(const Realm& realm, int cid);

struct Offer {
    int restype = 0;
    double count = 0;
    double gold = 0;
    int hours = 0;
    bool unionOnly = false;
};
/// Puts the resources of the current city on the market; they leave its stock until the offer ends.
Trade& offerToPlayers(Realm& realm, Player& seller, const Offer& offer, Time now);
/// Whether `buyer` may see and buy the offer: another's, waiting, and open to him.
bool isOpenTo(const Realm& realm, const Trade& trade, const Player& buyer);
/// Pays for the offer from the buyer's current city and sends its caravan there.
Trade& buyOffer(Realm& realm, Player& buyer, int tradeId, Time now);
/// Takes back an offer that nobody has bought.
void cancelOffer(Realm& realm, Player& seller, int tradeId);
/// Spends the speed-up goods on a caravan that comes to or goes from the current city.
void speedUpCaravan(Realm& realm, Player& player, int tradeId, Time now);

/// A trade as a reply tells it to `viewer`.
Json::Value describeTrade(Realm& realm, const Trade& trade, const Player& viewer);

}  // namespace sandbox
