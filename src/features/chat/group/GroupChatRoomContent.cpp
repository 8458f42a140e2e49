/*
 * Carries the talk in one room from entering to leaving. prepareShow marks the room read and open
 * and asks to enter it, and the reply brings the latest messages, after which the input is made.
 * Later messages come through GroupChatArrived, while the player's own are recorded in
 * GroupChatManager as they are sent. onExit undoes the entering, both on the server and in the
 * manager.
 */
#include "features/chat/group/GroupChatRoomContent.h"

#include "app/events/Chat.h"
#include "data/GroupChatManager.h"
#include "data/stores/PlayerStore.h"
#include "features/chat/ChatRules.h"
#include "features/chat/group/GroupChatManageDialog.h"
#include "handlers/asks/Chat.h"
#include "protocol/GroupChat.h"
#include "ui/ViewController.h"

using namespace VTProtocol::GroupChat;

GroupChatRoomContent::GroupChatRoomContent(const MemGroupChatRoomInfo& room)
    : ChatDialogBase("KarthaneUI/game_main_ui_chat_group_room_pnl.json", ChatChannelType::GroupInput, nullptr),
      name_(room.name) {
    roomId_ = room.id;
}

void GroupChatRoomContent::bind() {
    ChatDialogBase::bind();
    setText("pnl_header/lbl_title", name_);
    onTap("pnl_header/btn_back", [this] {
        if (onBack_) onBack_();
    });
    // The lookup and the callback are read at the tap, so they may be set after bind.
    onTap("pnl_header/btn_manage", [this] { openDialog<GroupChatManageDialog>(roomId_, lookup_, onMembersChanged_); });
    listen<LogicTriggerEvent::GroupChatArrived>([this](int roomId, const MemChatMessageItem& message) {
        // The player's own lines come back too, and are shown already.
        if (roomId == roomId_ && message.uid != playerStore().user.uid) addMessage(message, true);
    });
}

void GroupChatRoomContent::prepareShow() {
    GroupChatManager& groups = GroupChatManager::getInstance();
    asks::readRoom(roomId_);
    groups.currentOpenRoom = roomId_;
    request(EnterRoomRequest{.roomId = roomId_}, [this](const EnterRoomRespons& reply) { onEntered(reply.chatCache); });
}

void GroupChatRoomContent::onEntered(const std::vector<MemChatMessageItem>& cache) {
    cache_ = cache;
    // The channel is changed on copies, so cache_ keeps the messages as the server sent them.
    ChatList shown(cache_.begin(), cache_.end());
    for (MemChatMessageItem& message : shown) message.channel = ChatChannelType::Group;
    showMessages(&shown);
    createInput();
    // The last entry is taken as the newest and becomes the room row's last message. An empty
    // cache is skipped, since back() needs an element.
    if (!cache_.empty()) GroupChatManager::getInstance().newMessage(roomId_, cache_.back());
}

void GroupChatRoomContent::addMessage(const MemChatMessageItem& message, bool sent) {
    ChatDialogBase::addMessage(message, sent);
    asks::readRoom(roomId_);
}

void GroupChatRoomContent::send(const std::string& text, const std::string& typed) {
    // The room's row tells its last message by its id, which the server gives only to what others hear.
    static int sent = 0;
    // The local record holds what was typed, while the request carries text.
    MemChatMessageItem mine = chat::createMyMessage(typed, ChatChannelType::GroupInput, "");
    mine.sendSuccess = true;
    // The counter is shared by all rooms and gives "own-1", "own-2" and so on, so two equal texts
    // in a row still count as different messages.
    mine.id = "own-" + std::to_string(++sent);
    GroupChatManager::getInstance().newMessage(roomId_, mine);
    sendRequest(GroupRoomChatRequest{.roomId = roomId_, .message = text});
}

void GroupChatRoomContent::onExit() {
    sendRequest(LeaveRoomRequest{.roomId = roomId_});
    GroupChatManager& groups = GroupChatManager::getInstance();
    // Cleared only while it still names this room: if room 9 has been opened since, the exit of
    // room 7 leaves 9 in place.
    if (groups.currentOpenRoom == roomId_) groups.currentOpenRoom = 0;
    ChatDialogBase::onExit();
}
