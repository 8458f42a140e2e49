// The buffs that are active on the player or a city. No goods give one yet.

#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

Json::Value listBuffs(Call& call) {
    return object({{"bufferList", array()}, {"goodsList", array()}, {"nowTime", call.now}});
}

}  // namespace

Replies repliesOfBuffer() {
    return {
        {"getUserBuffer", listBuffs},
        {"getCityBuffer", listBuffs},
        {"getMianzhanpaiBuffer", acknowledge},
    };
}

}  // namespace sandbox
