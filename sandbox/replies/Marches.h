/// The marches that the march dialog starts: what it is told of the city and the target, and the start itself.
#pragma once

#include "sandbox/replies/Call.h"

namespace sandbox {

/// Of the namespace "Ground".
Replies marchReplies();

}  // namespace sandbox
