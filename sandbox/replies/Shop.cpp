// Buying goods with the premium currency: the shop's tabs, the VIP shop and the month card.

#include <algorithm>

#include "sandbox/game/Bag.h"
#include "sandbox/game/Donations.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/replies/Call.h"
#include "sandbox/replies/HeroSales.h"
#include "sandbox/tables/Offers.h"

namespace sandbox {
namespace {

/// The first tab: the offers of `offerTerms`, and the VIP shop.
constexpr int kOffersTab = 0;
// The buyType that stands for the price of an offer on terms. buyGoods counts a purchase against
// the offer's limit under this type alone; a request without a buyType is taken as type 1 and so
// leaves that count as it is.
constexpr int kAtOfferPrice = 0;

// The start of the day that `now` falls in: the remainder of the day is cut off, so 3 * kDay + 500
// gives 3 * kDay. The day turns at whole multiples of kDay, the same border that paidToday uses.
Time today(Time now) {
    return now - now % kDay;
}

// One VIP offer as the client sees it. buyVipGoods reads "starttime" and "endtime" back out of
// this body to decide whether the offer is open, so a change to these two keys changes what can be
// bought.
Json::Value describeVipOffer(const Player& player, const VipOffer& offer) {
    const Time day = today(player.now);
    Json::Value extra;
    switch (offer.kind) {
        case VipOffer::Kind::Goods: extra = describeOwned(player, goodsKind(offer.id)); break;
        case VipOffer::Kind::Armor:
            // The part is the last digit of the id: an id of 1234 gives part 4. Stuff below takes
            // its group from the front instead, so there 1234 gives group 12.
            extra = object({{"cfgId", offer.id},
                            {"name", offer.name},
                            {"part", offer.id % 10},
                            {"type", 4},
                            {"description", "Forged for the guards of the king."}});
            break;
        case VipOffer::Kind::Stuff:
            extra = object({{"cfgId", offer.id},
                            {"name", offer.name},
                            {"group", offer.id / 100},
                            {"type", 3},
                            {"count", 1},
                            {"description", "Smiths ask for it by name."}});
            break;
    }
    // What the player may still buy. A negative limit means no limit and is told as -1; a limit of
    // 5 with 2 bought gives 3.
    const int left = offer.limit >= 0 ? offer.limit - countOf(player.parts.shop.vipBought, offer.sid) : -1;
    // The window is counted in days from the start of today, so it moves along with the day:
    // fromDay 0 and toDay 1 make an offer that is open the whole of today, whatever the date.
    return object({{"sid", offer.sid},
                   {"type", toJson(offer.kind)},
                   {"price", offer.price},
                   {"needVip", offer.needVip},
                   {"position", offer.sid},
                   {"buycnt", std::max(left, -1)},
                   {"starttime", day + offer.fromDay * kDay},
                   {"endtime", day + offer.toDay * kDay},
                   {"extra", extra}});
}

Json::Value getShopInfoByGids(Call& call) {
    const auto offer = [&](int gid) {
        const GoodsKind* kind = findBy(goodsKinds(), &GoodsKind::gid, gid);
        // An unknown gid yields a null value here and no error, so that one bad number does not
        // refuse the rest of the list.
        return kind ? describeOffer(call.player(), *kind) : Json::Value();
    };
    return object({{"goodsList", arrayOf(call.numbers("gids"), offer)}});
}

/// The first tab lists the offers on terms, the VIP shop's whatever their windows, and the others the goods of a type.
Json::Value getShopInfoByType(Call& call) {
    const Player& player = call.player();
    const int type = call.number("goodsType");
    if (type == kOffersTab) {
        const auto offer = [&](const OfferTerms& terms) { return describeOffer(player, goodsKind(terms.gid)); };
        const auto vip = [&](const VipOffer& offer) { return describeVipOffer(player, offer); };
        return object({{"goodsList", arrayOf(offerTerms(), offer)}, {"vipShopList", arrayOf(vipOffers(), vip)}});
    }
    // Goods of another type yield null, the same mark that getShopInfoByGids uses for goods it
    // does not know.
    const auto offer = [&](const GoodsKind& kind) {
        return toJson(kind.type) == type ? describeOffer(player, kind) : Json::Value();
    };
    return object({{"goodsList", arrayOf(goodsKinds(), offer)}});
}

// Buys goods for the bag without using them. buyGoodsAndUse runs it first and builds on its reply,
// so the checks of price, count and limit stand here for both.
Json::Value buyGoods(Call& call) {
    Player& player = call.player();
    const GoodsKind& kind = goodsKind(call.number("id"));
    const int count = call.number("count", 1, kMostGoodsAtOnce);
    const int buyType = call.request.isMember("buyType") ? call.number("buyType") : 1;
    // A price of zero or less marks goods that are not for sale; without this check they would be
    // handed out for nothing.
    require(kind.price > 0, Code::NotAllowed, "The shop does not sell that.");
    const OfferTerms* terms = findBy(offerTerms(), &OfferTerms::gid, kind.gid);
    // The limit holds for the offer price only. With a limit of 5 and 3 bought, a count of 2
    // passes and brings the tally to 5, while a count of 3 is refused.
    if (buyType == kAtOfferPrice && terms && terms->limit >= 0) {
        int& bought = player.parts.shop.bought[kind.gid];
        require(bought + count <= terms->limit, Code::NotAllowed, "You have bought all that this offer allows.");
        bought += count;
    }
    const int cost = priceOf(kind, buyType) * count;
    spendMoney(player, cost);
    player.goods[kind.gid] += count;
    return object({{"moneyCost", cost}, {"buyCount", count}, {"goods", describeGoods(player, kind, count)}});
}

/// The tavern's bell and horn, bought and used at once: the reply tells what they renewed.
Json::Value renewTavern(Call& call, const Json::Value& bought, const GoodsKind& kind, int count) {
    Player& player = call.player();
    // The bag gained these goods in buyGoods a moment ago, so taking them here leaves it as it was
    // before the purchase.
    takeGoods(player, kind, count);
    Json::Value renewed;
    if (kind.gid == kRefreshOfferGoods) {
        renewOffer(player, true);
        renewed = describeTavern(player);
    } else {
        starGuest(player, true);
        renewed = describeStarHero(player);
    }
    // The goods are described anew, since the entry in `bought` was made before they were taken
    // from the bag.
    return with(merged(renewed, bought), {{"gid", kind.gid}, {"count", count}, {"goods", describeOwned(player, kind)}});
}

// Buys first, then uses what was bought. The order of the branches matters: the tavern's goods,
// hero goods and the donation refresh each need a reply of their own, and what is left goes
// through useGoods.
Json::Value buyGoodsAndUse(Call& call) {
    const Json::Value bought = buyGoods(call);
    const GoodsKind& kind = goodsKind(call.number("id"));
    // No range is needed here, as buyGoods has already refused a count outside 1 to
    // kMostGoodsAtOnce.
    const int count = call.number("count");
    if (kind.gid == kRefreshOfferGoods || kind.gid == kRefreshStarGoods) return renewTavern(call, bought, kind, count);
    if (isHeroGoods(kind)) {
        Player& player = call.player();
        // Hero goods need the hero they are for, so this branch alone reads "hid" from the
        // request.
        Hero& hero = heroOf(player, call.number64("hid"));
        takeGoods(player, kind, count);
        giveHeroGoods(player, hero, kind, count);
        return with(bought, {{"gid", kind.gid}, {"count", count}, {"hero", describeHero(player, hero)}});
    }
    if (kind.gid == kDonationRefreshGid) {
        takeGoods(call.player(), kind, count);
        return with(merged(dealDonationsNow(call.player()), bought), {{"gid", kind.gid}, {"count", count}});
    }
    // The goods of the reply are what the player holds after the use, with the end of what runs from now on.
    const Json::Value used = useGoods(call.player(), kind, count);
    return with(merged(bought, used), {{"gid", kind.gid}, {"count", count}});
}

// Sells a VIP offer. The window, the VIP level and the limit are checked before money is spent,
// and the tally grows after the payment, so a refusal leaves the tally alone.
Json::Value buyVipGoods(Call& call) {
    Player& player = call.player();
    const VipOffer& offer = getBy(vipOffers(), &VipOffer::sid, call.number("sid"), "offer");
    const int count = call.number("count", 1, kMostGoodsAtOnce);
    const Json::Value shown = describeVipOffer(player, offer);
    // The start belongs to the window and the end does not: at the very second of "endtime" the
    // offer is closed.
    require(shown["starttime"].asInt64() <= player.now && player.now < shown["endtime"].asInt64(), Code::NotAllowed,
            "This offer is not open now.");
    require(vipLevel(player) >= offer.needVip, Code::ConditionsNotMet, "Your VIP level is too low for this offer.");
    int& bought = player.parts.shop.vipBought[offer.sid];
    require(offer.limit < 0 || bought + count <= offer.limit, Code::NotAllowed, "You have bought all of this offer.");
    spendMoney(player, offer.price * count);
    bought += count;
    if (offer.kind == VipOffer::Kind::Goods) player.goods[offer.id] += count;
    // Described a second time, after the tally has grown, so that "buycnt" tells what is left now.
    return object(
        {{"moneyCost", offer.price * count}, {"buyCount", count}, {"goods", describeVipOffer(player, offer)}});
}

// Days left on the month card, with a begun day counted as a whole one: half a day left gives 1,
// exactly two days give 2, and one second more gives 3. An end that has come or passed gives 0.
int daysLeft(const Player& player) {
    const Time end = player.parts.shop.monthCardEnd;
    return end > player.now ? static_cast<int>((end - player.now + kDay - 1) / kDay) : 0;
}

// Compares day numbers and not a span of time, so a reward collected just before the day turns can
// be followed by the next one just after it.
bool paidToday(const Player& player) {
    return player.parts.shop.monthCardPaidDay == player.now / kDay;
}

Json::Value getMonthCardInfo(Call& call) {
    const Player& player = call.player();
    const MonthCardTerms& card = monthCardTerms();
    return object({{"todayGetReward", daysLeft(player) > 0 && !paidToday(player)},
                   {"leftDays", daysLeft(player)},
                   {"productId", card.productId},
                   {"cardInfo", object({{"buyMoneyReward", card.moneyAtOnce},
                                        {"everydayMoneyReward", card.moneyEachDay},
                                        {"price", card.cents},
                                        {"discount", card.discount}})}});
}

// Pays the card's daily money. Noting the day number is what makes paidToday refuse a second
// collection until the day turns.
Json::Value getMonthCardReward(Call& call) {
    Player& player = call.player();
    require(daysLeft(player) > 0, Code::NotAllowed, "You hold no month card.");
    require(!paidToday(player), Code::NotAllowed, "Today's gems have been collected.");
    player.parts.shop.monthCardPaidDay = player.now / kDay;
    player.user.money += monthCardTerms().moneyEachDay;
    return object({{"todayEnable", false}, {"leftDays", daysLeft(player)}, {"money", player.user.money}});
}

Json::Value getProductKeyList(Call&) {
    Json::Value keys = arrayOf(moneyPacks(), [](const MoneyPack& pack) { return pack.productId; });
    // The month card is no money pack, so its key is added by hand behind theirs.
    keys.append(monthCardTerms().productId);
    return object({{"keyList", keys}});
}

// Both values are fixed at 0; nothing of the player or the request is read.
Json::Value getGoldShopExpireTime(Call&) {
    return object({{"goldShopExpireTime", 0}, {"goldShopIcon", 0}});
}

}  // namespace

// getProductKeyList names its access level, while the others take the default. getSaleHeroInfo is
// not defined here but comes from HeroSales.h.
Replies repliesOfShop() {
    return {
        {"getShopInfoByGids", getShopInfoByGids},
        {"getShopInfoByType", getShopInfoByType},
        {"buyGoods", buyGoods},
        {"buyGoodsAndUse", buyGoodsAndUse},
        {"buyVipGoods", buyVipGoods},
        {"getMonthCardInfo", getMonthCardInfo},
        {"getMonthCardReward", getMonthCardReward},
        {"getProductKeyList", getProductKeyList, Access::Account},
        {"getGoldShopExpireTime", getGoldShopExpireTime},
        {"getSaleHeroInfo", getSaleHeroInfo},
    };
}

}  // namespace sandbox
