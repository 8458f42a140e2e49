// The buffs that are active on the player or a city.

#include "sandbox/game/CityAdmin.h"
#include "sandbox/replies/Call.h"
#include "sandbox/tables/Tricks.h"

namespace sandbox {
namespace {

Json::Value listBuffs(Call& call) {
    return object({{"bufferList", array()}, {"goodsList", array()}, {"nowTime", call.now}});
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
    const int hid = call.number("hid");
    return object({{"bufferList", array()},
                   {"nowTime", call.now},
                   {"heroOtherInfo", object({{"hid", hid}, {"largessCdTime", 0}, {"escapeCdTime", 0}})}});
}

Json::Value getUserBufferByType(Call& call) {
    return object({{"buffer", describeBoost(call.player(), call.number("bufType"))}});
}

}  // namespace

Replies repliesOfBuffer() {
    return {
        {"getUserBuffer", listBuffs},
        {"getCityBuffer", getCityBuffer},
        {"getCityBufferByType", getCityBufferByType},
        {"getHeroBuffer", getHeroBuffer},
        {"getMianzhanpaiBuffer", acknowledge},
        {"getUserBufferByType", getUserBufferByType},
    };
}

}  // namespace sandbox
