/*
 * Files chat messages into lists, public ones by channel and private ones by the partner's name,
 * and keeps the unread counts of the private talks in a map of their own. getChatList joins both
 * look-ups, which lets messageSendSuccess confirm a message in a channel or in a talk. The counts
 * do not depend on the lists, so clearing a talk leaves its count standing. The look-ups without
 * const reuse the const ones and cast the result back.
 */
#include "data/stores/ChatStore.h"

#include <algorithm>
#include <utility>

#include "data/stores/PlayerStore.h"

ChatChannel* ChatStore::getChatChannel(ChatChannelType type) {
    return const_cast<ChatChannel*>(std::as_const(*this).getChatChannel(type));
}

const ChatChannel* ChatStore::getChatChannel(ChatChannelType type) const {
    switch (type) {
        case ChatChannelType::World: return &globalChat;
        case ChatChannelType::Union: return &unionChat;
        case ChatChannelType::CrossServer: return &crossServerChat;
        default: return nullptr;
    }
}

void ChatStore::pushFrontChatItem(MemChatMessageItem item) {
    // A message whose type has no public channel, such as a private one, is dropped here.
    if (ChatChannel* channel = getChatChannel(item.channel)) channel->messages.push_front(std::move(item));
}

ChatList* ChatStore::getChatList(ChatChannelType type, std::string_view partner) {
    return const_cast<ChatList*>(std::as_const(*this).getChatList(type, partner));
}

const ChatList* ChatStore::getChatList(ChatChannelType type, std::string_view partner) const {
    // `partner` counts for private talks alone; getChatChannel would give null for them.
    if (type == ChatChannelType::Private) return getPrivateChatListByName(partner);
    const ChatChannel* channel = getChatChannel(type);
    return channel ? &channel->messages : nullptr;
}

void ChatStore::messageSendSuccess(const MemChatMessageItem& echo) {
    ChatList* list = getChatList(echo.channel, echo.targetName);
    if (!list) return;
    const std::string& own = playerStore().user.name;
    // A refused message is never echoed, so only the same text confirms a pending one.
    const auto sent = std::find_if(list->begin(), list->end(), [&](const MemChatMessageItem& item) {
        // An empty id marks a message the server has not confirmed. The search runs from the
        // oldest, so when the same text was sent twice, the first echo confirms the first copy and
        // the second echo the other.
        return !item.sendSuccess && item.id.empty() && item.userName == own && item.chatMessage == echo.chatMessage;
    });
    if (sent == list->end()) return;
    sent->sendSuccess = true;
    // With the flag and the id set, a later echo of the same text passes this message by.
    sent->id = echo.id;
    sent->targetName = echo.targetName;
    sent->targetUid = echo.targetUid;
    sent->unionFlag = echo.unionFlag;
}

void ChatStore::addPrivateChatItem(MemChatMessageItem item, bool noUnread) {
    const bool isOwn = item.userName == playerStore().user.name;
    const std::string partner = isOwn ? item.targetName : item.userName;
    // Adding 0 for the player's own message still creates the partner's entry, and
    // addUnreadMessage counts only for partners that have one.
    if (!noUnread) privateUnreadMap[partner] += isOwn ? 0 : 1;
    privateChatMap[partner].push_back(std::move(item));
}

ChatList* ChatStore::getPrivateChatListByName(std::string_view name) {
    return const_cast<ChatList*>(std::as_const(*this).getPrivateChatListByName(name));
}

const ChatList* ChatStore::getPrivateChatListByName(std::string_view name) const {
    const auto talk = privateChatMap.find(name);
    return talk == privateChatMap.end() ? nullptr : &talk->second;
}

void ChatStore::readMessage(std::string_view name) {
    if (const auto unread = privateUnreadMap.find(name); unread != privateUnreadMap.end()) unread->second = 0;
}

void ChatStore::addUnreadMessage(std::string_view name) {
    if (const auto unread = privateUnreadMap.find(name); unread != privateUnreadMap.end()) ++unread->second;
}

int ChatStore::getUnreadNumberByName(std::string_view name) const {
    const auto unread = privateUnreadMap.find(name);
    return unread == privateUnreadMap.end() ? 0 : unread->second;
}

int ChatStore::getUnreadPrivateMessageCount() const {
    int total = 0;
    for (const auto& [partner, count] : privateUnreadMap) total += count;
    return total;
}
