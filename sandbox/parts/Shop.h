/// Purchases and offers beyond the goods' table: what the player bought of limited offers, his quest items, the month
/// card and the honour medal that runs.
#pragma once

#include <map>

#include "sandbox/base/Json.h"

namespace sandbox::parts::shop {

/// What one player keeps.
struct OfPlayer {
    /// How many of each limited offer, by goods id, and of each VIP offer, by its id, have been bought.
    std::map<int, int> bought;
    std::map<int, int> vipBought;
    /// Quest items by their id.
    std::map<int, int> things;
    /// The month card pays out until this time; the day of its last payment, counted from 1970.
    std::int64_t monthCardEnd = 0;
    std::int64_t monthCardPaidDay = 0;
    /// The medal that makes the player a noble, and until when.
    int medal = 0;
    std::int64_t medalEnd = 0;
    SANDBOX_FIELDS(bought, vipBought, things, monthCardEnd, monthCardPaidDay, medal, medalEnd);
};

/// What the realm keeps for everyone.
struct OfRealm {
    SANDBOX_NO_FIELDS();
};

}  // namespace sandbox::parts::shop
