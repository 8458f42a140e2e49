/*
 * Runs the group tab from two copies of server data, the player's own rooms and the last search
 * result, each feeding a list of its own. Rows take a copy of their room and report back by its
 * id. Joining a found room fires GroupChatRoomAdded, which the panel listens to, and a departure
 * reaches leaveRoom either from a row or through GroupChatLeft. After rooms_ or results_ changes,
 * refreshViewState has to run, since it gives the lists their counts. An open room is a child laid
 * over the lists and reads the panel's records through a lookup.
 */
#include "features/chat/group/GroupChatPanel.h"

#include <fmt/format.h>

#include "app/events/Chat.h"
#include "data/GroupChatManager.h"
#include "engine/render/Sprite.h"
#include "engine/text/Markup.h"
#include "engine/widgets/Label.h"
#include "features/chat/ChatRules.h"
#include "features/chat/EmotionTail.h"
#include "features/chat/group/GroupChatRoomContent.h"
#include "features/chat/group/GroupCreateDialog.h"
#include "handlers/asks/Chat.h"
#include "protocol/GroupChat.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace LogicTriggerEvent;
using namespace VTProtocol::GroupChat;

namespace {

constexpr float kRowSeconds = 0.5f;
constexpr int kLongestKey = 20;
constexpr int kRoomZ = 10;
constexpr float kEmotionScale = 0.8f;
// Counts the sender's name and its brackets too: "[Anna]: " takes 8 of the 30.
constexpr int kLastCharacters = 30;
/// A longer name is cut, so that the title with its id stays clear of the member count and the buttons.
constexpr int kShownNameCharacters = 22;
constexpr auto kLastContent = "lbl_last_content";

std::string roomTitle(const MemGroupChatRoomInfo& room) {
    return fmt::format("{} (ID: {})", chat::shortened(room.name, kShownNameCharacters), room.id);
}

// The upper number is whatever the last room list reply put into the manager, so a row filled
// before that reply shows the earlier limit.
std::string memberCount(const MemGroupChatRoomInfo& room) {
    return fmt::format("({} / {})", room.memberCount, GroupChatManager::getInstance().maxMemberCount);
}

}  // namespace

// ---- A room of the player's

void GroupChatItem::bind() {
    for (const char* path : {"lbl_name", "lbl_creater", "lbl_time", "lbl_member", "img_new/lbl_new"}) child(path);
    child<engine::Label>(kLastContent);
    setShown("img_new", false);
    // Shared by the row itself and its check button. It reads room_ at the time of the tap, so it
    // stays right when the row is given another room.
    const auto open = [this] {
        asks::readRoom(room_.id);
        if (open_) open_(room_.id);
    };
    setTouchEnabled(true);
    setTapListener(open);
    onTap("btn_check", open);
    onTap("btn_delete", [this] { confirmLeave(); });
    // The margin around the button asks as the button does.
    onTap("pnl_delete", [this] { confirmLeave(); });
    // The row listens to no message event. It polls the manager instead, so a new message or a
    // changed badge shows up to half a second late.
    schedule("update", kRowSeconds, [this](float) { refreshLast(); });
}

void GroupChatItem::prepareShow(const MemGroupChatRoomInfo& room, Act open, Act leave) {
    room_ = room;
    open_ = std::move(open);
    leave_ = std::move(leave);
    // Forgetting the drawn message makes refreshLast below draw again, even when the row is handed
    // the same room.
    shownId_.clear();
    setShown("img_new", false);
    setText("lbl_name", roomTitle(room));
    setText("lbl_creater", room.creator);
    setText(kLastContent, " ");
    setText("lbl_time", " ");
    setText("lbl_member", memberCount(room));
    // refreshLast returns early for a room without a last message and would leave the previous
    // room's emotion standing, so it is hidden here first.
    if (emotion_) emotion_->setVisible(false);
    refreshLast();
}

