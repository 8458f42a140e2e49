#include "sandbox/game/Chat.h"

#include <algorithm>

#include "sandbox/base/Refusal.h"

namespace sandbox {
namespace {

constexpr std::size_t kKeptLines = 200;
constexpr std::size_t kLongestLine = 300;

}  // namespace

const parts::chat::Line& say(Realm& realm, const Player& player, parts::chat::Channel channel,
                             const std::string& text) {
    using parts::chat::Channel;
    require(text.find_first_not_of(" \n") != std::string::npos, Code::BadRequest, "Say something first.");
    require(text.size() <= kLongestLine, Code::BadRequest, "That is too long to say at once.");
    require(channel != Channel::Alliance || player.user.unionId != 0, Code::NotAllowed, "You are not in an alliance.");
    auto& chat = realm.parts.chat;
    if (chat.lines.size() >= kKeptLines) chat.lines.erase(chat.lines.begin());
    return chat.lines.emplace_back(parts::chat::Line{.id = ++chat.lastId,
                                                     .uid = player.user.uid,
                                                     .userName = player.user.name,
                                                     .channel = channel,
                                                     .unionId = channel == Channel::Alliance ? player.user.unionId : 0,
                                                     .text = text,
                                                     .time = player.now});
}

}  // namespace sandbox
