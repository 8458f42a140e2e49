// Buying goods with the premium currency.

#include "sandbox/game/Bag.h"
#include "sandbox/game/Economy.h"
#include "sandbox/replies/Call.h"
#include "sandbox/replies/HeroSales.h"

namespace sandbox {
namespace {

Json::Value getShopInfoByGids(Call& call) {
    const auto offer = [](int gid) {
        const GoodsKind* kind = findBy(goodsKinds(), &GoodsKind::gid, gid);
        return kind ? describeOffer(*kind) : Json::Value();
    };
    return object({{"goodsList", arrayOf(call.numbers("gids"), offer)}});
}

Json::Value getShopInfoByType(Call& call) {
    const auto type = static_cast<GoodsType>(call.number("goodsType"));
    const auto offer = [&](const GoodsKind& kind) { return kind.type == type ? describeOffer(kind) : Json::Value(); };
    return object({{"goodsList", arrayOf(goodsKinds(), offer)}});
}

Json::Value buyGoods(Call& call) {
    Player& player = call.player();
    const GoodsKind& kind = goodsKind(call.number("id"));
    const int count = call.number("count", 1, kMostGoodsAtOnce);
    require(kind.price > 0, Code::NotAllowed, "The shop does not sell that.");
    spendMoney(player, kind.price * count);
    player.goods[kind.gid] += count;
    return object(
        {{"moneyCost", kind.price * count}, {"buyCount", count}, {"goods", describeGoods(player, kind, count)}});
}

Json::Value buyGoodsAndUse(Call& call) {
    const Json::Value bought = buyGoods(call);
    const GoodsKind& kind = goodsKind(call.number("id"));
    const int count = call.number("count");
    return with(merged(useGoods(call.player(), kind, count), bought), {{"gid", kind.gid}, {"count", count}});
}

Json::Value getProductKeyList(Call&) {
    return object({{"keyList", arrayOf(moneyPacks(), [](const MoneyPack& pack) { return pack.productId; })}});
}

Json::Value getGoldShopExpireTime(Call&) {
    return object({{"goldShopExpireTime", 0}, {"goldShopIcon", 0}});
}

}  // namespace

Replies repliesOfShop() {
    return {
        {"getShopInfoByGids", getShopInfoByGids},
        {"getShopInfoByType", getShopInfoByType},
        {"buyGoods", buyGoods},
        {"buyGoodsAndUse", buyGoodsAndUse},
        {"getProductKeyList", getProductKeyList, Access::Account},
        {"getGoldShopExpireTime", getGoldShopExpireTime},
        {"getSaleHeroInfo", getSaleHeroInfo},
    };
}

}  // namespace sandbox
