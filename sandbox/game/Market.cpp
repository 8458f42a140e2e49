/*
 * Trades a city's food, wood, rock and iron for gold, either at once with the merchant or through
 * offers between players. An offer lives in the realm's `cityAdmin.trades`: its goods leave the
 * seller's stock when it is made, and buying it pays the seller and turns it from Waiting to
 * Travelling. `settleTrades` ends it by the clock, adding the goods to the buyer's stock on
 * arrival or to the seller's when the offer runs out; `cancelOffer` ends a waiting one sooner.
 */
#include "sandbox/game/Market.h"

#include <algorithm>
#include <cmath>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/Cities.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/WorldMap.h"

namespace sandbox {
namespace {

/// A price that the client cut to two decimals may differ from the band by this much.
constexpr double kPriceSlack = 0.01;

// The pointer to member lets `stockOf` reach the right field in any city's stock without a switch
// over the codes.
struct MarketResource {
    double Amounts::*amount;
    PriceBand band;
};

/// By the market's code. The merchant's price is the resource's worth in gold (`kResources`).
constexpr MarketResource kMarketResources[] = {
    {&Amounts::food, {0.12, 0.05, 0.5}},
    {&Amounts::wood, {0.12, 0.05, 0.5}},
    {&Amounts::rock, {0.25, 0.1, 1.0}},
    {&Amounts::iron, {0.3, 0.12, 1.2}},
};

// The code is the row's index in `kMarketResources`, so the order of the rows is part of the rule.
// `stockOf`, `priceBand` and `merchantPrice` rely on this check to refuse a code below 0 or above
// 3.
const MarketResource& marketResource(int restype) {
    require(restype >= 0 && restype < static_cast<int>(std::size(kMarketResources)), Code::BadRequest,
            "There is no such resource on the market.");
    return kMarketResources[restype];
}

// A negative count would turn a purchase into a gain of gold and still pass the checks on the
// price. Rounding is done for each resource before the sum: two parts worth 0.4 gold each come to
// 2 gold, not 1, while a count of 0 stays at 0.
double merchantOrderPart(double count, int restype) {
    require(count >= 0, Code::BadRequest, "A count cannot be negative.");
    return std::ceil(count * merchantPrice(restype));
}

void requireMarket(const City& city) {
    require(levelOf(city, Bid::Market) > 0, Code::NotAllowed, "The city has no market.");
}

// Asked before the new trade begins, hence the strict comparison: a market of level 3 with two
// trades under way may start a third, but not a fourth.
void requireRoomForTrade(const Realm& realm, const City& city) {
    require(tradesUnderWay(realm, city.cid) < levelOf(city, Bid::Market), Code::QueueFull,
            "The market sends no more caravans at its level.");
}

Trade& tradeOf(Realm& realm, int id) {
    return getBy(realm.parts.cityAdmin.trades, &Trade::id, id, "trade");
}

// A reference to the removed trade is dead after this, so callers finish with the trade first.
void removeTrade(Realm& realm, int id) {
    std::erase_if(realm.parts.cityAdmin.trades, [id](const Trade& trade) { return trade.id == id; });
}

/// Gives back to the seller's city what an offer held, when the city still stands.
void giveBack(Realm& realm, const Trade& trade) {
    // The city is found by the id that the trade keeps, so the goods return to where they came
    // from even if the seller's current city is another by then.
    if (City* city = realm.findCity(trade.cid).city) stockOf(*city, trade.restype) += trade.count;
}

}  // namespace

double tradeCap(const City& city) {
    return static_cast<double>(levelOf(city, Bid::Market)) * kTradeCapPerLevel;
}

// `marketResource` is called for its refusal alone; the index into `kResources` relies on it. At 8
// units a coin, one unit would be worth 0.125 gold.
double merchantPrice(int restype) {
    marketResource(restype);
    // The market's code is the resource's type less one: food is 0 here and 1 among the resources.
    return 1.0 / kResources[static_cast<std::size_t>(restype) + 1].perCoin;
}

PriceBand priceBand(int restype) {
    return marketResource(restype).band;
}

double& stockOf(City& city, int restype) {
    return city.stock.*marketResource(restype).amount;
}

double merchantGold(const MerchantOrder& order) {
    return merchantOrderPart(order.food, 0) + merchantOrderPart(order.wood, 1) + merchantOrderPart(order.rock, 2) +
           merchantOrderPart(order.iron, 3);
}

void buyFromMerchant(Player& player, const MerchantOrder& order) {
    City& city = player.city;
    requireMarket(city);
    // `merchantGold` also refuses negative counts, so it has to run before the stock is changed.
    const double gold = merchantGold(order);
    require(gold <= tradeCap(city), Code::NotAllowed, "That is more than the market trades at once.");
    require(gold <= city.stock.gold, Code::NotEnoughResources, "There is not enough gold in the city.");
    // The fee comes off before gold and goods move; should it be refused, the city's stock is
    // still as it was.
    spendMoney(player, kMerchantFee);
    city.stock.gold -= gold;
    city.stock += {.food = order.food, .wood = order.wood, .rock = order.rock, .iron = order.iron};
}

void sellToMerchant(Player& player, const MerchantOrder& order) {
    City& city = player.city;
    requireMarket(city);
    const double gold = merchantGold(order);
    require(gold <= tradeCap(city), Code::NotAllowed, "That is more than the market trades at once.");
    const Amounts sold{.food = order.food, .wood = order.wood, .rock = order.rock, .iron = order.iron};
    // The whole order is checked before the fee and the goods are taken, so an order short of iron
    // alone does not cost the city its food.
    for (const Resource& resource : kResources) {
        require(sold.*resource.amount <= city.stock.*resource.amount, Code::NotEnoughResources,
                std::string("There is not enough ") + resource.name + " in the city.");
    }
    spendMoney(player, kMerchantFee);
    spend(city, sold);
    city.stock.gold += gold;
}

// At 60,000 / 360, or about 166.7, seconds a tile, a way of 6 tiles takes about 1,000 seconds.
Time caravanSeconds(int fromCid, int toCid) {
    return static_cast<Time>(distance(fromCid, toCid) * kCaravanSecondsPerTile);
}

bool settleTrades(Realm& realm, Time now) {
    auto& trades = realm.parts.cityAdmin.trades;
    // Ended trades are noted by id and removed after the loop, since erasing from the list while
    // walking it would upset the iteration.
    std::vector<int> ended;
    for (const Trade& trade : trades) {
        if (trade.state == Trade::State::Travelling && trade.endtime <= now) {
            if (City* buyer = realm.findCity(trade.buycid).city) stockOf(*buyer, trade.restype) += trade.count;
            ended.push_back(trade.id);
        } else if (trade.state == Trade::State::Waiting && trade.generateTime + trade.limittime <= now) {
            giveBack(realm, trade);
            ended.push_back(trade.id);
        }
    }
    for (int id : ended) removeTrade(realm, id);
    return !ended.empty();
}

// A waiting offer takes a place in the seller's market alone; once bought, it takes one in the
// buyer's market too, until it is settled.
int tradesUnderWay(const Realm& realm, int cid) {
    const auto& trades = realm.parts.cityAdmin.trades;
    return static_cast<int>(std::count_if(
        trades.begin(), trades.end(), [cid](const Trade& trade) { return trade.cid == cid || trade.buycid == cid; }));
}

Trade& offerToPlayers(Realm& realm, Player& seller, const Offer& offer, Time now) {
    City& city = seller.city;
    requireMarket(city);
    requireRoomForTrade(realm, city);
    const PriceBand band = priceBand(offer.restype);
    // Refusing counts below 1 here also keeps the division for the price below from dividing by 0.
    require(offer.count >= 1 && offer.count == std::floor(offer.count), Code::BadRequest, "Offer a whole amount.");
    require(offer.count <= tradeCap(city), Code::NotAllowed, "That is more than the market trades at once.");
    require(offer.count <= stockOf(city, offer.restype), Code::NotEnoughResources, "The city does not hold as much.");
    const double price = offer.gold / offer.count;
    // For food, whose band is 0.05 to 0.5, 1,000 units for 45 gold make 0.045 and pass thanks to
    // the slack; for 30 gold they make 0.03 and are refused.
    require(price >= band.least - kPriceSlack && price <= band.most + kPriceSlack, Code::BadRequest,
            "The price is outside what the market allows.");
    require(offer.hours >= 1 && offer.hours <= kLongestOfferHours, Code::BadRequest,
            "An offer lasts 1 to 10,000 hours.");
    stockOf(city, offer.restype) -= offer.count;
    auto& market = realm.parts.cityAdmin;
    // An offer meant for the alliance, from a seller who has none, is stored as open to everybody.
    // The returned reference points into the realm's list, so use it before the list changes.
    return market.trades.emplace_back(Trade{.id = ++market.lastTradeId,
                                            .cid = city.cid,
                                            .uid = seller.user.uid,
                                            .restype = offer.restype,
                                            .count = offer.count,
                                            .price = price,
                                            .unionOnly = offer.unionOnly && seller.user.unionId != 0 ? 1 : 0,
                                            .generateTime = now,
                                            .limittime = offer.hours * kHour});
}

// Own offers are told by the player, not the city, so a seller cannot buy from himself through
// another of his cities. For an alliance's offer the seller's present alliance counts, not the one
// he had when he made it; the test against 0 keeps two players without an alliance from matching.
bool isOpenTo(const Realm& realm, const Trade& trade, const Player& buyer) {
    if (trade.state != Trade::State::Waiting || trade.uid == buyer.user.uid) return false;
    if (!trade.unionOnly) return true;
    const Player* seller = const_cast<Realm&>(realm).find(trade.uid);
    return seller && buyer.user.unionId != 0 && seller->user.unionId == buyer.user.unionId;
}

Trade& buyOffer(Realm& realm, Player& buyer, int tradeId, Time now) {
    City& city = buyer.city;
    requireMarket(city);
    requireRoomForTrade(realm, city);
    Trade& trade = tradeOf(realm, tradeId);
    require(isOpenTo(realm, trade, buyer), Code::NotAllowed, "That offer is not open to you.");
    // The cap bears on gold here but on the amount in `offerToPlayers`: 100,000 iron at 1.2 can be
    // offered by a market of level 1, but costs 120,000 gold and needs a buyer's market of level
    // 2.
    const double gold = std::floor(trade.count * trade.price);
    require(gold <= tradeCap(city), Code::NotAllowed, "That is more than the market trades at once.");
    require(gold <= city.stock.gold, Code::NotEnoughResources, "There is not enough gold in the city.");
    city.stock.gold -= gold;
    // The seller is paid at the purchase, not when the caravan arrives.
    if (City* sellers = realm.findCity(trade.cid).city) sellers->stock.gold += gold;
    trade.state = Trade::State::Travelling;
    trade.buycid = city.cid;
    trade.starttime = now;
    trade.endtime = trade.originalEndtime = now + caravanSeconds(trade.cid, city.cid);
    return trade;
}

// The goods go back before the trade is removed, because `trade` refers to the entry that is
// erased. A trade already travelling is refused, since its goods are the buyer's by then.
void cancelOffer(Realm& realm, Player& seller, int tradeId) {
    const Trade& trade = tradeOf(realm, tradeId);
    require(trade.uid == seller.user.uid && trade.cid == seller.city.cid, Code::NotAllowed, "That offer is not yours.");
    require(trade.state == Trade::State::Waiting, Code::NotAllowed, "Its caravan has left already.");
    giveBack(realm, trade);
    removeTrade(realm, tradeId);
}

void speedUpCaravan(Realm& realm, Player& player, int tradeId, Time now) {
    Trade& trade = tradeOf(realm, tradeId);
    const int cid = player.city.cid;
    require(trade.cid == cid || trade.buycid == cid, Code::NotAllowed, "That caravan is not the city's.");
    require(trade.state == Trade::State::Travelling, Code::NotAllowed, "That offer has no caravan on the way.");
    takeGoods(player, goodsKind(kCaravanSpeedUpGid), 1);
    // With 600 seconds left, 300 remain. A caravan that is already due counts as 0 left, so its
    // end becomes `now` instead of moving further into the past. `originalEndtime` stays as it
    // was.
    const Time left = std::max<Time>(0, trade.endtime - now);
    trade.endtime = now + left * (100 - kCaravanSpeedUpPercent) / 100;
}

// The gold is cut as `buyOffer` cuts it, so the reply shows what the buyer will pay. The distance
// is to the viewer's current city, whoever bought the offer. A seller who is not found leaves the
// name and the alliance empty.
Json::Value describeTrade(Realm& realm, const Trade& trade, const Player& viewer) {
    const Player* seller = realm.find(trade.uid);
    const int unionId = seller ? seller->user.unionId : 0;
    const parts::alliance::Alliance* alliance = unionId != 0 ? findAlliance(realm, unionId) : nullptr;
    return object({
        {"id", trade.id},
        {"cid", trade.cid},
        {"buycid", trade.buycid},
        {"count", trade.count},
        {"price", trade.price},
        {"gold", std::floor(trade.count * trade.price)},
        {"restype", trade.restype},
        {"seller", seller ? seller->user.name : std::string()},
        {"unionid", unionId},
        {"unionName", alliance ? alliance->name : std::string()},
        {"unionTag", alliance ? alliance->tag : std::string()},
        {"unionOnly", trade.unionOnly},
        {"distance", distance(trade.cid, viewer.city.cid)},
        {"state", toJson(trade.state)},
        {"generateTime", trade.generateTime},
        {"starttime", trade.starttime},
        {"endtime", trade.endtime},
        {"originalEndtime", trade.originalEndtime},
        {"limittime", trade.limittime},
        {"tooLong", 0},
    });
}

}  // namespace sandbox
