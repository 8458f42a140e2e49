// Heroes' equipment. No piece has been forged yet, so every hero's slots are empty.

#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

Json::Value getUserArmorList(Call&) {
    return object({{"armorList", array()}});
}

}  // namespace

Replies repliesOfArmor() {
    return {
        {"getUserArmorList", getUserArmorList},
    };
}

}  // namespace sandbox
