/*
 * Lists the members of one chat room and lets them be invited or removed, with two settings for
 * the room. prepareShow stores the room's id and a way to look up the caller's record; once the
 * dialog has slid in, the member list is requested, and its reply decides which controls the
 * player gets. Invitations, removals and settings change local data only after the server has
 * answered. members_ backs the rows by index, so the list's item count must follow each change to
 * it.
 */
#include "features/chat/group/GroupChatManageDialog.h"

#include <fmt/format.h>

#include "app/events/Chat.h"
#include "data/GroupChatManager.h"
#include "data/stores/PlayerStore.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "protocol/GroupChat.h"
#include "routes/Chat.h"
#include "routes/Player.h"
#include "ui/dialog/types/Chat.h"
#include "ui/widgets/faces/UserFace.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "util/LocalizationManager.h"

using namespace VTProtocol::GroupChat;

namespace {

constexpr auto kOptions = "img_option_back";
constexpr auto kInvite = "img_option_back/chk_free_invite";
constexpr auto kJoin = "img_option_back/chk_free_join";
constexpr auto kAdd = "btn_add";
constexpr auto kList = "pnl_list_back/list";

}  // namespace

void GroupChatMemberItem::bind() {
    for (const char* path : {"img_back/lbl_name", "img_back/lbl_union", "img_back/btn_del"}) child(path);
    auto* face = child<UserFace>("img_back/pnl_user_face/face");
    face->setTouchEnabled(true);
    // Reads member_ at the time of the tap, so a row that was filled again opens the card of the
    // member it shows now.
    face->setTapListener([this] { routes::showPlayerCard(member_.name); });
    onTap("img_back/btn_del", [this] {
        const int uid = member_.uid;
        // The callback is empty until prepareShow has supplied one.
        if (kick_) kick_(uid);
    });
}

void GroupChatMemberItem::prepareShow(const MemGroupMemberInfo& member, bool mayKick,
                                      std::function<void(int uid)> kick) {
    member_ = member;
    kick_ = std::move(kick);
    // Even a player who may kick gets no button on their own row.
    setShown("img_back/btn_del", mayKick && member.uid != playerStore().user.uid);
    setText("img_back/lbl_name", member.name);
    // A member without an alliance shows two dashes; otherwise the tag stands in brackets, as in
    // "[ABC] Name".
    setText("img_back/lbl_union",
            member.unionName.empty() ? std::string("--") : fmt::format("[{}] {}", member.tag, member.unionName));
    child<UserFace>("img_back/pnl_user_face/face")->refresh(member.face);
}

