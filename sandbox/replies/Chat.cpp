// Chat: what a player says reaches the others unasked, as the reply to the same request (game/Chat.h).

#include "sandbox/game/Chat.h"

#include "sandbox/game/Alliances.h"
#include "sandbox/game/LiveBattles.h"
#include "sandbox/replies/Call.h"

namespace sandbox {
namespace {

using parts::chat::Channel;

/// The sender's echo, which carries the line's id.
Json::Value echo(Call& call, Channel channel, const Player* to = nullptr) {
    return describeSentLine(call.realm, say(call.realm, call.player(), channel, call.text("message"), to));
}

Json::Value globalChat(Call& call) {
    return echo(call, Channel::World);
}

Json::Value unionChat(Call& call) {
    return echo(call, Channel::Alliance);
}

Json::Value crossServerChat(Call& call) {
    return echo(call, Channel::CrossServer);
}

Json::Value privateChat(Call& call) {
    Player* partner = call.realm.findByName(call.text("targetName"));
    Json::Value line = echo(call, Channel::Private, partner);
    if (partner->bot.isBot) answerInPrivate(call.realm, *partner, call.player());
    return line;
}

/// A live battle, shared by one of its lords with his alliance.
Json::Value shareBattle(Call& call) {
    constexpr int kBattleShare = 7;
    const Player& player = call.player();
    parts::battle::Live& battle = liveBattle(call.realm, call.number("shareId"));
    shareBattle(battle, player);
    return describeSentLine(call.realm, shareLine(call.realm, player, Channel::Alliance, kBattleShare,
                                                  object({{"data", object({{"battleId", battle.battleId},
                                                                           {"attackerUid", battle.attack.uid},
                                                                           {"attackerCid", battle.attack.cid},
                                                                           {"attackerName", battle.attack.user},
                                                                           {"resisterUid", battle.resist.uid},
                                                                           {"resisterCid", battle.resist.cid},
                                                                           {"resisterName", battle.resist.user}})}})));
}

/// A report, the player's alliance, a place, a piece of equipment, a red packet or a call for help, posted on the
/// channel named; the reply is the posted line.
Json::Value shareSth(Call& call) {
    const int shareType = call.number("shareType");
    if (shareType == static_cast<int>(ShareKind::Battle)) return shareBattle(call);
    Player& player = call.player();
    if (shareType == static_cast<int>(ShareKind::HelpRequest)) {
        return describeSentLine(
            call.realm, askForReinforcement(call.realm, player, call.number("helpType", 0, 1), call.text("resNeed"),
                                            call.number("cityId"), call.text("cityName")));
    }
    const auto channel = static_cast<Channel>(call.number("channel", 0, 2));
    const Player* to = nullptr;
    if (channel == Channel::Private) {
        to = call.realm.findByName(call.text("targetName"));
        require(to != nullptr, Code::NotFound, "There is no lord of that name.");
    }
    const std::string comment = call.text("inviteContent");
    if (shareType == static_cast<int>(ShareKind::RedPacket)) {
        return describeSentLine(call.realm, sharePacket(call.realm, player, channel, call.number("redGid"), comment));
    }
    const Json::Value share =
        shareType == static_cast<int>(ShareKind::Alliance)
            ? shareAlliance(call.realm, player, call.number("shareId"), comment, call.now)
            : describeShare(player, static_cast<ShareKind>(shareType), call.number64("shareId"), comment);
    return describeSentLine(call.realm, shareLine(call.realm, player, channel, shareType, share, to));
}

Json::Value getForbidInfo(Call& call) {
    const Player& player = call.player();
    const auto& bans = player.parts.chat;
    return object({{"forbidInfo", object({{"uid", player.user.uid},
                                          {"public1", bans.public1},
                                          {"union", bans.union1},
                                          {"private1", bans.private1}})}});
}

/// A bot plays all the time; a lord is online while a client is logged in to him.
Json::Value isUserOnline(Call& call) {
    const Player* lord = call.realm.findByName(call.text("targetName"));
    require(lord != nullptr, Code::NotFound, "There is no lord of that name.");
    return object({{"isOnline", lord->bot.isBot || call.realm.connected.contains(lord->user.uid)}});
}

}  // namespace

Replies repliesOfChat() {
    return {
        {"GlobalChat", globalChat},   {"UnionChat", unionChat},         {"ShareSth", shareSth},
        {"PrivateChat", privateChat}, {"getForbidInfo", getForbidInfo}, {"crossServerChat", crossServerChat},
        {"isUserOnline", isUserOnline},
    };
}

}  // namespace sandbox
