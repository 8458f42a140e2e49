/// The live battle's messages, which the home server's battles and the cross-server battle's share.
#pragma once

#include "sandbox/replies/Call.h"

namespace sandbox {

/// `cross` gives the cross-server battle's own (its user ids carry the server).
Replies battleControlReplies(bool cross);

}  // namespace sandbox
