// Listing and using goods.

#include "sandbox/game/Bag.h"
#include "sandbox/game/CityAdmin.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/Queues.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

/// Takes one of the request's "gid", which must be meant for this use.
const GoodsKind& takeOne(Call& call, Use use) {
    const GoodsKind& kind = goodsKind(call.number("gid"));
    require(kind.use == use, Code::NotAllowed, "This item cannot be used here.");
    takeGoods(call.player(), kind, 1);
    return kind;
}

Json::Value hastened(Call& call, const GoodsKind& kind, const Json::Value& queue) {
    return object(
        {{"useType", call.request["useType"]}, {"queue", queue}, {"goods", describeOwned(call.player(), kind)}});
}

Json::Value hastenOrder(Call& call, const GoodsKind& kind, Order& order) {
    hasten(call.player(), order.work, kind.value);
    return hastened(call, kind, describe(call.player(), order));
}

template <Use use>
Json::Value listForUse(Call& call) {
    const auto ifForUse = [&](const GoodsKind& kind) {
        return kind.use == use ? describeOwned(call.player(), kind) : Json::Value();
    };
    return object({{"goodsList", arrayOf(goodsKinds(), ifForUse)}});
}

Json::Value getSingleGoods(Call& call) {
    return object({{"goods", describeOwned(call.player(), goodsKind(call.number("gid")))}});
}

Json::Value getGoodsByGids(Call& call) {
    const auto owned = [&](int gid) { return describeOwned(call.player(), goodsKind(gid)); };
    return object({{"goodsList", arrayOf(call.numbers("gids"), owned)}});
}

Json::Value getRedPacketGoods(Call&) {
    return object({{"goodsList", array()}});
}

Json::Value getResourcePackList(Call& call) {
    const auto pack = [&](const GoodsKind& kind) {
        return packCode(kind.use) != 0 ? describeOwned(call.player(), kind) : Json::Value();
    };
    const auto offer = [](const GoodsKind& kind) {
        return packCode(kind.use) != 0 ? describeOffer(kind) : Json::Value();
    };
    return object({{"goodsList", arrayOf(goodsKinds(), pack)}, {"shopList", arrayOf(goodsKinds(), offer)}});
}

/// The client names the resource of a boost by its speed type: 0 food ... 3 iron, and 5 silver.
Json::Value getProductSpeedGoods(Call& call) {
    constexpr int kSilverSpeedType = 5;
    const int speedType = call.number("speedType", 0, kSilverSpeedType);
    const int resource = speedType == kSilverSpeedType ? 0 : speedType + 1;
    const auto boosting = [&](const GoodsKind& kind) {
        return boostedResource(kind.use) == resource ? describeOwned(call.player(), kind) : Json::Value();
    };
    return object({{"goodsList", arrayOf(goodsKinds(), boosting)}});
}

Json::Value getGoodsCdTime(Call& call) {
    const GoodsKind& kind = goodsKind(call.number("gid"));
    const Time wait = kind.use == Use::Morale ? moraleGoodsWait(call.player(), call.city()) : 0;
    return object({{"cdTime", static_cast<Json::Int64>(wait)}});
}

Json::Value useOne(Call& call) {
    return useGoods(call.player(), goodsKind(call.number("gid")), 1);
}

Json::Value useInBatch(Call& call) {
    return useGoods(call.player(), goodsKind(call.number("gid")), call.number("count", 1, kMostGoodsAtOnce));
}

Json::Value useMojiaGoods(Call& call) {
    const GoodsKind& kind = takeOne(call, Use::HastenWork);
    City& city = call.city();
    if (call.number("useType", 0, 1) == 1) {
        return hastenOrder(call, kind, getBy(city.orders, &Order::kind, QueueKind::Research, "research"));
    }
    Building& building = buildingAt(city, call.place());
    hasten(call.player(), building.work, kind.value);
    return hastened(call, kind, describe(city, building));
}

Json::Value useXunlianshi(Call& call) {
    const QueueKind queue = call.number("useType", 0, 1) == 0 ? QueueKind::Training : QueueKind::Defence;
    return hastenOrder(call, takeOne(call, Use::HastenTraining), orderOf(call.city(), queue, call.number("qid")));
}

Json::Value useJiXingjun(Call& call) {
    Player& player = call.player();
    const GoodsKind& kind = takeOne(call, Use::HastenMarch);
    March& march = getBy(player.marches, &March::id, call.number("tid"), "march");
    hasten(player, march.work, (march.work.end - player.now) * kind.value / 100);
    return object({{"queue", describe(march)}});
}

Json::Value useFireBarrel(Call& call) {
    const int id = call.number("buildingId");
    const Building& building = getBy(call.city().buildings, &Building::id, id, "building");
    require(building.bid != Bid::TownHall, Code::NotAllowed, "A city needs its Town Hall.");
    require(building.state == Building::State::Idle, Code::NotAllowed, "Builders are at work here.");
    takeGoods(call.player(), getBy(goodsKinds(), &GoodsKind::use, Use::Raze, "item"), 1);
    removeBuilding(call.city(), id);
    return object({{"buildingId", id}});
}

}  // namespace

Replies repliesOfGoods() {
    return {
        {"getSingleGoods", getSingleGoods},
        {"getGoodsByGids", getGoodsByGids},
        {"getMojiaGoods", listForUse<Use::HastenWork>},
        {"getXunlianshiGoods", listForUse<Use::HastenTraining>},
        {"getJiXingjunGoods", listForUse<Use::HastenMarch>},
        {"getRedPacketGoods", getRedPacketGoods},
        {"useGoods", useOne},
        {"getResourcePackList", getResourcePackList},
        {"getProductSpeedGoods", getProductSpeedGoods},
        {"getGoodsCdTime", getGoodsCdTime},
        {"useGoodsInBatch", useInBatch},
        {"useMojiaGoods", useMojiaGoods},
        {"useXunlianshi", useXunlianshi},
        {"useJiXingjun", useJiXingjun},
        {"useFireBarrel", useFireBarrel},
    };
}

}  // namespace sandbox
