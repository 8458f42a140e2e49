#include "sandbox/game/Bag.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/CityAdmin.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/HeroSales.h"
#include "sandbox/game/Pushes.h"
#include "sandbox/game/Snapshot.h"

namespace sandbox {
namespace {

constexpr int kVipPointsPerLevel = 500;

/// How the client shows the outcome: the reply's "itemType".
enum class Shown { Message = 1, Goods = 3, Resources = 5 };

Json::Value outcome(Shown shown, Json::Value value, const std::string& message = {}) {
    return object({{"itemType", toJson(shown)}, {"value", std::move(value)}, {"msg", message}});
}

bool needsTarget(Use use) {
    return use == Use::Nothing || use == Use::HastenWork || use == Use::HastenTraining || use == Use::HastenMarch ||
           use == Use::Raze;
}

void extend(const Player& player, Time& end, Time seconds) {
    end = std::max(end, player.now) + seconds;
}

Json::Value rentQueue(Player& player, Time seconds) {
    City& city = player.city;
    extend(player, city.rentedQueueEnd, seconds);
    push(player, Push::BuildingQueues,
         object({{"cityId", city.cid},
                 {"maxBuildingQueue", buildingQueues(player)},
                 {"buildingQueueEndtime", city.rentedQueueEnd}}));
    return outcome(Shown::Message, city.rentedQueueEnd, "More builders have joined your city.");
}

Json::Value addResource(Player& player, Use use, int amount) {
    const Resource& resource = kResources.at(static_cast<std::size_t>(use) - static_cast<std::size_t>(Use::Gold));
    player.city.stock.*resource.amount += amount;
    return outcome(Shown::Resources, array({object({{"type", resource.type}, {"count", amount}})}));
}

Json::Value openGemBoxes(Player& player, int count) {
    const Json::Value gems = arrayOf(kGemIds, [&](int gid) {
        player.goods[gid] += count;
        return describeGoods(player, goodsKind(gid), count);
    });
    return with(outcome(Shown::Goods, gems), {{"goodsList", gems}});
}

Json::Value vipChanged(Player& player, Json::Value value) {
    push(player, Push::Vip, object({{"vipLevel", vipLevel(player)}, {"endTime", player.vipEnd}}));
    return outcome(Shown::Message, std::move(value), "Your VIP standing has grown.");
}

Json::Value apply(Player& player, Use use, int value) {
    switch (use) {
        case Use::RentQueue: return rentQueue(player, value);
        case Use::GemBox: return openGemBoxes(player, value);
        case Use::Peace: return outcome(Shown::Message, 0, "Your enemies have turned back.");
        case Use::People:
            player.city.people += value;
            return with(outcome(Shown::Message, value, fmt::format("{} people have settled here.", value)),
                        {{"addPeople", value}});
        case Use::VipPoints: player.vipPoints += value; return vipChanged(player, value);
        case Use::VipTime: extend(player, player.vipEnd, value); return vipChanged(player, player.vipEnd);
        case Use::Morale: raiseMorale(player, value); return outcome(Shown::Message, value, "The people celebrate.");
        case Use::BoostGold:
        case Use::BoostFood:
        case Use::BoostWood:
        case Use::BoostRock:
        case Use::BoostIron:
            boostProduction(player, boostedResource(use), value);
            return outcome(Shown::Message, value, "The city works harder.");
        default: return addResource(player, use, value);
    }
}

}  // namespace

void takeGoods(Player& player, const GoodsKind& kind, int count) {
    require(countOf(player.goods, kind.gid) >= count, Code::NotEnoughGoods, fmt::format("You lack a {}.", kind.name));
    player.goods[kind.gid] -= count;
}

Json::Value useGoods(Player& player, const GoodsKind& kind, int count) {
    require(!needsTarget(kind.use), Code::NotAllowed, "This item cannot be used here.");
    takeGoods(player, kind, count);
    const Json::Value result = apply(player, kind.use, kind.value * count);
    return with(result, {{"goods", describeOwned(player, kind)}});
}

Json::Value deliverPack(Player& player, const std::string& productId) {
    if (productId == kSaleHeroProduct) return hireSaleHero(player);
    const MoneyPack* pack = findBy(moneyPacks(), &MoneyPack::productId, productId);
    require(pack, Code::BadPurchase, "That product is not sold here.");
    player.user.money += pack->money;
    player.user.paymoney += pack->money;
    player.goods[pack->gid] += pack->count;
    return object({{"user", describeUser(player)}, {"dollar", pack->cents}, {"googleKey", productId}});
}

int vipLevel(const Player& player) {
    return std::min(kTopVipLevel, 1 + player.vipPoints / kVipPointsPerLevel);
}

Json::Value describeGoods(const Player& player, const GoodsKind& kind, int count) {
    return object({{"id", kind.gid},
                   {"gid", kind.gid},
                   {"uid", player.user.uid},
                   {"name", kind.name},
                   {"description", kind.description},
                   {"type", toJson(kind.type)},
                   {"value", kind.value},
                   {"directUse", needsTarget(kind.use) ? 0 : 1},
                   {"canOpen", kind.use == Use::GemBox},
                   {"count", count},
                   {"subType", packCode(kind.use)},
                   {"ownCount", countOf(player.goods, kind.gid)}});
}

Json::Value describeOwned(const Player& player, const GoodsKind& kind) {
    return describeGoods(player, kind, countOf(player.goods, kind.gid));
}

Json::Value describeOffer(const GoodsKind& kind) {
    if (kind.price == 0) return {};
    return object({{"id", kind.gid},
                   {"gid", kind.gid},
                   {"type", toJson(kind.type)},
                   {"name", kind.name},
                   {"description", kind.description},
                   {"pack", 1},
                   {"price", kind.price},
                   {"oriPrice", kind.price},
                   {"onsale", 1},
                   {"hot", 0},
                   {"position", kind.gid}});
}

}  // namespace sandbox
