/// The marches that the march dialog starts: what it is told of the city and the target, and the start itself.
#pragma once

#include "sandbox/replies/Call.h"

namespace sandbox {

/// Of the namespace "Ground".
Replies marchReplies();

/// The soldiers under `key` as the client writes them: "count,kind,number,kind,number...". Refuses another form.
Counts soldiersOf(const Call& call, const char* key);

}  // namespace sandbox
