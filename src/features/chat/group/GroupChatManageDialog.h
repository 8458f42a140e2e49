#pragma once

#include <functional>
#include <vector>

#include "data/records/Chat.h"
#include "features/chat/group/GroupChatRoomContent.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

class DynamicVListView;
class GroupChatManageDialog;

/// A member of the room: his face, name and alliance, and for the room's maker a way to put him out.
class GroupChatMemberItem : public GameWidget {
public:
    GroupChatMemberItem() : GameWidget("KarthaneUI/game_main_ui_chat_group_member_manage_item.json") {}

    void prepareShow(const MemGroupMemberInfo& member, bool mayKick, std::function<void(int uid)> kick);

protected:
    void bind() override;

private:
    MemGroupMemberInfo member_;
    std::function<void(int uid)> kick_;
};

/// A room's members and its two settings: its maker changes them and puts members out; a member invites when the
/// room lets him. It keeps the room's id and looks the room up.
class GroupChatManageDialog : public BaseDialog {
public:
    GroupChatManageDialog();

    void prepareShow(int roomId, RoomLookup lookup, std::function<void()> membersChanged);
    void addMember(const MemGroupMemberInfo& member);
    void removeMember(int uid);

    int roomId() const { return roomId_; }
    const std::vector<MemGroupMemberInfo>& members() const { return members_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    bool isMaker() const;
    void refreshLayout();
    void refreshInviteLabel();
    void changeSettings();
    void countMembers(int change);

    int roomId_ = 0;
    MemGroupChatRoomInfo room_;
    RoomLookup lookup_;
    std::function<void()> membersChanged_;
    std::vector<MemGroupMemberInfo> members_;
    DynamicVListView* list_ = nullptr;
    float baseHeight_ = 0;
};
