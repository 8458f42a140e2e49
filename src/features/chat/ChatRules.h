#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Kinds.h"
#include "data/records/Chat.h"
#include "data/records/User.h"

/// What the chat views decide from a message and the player, as plain functions.
namespace chat {

/// The newest rows that a channel shows as it opens, and how many older ones each pull past the top adds.
inline constexpr int kFirstRows = 12;
inline constexpr int kRowsPerPull = 6;
/// Longest text that the input takes, in characters.
inline constexpr int kLongestText = 140;
/// A notice of the server's, which names no player.
inline constexpr auto kSystemShare = static_cast<ChatShareType>(99);

/// The other side of a private message: its receiver when the player wrote it, else its writer.
std::string partnerOf(const MemChatMessageItem& message, std::string_view playerName);
/// Whether the player wrote it, or its writer is of the player's alliance.
bool isFriendly(const MemChatMessageItem& message, const MemUser& player);

/// What goes out: the end of a character-data section cannot be typed, so that no text can close one.
std::string sendableText(std::string text);
/// The player's own message as it shows before the server echoes it. A tag that is not 1 to 3 characters long is not
/// the player's alliance's, and then neither is the alliance.
MemChatMessageItem createMyMessage(const std::string& text, ChatChannelType channel, const std::string& target);

/// One line of text: the leading blanks dropped, the inner line breaks spaces.
std::string trimMessage(std::string_view text);
/// The first `characters` of a text, and an ellipsis when there was more.
std::string shortened(std::string_view text, int characters);
/// A badge's count: empty below 1, "99+" from 100.
std::string badgeText(int count);

/// What a message shares, in a few words of markup, every player or server value escaped: "Report: Attack on
/// Fenwick". Empty for plain text and for kinds that have no summary.
std::string shareSummary(const MemChatMessageItem& message);
/// Whether the server's notice of that kind shows as a bar across the list, with no writer's face or bubble: an
/// alliance's event, forged equipment, a red packet's goods received, rare goods won, a national war's battle.
bool isNotice(ChatShareType shareType);
/// What a notice says, as markup, every player or server value escaped.
std::string noticeText(const MemChatMessageItem& message);

/// One resource that a call for help asks for.
struct RequestedResource {
    ResourceType type = ResourceType::None;
    int amount = 0;
};
/// The resources of a call for help, in the order written: a count, then pairs of code and amount, gold being 5.
/// Amounts below 1 and codes that name no resource are left out, and the count never reads past the text.
std::vector<RequestedResource> requestedResources(std::string_view resNeed);

/// The title of a row's option button, or empty for a row that has none: another's call for help is answered, a
/// place jumped to, a packet opened, a battle watched, and the other shares looked at.
std::string optionTitle(const MemChatMessageItem& message, bool own);
/// The name of what a red packet of that kind holds: gold, flowers, beer, fireworks or mooncakes; gold for a kind
/// that is none of these.
std::string packetGoodsName(int packetType);
/// The words that came with a share, as their sender typed them: they travel escaped.
std::string shareComment(const MemChatMessageItem& message);
/// What the player is about to share, for the forms that send it: a report, or a place by its tile id; empty for what
/// needs a name that the form does not have.
std::string ownShareSummary(ChatShareType shareType, std::int64_t shareId);
/// Whether the player belongs to an alliance.
bool hasAlliance();
/// The row's name: the tag before it outside the alliance's own channel.
std::string senderName(const MemChatMessageItem& message);
/// The main chat bar's line, as markup: the name in the colour of its side, then the text or what is shared; an
/// emotion plays after the name.
std::string barLine(const MemChatMessageItem& message, const MemUser& player);
/// A partner row's last message, as markup; an emotion plays after the name.
std::string partnerLine(const MemChatMessageItem& message);

/// Whether a send at `now` comes at least a second after the last one, if there was one.
bool maySendAt(std::optional<int> lastSend, int now);
/// The height of the input's text area for text `height` points high, in an area of `least` points.
float inputHeight(float height, float least);

}  // namespace chat
