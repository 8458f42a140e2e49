#pragma once

#include "data/records/Shop.h"
#include "data/records/User.h"
#include "util/json/Fields.h"

namespace VTProtocol {

/// What every confirmation of a real-money purchase carries, whichever store it went through.
struct PurchaseResult {
    MemUser user;
    int dollar = 0;
    /// The progress toward the next top-up reward; all zero when there is none.
    MemNextReward nextReward;
    VT_FIELDS(user, dollar, nextReward);
};

}  // namespace VTProtocol