// The badge is set on each call, while the message, its time and the emotion are rebuilt only when
// the last message's id differs from the drawn one. This keeps an emotion from being restarted
// twice a second.
void GroupChatItem::refreshLast() {
    GroupChatManager& groups = GroupChatManager::getInstance();
    const std::string badge = chat::badgeText(groups.getUnread(room_.id));
    setShown("img_new", !badge.empty());
    setText("img_new/lbl_new", badge);
    const MemChatMessageItem* last = groups.getLastMessage(room_.id);
    const std::string id = last ? last->id : std::string();
    // An empty id equals the cleared shownId_, so a message needs an id of its own to be drawn at
    // all.
    if (!last || id == shownId_) return;
    shownId_ = id;
    // Done before the kind of the new message is known, because a text or an empty message must
    // clear the old emotion as well.
    if (emotion_) emotion_->removeFromParent();
    emotion_ = nullptr;
    if (last->chatMessage.empty()) {
        setText(kLastContent, " ");
        setText("lbl_time", " ");
        return;
    }
    setText("lbl_time", TimeUtil::getTimeAgoString(serverSeconds() - last->chatTime));
    auto* label = child<engine::Label>(kLastContent);
    if (!chat::isEmotionText(last->chatMessage)) {
        label->setText(chat::shortened(fmt::format("[{}]: {}", last->userName, chat::trimMessage(last->chatMessage)),
                                       kLastCharacters));
        return;
    }
    // The label takes just the sender, and the emotion becomes a separate sprite. It is kept in
    // emotion_ so that the next message can remove it.
    label->setText(fmt::format("[{}]: ", last->userName));
    emotion_ = chat::playEmotionAfter(*label, last->chatMessage, nullptr, kEmotionScale);
}

void GroupChatItem::confirmLeave() {
    showWarning(*this, {.title = tr("chat_ui_group_leave_worning_title"),
                        .content = tr("chat_ui_group_leave_worning_content"),
                        .plainText = true,
                        .onConfirm = [this] {
                            // Copied before the request goes out: the row may hold another room by
                            // the time the reply comes, and leave_ must name the one that was
                            // given up. The room stays listed until then.
                            const int roomId = room_.id;
                            request(DeleteRoomRequest{.roomId = roomId}, [this, roomId] {
                                if (leave_) leave_(roomId);
                            });
                        }});
}

// ---- A room found

void GroupChatSearchItem::bind() {
    for (const char* path : {"lbl_name", "lbl_creater", "lbl_member"}) child(path);
    onTap("btn_check", [this] {
        request(JoinRoomRequest{.roomId = room_.id}, [this](const JoinRoomRespons& reply) {
            // The reply's room is taken when it is the one asked for. Otherwise the row's copy
            // stands in, with the player added: room 7 with 4 members and a reply whose room id is
            // 0 gives room 7 with 5.
            MemGroupChatRoomInfo joined = reply.room.id == room_.id ? reply.room : room_;
            if (reply.room.id != room_.id) ++joined.memberCount;
            trigger<GroupChatRoomAdded>(joined);
        });
    });
}

void GroupChatSearchItem::prepareShow(const MemGroupChatRoomInfo& room) {
    room_ = room;
    setText("lbl_name", roomTitle(room));
    setText("lbl_creater", room.creator);
    setText("lbl_member", fmt::format("{} / {}", room.memberCount, GroupChatManager::getInstance().maxMemberCount));
}

// ---- The tab

void GroupChatPanel::bind() {
    roomList_ = child<DynamicAnimateVListView>("pnl_list_back/list");
    searchList_ = child<DynamicAnimateVListView>("pnl_list_back/list_search");
    key_ = child<EditText>("img_search_back/img_input_back/pnl_input_back/edit");
    key_->setMaxLength(kLongestKey);
    roomList_->setRows<GroupChatItem>(0, [this](GroupChatItem& row, int index) {
        // An index outside rooms_ leaves the row as it is instead of reading past the vector.
        if (index < 0 || index >= static_cast<int>(rooms_.size())) return;
        row.prepareShow(
            rooms_[static_cast<std::size_t>(index)], [this](int roomId) { openRoom(roomId); },
            [this](int roomId) { leaveRoom(roomId); });
    });
    searchList_->setRows<GroupChatSearchItem>(0, [this](GroupChatSearchItem& row, int index) {
        if (index >= 0 && index < static_cast<int>(results_.size()))
            row.prepareShow(results_[static_cast<std::size_t>(index)]);
    });
    searchList_->setEmptyPanelEnabled(true);
    onTap("pnl_header/btn_back", [] { openDialog<GroupCreateDialog>(); });
    onTap("img_search_back/btn_search_back", [this] { search(); });
    onTap("img_search_back/img_input_back/btn_clear", [this] {
        key_->setText("");
        refreshViewState(GroupPanelState::MyRooms);
    });
    listen<GroupChatLeft>([this](int roomId) { leaveRoom(roomId); });
    listen<GroupChatRoomAdded>([this](const MemGroupChatRoomInfo& room) { addRoom(room); });
}

