#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/records/Chat.h"
#include "ui/GameWidget.h"

namespace engine {
class Sprite;
}
class DynamicAnimateVListView;
class EditText;
class GroupChatRoomContent;

/// Which list the group tab shows.
enum class GroupPanelState { MyRooms = 0, SearchResults = 1 };

/// One of the player's rooms: its name and id, its maker, its members, its unread count and its last message, which
/// it looks up by the room's id twice a second.
class GroupChatItem : public GameWidget {
public:
    using Act = std::function<void(int roomId)>;

    GroupChatItem() : GameWidget("KarthaneUI/game_main_ui_chat_group_item.json") {}

    void prepareShow(const MemGroupChatRoomInfo& room, Act open, Act leave);
    int roomId() const { return room_.id; }

protected:
    void bind() override;

private:
    void refreshLast();
    void confirmLeave();

    MemGroupChatRoomInfo room_;
    Act open_;
    Act leave_;
    std::string shownId_;
    engine::Sprite* emotion_ = nullptr;
};

/// A room found by the search, which the player may join.
class GroupChatSearchItem : public GameWidget {
public:
    GroupChatSearchItem() : GameWidget("KarthaneUI/game_main_ui_chat_group_add_item.json") {}

    void prepareShow(const MemGroupChatRoomInfo& room);

protected:
    void bind() override;

private:
    MemGroupChatRoomInfo room_;
};

/// The group tab of the chat dialog: the player's rooms, the search for others by three letters or more, and the way
/// to make a room. A room opens over the list; the room's id, not its row, is what the open room keeps.
class GroupChatPanel : public GameWidget {
public:
    GroupChatPanel() : GameWidget("KarthaneUI/game_main_ui_chat_group_panel.json") {}

    void prepareShow();
    /// False when the room is not listed.
    bool leaveRoom(int roomId);
    void addRoom(const MemGroupChatRoomInfo& room);
    void refreshViewState(GroupPanelState state);
    void openRoom(int roomId);

    GroupPanelState state() const { return state_; }
    const std::vector<MemGroupChatRoomInfo>& rooms() const { return rooms_; }
    const std::vector<MemGroupChatRoomInfo>& results() const { return results_; }
    GroupChatRoomContent* openedRoom() const { return room_; }

protected:
    void bind() override;

private:
    void search();
    void closeRoom();
    /// Looked up anew each time: the list may have been refilled since.
    MemGroupChatRoomInfo* findRoom(int roomId);

    GroupPanelState state_ = GroupPanelState::MyRooms;
    std::vector<MemGroupChatRoomInfo> rooms_;
    std::vector<MemGroupChatRoomInfo> results_;
    DynamicAnimateVListView* roomList_ = nullptr;
    DynamicAnimateVListView* searchList_ = nullptr;
    EditText* key_ = nullptr;
    GroupChatRoomContent* room_ = nullptr;
};
