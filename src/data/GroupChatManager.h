#pragma once

#include <map>
#include <vector>

#include "data/records/Chat.h"
#include "util/Singleton.h"

/// What the client remembers of group chat between its windows: unread counts and the latest messages.
class GroupChatManager : public Singleton<GroupChatManager> {
public:
    /// The members that a room may hold.
    int maxMemberCount = 0;
    /// The room whose conversation is on screen, or 0.
    int currentOpenRoom = 0;

    int getUnread(int roomId) const;
    int getTotalUnread() const;
    /// Counts up to 20, and not for the open room.
    void addUnread(int roomId);
    void setRead(int roomId) { unread_.erase(roomId); }
    void removeRoom(int roomId);

    void newMessage(int roomId, const MemChatMessageItem& message) { lastMessages_[roomId] = message; }
    /// Null when the room has had none.
    const MemChatMessageItem* getLastMessage(int roomId) const;

    void onReceiveNewMessage(const MemChatMessageItem& message);
    /// Forgets the account's rooms: their counts, their last lines and the recent ones.
    void clear();
    /// For the main chat bar: the last two messages received in any room, the older first.
    const std::vector<MemChatMessageItem>& getMainNewMessage() const { return recent_; }

private:
    std::map<int, int> unread_;
    std::map<int, MemChatMessageItem> lastMessages_;
    std::vector<MemChatMessageItem> recent_;
};
