/// Timed events and their rewards. Empty until the feature keeps something.
#pragma once

#include <map>

#include "sandbox/base/Json.h"

namespace sandbox::parts::events {

/// What one player keeps.
struct OfPlayer {
    /// The black market's trades made, by offer.
    std::map<int, int> blackTrades;
    SANDBOX_FIELDS(blackTrades);
};

/// What the realm keeps for everyone.
struct OfRealm {
    SANDBOX_NO_FIELDS();
};

}  // namespace sandbox::parts::events
