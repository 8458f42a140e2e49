// Chat: what a player says reaches the others unasked, as the reply to the same request (game/Chat.h).

#include "sandbox/game/Chat.h"

#include "sandbox/game/LiveBattles.h"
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

/// Only a live battle is shared here, by one of its lords, to his alliance.
Json::Value shareSth(Call& call) {
    constexpr int kBattleShare = 7;
    require(call.number("shareType") == kBattleShare, Code::NotServed, "Only battles are shared here.");
    const Player& player = call.player();
    parts::battle::Live& battle = liveBattle(call.realm, call.number("shareId"));
    shareBattle(battle, player);
    Json::Value line =
        describeLine(call.realm, shareLine(call.realm, player, Channel::Alliance, kBattleShare,
                                           object({{"battleShare", object({{"battleId", battle.battleId},
                                                                           {"attackerUid", battle.attack.uid},
                                                                           {"attackerCid", battle.attack.cid},
                                                                           {"attackerName", battle.attack.user},
                                                                           {"resisterUid", battle.resist.uid},
                                                                           {"resisterCid", battle.resist.cid},
                                                                           {"resisterName", battle.resist.user}})}})));
    for (const char* envelope : {"type", "action", "ret"}) line.removeMember(envelope);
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
        {"GlobalChat", globalChat},   {"UnionChat", unionChat},         {"ShareSth", shareSth},
        {"PrivateChat", privateChat}, {"getForbidInfo", getForbidInfo},
    };
}

}  // namespace sandbox
