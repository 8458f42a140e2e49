#include "features/chat/ChatRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/TilePosition.h"
#include "engine/text/Markup.h"
#include "features/chat/EmotionTail.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"

namespace chat {
namespace {

constexpr int kMostBadge = 99;
constexpr int kLongestTag = 3;
constexpr float kTallestInput = 300;
/// A text that only just fills the area is given a little room.
constexpr float kInputSlack = 2;

constexpr auto kFriendlyColor = "#93e3f7";
constexpr auto kOtherColor = "#cca87a";
constexpr auto kNoticeColor = "#c8c8c8";
/// What one line of the bar or a partner row holds.
constexpr int kBarCharacters = 26;
constexpr int kPartnerCharacters = 26;

std::string oneLine(std::string_view text, int characters) {
    return engine::escapeMarkup(shortened(trimMessage(text), characters));
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string escaped(std::string_view text) {
    return engine::escapeMarkup(text);
}

std::string cityOf(int cid) {
    constexpr int kRow = 1000;
    return fmt::format("({}, {})", cid % kRow, cid / kRow);
}

}  // namespace

std::string partnerOf(const MemChatMessageItem& message, std::string_view playerName) {
    return message.userName == playerName ? message.targetName : message.userName;
}

bool isFriendly(const MemChatMessageItem& message, const MemUser& player) {
    return message.userName == player.name || (message.unionId != 0 && message.unionId == player.unionId);
}

std::string sendableText(std::string text) {
    return replaceAll(std::move(text), "]]>", "] ]>");
}

MemChatMessageItem createMyMessage(const std::string& text, ChatChannelType channel, const std::string& target) {
    const DataManager& data = DataManager::getInstance();
    const int tagLength = StringUtil::countUTF8(data.unionInfo.tag);
    const bool hasTag = data.user.unionId > 0 && tagLength >= 1 && tagLength <= kLongestTag;
    return {.chatMessage = text,
            .chatTime = static_cast<int>(serverSeconds()),
            .userName = data.user.name,
            .targetName = target,
            .unionTag = hasTag ? data.unionInfo.tag : std::string(),
            .face = data.user.face,
            .uid = data.user.uid,
            .unionId = hasTag ? data.user.unionId : 0,
            .unionFlag = hasTag ? data.unionInfo.flag : 0,
            .channel = channel,
            .unionPos = data.user.unionPos,
            .vipLevel = data.vipEndTime < serverSeconds() ? 0 : data.vipLevel,
            .officepos = data.user.officepos};
}

std::string trimMessage(std::string_view text) {
    const auto first = text.find_first_not_of(" \n\r");
    if (first == std::string_view::npos) return {};
    std::string line(text.substr(first));
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    return line;
}

std::string shortened(std::string_view text, int characters) {
    if (StringUtil::countUTF8(text) <= characters) return std::string(text);
    return StringUtil::utf8_substr(text, 0, static_cast<std::size_t>(characters)) + "…";
}

std::string badgeText(int count) {
    if (count < 1) return {};
    return count > kMostBadge ? fmt::format("{}+", kMostBadge) : std::to_string(count);
}

std::string shareSummary(const MemChatMessageItem& message) {
    switch (message.shareType) {
        case ChatShareType::Report: return tr("chat_share_detail_report");
        case ChatShareType::Hero: return tr("chat_share_detail_hero", escaped(message.hero.name));
        case ChatShareType::UnionIntro: return tr("chat_share_detail_union", escaped(message.unionIntro.name));
        case ChatShareType::Position: return tr("chat_share_detail_city", message.shareX, message.shareY);
        case ChatShareType::Battle: {
            const MemChatBattleShare& battle = message.battleShare;
            const bool attacked = message.uid == battle.attackerUid;
            const int cid = attacked ? battle.resisterCid : battle.attackerCid;
            return tr("chat_share_detail_battle", escaped(attacked ? battle.resisterName : battle.attackerName),
                      cityOf(cid));
        }
        case ChatShareType::Armor: return tr("chat_share_detail_equipment", escaped(message.armor.name));
        case ChatShareType::RedPacket: return tr("chat_share_detail_packet", escaped(message.packetGood.name));
        case ChatShareType::UnionRequest:
            return tr(message.unionRequest.helpType == ReinforcementNeed::Troops ? "chat_ui_union_request_army"
                                                                                 : "chat_ui_union_request_resource");
        default: return {};
    }
}

std::string ownShareSummary(ChatShareType shareType, int shareId) {
    if (shareType != ChatShareType::Report && shareType != ChatShareType::Position) return {};
    const TilePosition place = TilePosition::fromTileId(shareId);
    return shareSummary({.shareType = shareType, .data = shareId, .shareX = place.x, .shareY = place.y});
}

bool hasAlliance() {
    return DataManager::getInstance().user.unionId > 0;
}

std::string senderName(const MemChatMessageItem& message) {
    if (message.unionTag.empty() || message.channel == ChatChannelType::Union) return message.userName;
    return fmt::format("[{}] {}", message.unionTag, message.userName);
}

std::string barLine(const MemChatMessageItem& message, const MemUser& player) {
    const std::string name =
        fmt::format("<font color='{}'>{}</font>", isFriendly(message, player) ? kFriendlyColor : kOtherColor,
                    escaped(senderName(message)));
    if (message.shareType == ChatShareType::None) {
        // An emotion plays after the name.
        if (isEmotionText(message.chatMessage)) return name + ": ";
        return fmt::format("{}: {}", name, oneLine(message.chatMessage, kBarCharacters));
    }
    if (message.shareType == kSystemShare) {
        return fmt::format("<font color='{}'>{}</font>: {}", kNoticeColor, escaped(message.userName),
                           oneLine(message.chatMessage, kBarCharacters));
    }
    return fmt::format("{}: {}", name, shareSummary(message));
}

std::string partnerLine(const MemChatMessageItem& message) {
    const bool plain = message.shareType == ChatShareType::None;
    if (plain && isEmotionText(message.chatMessage)) return fmt::format("[{}]: ", escaped(message.userName));
    const std::string shared = plain ? oneLine(message.chatMessage, kPartnerCharacters) : shareSummary(message);
    return fmt::format("[{}]: {}", escaped(message.userName), shared);
}

bool maySendAt(std::optional<int> lastSend, int now) {
    return !lastSend || now > *lastSend + 1;
}

float inputHeight(float height, float least) {
    if (least - height < kInputSlack) height += kInputSlack;
    return std::clamp(height, least, std::max(least, kTallestInput));
}

}  // namespace chat