void GroupChatPanel::prepareShow() {
    // Shows the rooms already known at once, and the reply then replaces them. The reply refreshes
    // with state_, not MyRooms, so that a search finished in the meantime stays on show. The
    // member limit is stored before that refresh because the row texts read it.
    refreshViewState(GroupPanelState::MyRooms);
    request(GetMyRoomListRequest{}, [this](const GetMyRoomListRespons& reply) {
        rooms_ = reply.roomList;
        GroupChatManager::getInstance().maxMemberCount = reply.maxMember;
        refreshViewState(state_);
    });
}

void GroupChatPanel::search() {
    const std::string key = key_->getStringValue();
    if (key.empty()) return refreshViewState(GroupPanelState::MyRooms);
    constexpr int kShortestKey = 3;
    // Counts characters, not bytes: "éa" is three bytes in UTF-8 but two characters, so it is
    // refused. An empty key never gets here, as it means going back to the player's rooms.
    if (StringUtil::countUTF8(key) < kShortestKey) {
        return showToast(ToastType::Fail, tr("chat_ui_group_error_msg_3_letter"));
    }
    request(SearchCharRoomRequest{.searchKey = key}, [this](const SearchCharRoomRespons& reply) {
        results_ = reply.roomList;
        refreshViewState(GroupPanelState::SearchResults);
        if (EmptyListViewPanel* empty = searchList_->getEmptyPanel())
            empty->setContentOnly(tr("chat_ui_group_search_empty"));
    });
}

// One list is enabled and filled, and the other is disabled with a count of zero. The counts come
// from rooms_ and results_ as they are now, so change the vectors first and call this afterwards.
void GroupChatPanel::refreshViewState(GroupPanelState state) {
    state_ = state;
    const bool mine = state == GroupPanelState::MyRooms;
    setShown("pnl_header", mine);
    roomList_->setEnabled(mine);
    searchList_->setEnabled(!mine);
    roomList_->setItemCount(mine ? rooms_.size() : 0);
    searchList_->setItemCount(mine ? 0 : results_.size());
}

// The same departure may be reported twice, by the row's reply and by GroupChatLeft. The second
// call finds nothing to erase and returns before the view state is touched, so it does not throw
// the player out of a search.
bool GroupChatPanel::leaveRoom(int roomId) {
    const auto before = rooms_.size();
    std::erase_if(rooms_, [&](const MemGroupChatRoomInfo& room) { return room.id == roomId; });
    if (rooms_.size() == before) return false;
    refreshViewState(GroupPanelState::MyRooms);
    // By now findRoom gives null for this id, so the open room can no longer look its record up
    // and is closed.
    if (room_ && room_->roomId() == roomId) closeRoom();
    return true;
}

void GroupChatPanel::addRoom(const MemGroupChatRoomInfo& room) {
    // A room already listed keeps its present record and place, and a new one goes to the top.
    // Either way the tab turns to the player's rooms, which takes him out of the search he joined
    // from.
    if (!findRoom(room.id)) rooms_.insert(rooms_.begin(), room);
    refreshViewState(GroupPanelState::MyRooms);
}

// The pointer leads into rooms_, so it holds only until the vector is refilled, inserted into or
// erased from. Do not store it.
MemGroupChatRoomInfo* GroupChatPanel::findRoom(int roomId) {
    for (MemGroupChatRoomInfo& room : rooms_) {
        if (room.id == roomId) return &room;
    }
    return nullptr;
}

void GroupChatPanel::openRoom(int roomId) {
    const MemGroupChatRoomInfo* room = findRoom(roomId);
    if (!room) return;
    asks::readRoom(roomId);
    // At most one room is open. The record found above is still used after this call, so closeRoom
    // must not change rooms_.
    closeRoom();
    room_ = engine::create<GroupChatRoomContent>(*room);
    if (!room_) return;
    room_->setOnBack([this] { closeRoom(); });
    room_->setRoomLookup([this](int id) { return findRoom(id); });
    // Rows hold copies of their rooms, so a change to the panel's record is not seen until the
    // rows are filled again.
    room_->setOnMembersChanged([this] { roomList_->refreshItems(); });
    addChild(room_, kRoomZ);
    room_->prepareShow();
}

// Does nothing when no room is open, so openRoom can call it unasked. The rows are refreshed
// because the visit may have changed what they show.
void GroupChatPanel::closeRoom() {
    if (!room_) return;
    room_->removeFromParent();
    room_ = nullptr;
    roomList_->refreshItems();
}
