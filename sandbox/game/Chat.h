/// What players say to each other.
#pragma once

#include <string>
#include <vector>

#include "sandbox/game/Realm.h"

namespace sandbox {

/// Adds a line to the channel, on the alliance's own when it is the alliance's, for `to` alone when it is private.
/// Refuses an empty or overlong line, and a player banned from the channel.
const parts::chat::Line& say(Realm& realm, const Player& player, parts::chat::Channel channel, const std::string& text,
                             const Player* to = nullptr);
/// A line that shares something on the channel instead of words; `share` holds the members that describe it.
const parts::chat::Line& shareLine(Realm& realm, const Player& player, parts::chat::Channel channel, int shareType,
                                   Json::Value share);
/// The line as the client receives it: the reply to the request of its channel, which also comes unasked.
Json::Value describeLine(Realm& realm, const parts::chat::Line& line);
/// The lines after the one numbered `after` that reach `player`, not his own, oldest first.
std::vector<Json::Value> linesHeardBy(Realm& realm, const Player& player, int after);
/// A bot answers whoever spoke to it in private.
void answerInPrivate(Realm& realm, Player& bot, const Player& speaker);

}  // namespace sandbox
