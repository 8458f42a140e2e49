// The buffs that are active on the player or a city.

#include "sandbox/game/CityAdmin.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

Json::Value listBuffs(Call& call) {
    return object({{"bufferList", array()}, {"goodsList", array()}, {"nowTime", call.now}});
}

Json::Value getUserBufferByType(Call& call) {
    return object({{"buffer", describeBoost(call.player(), call.number("bufType"))}});
}

}  // namespace

Replies repliesOfBuffer() {
    return {
        {"getUserBuffer", listBuffs},
        {"getCityBuffer", listBuffs},
        {"getMianzhanpaiBuffer", acknowledge},
        {"getUserBufferByType", getUserBufferByType},
    };
}

}  // namespace sandbox
