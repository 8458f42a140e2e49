#include "sandbox/game/Chat.h"

#include <algorithm>

#include <fmt/format.h>

#include "sandbox/base/Refusal.h"
#include "sandbox/game/Alliances.h"

namespace sandbox {
namespace {

using parts::chat::Channel;
using parts::chat::Line;

constexpr std::size_t kKeptLines = 200;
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

bool reaches(const Line& line, const Player& player) {
    if (line.uid == player.user.uid) return false;
    switch (line.channel) {
        case Channel::World: return true;
        case Channel::Alliance: return line.unionId != 0 && line.unionId == player.user.unionId;
        case Channel::Private: return line.targetUid == player.user.uid;
    }
    return false;
}

}  // namespace

namespace {

Line& addLine(Realm& realm, const Player& player, Channel channel, const std::string& text, const Player* to) {
    require(channel != Channel::Alliance || player.user.unionId != 0, Code::NotAllowed, "You are not in an alliance.");
    require(player.parts.chat.*kindOf(channel).ban != 1, Code::NotAllowed, "You may not speak here for a while.");
    require(channel != Channel::Private || to, Code::NotFound, "There is no lord of that name.");
    auto& chat = realm.parts.chat;
    if (chat.lines.size() >= kKeptLines) chat.lines.erase(chat.lines.begin());
    return chat.lines.emplace_back(Line{.id = ++chat.lastId,
                                        .uid = player.user.uid,
                                        .userName = player.user.name,
                                        .channel = channel,
                                        .unionId = channel == Channel::Alliance ? player.user.unionId : 0,
                                        .text = text,
                                        .time = player.now,
                                        .targetUid = to ? to->user.uid : 0,
                                        .targetName = to ? to->user.name : std::string()});
}

}  // namespace

const Line& say(Realm& realm, const Player& player, Channel channel, const std::string& text, const Player* to) {
    require(text.find_first_not_of(" \n") != std::string::npos, Code::BadRequest, "Say something first.");
    require(text.size() <= kLongestLine, Code::BadRequest, "That is too long to say at once.");
    return addLine(realm, player, channel, text, to);
}

const Line& shareLine(Realm& realm, const Player& player, Channel channel, int shareType, Json::Value share) {
    Line& line = addLine(realm, player, channel, {}, nullptr);
    line.shareType = shareType;
    line.share = std::move(share);
    return line;
}

Json::Value describeLine(Realm& realm, const Line& line) {
    const Player* speaker = realm.find(line.uid);
    const int unionId = speaker ? speaker->user.unionId : 0;
    const parts::alliance::Alliance* alliance = unionId != 0 ? findAlliance(realm, unionId) : nullptr;
    Json::Value shared = line.shareType == 0 ? object() : with(line.share, {{"shareType", line.shareType}});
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

std::vector<Json::Value> linesHeardBy(Realm& realm, const Player& player, int after) {
    std::vector<Json::Value> heard;
    if (after >= realm.parts.chat.lastId) return heard;
    for (const Line& line : realm.parts.chat.lines) {
        if (line.id > after && reaches(line, player)) heard.push_back(describeLine(realm, line));
    }
    return heard;
}

void answerInPrivate(Realm& realm, Player& bot, const Player& speaker) {
    const char* answer = kAnswers[static_cast<std::size_t>(bot.bot.turns) % std::size(kAnswers)];
    say(realm, bot, Channel::Private, fmt::format(fmt::runtime(answer), speaker.user.name), &speaker);
    ++bot.bot.turns;
}

}  // namespace sandbox
