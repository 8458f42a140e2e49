/*
 * Describes the `Shop` exchanges, in which a request takes its action from the reply named in
 * RequestFor. Most replies list their fields singly, but BuyGoodsAndUseResponse also keeps the
 * complete body, as using an item can touch many parts of the game. The sale of a hero is split:
 * its information is an ordinary exchange, while the purchase consists of two plain structs
 * without an action.
 */
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/records/Exchange.h"
#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "data/records/Shop.h"
#include "data/records/User.h"
#include "protocol/Message.h"

/// The goods shop, the VIP shop, the month card and the hero on sale.
namespace VTProtocol::Shop {

struct GetShopInfoByTypeResponse : Response<"Shop", "getShopInfoByType"> {
    std::vector<MemShopInfo> goodsList;
    // A separate record type from `goodsList`, so the two lists cannot be merged without
    // converting one of them.
    std::vector<MemVipShopInfo> vipShopList;
    VT_FIELDS(goodsList, vipShopList);
};
struct GetShopInfoByTypeRequest : RequestFor<GetShopInfoByTypeResponse> {
    int goodsType = 0;
    VT_FIELDS(goodsType);
};

struct BuyVipGoodsResponse : Response<"Shop", "buyVipGoods"> {
    int moneyCost = 0;
    int buyCount = 0;
    // Has the type of the entries in `vipShopList`, so it can take the place of the matching one.
    // BuyGoodsResponse returns a MemGood instead.
    MemVipShopInfo goods;
    VT_FIELDS(moneyCost, buyCount, goods);
};
struct BuyVipGoodsRequest : RequestFor<BuyVipGoodsResponse> {
    int sid = 0;
    int count = 0;
    VT_FIELDS(sid, count);
};

struct GetShopInfoByGidsResponse : Response<"Shop", "getShopInfoByGids"> {
    std::vector<MemShopInfo> goodsList;
    VT_FIELDS(goodsList);
};
struct GetShopInfoByGidsRequest : RequestFor<GetShopInfoByGidsResponse> {
    std::set<int> gids;
    // Being a set, the ids go out in ascending order and without repeats: adding 5, 3 and 5 sends
    // 3 and 5. json::text makes the field a text rather than a list.
    VT_FIELDS(json::text(gids));
};

struct BuyGoodsResponse : Response<"Shop", "buyGoods"> {
    int mySpinCount = 0;
    int moneyCost = 0;
    int buyCount = 0;
    MemGood goods;
    VT_FIELDS(mySpinCount, moneyCost, buyCount, goods);
};
struct BuyGoodsRequest : RequestFor<BuyGoodsResponse> {
    int id = 0;
    int count = 0;
    int buyType = 0;
    VT_FIELDS(id, count, buyType);
};

struct BuyGoodsAndUseResponse : WholeResponse<"Shop", "buyGoodsAndUse"> {
    MemHero hero;
    int mySpinCount = 0;
    int moneyCost = 0;
    int getSpinCount = 0;
    int buyCount = 0;
    int addPeople = 0;
    MemGood goods;
    int gid = 0;
    int refreshTime = 0;
    int count = 0;
    std::vector<MemGood> goodsList;
    std::vector<MemDonation> donationList;
    std::vector<MemStuff> armorSutffList;
    // `data` comes from the WholeResponse base and takes the whole body, so a key without a member
    // here can still be read from it. The members after it give typed access to the known keys.
    VT_FIELDS(json::whole(data), hero, mySpinCount, moneyCost, getSpinCount, buyCount, addPeople, goods, gid,
              refreshTime, count, goodsList, donationList, armorSutffList);
};
struct BuyGoodsAndUseRequest : RequestFor<BuyGoodsAndUseResponse> {
    int id = 0;
    int count = 0;
    int buyType = 0;
    int cityId = 0;
    // 64 bits wide, unlike the other ids in this request; do not pass it through an int.
    std::int64_t hid = 0;
    VT_FIELDS(id, count, buyType, cityId, hid);
};

struct GetGoldShopExpireTimeResponse : Response<"Shop", "getGoldShopExpireTime"> {
    int goldShopExpireTime = 0;
    int goldShopIcon = 0;
    VT_FIELDS(goldShopExpireTime, goldShopIcon);
};
struct GetGoldShopExpireTimeRequest : RequestFor<GetGoldShopExpireTimeResponse> {};

struct GetMonthCardInfoResponse : Response<"Shop", "getMonthCardInfo"> {
    bool todayGetReward = false;
    int leftDays = 0;
    std::string productId;
    MemCardInfo cardInfo;
    VT_FIELDS(todayGetReward, leftDays, productId, cardInfo);
};
struct GetMonthCardInfoRequest : RequestFor<GetMonthCardInfoResponse> {};

struct GetMonthCardRewardResponse : Response<"Shop", "getMonthCardReward"> {
    // Named differently from `todayGetReward` in GetMonthCardInfoResponse. The names serve as JSON
    // keys, so the two flags cannot be folded into one shared member.
    bool todayEnable = false;
    int leftDays = 0;
    int money = 0;
    VT_FIELDS(todayEnable, leftDays, money);
};
struct GetMonthCardRewardRequest : RequestFor<GetMonthCardRewardResponse> {};

struct GetSaleHeroInfoResponse : Response<"Shop", "getSaleHeroInfo"> {
    MemSaleHero saleHero;
    VT_FIELDS(saleHero);
};
struct GetSaleHeroInfoRequest : RequestFor<GetSaleHeroInfoResponse> {
    int cityId = 0;
    VT_FIELDS(cityId);
};

/// Only bodies: they have no action, so they can be neither sent nor received.
struct BuySaleHeroRespons {
    // Kept as the text that arrived. A signature covers exact bytes, so parsing this and writing
    // it out again could make the signature fail.
    std::string signedData;
    MemUser user;
    VT_FIELDS(signedData, user);
};
// `signedData` and `signature` belong together and have to come from the same purchase.
struct BuySaleHeroRequest {
    std::string signedData;
    std::string signature;
    std::string timeCheck;
    int cityId = 0;
    VT_FIELDS(signedData, signature, timeCheck, cityId);
};

struct GetProductKeyListRespons : Response<"Shop", "getProductKeyList"> {
    // The order of the reply is kept, and repeats are not removed.
    std::vector<std::string> keyList;
    VT_FIELDS(keyList);
};
struct GetProductKeyListRequest : RequestFor<GetProductKeyListRespons> {};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<GetShopInfoByTypeResponse, BuyVipGoodsResponse, GetShopInfoByGidsResponse, BuyGoodsResponse,
                          BuyGoodsAndUseResponse, GetGoldShopExpireTimeResponse, GetMonthCardInfoResponse,
                          GetMonthCardRewardResponse, GetSaleHeroInfoResponse, GetProductKeyListRespons>;
// Covers only the types in Replies; BuySaleHeroRespons has no action and cannot be listed there.
ReplyClasses replyClasses();

}  // namespace VTProtocol::Shop
