// Chat: what a player says reaches the others unasked, as the reply to the same request (game/Chat.h).

#include "sandbox/game/Chat.h"

#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

using parts::chat::Channel;

/// The sender's echo, which carries the line's id.
Json::Value echo(Call& call, Channel channel, const Player* to = nullptr) {
    Json::Value line = describeLine(call.realm, say(call.realm, call.player(), channel, call.text("message"), to));
    for (const char* envelope : {"type", "action", "ret"}) line.removeMember(envelope);
    return line;
}

Json::Value globalChat(Call& call) {
    return echo(call, Channel::World);
}

Json::Value unionChat(Call& call) {
    return echo(call, Channel::Alliance);
}

Json::Value privateChat(Call& call) {
    Player* partner = call.realm.findByName(call.text("targetName"));
    Json::Value line = echo(call, Channel::Private, partner);
    if (partner->bot.isBot) answerInPrivate(call.realm, *partner, call.player());
    return line;
}

Json::Value getForbidInfo(Call& call) {
    const Player& player = call.player();
    const auto& bans = player.parts.chat;
    return object({{"forbidInfo", object({{"uid", player.user.uid},
                                          {"public1", bans.public1},
                                          {"union", bans.union1},
                                          {"private1", bans.private1}})}});
}

}  // namespace

Replies repliesOfChat() {
    return {
        {"GlobalChat", globalChat},
        {"UnionChat", unionChat},
        {"PrivateChat", privateChat},
        {"getForbidInfo", getForbidInfo},
    };
}

}  // namespace sandbox
