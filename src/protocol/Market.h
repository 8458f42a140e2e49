/*
 * Declares the market's messages: direct exchange with the merchant, and offers that players
 * place, list, buy, speed up and cancel. Each request names the city it acts for and takes its
 * type and action from its reply. The merchant's replies bring back the city's resources, while
 * trade between players turns on MemSellTrade records and on the `tradeId` by which requests refer
 * to an offer.
 */
#pragma once

#include <vector>

#include "data/records/City.h"
#include "data/records/Market.h"
#include "protocol/Message.h"

/// Trade with the merchant and with other players.
namespace VTProtocol::Market {

struct BuyFromMerchantResponse : Response<"Market", "buyFromMerchant"> {
    MemCityResource cityResource;
    VT_FIELDS(cityResource);
};
// One order can cover several resources, and those not named stay 0: `{.cityId = 4, .wood = 500}`
// asks for 500 wood and none of the other three.
struct BuyFromMerchantRequest : RequestFor<BuyFromMerchantResponse> {
    int cityId = 0;
    int food = 0;
    int wood = 0;
    int rock = 0;
    int iron = 0;
    VT_FIELDS(cityId, food, wood, rock, iron);
};

struct SellToMerchantResponse : Response<"Market", "sellToMerchant"> {
    MemCityResource cityResource;
    VT_FIELDS(cityResource);
};
// The fields match those of the purchase, so only the type of the request tells a sale from a
// purchase.
struct SellToMerchantRequest : RequestFor<SellToMerchantResponse> {
    int cityId = 0;
    int food = 0;
    int wood = 0;
    int rock = 0;
    int iron = 0;
    VT_FIELDS(cityId, food, wood, rock, iron);
};

struct DoGetCityTradeRespons : Response<"Market", "doGetCityTrade"> {
    std::vector<MemTrade> tradingList;
    VT_FIELDS(tradingList);
};
struct DoGetCityTradeRequest : RequestFor<DoGetCityTradeRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct GetUserSellDataRespons : Response<"Market", "getUserSellData"> {
    MemCitySellData citySellData;
    VT_FIELDS(citySellData);
};
struct GetUserSellDataRequest : RequestFor<GetUserSellDataRespons> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

struct SellToUserRespons : Response<"Market", "sellToUser"> {
    MemSellTrade trade;
    VT_FIELDS(trade);
};
struct SellToUserRequest : RequestFor<SellToUserRespons> {
    int cityId = 0;
    int resType = 0;
    int resCount = 0;
    // A float, unlike `resCount`, so fractions such as 1.5 can be expressed.
    float gold = 0;
    float hour = 0;
    int unionSel = 0;
    VT_FIELDS(cityId, resType, resCount, gold, hour, unionSel);
};

struct GetUserBuyListRespons : Response<"Market", "getUserBuyList"> {
    std::vector<MemSellTrade> tradeList;
    int lastItemIndex = 0;
    int totalCount = 0;
    VT_FIELDS(tradeList, lastItemIndex, totalCount);
};
struct GetUserBuyListRequest : RequestFor<GetUserBuyListRespons> {
    int cityId = 0;
    int resType = 0;
    int startIndex = 0;
    int endIndex = 0;
    int onlyUnion = 0;
    VT_FIELDS(cityId, resType, startIndex, endIndex, onlyUnion);
};

struct BuyFromUserRespons : Response<"Market", "buyFromUser"> {
    MemSellTrade trade;
    VT_FIELDS(trade);
};
// Carries no amount: a request can name an offer, but not a part of it.
struct BuyFromUserRequest : RequestFor<BuyFromUserRespons> {
    int cityId = 0;
    int tradeId = 0;
    VT_FIELDS(cityId, tradeId);
};

// Neither this reply nor CancelSellRespons says which trade it is about; a receiver has to take
// the `tradeId` from the request.
struct AccelerateSellRespons : Response<"Market", "accelerateSell"> {};
struct AccelerateSellRequest : RequestFor<AccelerateSellRespons> {
    int cityId = 0;
    int tradeId = 0;
    VT_FIELDS(cityId, tradeId);
};

struct CancelSellRespons : Response<"Market", "cancelSell"> {};
// City and trade are both ints, so swapped values would compile; name the fields when building it.
struct CancelSellRequest : RequestFor<CancelSellRespons> {
    int cityId = 0;
    int tradeId = 0;
    VT_FIELDS(cityId, tradeId);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies =
    ReplyList<BuyFromMerchantResponse, SellToMerchantResponse, DoGetCityTradeRespons, GetUserSellDataRespons,
              SellToUserRespons, GetUserBuyListRespons, BuyFromUserRespons, AccelerateSellRespons, CancelSellRespons>;
// Defined in Market.cpp, so that users of these messages need not include ReplyClass.h.
ReplyClasses replyClasses();

}  // namespace VTProtocol::Market
