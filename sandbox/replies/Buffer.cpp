// The buffs that are active on the player or a city.

#include "sandbox/game/Bag.h"
#include "sandbox/game/CityAdmin.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Shield.h"
#include "sandbox/replies/Call.h"
#include "sandbox/tables/Tricks.h"

namespace sandbox {
namespace {

/// The player's buffs by the goods that gave them, those that ran out too, which the server lists until they are
/// replaced; and every kind of goods that gives one.
Json::Value getUserBuffer(Call& call) {
    Player& player = call.player();
    Json::Value buffs = array();
    Json::Value goods = array();
    const auto& boosts = player.parts.cityAdmin.boosts;
    for (const GoodsKind& kind : goodsKinds()) {
        const int buff = buffKind(kind.use);
        if (buff == 0) continue;
        goods.append(describeOwned(player, kind));
        const int resource = boostedResource(kind.use);
        const auto boost = resource >= 0 ? boosts.find(resource) : boosts.end();
        Time end = boost != boosts.end() ? boost->second : 0;
        if (kind.use == Use::Medal) end = medalEndOf(player, kind.gid);
        if (marchBuffKind(kind.use) != 0) end = marchBuffEndOf(player, kind);
        if (kind.use == Use::Peace) end = shieldEndOf(player, kind.gid);
        if (end == 0) continue;
        buffs.append(object({{"id", kind.gid},
                             {"gid", kind.gid},
                             {"buftype", buff},
                             {"name", kind.name},
                             {"endtime", static_cast<Json::Int64>(end)}}));
    }
    return object({{"bufferList", buffs}, {"goodsList", goods}, {"nowTime", call.now}});
}

/// A stratagem acting on a city; its end time is 0 when it has run out or never ran.
Json::Value describeCityTrick(const TrickKind& kind, Time end, Time now) {
    return object({{"id", kind.id},
                   {"trickId", kind.id},
                   {"name", kind.name},
                   {"description", kind.description},
                   {"cost", kind.cost},
                   {"buftype", kind.effect},
                   {"bufparam", kind.strength},
                   {"endtime", end > now ? end : 0}});
}

const std::map<int, Time>& tricksOn(Call& call) {
    return call.player().parts.troops.cityTricks[call.city().cid];
}

Json::Value getCityBuffer(Call& call) {
    Json::Value list = array();
    for (const auto& [id, end] : tricksOn(call)) {
        if (end > call.now) list.append(describeCityTrick(trickKind(id), end, call.now));
    }
    return object({{"bufferList", list}, {"nowTime", call.now}});
}

Json::Value getCityBufferByType(Call& call) {
    const TrickKind& kind = trickKind(call.number("bufferType"));
    const auto& tricks = tricksOn(call);
    const auto found = tricks.find(kind.id);
    return object({{"cityBuffer", describeCityTrick(kind, found != tricks.end() ? found->second : 0, call.now)},
                   {"nowTime", call.now}});
}

/// A hero's buffs, and when it may next be rewarded.
Json::Value getHeroBuffer(Call& call) {
    Player& player = call.player();
    const Hero& hero = heroOf(player, call.number64("hid"));
    return object({{"bufferList", describeHeroBuffs(player, hero)},
                   {"nowTime", call.now},
                   {"heroOtherInfo",
                    object({{"hid", hero.hid}, {"largessCdTime", largessWait(player, hero)}, {"escapeCdTime", 0}})}});
}

Json::Value getUserBufferByType(Call& call) {
    return object({{"buffer", describeBoost(call.player(), call.number("bufType"))}});
}

}  // namespace

Replies repliesOfBuffer() {
    return {
        {"getUserBuffer", getUserBuffer},
        {"getCityBuffer", getCityBuffer},
        {"getCityBufferByType", getCityBufferByType},
        {"getHeroBuffer", getHeroBuffer},
        {"getMianzhanpaiBuffer", [](Call& call) { return describeShield(call.player()); }},
        {"getUserBufferByType", getUserBufferByType},
    };
}

}  // namespace sandbox
