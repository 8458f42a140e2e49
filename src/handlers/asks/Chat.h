#pragma once

/// Changes to chat that a screen asks for: the player's own messages as they are sent, and what has been read. A
/// change of an unread count is announced by `ChatUnreadChanged`.

#include <string>
#include <string_view>

#include "data/Kinds.h"

struct MemChatMessageItem;

namespace asks {

/// Files the player's message, pending until its echo, in its channel or under its partner.
void fileOwnMessage(const MemChatMessageItem& mine);
void readTalk(std::string_view partner);
void readChannel(ChatChannelType channel);
void readRoom(int roomId);
/// Keeps a translation with the message that has `id`, in a public channel or the talk with `partner`.
void keepTranslation(ChatChannelType channel, std::string_view partner, const std::string& id,
                     const std::string& translation);
/// Forgets the talks none of whose messages the server has confirmed.
void dropUnconfirmedTalks();

}  // namespace asks
