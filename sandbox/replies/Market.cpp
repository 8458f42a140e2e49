// The market: trade with the merchant, offers to other players, and their caravans.

#include "sandbox/game/Market.h"

#include "sandbox/game/Economy.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

// The furthest that endIndex may lie beyond startIndex. Both ends belong to the page, so indexes 0
// to 50 span 51 offers.
constexpr int kPageLongest = 50;

// Buying and selling send the same four fields, and the handler that calls this decides which way
// the amounts go.
MerchantOrder merchantOrderOf(const Call& call) {
    return {.food = call.real("food"), .wood = call.real("wood"), .rock = call.real("rock"), .iron = call.real("iron")};
}

/// Every market request first settles what has ended.
Player& trader(Call& call) {
    call.city();
    // Settling comes before the player is handed back, so the handlers read stock, offers and
    // caravans as they stand at call.now.
    settleTrades(call.realm, call.now);
    return call.player();
}

Json::Value buyFromMerchant(Call& call) {
    Player& player = trader(call);
    // The argument types pick the market's own function of this name, which takes a player and an
    // order, so this is no call back into the handler.
    buyFromMerchant(player, merchantOrderOf(call));
    return object({{"cityResource", describeResources(player)}});
}

Json::Value sellToMerchant(Call& call) {
    Player& player = trader(call);
    sellToMerchant(player, merchantOrderOf(call));
    return object({{"cityResource", describeResources(player)}});
}

Json::Value getUserSellData(Call& call) {
    trader(call);
    Json::Value data = object({{"countLimit", static_cast<int>(tradeCap(call.player().city))}});
    // The names must stand in the order of the resource numbers 0 to 3. Number 1, for instance,
    // fills woodPrice, woodPriceMin and woodPriceMax from its price band.
    const char* names[] = {"food", "wood", "rock", "iron"};
    for (int restype = 0; restype < 4; ++restype) {
        const PriceBand band = priceBand(restype);
        const std::string name = names[restype];
        data[name + "Price"] = band.suggested;
        data[name + "PriceMin"] = band.least;
        data[name + "PriceMax"] = band.most;
    }
    return object({{"citySellData", data}});
}

Json::Value sellToUser(Call& call) {
    Player& player = trader(call);
    // The hour arrives as a real number and is cut down to whole hours, so 2.9 becomes 2. The
    // alliance switch accepts 0 or 1.
    const Offer offer{.restype = call.number("resType"),
                      .count = static_cast<double>(call.number("resCount")),
                      .gold = call.real("gold"),
                      .hours = static_cast<int>(call.real("hour")),
                      .unionOnly = call.number("unionSel", 0, 1) == 1};
    const Trade& trade = offerToPlayers(call.realm, player, offer, call.now);
    return object({{"trade", describeTrade(call.realm, trade, player)}});
}

/// The offers open to the player, of one resource or all (-1), and of his alliance only when asked, a page at a time.
Json::Value getUserBuyList(Call& call) {
    Player& player = trader(call);
    const int resType = call.number("resType", -1, 3);
    const bool onlyUnion = call.number("onlyUnion", 0, 1) == 1;
    const int start = call.number("startIndex", 0);
    // The bounds depend on startIndex, which must therefore be read first; an end before the start
    // is out of range.
    const int end = call.number("endIndex", start, start + kPageLongest);
    Json::Value page = array();
    int total = 0;
    for (const Trade& trade : call.realm.parts.cityAdmin.trades) {
        if (!isOpenTo(call.realm, trade, player) || (resType >= 0 && trade.restype != resType)) continue;
        const Player* seller = call.realm.find(trade.uid);
        // With onlyUnion, a player without an alliance sees nothing. His zero has to be tested
        // apart, as it would otherwise match sellers who have no alliance either.
        if (onlyUnion && (player.user.unionId == 0 || !seller || seller->user.unionId != player.user.unionId)) continue;
        if (total >= start && total <= end) page.append(describeTrade(call.realm, trade, player));
        // Counts offers that pass the filters even when they lie off the page, because the client
        // needs the full number. With 23 matches, indexes 20 to 29 give three rows and a total of
        // 23.
        ++total;
    }
    // The last index is that of the last match when the page reaches past it: 22 in a list of 23.
    // With no match it is -1.
    return object({{"tradeList", page}, {"totalCount", total}, {"lastItemIndex", std::min(end, total - 1)}});
}

Json::Value buyFromUser(Call& call) {
    Player& player = trader(call);
    const Trade& trade = buyOffer(call.realm, player, call.number("tradeId"), call.now);
    return object({{"trade", describeTrade(call.realm, trade, player)}});
}

Json::Value doGetCityTrade(Call& call) {
    Player& player = trader(call);
    const int cid = player.city.cid;
    Json::Value list = array();
    for (const Trade& trade : call.realm.parts.cityAdmin.trades) {
        // A trade belongs in the list from either side, whether the city made the offer (cid) or
        // bought it (buycid).
        if (trade.cid == cid || trade.buycid == cid) list.append(describeTrade(call.realm, trade, player));
    }
    return object({{"tradingList", list}});
}

Json::Value cancelSell(Call& call) {
    // All arguments are worked out before cancelOffer runs, so trader() has settled the ended
    // trades by then, whichever argument comes first.
    cancelOffer(call.realm, trader(call), call.number("tradeId"));
    return object();
}

Json::Value accelerateSell(Call& call) {
    speedUpCaravan(call.realm, trader(call), call.number("tradeId"), call.now);
    return object();
}

}  // namespace

Replies repliesOfMarket() {
    return {
        {"buyFromMerchant", buyFromMerchant}, {"sellToMerchant", sellToMerchant}, {"getUserSellData", getUserSellData},
        {"sellToUser", sellToUser},           {"getUserBuyList", getUserBuyList}, {"buyFromUser", buyFromUser},
        {"doGetCityTrade", doGetCityTrade},   {"cancelSell", cancelSell},         {"accelerateSell", accelerateSell},
    };
}

}  // namespace sandbox
