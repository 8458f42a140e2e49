// Listing and using goods.

#include <algorithm>

#include "sandbox/game/Armory.h"
#include "sandbox/game/Artifacts.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/CityAdmin.h"
#include "sandbox/game/Construction.h"
#include "sandbox/game/CrossTroops.h"
#include "sandbox/game/Donations.h"
#include "sandbox/game/Economy.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Nobility.h"
#include "sandbox/game/Queues.h"
#include "sandbox/game/Shield.h"
#include "sandbox/game/WorldMap.h"
#include "sandbox/replies/Call.h"
#include "sandbox/tables/Offers.h"

namespace sandbox {
namespace {

/// Takes one of the request's "gid", which must be meant for this use.
const GoodsKind& takeOne(Call& call, Use use) {
    const GoodsKind& kind = goodsKind(call.number("gid"));
    // Checked before the taking, so that an item meant for another use stays in the bag.
    require(kind.use == use, Code::NotAllowed, "This item cannot be used here.");
    takeGoods(call.player(), kind, 1);
    return kind;
}

// The common end of the hastening replies. The goods are described here, so the item must have
// been taken before this call for the count to be the one left. The useType goes back just as the
// request gave it.
Json::Value hastened(Call& call, const GoodsKind& kind, const Json::Value& queue) {
    return object(
        {{"useType", call.request["useType"]}, {"queue", queue}, {"goods", describeOwned(call.player(), kind)}});
}

// The order must be the city's own entry, not a copy, because its work is changed in place. It is
// described after that, so the reply carries the new times.
Json::Value hastenOrder(Call& call, const GoodsKind& kind, Order& order) {
    hasten(call.player(), order.work, kind.value);
    return hastened(call, kind, describe(call.player(), order));
}

// One listing for several requests; the use is fixed at compile time, which gives the table at the
// end a plain function for each of them.
template <Use use>
Json::Value listForUse(Call& call) {
    // A kind of another use yields a null value in place of a description.
    const auto ifForUse = [&](const GoodsKind& kind) {
        return kind.use == use ? describeOwned(call.player(), kind) : Json::Value();
    };
    return object({{"goodsList", arrayOf(goodsKinds(), ifForUse)}});
}

/// Both kinds of VIP goods, with the counts owned.
Json::Value getVipGoodsList(Call& call) {
    // listForUse takes a single use, and this list joins two, hence a filter of its own.
    const auto ifVip = [&](const GoodsKind& kind) {
        const bool vip = kind.use == Use::VipPoints || kind.use == Use::VipTime;
        return vip ? describeOwned(call.player(), kind) : Json::Value();
    };
    return object({{"goodsList", arrayOf(goodsKinds(), ifVip)}});
}

Json::Value getSingleGoods(Call& call) {
    const int gid = call.number("gid");
    // Artifacts are asked about first, since they are described from the realm and the time and
    // not from the table of goods.
    if (isArtifact(gid)) return object({{"goods", describeArtifact(call.realm, call.player(), gid, call.now)}});
    return object({{"goods", describeOwned(call.player(), goodsKind(gid))}});
}

/// Of the goods asked for, those that the realm knows: the festival's beer and flowers are red packets here.
Json::Value getGoodsByGids(Call& call) {
    Json::Value list = array();
    // The reply follows the order of the request. An id that findBy does not know is skipped, so
    // one unknown id does not spoil the rest of the list.
    for (int gid : call.numbers("gids")) {
        if (const GoodsKind* kind = findBy(goodsKinds(), &GoodsKind::gid, gid))
            list.append(describeOwned(call.player(), *kind));
    }
    return object({{"goodsList", list}});
}

/// One letter or ticket of the festival for beer; the reply holds both goods as they are now.
Json::Value beerExchange(Call& call) {
    Player& player = call.player();
    const int type = call.number("exchangeType");
    const BeerExchange& exchange = getBy(kBeerExchanges, &BeerExchange::type, type, "beer exchange");
    const GoodsKind& beer = goodsKind(kFestivalBeer);
    // The whole price is checked up front. With a price of 5 and 4 beers owned, nothing is taken
    // and nothing is given.
    require(countOf(player.goods, beer.gid) >= exchange.beer, Code::NotEnoughGoods,
            "You have too little beer for this exchange.");
    takeGoods(player, beer, exchange.beer);
    ++player.goods[exchange.gid];
    // Both descriptions are made after the two counts have changed, so the client can replace what
    // it shows without another request.
    return object({{"goodsList", array({describeOwned(player, beer), describeOwned(player, goodsKind(exchange.gid))})},
                   {"exchangeType", type}});
}

/// The crates of the blacksmith's materials: of the materials named, of all when none are, or of one group.
Json::Value stuffGoodsWhere(Call& call, auto wanted) {
    // The predicate picks the crates and this function does the rest; the two requests below
    // differ just in how they pick. The count owned plays no part in the choice.
    Json::Value list = array();
    for (const armory::StuffGoods& crate : armory::stuffGoods()) {
        if (wanted(crate)) list.append(describeOwned(call.player(), goodsKind(crate.gid)));
    }
    return object({{"goodsList", list}});
}

Json::Value getArmorStuffGoods(Call& call) {
    const std::vector<int> ids = call.numbers("stuffIds");
    // Materials are compared by group, not by id: asking for one material brings the crates of
    // every material in its group. An empty request brings all the crates.
    return stuffGoodsWhere(call, [&](const armory::StuffGoods& crate) {
        return ids.empty() || std::ranges::any_of(ids, [&](int id) {
                   return armory::stuffGroupOf(id) == armory::stuffGroupOf(crate.stuffId);
               });
    });
}

Json::Value getArmorStuffGoodsByGroup(Call& call) {
    // Here the client names the group itself, so it is compared as it stands, without going
    // through a material's id.
    const int group = call.number("group");
    return stuffGoodsWhere(
        call, [&](const armory::StuffGoods& crate) { return armory::stuffGroupOf(crate.stuffId) == group; });
}

/// Every kind of red packet, the player's count of each too when he has none.
Json::Value getRedPacketGoods(Call& call) {
    // Red packets are told by their id and not by their use. Both ends belong to the range: 200
    // and 399 are listed, 199 and 400 are not.
    constexpr int kFirstPacket = 200;
    constexpr int kLastPacket = 399;
    return object({{"goodsList", arrayOf(goodsKinds(), [&](const GoodsKind& kind) {
                        return kind.gid >= kFirstPacket && kind.gid <= kLastPacket ? describeOwned(call.player(), kind)
                                                                                   : Json::Value();
                    })}});
}

// One pass gives what the player owns and another what the shop offers. Both use the same test, a
// packCode other than 0, so the two lists cover the same kinds of goods.
Json::Value getResourcePackList(Call& call) {
    const auto pack = [&](const GoodsKind& kind) {
        return packCode(kind.use) != 0 ? describeOwned(call.player(), kind) : Json::Value();
    };
    const auto offer = [&](const GoodsKind& kind) {
        return packCode(kind.use) != 0 ? describeOffer(call.player(), kind) : Json::Value();
    };
    return object({{"goodsList", arrayOf(goodsKinds(), pack)}, {"shopList", arrayOf(goodsKinds(), offer)}});
}

/// The client names the resource of a boost by its speed type: 0 food ... 3 iron, and 5 silver.
Json::Value getProductSpeedGoods(Call& call) {
    constexpr int kSilverSpeedType = 5;
    const int speedType = call.number("speedType", 0, kSilverSpeedType);
    // The client's numbers are shifted against those of boostedResource, where silver is 0 and the
    // others follow from 1. So food, sent as 0, becomes 1, iron goes from 3 to 4, and silver from
    // 5 to 0.
    const int resource = speedType == kSilverSpeedType ? 0 : speedType + 1;
    const auto boosting = [&](const GoodsKind& kind) {
        return boostedResource(kind.use) == resource ? describeOwned(call.player(), kind) : Json::Value();
    };
    return object({{"goodsList", arrayOf(goodsKinds(), boosting)}});
}

// Two uses have a waiting time: morale goods, whose wait depends on the city too, and peace goods,
// whose wait is that of the shield. For other goods the answer is 0.
Json::Value getGoodsCdTime(Call& call) {
    const GoodsKind& kind = goodsKind(call.number("gid"));
    const Time wait = kind.use == Use::Morale  ? moraleGoodsWait(call.player(), call.city())
                      : kind.use == Use::Peace ? shieldCooldownLeft(call.player())
                                               : 0;
    return object({{"cdTime", static_cast<Json::Int64>(wait)}});
}

// Three ways lead from here: artifacts are opened, the item that refreshes donations deals new
// ones, and the rest goes through useGoods. The artifact test comes before goodsKind, which looks
// in the table of goods.
Json::Value useOne(Call& call) {
    const int gid = call.number("gid");
    if (isArtifact(gid)) return openArtifact(call.realm, call.player(), gid, call.now);
    const GoodsKind& kind = goodsKind(gid);
    if (kind.gid != kDonationRefreshGid) return useGoods(call.player(), kind, 1);
    // This branch bypasses useGoods, so it has to take the item itself. It does so before the
    // reply is put together, and the count in "goods" is already the lower one.
    takeGoods(call.player(), kind, 1);
    return with(dealDonationsNow(call.player()), {{"goods", describeOwned(call.player(), kind)}});
}

Json::Value discardArtifact(Call& call) {
    return throwArtifact(call.realm, call.player(), call.number("gid"), call.now);
}

// Unlike useOne, this looks the id up in the table of goods straight away, with no branch for
// artifacts or for the donation item. The count runs from 1 to kMostGoodsAtOnce.
Json::Value useInBatch(Call& call) {
    return useGoods(call.player(), goodsKind(call.number("gid")), call.number("count", 1, kMostGoodsAtOnce));
}

/// Experience or buff goods, spent on one of the city's heroes.
template <Use use>
Json::Value useOnHero(Call& call) {
    Player& player = call.player();
    // The hero is found before the item is taken, so a wrong hero id costs the player nothing.
    Hero& hero = heroOf(player, call.number64("hid"));
    const GoodsKind& kind = takeOne(call, use);
    // takeOne has already removed the item from the bag; this call applies its effect. Hero and
    // goods are described afterwards, so both show the result.
    giveHeroGoods(player, hero, kind, 1);
    return object({{"hero", describeHero(player, hero)}, {"goods", describeOwned(player, kind)}});
}

Json::Value useMojiaGoods(Call& call) {
    const GoodsKind& kind = takeOne(call, Use::HastenWork);
    City& city = call.city();
    // A useType of 1 hastens the city's research order, and 0 the building at the place that the
    // request names. Research has no order id in the request, so it is found by its kind.
    if (call.number("useType", 0, 1) == 1) {
        return hastenOrder(call, kind, getBy(city.orders, &Order::kind, QueueKind::Research, "research"));
    }
    Building& building = buildingAt(city, call.place());
    hasten(call.player(), building.work, kind.value);
    return hastened(call, kind, describe(city, building));
}

Json::Value useXunlianshi(Call& call) {
    // The same goods serve two queues: a useType of 0 means the training of soldiers and 1 the
    // building of defences. The order is then looked up within that queue, by "qid".
    const QueueKind queue = call.number("useType", 0, 1) == 0 ? QueueKind::Training : QueueKind::Defence;
    return hastenOrder(call, takeOne(call, Use::HastenTraining), orderOf(call.city(), queue, call.number("qid")));
}

Json::Value useJiXingjun(Call& call) {
    Player& player = call.player();
    // The tid may name a cross troop or an ordinary march. Cross troops are tried first; just when
    // none has that id is it looked up among the player's marches.
    if (CrossTroop* troop = findCrossTroop(player, call.number("tid"))) {
        // Tested before takeOne, so a troop that is standing still does not use up the item.
        require(isCrossTroopMarching(*troop), Code::NotAllowed, "That troop is not on the march.");
        const GoodsKind& kind = takeOne(call, Use::HastenMarch);
        return object({{"queue", hastenCrossTroop(player, *troop, kind.value)}});
    }
    const GoodsKind& kind = takeOne(call, Use::HastenMarch);
    March& march = getBy(player.marches, &March::id, call.number("tid"), "march");
    // For a march the item's value is a percentage of the time left, not a number of seconds. With
    // 600 seconds to go and a value of 30, 600 * 30 / 100 takes off 180. Multiplying first
    // matters: 30 / 100 alone would be 0 in whole numbers.
    hasten(player, march.work, (march.work.end - player.now) * kind.value / 100);
    return object({{"queue", describe(march)}});
}

Json::Value useFireBarrel(Call& call) {
    const int id = call.number("buildingId");
    const Building& building = getBy(call.city().buildings, &Building::id, id, "building");
    require(building.bid != Bid::TownHall, Code::NotAllowed, "A city needs its Town Hall.");
    // Razing a building whose work is still running would leave that work without its building, so
    // it must be idle.
    require(building.state == Building::State::Idle, Code::NotAllowed, "Builders are at work here.");
    // The request names no item, so it is found by its use. It is taken after both checks, and a
    // refusal there costs nothing.
    takeGoods(call.player(), getBy(goodsKinds(), &GoodsKind::use, Use::Raze, "item"), 1);
    // The reference `building` points into the city's list and must not be read after this; the
    // reply uses the id copied at the start.
    removeBuilding(call.city(), id);
    return object({{"buildingId", id}});
}

// Things have a table of their own, with a tid where goods have a gid.
Json::Value getSingleThings(Call& call) {
    const ThingKind& kind = getBy(thingKinds(), &ThingKind::tid, call.number("tid"), "item");
    return object({{"things", describeThing(call.player(), kind)}});
}

// ---- Moving the city

const Province& provinceOf(int tile) {
    // A tile's number counts along the rows. Were a row 1000 tiles long, tile 25012 would lie at x
    // 12 and y 25.
    const int x = tile % kTileRow;
    const int y = tile / kTileRow;
    const auto holds = [&](const Province& province) {
        // The borders belong to the province on all four sides.
        return x >= province.firstX && x <= province.lastX && y >= province.firstY && y <= province.lastY;
    };
    const auto found = std::ranges::find_if(provinces(), holds);
    // A tile that lies in none of the provinces counts as one of the first, so callers get a valid
    // reference in either case.
    return found == provinces().end() ? provinces().front() : *found;
}

/// Takes the goods and moves the current city to `tile`, which must be free.
Json::Value moveCity(Call& call, int gid, int tile) {
    // Asked before the item is taken, so that an occupied tile does not cost the player his goods.
    // The three requests below all end here and differ in the item and in how they find the tile.
    require(isFree(call.realm, tile), Code::NotAllowed, "That place is not free.");
    takeGoods(call.player(), goodsKind(gid), 1);
    relocate(call.player(), call.city(), tile);
    return object({{"targetCid", tile}});
}

/// Into the province named, or one that the server picks for province 0.
Json::Value changeCityPosition(Call& call) {
    const int id = call.number("province", 0, static_cast<int>(provinces().size()));
    // Province ids count from 1 and the list from 0. For province 0 the lord's uid decides, so the
    // same lord is sent to the same one each time: with 6 provinces, uid 1007 gives 1007 % 6 = 5,
    // the sixth in the list.
    const std::size_t index = id > 0 ? static_cast<std::size_t>(id - 1)
                                     : static_cast<std::size_t>(call.player().user.uid) % provinces().size();
    const Province& province = provinces()[index];
    // The middle of the province, rounded down: columns 1 to 200 give 100. It is where the search
    // for a free tile starts, not where the city must land.
    const int centre = tileAt((province.firstX + province.lastX) / 2, (province.firstY + province.lastY) / 2);
    return moveCity(call, 24, freeTileNear(call.realm, centre));
}

// Coordinates count from 1, and kMapSize itself is still on the map.
int pointedTile(Call& call) {
    return tileAt(call.number("xpos", 1, kMapSize), call.number("ypos", 1, kMapSize));
}

/// Within the province where the city stands.
Json::Value changeCityPositionPointing(Call& call) {
    const int tile = pointedTile(call);
    // The city's cid is the number of the tile it stands on, which is why provinceOf can take it.
    // Provinces are compared by id.
    require(provinceOf(tile).id == provinceOf(call.city().cid).id, Code::NotAllowed,
            "That place lies outside your province.");
    return moveCity(call, 82, tile);
}

// No province is compared here, so the whole map is open. The move takes another item than the one
// within the province, 84 instead of 82.
Json::Value changeCityPositionPointingNoLimit(Call& call) {
    return moveCity(call, 84, pointedTile(call));
}

// ---- Changing a field

constexpr Bid kFieldKinds[] = {Bid::Farm, Bid::LumberMill, Bid::Quarry, Bid::IronMine};
// The last level at which item 131 is enough; from level 10 on the change takes item 132.
constexpr int kHighestCheapChange = 9;

Json::Value changeResourceBuilding(Call& call) {
    Building& field = getBy(call.city().buildings, &Building::id, call.number("buildingId"), "building");
    // The cast accepts any number. It is the isField test below that keeps values that are not
    // fields out of the city.
    const auto target = static_cast<Bid>(call.number("targetType"));
    const auto isField = [](Bid bid) { return std::ranges::find(kFieldKinds, bid) != std::end(kFieldKinds); };
    // Both sides must be fields, and different ones: a change from farm to farm would use up the
    // item for nothing.
    require(isField(field.bid) && isField(target) && target != field.bid, Code::NotAllowed,
            "Only a field can become another kind of field.");
    require(field.state == Building::State::Idle, Code::NotAllowed, "Builders are at work here.");
    takeGoods(call.player(), goodsKind(field.level <= kHighestCheapChange ? 131 : 132), 1);
    // The kind is all that changes; the field keeps its id, place and level.
    field.bid = target;
    return object({{"buildingId", field.id}, {"targetType", toJson(target)}});
}

/// An honour medal, used from its own list: the rank that it lends, and its buff.
Json::Value useTuiEnLing(Call& call) {
    Player& player = call.player();
    const GoodsKind& kind = goodsKind(call.number("gid"));
    require(kind.use == Use::Medal, Code::NotAllowed, "That is no medal.");
    // Must come before the buff is described, since medalEndOf and realNobility are read for the
    // state with the medal in use. The general reply of useGoods is dropped, as this request has
    // its own.
    useGoods(player, kind, 1);
    const Json::Value buff = object({{"id", kind.gid},
                                     {"gid", kind.gid},
                                     {"buftype", buffKind(kind.use)},
                                     {"name", kind.name},
                                     {"endtime", static_cast<Json::Int64>(medalEndOf(player, kind.gid))}});
    return object({{"nobility", realNobility(player)}, {"userBufer", buff}, {"gid", kind.gid}});
}

/// Several gem boxes of one kind opened together.
Json::Value openMoreGemBox(Call& call) {
    const GoodsKind& kind = goodsKind(call.number("gid"));
    require(kind.use == Use::GemBox, Code::NotAllowed, "That is no gem box.");
    const int count = call.number("count", 1, kMostGoodsAtOnce);
    // useGoods does the opening and the taking; from its reply just the list of what came out is
    // passed on, next to the kind and the number of boxes.
    const Json::Value opened = useGoods(call.player(), kind, count);
    return object({{"gid", kind.gid}, {"count", count}, {"goodsList", opened["goodsList"]}});
}

/// The letter on the lord's flag.
Json::Value changeUserFlagchar(Call& call) {
    constexpr int kLongestFlag = 4;
    Player& player = call.player();
    // The flag goes through the same reading of a name as the word of a search, with its own
    // limit. The reply returns what was stored.
    player.user.flagchar = call.name("newchar", kLongestFlag);
    return object({{"newchar", player.user.flagchar}});
}

}  // namespace

// The names are those of the client's requests. Several share one template: the lists that filter
// by a single use, and the two requests that spend goods on a hero.
Replies repliesOfGoods() {
    return {
        {"getSingleGoods", getSingleGoods},
        {"getArmorStuffGoods", getArmorStuffGoods},
        {"getArmorStuffGoodsByGroup", getArmorStuffGoodsByGroup},
        {"getGoodsByGids", getGoodsByGids},
        {"getMojiaGoods", listForUse<Use::HastenWork>},
        {"getXunlianshiGoods", listForUse<Use::HastenTraining>},
        {"getJiXingjunGoods", listForUse<Use::HastenMarch>},
        {"getRedPacketGoods", getRedPacketGoods},
        {"beerExchange", beerExchange},
        {"useGoods", useOne},
        {"throwArtifact", discardArtifact},
        {"getHeroExpGoodsList", listForUse<Use::HeroExp>},
        {"getVipGoodsList", getVipGoodsList},
        {"useAddHeroExpBook", useOnHero<Use::HeroExp>},
        {"useHeroBufferGoods", useOnHero<Use::HeroBuff>},
        {"getResourcePackList", getResourcePackList},
        {"getProductSpeedGoods", getProductSpeedGoods},
        {"getGoodsCdTime", getGoodsCdTime},
        {"useGoodsInBatch", useInBatch},
        {"useMojiaGoods", useMojiaGoods},
        {"useXunlianshi", useXunlianshi},
        {"useJiXingjun", useJiXingjun},
        {"useFireBarrel", useFireBarrel},
        {"getTuiEnLingGoods", listForUse<Use::Medal>},
        {"useTuiEnLing", useTuiEnLing},
        {"openMoreGemBox", openMoreGemBox},
        {"changeUserFlagchar", changeUserFlagchar},
        {"getSingleThings", getSingleThings},
        {"changeCityPosition", changeCityPosition},
        {"changeCityPositionPointing", changeCityPositionPointing},
        {"changeCityPositionPointingNoLimit", changeCityPositionPointingNoLimit},
        {"changeResourceBuilding", changeResourceBuilding},
    };
}

}  // namespace sandbox