GroupChatManageDialog::GroupChatManageDialog()
    : BaseDialog(DialogType::GroupChatManageDialog, "KarthaneUI/game_main_ui_chat_group_member_manage_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right)) {}

void GroupChatManageDialog::bind() {
    closeOn("img_title_back/btn_back");
    child("img_title_back/lbl_id_title");
    child("btn_add/lbl_add");
    list_ = child<DynamicVListView>(kList);
    // Measured once, before refreshLayout changes the panel. Measuring it there instead would add
    // the spare height again on each call.
    baseHeight_ = child("pnl_list_back")->size().height;
    listen<LogicTriggerEvent::GroupChatLeft>([this](int roomId) {
        // The event names the room that was left; a dialog open on another room stays.
        if (roomId == roomId_) hideDialog();
    });
    // Starts with no rows, as the members are not known yet. The function fills a row from
    // members_ by index, and an index outside the vector leaves the row as it is.
    list_->setRows<GroupChatMemberItem>(0, [this](GroupChatMemberItem& row, int index) {
        if (index < 0 || index >= static_cast<int>(members_.size())) return;
        row.prepareShow(members_[static_cast<std::size_t>(index)], isMaker(), [this](int uid) {
            // The member is removed in the success handler, so a refused kick leaves the list
            // unchanged.
            request(KickOutMemberRequest{.roomId = roomId_, .kickUid = uid}, [this, uid] { removeMember(uid); });
        });
    });
    for (const char* box : {kInvite, kJoin}) {
        child<engine::CheckBox>(box)->setToggleListener([this](bool) { changeSettings(); });
    }
    // The choice does not come back from this call but through the RecipientsChosen event below.
    onTap(kAdd, [] { routes::pickRelation(tr("chat_ui_group_choose_friend")); });
    listen<LogicTriggerEvent::RecipientsChosen>([this](const std::vector<std::string>& names) {
        if (names.empty()) return;
        // Invites one player at a time: of several chosen names the first is used, and an empty
        // choice sends nothing.
        request(InviteUserRequest{.roomId = roomId_, .inviteUserName = names.front()},
                [this](const InviteUserRespons& reply) { addMember(reply.member); });
    });
}

void GroupChatManageDialog::prepareShow(int roomId, RoomLookup lookup, std::function<void()> membersChanged) {
    roomId_ = roomId;
    lookup_ = std::move(lookup);
    membersChanged_ = std::move(membersChanged);
    // A copy, so the dialog's own record does not depend on how long the looked-up one lives. With
    // no lookup or no such room, room_ stays as it was.
    if (const MemGroupChatRoomInfo* room = lookup_ ? lookup_(roomId) : nullptr) room_ = *room;
    // Both controls stay hidden until the member list has come and refreshLayout can tell what the
    // player may do.
    setShown(kOptions, false);
    setShown(kAdd, false);
    setText("img_title_back/lbl_id_title", tr("chat_ui_group_manage_id_title") + std::to_string(roomId));
    refreshInviteLabel();
}

void GroupChatManageDialog::onShowDidEnd() {
    request(GetRoomMemberListRequest{.roomId = roomId_}, [this](const GetRoomMemberListRespons& reply) {
        // The members and the room are stored before the list and the layout are refreshed, since
        // the rows read members_ and both ask isMaker, which reads room_.
        members_ = reply.memberList;
        room_ = reply.room;
        // The count is taken from the list itself, whatever number the room's record carried.
        room_.memberCount = static_cast<int>(members_.size());
        list_->setItemCount(members_.size());
        refreshLayout();
    });
}

bool GroupChatManageDialog::isMaker() const {
    return room_.uid == playerStore().user.uid;
}

// Gives the list the height of the controls that are hidden. With a base of 500, options 60 high
// and a button 80 high, the maker's list is 500, a member's is 560 where invitations are free, and
// 640 where they are not.
void GroupChatManageDialog::refreshLayout() {
    auto* options = child(kOptions);
    auto* add = child(kAdd);
    auto* area = child("pnl_list_back");
    float height = baseHeight_;
    if (isMaker()) {
        setShown(kOptions, true);
        setShown(kAdd, true);
    } else if (room_.freeInvite != 0) {
        setShown(kOptions, false);
        setShown(kAdd, true);
        height += options->size().height;
    } else {
        setShown(kOptions, false);
        setShown(kAdd, false);
        height += options->size().height + add->size().height;
    }
    area->setHeight(height);
    list_->setSize({list_->size().width, height});
    // The invite button keeps to the top of the list.
    add->setPositionY(area->position().y + height + add->size().height / 2);
    child<engine::CheckBox>(kInvite)->setSelected(room_.freeInvite > 0);
    child<engine::CheckBox>(kJoin)->setSelected(room_.freeJoin > 0);
    // Rows are filled again because the right to kick depends on room_, which may have just
    // changed.
    list_->refreshItems();
    refreshInviteLabel();
}

void GroupChatManageDialog::refreshInviteLabel() {
    setText("btn_add/lbl_add", fmt::format("{} ({}/{})", tr("chat_ui_group_invite_member"), members_.size(),
                                           GroupChatManager::getInstance().maxMemberCount));
    // The icon stands 10 before the words, the two together about the button's middle.
    auto* label = find<engine::Label>("btn_add/lbl_add");
    auto* icon = find<engine::Widget>("btn_add/img_add");
    auto* button = label ? dynamic_cast<engine::Widget*>(label->parent()) : nullptr;
    // If one of the parts is missing, the label and icon keep the places they have.
    if (!button || !icon) return;
    constexpr float kGap = 10;
    // A child stands from its parent's anchor point.
    const float middle = (0.5f - button->anchorPoint().x) * button->size().width;
    // Measured after the new text is set, because the count in it changes the width.
    const float words = label->textSize().width, iconWidth = icon->size().width;
    const float wordsLeft = middle + kGap - words / 2 + iconWidth / 2;
    const float iconMiddle = wordsLeft - kGap - iconWidth / 2;
    // The words are centred in their box.
    label->setPositionX(wordsLeft + words / 2 + (label->anchorPoint().x - 0.5f) * label->size().width);
    // Converts the wanted middle into a place for the anchor: with an anchor of 0 and a width of
    // 20, the shift is -10, the icon's left edge.
    icon->setPositionX(iconMiddle + (icon->anchorPoint().x - 0.5f) * iconWidth);
}

// Either box sends both settings, so the one left untouched is repeated as it stands. room_ takes
// the values that the server returns, not those sent.
void GroupChatManageDialog::changeSettings() {
    const auto ticked = [this](const char* box) { return child<engine::CheckBox>(box)->isSelected() ? 1 : 0; };
    request(ChangeRoomSettingRequest{.roomId = roomId_, .freeInvite = ticked(kInvite), .freeJoin = ticked(kJoin)},
            [this](const ChangeRoomSettingRespons& reply) {
                room_.freeInvite = reply.freeInvite;
                room_.freeJoin = reply.freeJoin;
            });
}

void GroupChatManageDialog::addMember(const MemGroupMemberInfo& member) {
    members_.push_back(member);
    list_->pushBackItem();
    countMembers(1);
}

void GroupChatManageDialog::removeMember(int uid) {
    const auto found = std::find_if(members_.begin(), members_.end(),
                                    [uid](const MemGroupMemberInfo& member) { return member.uid == uid; });
    // A uid no longer in the list, as after a second reply for the same member, changes neither
    // the rows nor the count.
    if (found == members_.end()) return;
    members_.erase(found);
    // Comes after the erase, so that the list does not keep a row for an index that members_ has
    // lost.
    list_->setItemCount(members_.size());
    countMembers(-1);
}

void GroupChatManageDialog::countMembers(int change) {
    // Adjusts the caller's record, looked up afresh each time; a room that is gone is skipped. The
    // count must change before membersChanged_ runs, so that a caller who redraws there sees the
    // new number.
    if (MemGroupChatRoomInfo* room = lookup_ ? lookup_(roomId_) : nullptr) room->memberCount += change;
    if (membersChanged_) membersChanged_();
    refreshInviteLabel();
}
