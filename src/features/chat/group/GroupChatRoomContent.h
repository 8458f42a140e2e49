#pragma once

#include <functional>
#include <vector>

#include "features/chat/ChatDialogBase.h"

/// Finds a room of the player's by its id, or null once he is no longer in it.
using RoomLookup = std::function<MemGroupChatRoomInfo*(int roomId)>;

/// The talk in one group room, over the room list: its latest messages, the input, the way back and the members.
/// While it is on show the room counts no unread messages. It keeps the room's id and looks the rest up.
class GroupChatRoomContent : public ChatDialogBase {
public:
    explicit GroupChatRoomContent(const MemGroupChatRoomInfo& room);

    void prepareShow() override;
    /// Another member's message of this room.
    void addMessage(const MemChatMessageItem& message, bool sent) override;
    int roomId() const { return roomId_; }

    void setOnBack(std::function<void()> back) { onBack_ = std::move(back); }
    void setRoomLookup(RoomLookup lookup) { lookup_ = std::move(lookup); }
    void setOnMembersChanged(std::function<void()> changed) { onMembersChanged_ = std::move(changed); }

protected:
    void bind() override;
    void send(const std::string& text, const std::string& typed) override;
    bool awaitsEcho() const override { return false; }
    bool showsTyped() const override { return true; }
    void onExit() override;

private:
    void onEntered(const std::vector<MemChatMessageItem>& cache);

    std::string name_;
    std::function<void()> onBack_;
    std::function<void()> onMembersChanged_;
    RoomLookup lookup_;
    std::vector<MemChatMessageItem> cache_;
};
