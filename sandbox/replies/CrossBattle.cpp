// The battles between servers.

#include "sandbox/replies/Call.h"
#include "sandbox/replies/CrossStanding.h"

namespace sandbox {

Replies repliesOfCrossBattle() {
    Replies replies = crossStandingReplies();
    return replies;
}

}  // namespace sandbox
