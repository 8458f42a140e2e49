#include "sandbox/game/Chat.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Alliances.h"
#include "sandbox/game/Armory.h"
#include "sandbox/game/Bag.h"
#include "sandbox/game/CrossTroops.h"
#include "sandbox/game/Heroes.h"
#include "sandbox/game/Horses.h"
#include "sandbox/game/Mailboxes.h"

namespace sandbox {
namespace {

using parts::chat::Channel;
using parts::chat::Line;
using parts::chat::Packet;

constexpr int kPacketParts = 5;
constexpr Time kPacketSeconds = 24 * 3600;
constexpr int kFirstPacket = 200;
constexpr int kLastPacket = 399;

/// Of each channel: the world's, the cross-server one, each alliance's, and each pair's private one. A client shows the
/// newest dozen at once and the older ones as its player pulls for them.
constexpr std::size_t kKeptLines = 50;
constexpr std::size_t kLongestLine = 300;

struct ChannelKind {
    Channel channel;
    /// The client's request, whose reply carries the line.
    const char* action;
    int parts::chat::OfPlayer::*ban;
};

constexpr ChannelKind kChannels[] = {
    {Channel::World, "GlobalChat", &parts::chat::OfPlayer::public1},
    {Channel::Alliance, "UnionChat", &parts::chat::OfPlayer::union1},
    {Channel::Private, "PrivateChat", &parts::chat::OfPlayer::private1},
    // A ban from the world's channel keeps its lord out of the cross-server one too.
    {Channel::CrossServer, "crossServerChat", &parts::chat::OfPlayer::public1},
};

const ChannelKind& kindOf(Channel channel) {
    return *std::find_if(std::begin(kChannels), std::end(kChannels),
                         [&](const ChannelKind& kind) { return kind.channel == channel; });
}

constexpr const char* kAnswers[] = {
    "Well met, {}! My gates are open to traders.",
    "Greetings, {}. The roads are long, but my scouts are swift.",
    "{}, my friend! Write again when your walls are higher.",
};

constexpr int kBlackListed = 1;

bool hasBlackListed(const Player& player, int uid) {
    const auto& relations = player.parts.player.relations;
    return std::any_of(relations.begin(), relations.end(), [uid](const parts::player::Relation& relation) {
        return relation.uid == uid && relation.type == kBlackListed;
    });
}

/// Whether the line is for `player` to hear, his own included. A lord on his black list is not heard in the world,
/// across the servers or in private; in the alliance's channel he still is.
bool isFor(const Line& line, const Player& player) {
    if (line.uid != player.user.uid && line.channel != Channel::Alliance && hasBlackListed(player, line.uid)) {
        return false;
    }
    switch (line.channel) {
        case Channel::World:
        case Channel::CrossServer: return true;
        case Channel::Alliance: return line.unionId != 0 && line.unionId == player.user.unionId;
        case Channel::Private: return line.targetUid == player.user.uid || line.uid == player.user.uid;
    }
    return false;
}

/// Whether the line reaches `player` as another's.
bool reaches(const Line& line, const Player& player) {
    return line.uid != player.user.uid && isFor(line, player);
}

/// Lines of one channel: the same alliance's, or the same two lords' in private.
bool sameChannel(const Line& a, const Line& b) {
    if (a.channel != b.channel) return false;
    switch (a.channel) {
        case Channel::Alliance: return a.unionId == b.unionId;
        case Channel::Private: return std::minmax(a.uid, a.targetUid) == std::minmax(b.uid, b.targetUid);
        default: return true;
    }
}

/// Makes room for `line` in its channel: its oldest line goes when the channel holds as many as it keeps.
void makeRoomFor(std::vector<Line>& lines, const Line& line) {
    std::size_t kept = 0;
    auto oldest = lines.end();
    for (auto each = lines.begin(); each != lines.end(); ++each) {
        if (!sameChannel(*each, line)) continue;
        if (kept++ == 0) oldest = each;
    }
    if (kept >= kKeptLines) lines.erase(oldest);
}

}  // namespace

namespace {

Line& addLine(Realm& realm, const Player& player, Channel channel, const std::string& text, const Player* to) {
    require(channel != Channel::Alliance || player.user.unionId != 0, Code::NotAllowed, "You are not in an alliance.");
    require(player.parts.chat.*kindOf(channel).ban != 1, Code::NotAllowed, "You may not speak here for a while.");
    require(channel != Channel::Private || to, Code::NotFound, "There is no lord of that name.");
    auto& chat = realm.parts.chat;
    Line line{.id = chat.lastId + 1,
              .uid = player.user.uid,
              .userName = player.user.name,
              .channel = channel,
              .unionId = channel == Channel::Alliance ? player.user.unionId : 0,
              .text = text,
              .time = player.now,
              .targetUid = to ? to->user.uid : 0,
              .targetName = to ? to->user.name : std::string()};
    makeRoomFor(chat.lines, line);
    ++chat.lastId;
    return chat.lines.emplace_back(std::move(line));
}

}  // namespace

const Line& say(Realm& realm, const Player& player, Channel channel, const std::string& text, const Player* to) {
    require(text.find_first_not_of(" \n") != std::string::npos, Code::BadRequest, "Say something first.");
    require(text.size() <= kLongestLine, Code::BadRequest, "That is too long to say at once.");
    return addLine(realm, player, channel, text, to);
}

const Line& shareLine(Realm& realm, const Player& player, Channel channel, int shareType, Json::Value share,
                      const Player* to) {
    Line& line = addLine(realm, player, channel, {}, to);
    line.shareType = shareType;
    line.share = std::move(share);
    return line;
}

Json::Value describeLine(Realm& realm, const Line& line) {
    const Player* speaker = realm.find(line.uid);
    const int unionId = speaker ? speaker->user.unionId : 0;
    const parts::alliance::Alliance* alliance = unionId != 0 ? findAlliance(realm, unionId) : nullptr;
    Json::Value shared = line.shareType == 0 ? object() : with(line.share, {{"shareType", line.shareType}});
    // The cross-server channel tells each speaker's server, by which the client knows its own lines.
    if (line.channel == Channel::CrossServer) shared["serverId"] = kHomeServerId;
    return with(std::move(shared), {{"type", "Chat"},
                                    {"action", kindOf(line.channel).action},
                                    {"ret", 0},
                                    {"id", std::to_string(line.id)},
                                    {"uid", line.uid},
                                    {"userName", line.userName},
                                    {"chatMessage", line.text},
                                    {"chatTime", line.time},
                                    {"channel", static_cast<int>(line.channel)},
                                    {"targetUid", line.targetUid},
                                    {"targetName", line.targetName},
                                    {"face", speaker ? speaker->user.face : 0},
                                    {"unionId", unionId},
                                    {"unionPos", speaker ? speaker->user.unionPos : 0},
                                    {"unionTag", alliance ? alliance->tag : std::string()},
                                    {"unionFlag", alliance ? alliance->flag : 0}});
}

Json::Value describeSentLine(Realm& realm, const Line& line) {
    Json::Value sent = describeLine(realm, line);
    for (const char* envelope : {"type", "action", "ret"}) sent.removeMember(envelope);
    return sent;
}

std::vector<Json::Value> linesHeardBy(Realm& realm, const Player& player, int after) {
    std::vector<Json::Value> heard;
    if (after >= realm.parts.chat.lastId) return heard;
    for (const Line& line : realm.parts.chat.lines) {
        if (line.id > after && reaches(line, player)) heard.push_back(describeLine(realm, line));
    }
    return heard;
}

Json::Value describeRecentLines(Realm& realm, const Player& player) {
    Json::Value recent = array();
    for (const Line& line : realm.parts.chat.lines) {
        if (line.channel != Channel::Private && isFor(line, player)) recent.append(describeSentLine(realm, line));
    }
    return recent;
}

Json::Value describeShare(Player& player, ShareKind kind, std::int64_t id, const std::string& comment) {
    Json::Value data;
    switch (kind) {
        case ShareKind::Report:
            data = describeReport(player,
                                  getBy(player.parts.battle.battles, &parts::battle::Fought::reportId, id, "report"));
            break;
        case ShareKind::Hero: data = describeHero(player, heroOf(player, id)); break;
        case ShareKind::Place: data = id; break;
        case ShareKind::Equipment: {
            if (const auto* piece = findBy(armory::armoryOf(player).pieces, &parts::heroes::Piece::aid, id)) {
                data = armory::describePiece(player, piece->cfgId, piece->aid, piece->hid);
            } else {
                data = describeHorse(player, getBy(horsesOf(player), &parts::heroes::Horse::aid, id, "equipment"));
            }
            break;
        }
        default: throw Refusal(Code::NotServed, "That is not shared so.");
    }
    return object({{"data", data}, {"inviteContent", comment}});
}

namespace {

/// What the opener of a packet of that kind receives: 0 gold, 1 flowers, 2 beer, 3 fire, 4 mooncakes.
int contentOf(int gid) {
    if (gid <= 201) return 0;
    if (gid <= 301) return 1;
    return std::clamp(gid - 300, 2, 4);
}

/// The part of the `index`-th to open it: the parts differ, so that one has the best luck, and add up to the total.
int partOf(const Packet& packet, std::size_t index) {
    constexpr int kWeights = 5;
    const auto weight = [&](std::size_t i) { return static_cast<int>((packet.lineId * 7 + i * 3) % kWeights) + 1; };
    int weights = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(packet.parts); ++i) weights += weight(i);
    if (index + 1 == static_cast<std::size_t>(packet.parts)) {
        int given = 0;
        for (std::size_t i = 0; i < index; ++i) given += packet.total * weight(i) / weights;
        return packet.total - given;
    }
    return packet.total * weight(index) / weights;
}

Packet& packetOf(Realm& realm, int lineId) {
    return getBy(realm.parts.chat.packets, &Packet::lineId, lineId, "red packet");
}

[[noreturn]] void refusePacket(Code code, int lineId, const char* why) {
    const std::string chat = std::to_string(lineId);
    throw Refusal(code, why, object({{"chatId", chat}}));
}

}  // namespace

