/*
 * Keeps unread counts and latest messages of group rooms in memory, where a room without an entry
 * has nothing unread. A room's last line and the short list of recent messages are filled by
 * separate calls.
 */
#include "data/GroupChatManager.h"

#include <algorithm>

namespace {

constexpr int kMostUnread = 20;
constexpr std::size_t kRecentCount = 2;

}  // namespace

int GroupChatManager::getUnread(int roomId) const {
    const auto room = unread_.find(roomId);
    return room == unread_.end() ? 0 : room->second;
}

int GroupChatManager::getTotalUnread() const {
    int total = 0;
    for (const auto& [roomId, count] : unread_) total += count;
    return total;
}

void GroupChatManager::addUnread(int roomId) {
    if (roomId != currentOpenRoom) unread_[roomId] = std::min(getUnread(roomId) + 1, kMostUnread);
}

void GroupChatManager::removeRoom(int roomId) {
    lastMessages_.erase(roomId);
    setRead(roomId);
}

// Points into the map: a later `newMessage` for the room overwrites the record, and `removeRoom`
// or `clear` leaves the pointer dangling.
const MemChatMessageItem* GroupChatManager::getLastMessage(int roomId) const {
    const auto room = lastMessages_.find(roomId);
    return room == lastMessages_.end() ? nullptr : &room->second;
}

void GroupChatManager::onReceiveNewMessage(const MemChatMessageItem& message) {
    recent_.push_back(message);
    if (recent_.size() > kRecentCount) recent_.erase(recent_.begin());
}

void GroupChatManager::clear() {
    unread_.clear();
    lastMessages_.clear();
    recent_.clear();
    currentOpenRoom = 0;
}
