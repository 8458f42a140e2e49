/*
 * Turns chat messages and the player's state into the strings, flags and heights that the chat
 * views show. Nothing is kept between calls: the player's data, the alliance, the server's clock
 * and the translations are read when a function runs. The bar and the partner rows pass a message
 * through barLine and partnerLine, which take either its trimmed words or the wording of its
 * share. Those lines, the summaries and the notices are markup, in which names and words are
 * escaped as they are put in. trimMessage, shortened, senderName and shareComment return plain
 * text, which must be escaped before it joins any markup.
 */
#include "features/chat/ChatRules.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/EquipmentUtil.h"
#include "data/TilePosition.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/PlayerStore.h"
#include "engine/text/Markup.h"
#include "features/chat/EmotionTail.h"
#include "util/LocalizationManager.h"
#include "util/ReportTitles.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"

namespace chat {
namespace {

constexpr int kMostBadge = 99;
// Counted in characters, not bytes, so a tag in a multibyte script may be as long as a Latin one.
constexpr int kLongestTag = 3;
// Gives way to the area's least height where that is greater; see inputHeight.
constexpr float kTallestInput = 300;
/// A text that only just fills the area is given a little room.
constexpr float kInputSlack = 2;

constexpr auto kFriendlyColor = "#93e3f7";
constexpr auto kOtherColor = "#cca87a";
constexpr auto kNoticeColor = "#c8c8c8";
/// What one line of the bar or a partner row holds.
constexpr int kBarCharacters = 26;
constexpr int kPartnerCharacters = 26;

// The order matters: cutting before escaping makes the limit count the characters that the reader
// sees, and no escape sequence can be cut in half.
std::string oneLine(std::string_view text, int characters) {
    return engine::escapeMarkup(shortened(trimMessage(text), characters));
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement is not searched again. `from`
    // must not be empty: an empty one matches at every position and the loop would not end.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string escaped(std::string_view text) {
    return engine::escapeMarkup(text);
}

/// A call for help names gold by 5, where the resources' kinds name it by 0.
ResourceType requestedType(int code) {
    constexpr int kRequestedGold = 5;
    if (code == kRequestedGold) return ResourceType::Gold;
    const auto kind = static_cast<ResourceType>(code);
    // The test relies on the enum's order from Food to Iron. A code outside it becomes None, which
    // requestedResources drops.
    return kind >= ResourceType::Food && kind <= ResourceType::Iron ? kind : ResourceType::None;
}

std::string packetGoodsOf(const MemGood& goods) {
    // Gold is marked by a gid of 0 and named by the translations; other goods bring their own
    // name, which is escaped.
    return goods.gid == 0 ? tr("chat_ui_packet_content_type_gold") : escaped(goods.name);
}

std::string rareGoods(const MemChatMessageItem& message) {
    std::string text = tr("chat_share_detail_get_rare_good", escaped(message.userName));
    for (std::size_t i = 0; i < message.goodsList.size(); ++i) {
        const MemGood& goods = message.goodsList[i];
        // Goods A and B with counts 2 and 1 add " A x 2, B x 1" to the opening words; an empty
        // list leaves those words alone.
        text += fmt::format("{}{} x {}", i == 0 ? " " : ", ", escaped(goods.name),
                            StringUtil::formatIntWithComma(goods.count));
    }
    return text;
}

std::string reportTitleOf(const MemChatMessageItem& message) {
    const int kind = message.report.title;
    // Reports from the cross-server channel take their titles from a table of their own, so the
    // channel has to be known before a title number can be read.
    return escaped(message.channel == ChatChannelType::CrossServer ? getCrossBattleReportTitle(kind)
                                                                   : getReportTitle(kind));
}

/// A partner row names who shared what in words of its own.
std::string partnerShare(const MemChatMessageItem& message) {
    const std::string who = escaped(message.userName);
    switch (message.shareType) {
        case ChatShareType::Report: return tr("chat_private_share_report", who, reportTitleOf(message));
        case ChatShareType::Hero: return tr("chat_private_share_hero", who, escaped(message.hero.name));
        case ChatShareType::UnionIntro: return tr("chat_private_share_union", who, escaped(message.unionIntro.name));
        case ChatShareType::Position: return tr("chat_private_share_city", who, message.shareX, message.shareY);
        // shareSummary already returns markup, so it is not escaped again here. A kind without a
        // summary leaves just the name and the colon.
        default: return fmt::format("[{}]: {}", who, shareSummary(message));
    }
}

std::string cityOf(int cid) {
    return tileText(cid);
}

}  // namespace

std::string partnerOf(const MemChatMessageItem& message, std::string_view playerName) {
    return message.userName == playerName ? message.targetName : message.userName;
}

bool isFriendly(const MemChatMessageItem& message, const MemUser& player) {
    // The test against 0 keeps two players without an alliance from counting as allies.
    return message.userName == player.name || (message.unionId != 0 && message.unionId == player.unionId);
}

std::string sendableText(std::string text) {
    // "a]]>b" goes out as "a] ]>b". The inserted space means that no new "]]>" can form with the
    // characters around it.
    return replaceAll(std::move(text), "]]>", "] ]>");
}

MemChatMessageItem createMyMessage(const std::string& text, ChatChannelType channel, const std::string& target) {
    const PlayerStore& data = playerStore();
    const AllianceStore& alliance = allianceStore();
    const int tagLength = StringUtil::countUTF8(alliance.unionInfo.tag);
    // Decides tag, alliance id and flag together: with a tag of four characters all three stay
    // empty or 0, and isFriendly then knows the message by the writer's name only.
    const bool hasTag = data.user.unionId > 0 && tagLength >= 1 && tagLength <= kLongestTag;
    // The initializers must follow the order in which the record declares its fields, and fields
    // not named here keep their defaults. The VIP level falls to 0 once its end lies before the
    // server's present second; an end equal to that second still counts.
    return {.chatMessage = text,
            .chatTime = static_cast<int>(serverSeconds()),
            .userName = data.user.name,
            .targetName = target,
            .unionTag = hasTag ? alliance.unionInfo.tag : std::string(),
            .face = data.user.face,
            .uid = data.user.uid,
            .unionId = hasTag ? data.user.unionId : 0,
            .unionFlag = hasTag ? alliance.unionInfo.flag : 0,
            .channel = channel,
            .unionPos = data.user.unionPos,
            .vipLevel = data.vipEndTime < serverSeconds() ? 0 : data.vipLevel,
            .officepos = data.user.officepos};
}

std::string trimMessage(std::string_view text) {
    const auto first = text.find_first_not_of(" \n\r");
    if (first == std::string_view::npos) return {};
    std::string line(text.substr(first));
    // Each break becomes one space, so "\r\n" leaves two. Blanks at the end stay.
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    return line;
}

std::string shortened(std::string_view text, int characters) {
    // The ellipsis comes on top of the limit: "abcdef" cut to 4 gives "abcd…", five characters.
    if (StringUtil::countUTF8(text) <= characters) return std::string(text);
    return StringUtil::utf8_substr(text, 0, static_cast<std::size_t>(characters)) + "…";
}

std::string badgeText(int count) {
    if (count < 1) return {};
    return count > kMostBadge ? fmt::format("{}+", kMostBadge) : std::to_string(count);
}

std::string shareSummary(const MemChatMessageItem& message) {
    switch (message.shareType) {
        case ChatShareType::Report: return tr("chat_share_detail_report", reportTitleOf(message));
        case ChatShareType::Hero: return tr("chat_share_detail_hero", escaped(message.hero.name));
        case ChatShareType::UnionIntro: {
            const MemUnionIntro& alliance = message.unionIntro;
            const std::string name = tr("chat_share_detail_union", escaped(alliance.name));
            // Only a setting of 1 adds the second line with the least prestige.
            if (alliance.leastprestigesetting != 1) return name;
            return name + " \n" +
                   tr("chat_share_detail_union_prestige", StringUtil::formatIntWithComma(alliance.leastprestige));
        }
        case ChatShareType::Position: return tr("chat_share_detail_city", message.shareX, message.shareY);
        case ChatShareType::Battle: {
            const MemChatBattleShare& battle = message.battleShare;
            // The line names the sharer's opponent. If the message's uid equals attackerUid, the
            // resister's name and city are shown; for any other uid, the attacker's.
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

bool isNotice(ChatShareType shareType) {
    using enum ChatShareType;
    // Keep this list in step with the cases of noticeText: a kind added here alone would show as
    // an empty notice.
    return shareType == Text || shareType == UnionArmor || shareType == Goods || shareType == GoodsList ||
           shareType == NationalWarBattle;
}

std::string noticeText(const MemChatMessageItem& message) {
    switch (message.shareType) {
        case ChatShareType::Text:
            return fmt::format("<font color='{}'>{}</font>", kNoticeColor, escaped(message.shareText));
        case ChatShareType::UnionArmor:
            // The colour goes in between the two names, so the translated text must take its
            // values in the order writer, colour, equipment.
            return tr("chat_share_detail_synth_equipment", escaped(message.userName),
                      EquipmentUtil::getColorHexByColorType(message.armor.type), escaped(message.armor.name));
        case ChatShareType::Goods:
            return tr("chat_share_detail_receive_packet", escaped(message.userName), packetGoodsOf(message.good),
                      StringUtil::formatIntWithComma(message.good.count));
        case ChatShareType::GoodsList: return rareGoods(message);
        case ChatShareType::NationalWarBattle:
            return tr("chat_share_detail_national_war_battle", escaped(message.nationalWarBattle.unionName));
        default: return {};
    }
}

std::vector<RequestedResource> requestedResources(std::string_view resNeed) {
    const std::vector<int> numbers = StringUtil::splitStringToIntList(resNeed);
    if (numbers.empty()) return {};
    // Takes the smaller of the count written and the pairs present: "3, 5, 100, 1, 200" claims
    // three pairs, but (5 - 1) / 2 gives two. A negative count is raised to 0 first, since the
    // cast to an unsigned type would make it huge.
    const std::size_t pairs =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(numbers.front(), 0)), (numbers.size() - 1) / 2);
    std::vector<RequestedResource> resources;
    for (std::size_t i = 0; i < pairs; ++i) {
        // The leading 1 skips the count: pair 0 is read from places 1 and 2, pair 1 from places 3
        // and 4.
        const RequestedResource each{requestedType(numbers[1 + 2 * i]), numbers[2 + 2 * i]};
        if (each.type != ResourceType::None && each.amount > 0) resources.push_back(each);
    }
    return resources;
}

std::string ownShareSummary(ChatShareType shareType, std::int64_t shareId) {
    // The form knows the report by its id alone.
    if (shareType == ChatShareType::Report) return tr("chat_share_own_report");
    if (shareType != ChatShareType::Position) return {};
    const auto tileId = static_cast<int>(shareId);  // a tile's id fits 32 bits
    const TilePosition place = TilePosition::fromTileId(tileId);
    // Builds a message with just what a place needs, so that the form words it exactly as a shared
    // place is summed up elsewhere.
    return shareSummary({.shareType = shareType, .data = tileId, .shareX = place.x, .shareY = place.y});
}

bool hasAlliance() {
    // Looks at the id alone, so a player whose tag createMyMessage turns down still belongs to an
    // alliance here.
    return playerStore().user.unionId > 0;
}

std::string senderName(const MemChatMessageItem& message) {
    if (message.unionTag.empty() || message.channel == ChatChannelType::Union) return message.userName;
    return fmt::format("[{}] {}", message.unionTag, message.userName);
}

std::string optionTitle(const MemChatMessageItem& message, bool own) {
    switch (message.shareType) {
        case ChatShareType::Report:
        case ChatShareType::Hero:
        case ChatShareType::UnionIntro:
        case ChatShareType::Armor:
        case ChatShareType::UnionArmor: return tr("chat_item_option_btn_check");
        case ChatShareType::Position: return tr("chat_item_option_btn_jump");
        case ChatShareType::Battle:
        case ChatShareType::NationalWarBattle: return tr("chat_item_option_btn_view_battle");
        case ChatShareType::UnionRequest:
            // The one case where `own` matters: the player gets no button to answer his own call,
            // while other shares keep theirs for their sharer too.
            if (own) return "";
            return tr(message.unionRequest.helpType == ReinforcementNeed::Resources ? "chat_item_option_btn_transport"
                                                                                    : "chat_item_option_btn_dispatch");
        case ChatShareType::RedPacket: return tr("chat_item_option_btn_get");
        default: return "";
    }
}

std::string packetGoodsName(int packetType) {
    static constexpr std::array<const char*, 5> kNames{
        "chat_ui_packet_content_type_gold", "chat_ui_packet_content_type_flower", "chat_ui_packet_content_type_beer",
        "chat_ui_packet_content_type_fire", "chat_ui_packet_content_type_mooncake"};
    // Checked before the array is read, so that a negative or too large kind falls back to entry
    // 0.
    const bool known = packetType >= 0 && packetType < static_cast<int>(kNames.size());
    return tr(kNames[known ? packetType : 0]);
}

std::string shareComment(const MemChatMessageItem& message) {
    return StringUtil::xmlUnescape(message.inviteContent);
}

std::string barLine(const MemChatMessageItem& message, const MemUser& player) {
    // The bar names the writer with his alliance's tag in every channel, and a call for help always in that form, an
    // empty tag too. A group room's words carry the room's mark in front instead.
    const bool groupWords = message.channel == ChatChannelType::Group && message.shareType == ChatShareType::None;
    // With tag "AB" and writer "Tom", a share or plain words outside a group room give "[AB] Tom",
    // plain words in a group room "Tom", and a call for help without a tag "[] Tom".
    const bool tagged = message.shareType == ChatShareType::UnionRequest || (!message.unionTag.empty() && !groupWords);
    const std::string writer = tagged ? fmt::format("[{}] {}", message.unionTag, message.userName) : message.userName;
    const std::string name = fmt::format("<font color='{}'>{}</font>",
                                         isFriendly(message, player) ? kFriendlyColor : kOtherColor, escaped(writer));
    if (message.shareType == ChatShareType::None) {
        // An emotion plays after the name.
        if (isEmotionText(message.chatMessage)) return name + ": ";
        // The limit covers the words alone; a long name still makes the line longer.
        return fmt::format("{}: {}", name, oneLine(message.chatMessage, kBarCharacters));
    }
    // Handled apart because shareSummary has no words for this kind: its text is in chatMessage,
    // and its name is grey and without a tag.
    if (message.shareType == kSystemShare) {
        return fmt::format("<font color='{}'>{}</font>: {}", kNoticeColor, escaped(message.userName),
                           oneLine(message.chatMessage, kBarCharacters));
    }
    // noticeText words the whole line, so the coloured name built above is left out.
    if (isNotice(message.shareType)) return noticeText(message);
    // The bar has room for fewer words than a row.
    if (message.shareType == ChatShareType::UnionRequest &&
        message.unionRequest.helpType != ReinforcementNeed::Troops) {
        return fmt::format("{}: {}", name, tr("chat_ui_union_request_resource_main_bottom"));
    }
    return fmt::format("{}: {}", name, shareSummary(message));
}

std::string partnerLine(const MemChatMessageItem& message) {
    const bool plain = message.shareType == ChatShareType::None;
    if (plain && isEmotionText(message.chatMessage)) return fmt::format("[{}]: ", escaped(message.userName));
    if (!plain) return partnerShare(message);
    return fmt::format("[{}]: {}", escaped(message.userName), oneLine(message.chatMessage, kPartnerCharacters));
}

bool maySendAt(std::optional<int> lastSend, int now) {
    // Times are whole seconds, and a difference of 1 may be only an instant. After a send at 10,
    // one at 11 is refused and one at 12 allowed.
    return !lastSend || now > *lastSend + 1;
}

float inputHeight(float height, float least) {
    // With a least height of 40, text of 39 becomes 41 and text of 45 becomes 47, while text of 30
    // gets no extra room and is raised to 40 below.
    if (least - height < kInputSlack) height += kInputSlack;
    // std::clamp needs its upper bound to be no lower than its lower one. The max ensures this for
    // an area higher than kTallestInput, which then keeps its least height.
    return std::clamp(height, least, std::max(least, kTallestInput));
}

}  // namespace chat