const Line& sharePacket(Realm& realm, Player& player, Channel channel, int gid, const std::string& comment) {
    require(gid >= kFirstPacket && gid <= kLastPacket, Code::NotAllowed, "Those goods are no red packet.");
    require(channel != Channel::Private, Code::NotAllowed, "A red packet goes to the world or the alliance.");
    const GoodsKind& kind = goodsKind(gid);
    takeGoods(player, kind, 1);
    const Json::Value share =
        object({{"data", with(describeGoods(player, kind, 1), {{"redGid", gid}})}, {"inviteContent", comment}});
    const Line& line = shareLine(realm, player, channel, static_cast<int>(ShareKind::RedPacket), share);
    realm.parts.chat.packets.push_back({.lineId = line.id,
                                        .fromUid = player.user.uid,
                                        .fromName = player.user.name,
                                        .gid = gid,
                                        .total = kind.value,
                                        .parts = kPacketParts,
                                        .expires = player.now + kPacketSeconds});
    return line;
}

Json::Value openPacket(Realm& realm, Player& player, int lineId) {
    Packet& packet = packetOf(realm, lineId);
    if (player.now >= packet.expires) refusePacket(Code::RedPacketGone, lineId, "That red packet has expired.");
    const bool had = findBy(packet.opened, &parts::chat::Opened::uid, player.user.uid) != nullptr;
    if (had || static_cast<int>(packet.opened.size()) >= packet.parts) {
        refusePacket(Code::RedPacketTaken, lineId, "Nothing is left in that red packet for you.");
    }
    const int count = partOf(packet, packet.opened.size());
    packet.opened.push_back({.uid = player.user.uid, .name = player.user.name, .count = count});
    const int content = contentOf(packet.gid);
    if (content == 0) player.user.money += count;
    return object({{"packetType", content}, {"count", count}, {"chatId", std::to_string(lineId)}});
}

