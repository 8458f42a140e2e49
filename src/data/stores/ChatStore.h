#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <string_view>

#include "data/Kinds.h"
#include "data/records/Chat.h"

/// The messages of one channel or talk, oldest first.
using ChatList = std::list<MemChatMessageItem>;

/// A public chat channel.
struct ChatChannel {
    ChatList messages;
    int unreadCount = 0;
};

/// The unread mail and reports, as the server last counted them. Every login and change of city sets them back.
struct MailUnreadStatus {
    int unreadMailCount = 0;
    int unreadReportCount = 0;
    int unreadCrossBattleCount = 0;
};

/// The public channels, the private talks and their unread counts, the player's ban from chat, and the unread mail.
struct ChatStore : MailUnreadStatus {
    ChatChannel globalChat;
    ChatChannel unionChat;
    ChatChannel crossServerChat;
    /// By the partner's name.
    std::map<std::string, ChatList, std::less<>> privateChatMap;
    std::map<std::string, int, std::less<>> privateUnreadMap;
    MemForbidInfo forbidInfo;

    /// Null for a type that is not one of the three public channels.
    ChatChannel* getChatChannel(ChatChannelType type);
    const ChatChannel* getChatChannel(ChatChannelType type) const;
    /// The messages of a public channel, or of the talk with `partner`; null when there are none.
    ChatList* getChatList(ChatChannelType type, std::string_view partner);
    const ChatList* getChatList(ChatChannelType type, std::string_view partner) const;
    /// Puts an older message at the front of its public channel.
    void pushFrontChatItem(MemChatMessageItem item);
    void clearUnionChatItems() { unionChat = {}; }
    /// Marks the player's oldest unconfirmed message in the channel of `echo` as sent.
    void messageSendSuccess(const MemChatMessageItem& echo);

    /// Files a message under the partner, whoever wrote it. Saved messages come back with `noUnread`.
    void addPrivateChatItem(MemChatMessageItem item, bool noUnread = false);
    ChatList* getPrivateChatListByName(std::string_view name);
    const ChatList* getPrivateChatListByName(std::string_view name) const;
    /// The unread counts stay.
    void clearPrivateChatItems() { privateChatMap.clear(); }
    void readMessage(std::string_view name);
    void addUnreadMessage(std::string_view name);
    int getUnreadNumberByName(std::string_view name) const;
    int getUnreadPrivateMessageCount() const;
};

/// Chat, for reading. Handlers change it through `data/stores/Writable.h`.
const ChatStore& chatStore();
