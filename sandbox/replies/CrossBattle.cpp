// The battles between servers.

#include "sandbox/replies/Call.h"
#include "sandbox/replies/CrossStanding.h"
#include "sandbox/replies/CrossTroops.h"

namespace sandbox {

Replies repliesOfCrossBattle() {
    Replies replies = crossStandingReplies();
    for (const Reply& reply : crossTroopReplies()) replies.push_back(reply);
    return replies;
}

}  // namespace sandbox
