/// What players say to each other.
#pragma once

#include <string>

#include "sandbox/game/Realm.h"

namespace sandbox {

/// Adds a line to the channel, on the alliance's own when it is the alliance's. Refuses an empty or overlong line.
const parts::chat::Line& say(Realm& realm, const Player& player, parts::chat::Channel channel, const std::string& text);

}  // namespace sandbox
