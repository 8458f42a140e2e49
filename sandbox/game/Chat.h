/// What players say to each other.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sandbox/game/Realm.h"

namespace sandbox {

/// Adds a line to the channel, on the alliance's own when it is the alliance's, for `to` alone when it is private.
/// Refuses an empty or overlong line, and a player banned from the channel.
const parts::chat::Line& say(Realm& realm, const Player& player, parts::chat::Channel channel, const std::string& text,
                             const Player* to = nullptr);
/// A line that shares something on the channel instead of words; `share` holds the members that describe it. A
/// private one is for `to` alone.
const parts::chat::Line& shareLine(Realm& realm, const Player& player, parts::chat::Channel channel, int shareType,
                                   Json::Value share, const Player* to = nullptr);
/// What a line shares, by the numbers that the client gives them.
enum class ShareKind {
    Report = 1,
    Hero = 2,
    Alliance = 3,
    Place = 4,
    HelpRequest = 6,
    Battle = 7,
    Equipment = 8,
    RedPacket = 10
};

/// The members that describe a report, a hero, a place or a piece of equipment of `player`'s, with his comment. Refuses
/// what he does not have and what is not shared so.
Json::Value describeShare(Player& player, ShareKind kind, std::int64_t id, const std::string& comment);
/// Shares one of `player`'s red packets of kind `gid` on the channel, which then holds its parts for the first to open
/// it.
const parts::chat::Line& sharePacket(Realm& realm, Player& player, parts::chat::Channel channel, int gid,
                                     const std::string& comment);
/// `player` opens the packet of the line `lineId`: the members of the reply, or a refusal with the code 10051 when
/// he had his part or none is left, and 10052 when the packet has expired, each with the line's id as "chatId".
Json::Value openPacket(Realm& realm, Player& player, int lineId);
/// The packet of the line, as its detail shows it.
Json::Value describePacket(Realm& realm, int lineId);
/// `player` asks his alliance for resources (`helpType` 0, the amounts in `resNeed`) or troops (1) for his city.
const parts::chat::Line& askForReinforcement(Realm& realm, const Player& player, int helpType,
                                             const std::string& resNeed, int cityId, const std::string& cityName);
/// A bot opens every packet that it hears of and may still open.
void openPacketsHeard(Realm& realm, Player& bot);

/// The line as the client receives it: the reply to the request of its channel, which also comes unasked.
Json::Value describeLine(Realm& realm, const parts::chat::Line& line);
/// The line as its sender has it back: the line itself, without the envelope of the channel's own request.
Json::Value describeSentLine(Realm& realm, const parts::chat::Line& line);
/// The lines that `player` finds in the world's, his alliance's and the cross-server channel as he logs in, his own
/// among them, oldest first. Private lines are the client's to keep.
Json::Value describeRecentLines(Realm& realm, const Player& player);
/// The lines after the one numbered `after` that reach `player`, not his own, oldest first.
std::vector<Json::Value> linesHeardBy(Realm& realm, const Player& player, int after);
/// A bot answers whoever spoke to it in private.
void answerInPrivate(Realm& realm, Player& bot, const Player& speaker);

}  // namespace sandbox