Json::Value describePacket(Realm& realm, int lineId) {
    const Packet& packet = packetOf(realm, lineId);
    const Player* from = realm.find(packet.fromUid);
    const GoodsKind& kind = goodsKind(packet.gid);
    return object({{"fromUid", packet.fromUid},
                   {"fromName", packet.fromName},
                   {"goods", from ? describeGoods(*from, kind, 1) : object({{"gid", kind.gid}, {"name", kind.name}})},
                   {"expiredTime", packet.expires},
                   {"maxReceivedCount", packet.parts},
                   {"receivedUsers", arrayOf(packet.opened, [](const parts::chat::Opened& opened) {
                        return object({{"uid", opened.uid}, {"name", opened.name}, {"count", opened.count}});
                    })}});
}

const Line& askForReinforcement(Realm& realm, const Player& player, int helpType, const std::string& resNeed,
                                int cityId, const std::string& cityName) {
    require(findBy(player.otherCities, &City::cid, cityId) || player.city.cid == cityId, Code::NotFound,
            "That city is not yours.");
    const Json::Value need = object({{"cityId", cityId},
                                     {"cityName", cityName},
                                     {"soldierNeed", ""},
                                     {"resNeed", helpType == 0 ? resNeed : std::string()},
                                     {"helpType", helpType}});
    return shareLine(realm, player, Channel::Alliance, static_cast<int>(ShareKind::HelpRequest),
                     object({{"data", need}}));
}

void openPacketsHeard(Realm& realm, Player& bot) {
    for (const Packet& packet : std::vector<Packet>(realm.parts.chat.packets)) {
        const Line* line = findBy(realm.parts.chat.lines, &Line::id, packet.lineId);
        if (!line || !reaches(*line, bot)) continue;
        try {
            openPacket(realm, bot, packet.lineId);
        } catch (const Refusal&) {
            // Taken, expired, or opened already: the next one, then.
        }
    }
}

void answerInPrivate(Realm& realm, Player& bot, const Player& speaker) {
    const char* answer = kAnswers[static_cast<std::size_t>(bot.bot.turns) % std::size(kAnswers)];
    say(realm, bot, Channel::Private, fmt::format(fmt::runtime(answer), speaker.user.name), &speaker);
    ++bot.bot.turns;
}

}  // namespace sandbox
