/*
 * Turns goods that a player owns into effects on the city, the marches or the player's standing,
 * and builds the JSON that tells the client what came of it. useGoods sends festival trades down
 * their own path; it refuses goods that need a target or a screen, takes the rest from the player,
 * and lets apply choose the effect by the kind's use. Timed effects are stored as end times in the
 * player's state, and the describing functions read them back. Bought packs arrive through
 * deliverPack, and the shop's offers and prices come from the goods table and the offer terms.
 */
#include "sandbox/game/Bag.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Armory.h"
#include "sandbox/game/CityAdmin.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/HeroSales.h"
#include "sandbox/game/Nobility.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Shield.h"
#include "sandbox/game/Snapshot.h"
#include "sandbox/game/Wheel.h"
#include "sandbox/tables/Offers.h"

namespace sandbox {
namespace {

// vipLevel divides by this and describeVipLevels lists it, so the table sent to the client and the
// player's real level change together.
constexpr int kVipPointsPerLevel = 500;
constexpr Time kSecondsPerDay = 24 * 3600;

/// How the client shows the outcome: the reply's "itemType".
enum class Shown { Message = 1, Goods = 3, Resources = 5 };

// The shape of `value` has to suit `shown`: an array of goods for Goods, an array of type and
// count for Resources. Callers add further members with with().
Json::Value outcome(Shown shown, Json::Value value, const std::string& message = {}) {
    return object({{"itemType", toJson(shown)}, {"value", std::move(value)}, {"msg", message}});
}

// useGoods refuses these uses before it takes anything. Use::Nothing is among them, so goods
// without an effect are not used up for nothing.
bool needsTarget(Use use) {
    return use == Use::Nothing || use == Use::HastenWork || use == Use::HastenTraining || use == Use::HastenMarch ||
           use == Use::Raze || use == Use::ChangeField || use == Use::HeroExp || use == Use::HeroBuff ||
           use == Use::HeroLoyalty;
}

bool hasOwnScreen(Use use) {
    return use == Use::OwnScreen || use == Use::Relocate;
}

/// The client's "directUse": 0 for goods that are spent on something, 2 for those with a screen of their own.
int directUse(Use use) {
    // Whatever is left gets 1 and can go straight to useGoods. Festival goods are among those,
    // since Use::Trade is in neither list.
    if (needsTarget(use)) return 0;
    return hasOwnScreen(use) ? 2 : 1;
}

// Adds to time that is still running, but starts from now when the old end has passed. With now at
// 1000 and 300 seconds to add, an end of 1600 becomes 1900, while an end of 400 becomes 1300 and
// not 700.
void extend(const Player& player, Time& end, Time seconds) {
    end = std::max(end, player.now) + seconds;
}

Json::Value rentQueue(Player& player, Time seconds) {
    City& city = player.city;
    // The end moves before buildingQueues is asked, so that the push describes the city as it now
    // stands.
    extend(player, city.rentedQueueEnd, seconds);
    push(player, Push::BuildingQueues,
         object({{"cityId", city.cid},
                 {"maxBuildingQueue", buildingQueues(player)},
                 {"buildingQueueEndtime", city.rentedQueueEnd}}));
    return outcome(Shown::Message, city.rentedQueueEnd, "More builders have joined your city.");
}

Json::Value addResource(Player& player, Use use, int amount) {
    // The resource uses must follow Use::Gold without gaps and in the order of kResources, for the
    // distance from Gold is the index: Gold itself gives entry 0, the next use entry 1. A use
    // outside that run fails in at().
    const Resource& resource = kResources.at(static_cast<std::size_t>(use) - static_cast<std::size_t>(Use::Gold));
    player.city.stock.*resource.amount += amount;
    return outcome(Shown::Resources, array({object({{"type", resource.type}, {"count", amount}})}));
}

Json::Value openGemBoxes(Player& player, int box, int count) {
    const GemBox& held = getBy(kGemBoxes, &GemBox::gid, box, "box");
    const Json::Value gems = arrayOf(held.gems, [&](int gid) {
        // `count` is already the box's value times the boxes opened, and the player gets that many
        // of each gem listed. The goods are added before they are described, so "ownCount"
        // includes them.
        player.goods[gid] += count;
        return describeGoods(player, goodsKind(gid), count);
    });
    return with(outcome(Shown::Goods, gems), {{"goodsList", gems}});
}

// Call it after the points or the end time have changed, since the push reads both from the
// player.
Json::Value vipChanged(Player& player, Json::Value value) {
    push(player, Push::Vip, object({{"vipLevel", vipLevel(player)}, {"endTime", player.vipEnd}}));
    return outcome(Shown::Message, std::move(value), "Your VIP standing has grown.");
}

Json::Value ennoble(Player& player, int gid, Time seconds) {
    auto& shop = player.parts.shop;
    const int rank = medalRank(gid);
    // One medal is worn at a time. Another medal drops the time left on the old one, while the
    // same medal adds to it: with 100 seconds left, a medal of 500 seconds ends in 600 if it is
    // the same and in 500 if it is not.
    if (shop.medal != gid) shop.medalEnd = 0;
    shop.medal = gid;
    extend(player, shop.medalEnd, seconds);
    return with(outcome(Shown::Message, 0, fmt::format("You are now a {}.", nobilityName(rank))),
                {{"nobilityInfo", describeNobility(rank)}});
}

Json::Value giveStuff(Player& player, int gid, int units) {
    const auto& crates = armory::stuffGoods();
    const auto crate = std::ranges::find(crates, gid, &armory::StuffGoods::gid);
    if (crate == crates.end()) return outcome(Shown::Message, 0);
    // The forge keeps its materials by stuffId, not by the gid of the crate that held them.
    armory::armoryOf(player).materials[crate->stuffId] += units;
    return outcome(Shown::Message, array({armory::describeStuff(crate->stuffId, units)}),
                   "Materials added to the forge.");
}

Json::Value apply(Player& player, const GoodsKind& kind, int count) {
    // What the product counts depends on the use: seconds for timed effects, pieces or points for
    // the others. Two goods with a value of 3600 that rent a queue add 7200 seconds.
    const int value = kind.value * count;
    switch (kind.use) {
        case Use::RentQueue: return rentQueue(player, value);
        case Use::GemBox: return openGemBoxes(player, kind.gid, value);
        case Use::Medal: return ennoble(player, kind.gid, value);
        case Use::Stuff: return giveStuff(player, kind.gid, value);
        case Use::BookStuff:
            player.parts.heroes.talentStuff += value;
            return outcome(Shown::Message, array({object({{"count", value}})}), "Material added to the workshop.");
        case Use::Peace:
            raiseShield(player, kind, value);
            return outcome(Shown::Message, 0, "A peace shield now guards your cities.");
        case Use::People:
            player.city.people += value;
            return with(outcome(Shown::Message, value, fmt::format("{} people have settled here.", value)),
                        {{"addPeople", value}});
        case Use::VipPoints: player.vipPoints += value; return vipChanged(player, value);
        case Use::Chips: return addWheelChips(player, value);
        case Use::VipTime: extend(player, player.vipEnd, value); return vipChanged(player, player.vipEnd);
        case Use::Morale: raiseMorale(player, value); return outcome(Shown::Message, value, "The people celebrate.");
        case Use::BoostGold:
        case Use::BoostFood:
        case Use::BoostWood:
        case Use::BoostRock:
        case Use::BoostIron:
            boostProduction(player, boostedResource(kind.use), value);
            return outcome(Shown::Message, value, "The city works harder.");
        case Use::MarchAttack:
        case Use::MarchDefence:
        case Use::MarchWounded:
        case Use::MarchTroops:
            // The first use of a march buff creates its entry with an end of 0, which extend then
            // counts from now.
            extend(player, player.parts.troops.buffs[marchBuffKind(kind.use)], value);
            return outcome(Shown::Message, value, "Your marches grow stronger.");
        // A new use without a case of its own lands here and is taken for a resource, so give it a
        // case above unless it belongs to the run that starts at Use::Gold.
        default: return addResource(player, kind.use, value);
    }
}

/// Source goods of a mid-autumn exchange, used in a batch of whole trades.
Json::Value tradeFestivalGoods(Player& player, const GoodsKind& kind, int count) {
    const FestivalTrade* trade = std::ranges::find(kFestivalTrades, kind.gid, &FestivalTrade::source);
    require(trade != std::end(kFestivalTrades), Code::NotAllowed, "This item cannot be used here.");
    // Zero would pass the remainder test, hence the check for a positive count. With 3 pieces to a
    // trade, 6 give 2 of the target and 7 are refused.
    require(count > 0 && count % trade->each == 0, Code::NotAllowed, "That is not a whole number of trades.");
    // Taken before the target is added, so a player who has too few gains nothing.
    takeGoods(player, kind, count);
    player.goods[trade->target] += count / trade->each;
    if (isTreasureMap(trade->target)) player.parts.events.mapsExchanged += count / trade->each;
    return with(outcome(Shown::Message, count / trade->each, "The exchange is done."),
                {{"goods", describeOwned(player, kind)}});
}

}  // namespace

void takeGoods(Player& player, const GoodsKind& kind, int count) {
    // A refusal ends the call here, before the count is touched. An entry that falls to 0 stays in
    // the map.
    require(countOf(player.goods, kind.gid) >= count, Code::NotEnoughGoods, fmt::format("You lack a {}.", kind.name));
    player.goods[kind.gid] -= count;
}

Json::Value useGoods(Player& player, const GoodsKind& kind, int count) {
    if (kind.use == Use::Trade) return tradeFestivalGoods(player, kind, count);
    require(!needsTarget(kind.use) && !hasOwnScreen(kind.use), Code::NotAllowed, "This item cannot be used here.");
    takeGoods(player, kind, count);
    const Json::Value result = apply(player, kind, count);
    // Described after apply, so the count left and the end time of a buff are the new ones.
    return with(result, {{"goods", describeOwned(player, kind)}});
}

bool isStoreProduct(const std::string& productId) {
    return productId == monthCardTerms().productId || findBy(moneyPacks(), &MoneyPack::productId, productId);
}

Json::Value deliverPack(Player& player, const std::string& productId) {
    // The sale hero is handled first because it is neither the month card nor looked up among the
    // packs.
    if (productId == kSaleHeroProduct) return hireSaleHero(player);
    const MonthCardTerms& card = monthCardTerms();
    if (productId == card.productId) {
        auto& shop = player.parts.shop;
        // Cards do not add up: a second one is refused until the first has ended, and may be
        // bought in the very second it ends.
        require(shop.monthCardEnd <= player.now, Code::BadPurchase, "The month card is still running.");
        shop.monthCardEnd = player.now + Time{card.days} * kSecondsPerDay;
        // A new card starts with no day marked as paid, whatever the last card left here.
        shop.monthCardPaidDay = 0;
        player.user.money += card.moneyAtOnce;
        player.user.paymoney += card.moneyAtOnce;
        return object({{"user", describeUser(player)}, {"dollar", card.cents}, {"googleKey", productId}});
    }
    // The pack's money counts in both `money` and `paymoney`, and the user is described only after
    // that, so the reply holds the new balance.
    const MoneyPack* pack = findBy(moneyPacks(), &MoneyPack::productId, productId);
    require(pack, Code::BadPurchase, "That product is not sold here.");
    player.user.money += pack->money;
    player.user.paymoney += pack->money;
    player.goods[pack->gid] += pack->count;
    return object({{"user", describeUser(player)}, {"dollar", pack->cents}, {"googleKey", productId}});
}

int vipLevel(const Player& player) {
    // Points 0 to 499 are level 1, 500 is level 2, and 4500 or more stay at level 10.
    return std::min(kTopVipLevel, 1 + player.vipPoints / kVipPointsPerLevel);
}

Json::Value describeVipLevels() {
    Json::Value levels = array();
    for (int level = 1; level <= kTopVipLevel; ++level) {
        // "upgradePoint" is the step from the level before, and "totalPoint" the sum from the
        // start: level 3 has 500 and 1000. Level 1 needs no step.
        const int upgrade = level == 1 ? 0 : kVipPointsPerLevel;
        levels.append(
            object({{"level", level}, {"upgradePoint", upgrade}, {"totalPoint", (level - 1) * kVipPointsPerLevel}}));
    }
    return levels;
}

Json::Value describeThing(const Player& player, const ThingKind& kind) {
    return object({{"uid", player.user.uid},
                   {"tid", kind.tid},
                   {"id", kind.tid},
                   {"count", countOf(player.parts.shop.things, kind.tid)},
                   {"name", kind.name},
                   {"description", kind.description}});
}

Time medalEndOf(const Player& player, int gid) {
    const auto& shop = player.parts.shop;
    // The shop state holds a single medal, so any other gid gives 0 even while a rank is running.
    return shop.medal == gid && shop.medalEnd > player.now ? shop.medalEnd : 0;
}

Time buffEndOf(const Player& player, const GoodsKind& kind) {
    if (kind.use == Use::Peace) return shieldEndOf(player, kind.gid);
    const int resource = boostedResource(kind.use);
    // A negative resource means that the goods boost no production; what remains is the medal, and
    // that gives 0 for goods that are not the one worn.
    if (resource < 0) return medalEndOf(player, kind.gid);
    const auto& boosts = player.parts.cityAdmin.boosts;
    const auto found = boosts.find(resource);
    return found != boosts.end() && found->second > player.now ? found->second : 0;
}

Time marchBuffEndOf(const Player& player, const GoodsKind& kind) {
    const auto& buffs = player.parts.troops.buffs;
    const auto end = buffs.find(marchBuffKind(kind.use));
    // Kind 0 marks goods that give no march buff. The stored end is returned without a look at the
    // clock, so it may lie in the past.
    return end == buffs.end() || marchBuffKind(kind.use) == 0 ? 0 : end->second;
}

// `count` is whatever the caller wants to show, such as the pieces just gained, while "ownCount"
// is what the player holds.
Json::Value describeGoods(const Player& player, const GoodsKind& kind, int count) {
    return object({{"id", kind.gid},
                   {"gid", kind.gid},
                   {"uid", player.user.uid},
                   {"name", kind.name},
                   {"description", kind.description},
                   {"type", toJson(kind.type)},
                   {"value", kind.value},
                   {"directUse", directUse(kind.use)},
                   {"endtime", std::max(buffEndOf(player, kind), marchBuffEndOf(player, kind))},
                   {"canOpen", kind.use == Use::GemBox},
                   {"count", count},
                   {"subType", packCode(kind.use) != 0 ? packCode(kind.use) : buffKind(kind.use)},
                   {"ownCount", countOf(player.goods, kind.gid)}});
}

Json::Value describeOwned(const Player& player, const GoodsKind& kind) {
    return describeGoods(player, kind, countOf(player.goods, kind.gid));
}

Json::Value describeOffer(const Player& player, const GoodsKind& kind) {
    if (kind.price == 0) return {};
    const OfferTerms* terms = findBy(offerTerms(), &OfferTerms::gid, kind.gid);
    // A negative limit in the terms means no limit and gives -1. With a limit of 5 and 2 bought, 3
    // are left.
    const int left = terms && terms->limit >= 0 ? terms->limit - countOf(player.parts.shop.bought, kind.gid) : -1;
    return object({{"id", kind.gid},
                   {"gid", kind.gid},
                   {"type", toJson(kind.type)},
                   {"name", kind.name},
                   {"description", kind.description},
                   {"pack", 1},
                   {"price", terms ? terms->price : kind.price},
                   {"oriPrice", kind.price},
                   {"onsale", 1},
                   {"buycnt", std::max(left, -1)},
                   {"hot", terms && terms->hot ? 1 : 0},
                   {"position", kind.gid}});
}

int priceOf(const GoodsKind& kind, int buyType) {
    const OfferTerms* terms = findBy(offerTerms(), &OfferTerms::gid, kind.gid);
    // For a buyType of 0 this must agree with "price" in describeOffer, or the player would pay
    // something other than what the shop showed.
    return buyType == 0 && terms ? terms->price : kind.price;
}

}  // namespace sandbox
