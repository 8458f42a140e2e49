/// The player's troops on the cross-server map, the strong points' slots they fight for, and the players met there.
#pragma once

#include "sandbox/replies/Call.h"

namespace sandbox {

/// Of the namespace "CrossBattle".
Replies crossTroopReplies();

}  // namespace sandbox
