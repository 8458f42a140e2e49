// The buffs that are active on the player or a city.

#include "sandbox/game/CityAdmin.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

Json::Value listBuffs(Call& call) {
    return object({{"bufferList", array()}, {"goodsList", array()}, {"nowTime", call.now}});
}

/// A hero's buffs, and when it may next be rewarded.
Json::Value getHeroBuffer(Call& call) {
    Player& player = call.player();
    const Hero& hero = heroOf(player, call.number("hid"));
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
        {"getUserBuffer", listBuffs},
        {"getCityBuffer", listBuffs},
        {"getHeroBuffer", getHeroBuffer},
        {"getMianzhanpaiBuffer", acknowledge},
        {"getUserBufferByType", getUserBufferByType},
    };
}

}  // namespace sandbox
