/*
 * Declares the calls that create, find, enter, change and delete chat rooms, manage their members
 * and send a message. Apart from creating, listing and searching, the requests name their room by
 * `roomId`, which a caller gets from a MemGroupChatRoomInfo in an earlier reply. Several replies
 * declare no members, so their handlers depend on what the caller remembers of the request.
 */
#pragma once

#include <string>
#include <vector>

#include "data/records/Chat.h"
#include "protocol/Message.h"

/// Chat rooms that players create. The posts themselves arrive as a push.
namespace VTProtocol::GroupChat {

struct CreateRoomRespons : Response<"GroupChat", "createRoom"> {
    MemGroupChatRoomInfo room;
    VT_FIELDS(room);
};
struct CreateRoomRequest : RequestFor<CreateRoomRespons> {
    std::string roomName;
    // Both switches are ints rather than bools, and they start at 0; the same pair returns in
    // ChangeRoomSettingRequest.
    int freeInvite = 0;
    int freeJoin = 0;
    VT_FIELDS(roomName, freeInvite, freeJoin);
};

struct GetMyRoomListRespons : Response<"GroupChat", "getMyRoomList"> {
    std::vector<MemGroupChatRoomInfo> roomList;
    int maxMember = 0;
    VT_FIELDS(roomList, maxMember);
};
struct GetMyRoomListRequest : RequestFor<GetMyRoomListRespons> {};

// Declares no members, so the id of the room left is found only in the request. Keep it if the
// local room list must drop the entry.
struct LeaveRoomRespons : Response<"GroupChat", "leaveRoom"> {};
struct LeaveRoomRequest : RequestFor<LeaveRoomRespons> {
    int roomId = 0;
    VT_FIELDS(roomId);
};

struct InviteUserRespons : Response<"GroupChat", "inviteUser"> {
    MemGroupMemberInfo member;
    VT_FIELDS(member);
};
struct InviteUserRequest : RequestFor<InviteUserRespons> {
    int roomId = 0;
    // Invites by name, while KickOutMemberRequest removes by numeric id. The `member` in the reply
    // is the new member's full record.
    std::string inviteUserName;
    VT_FIELDS(roomId, inviteUserName);
};

struct KickOutMemberRespons : Response<"GroupChat", "kickOutMember"> {};
struct KickOutMemberRequest : RequestFor<KickOutMemberRespons> {
    int roomId = 0;
    int kickUid = 0;
    VT_FIELDS(roomId, kickUid);
};

struct EnterRoomRespons : Response<"GroupChat", "enterRoom"> {
    // Messages to show on entry. JoinRoomRespons returns the room record instead, so joining alone
    // brings no messages.
    std::vector<MemChatMessageItem> chatCache;
    VT_FIELDS(chatCache);
};
struct EnterRoomRequest : RequestFor<EnterRoomRespons> {
    int roomId = 0;
    VT_FIELDS(roomId);
};

struct DeleteRoomRespons : Response<"GroupChat", "deleteRoom"> {};
struct DeleteRoomRequest : RequestFor<DeleteRoomRespons> {
    int roomId = 0;
    VT_FIELDS(roomId);
};

struct JoinRoomRespons : Response<"GroupChat", "joinRoom"> {
    MemGroupChatRoomInfo room;
    VT_FIELDS(room);
};
struct JoinRoomRequest : RequestFor<JoinRoomRespons> {
    int roomId = 0;
    VT_FIELDS(roomId);
};

struct ChangeRoomSettingRespons : Response<"GroupChat", "changeRoomSetting"> {
    int roomId = 0;
    int freeInvite = 0;
    int freeJoin = 0;
    VT_FIELDS(roomId, freeInvite, freeJoin);
};
// Sends both switches together, so changing one means filling in the other's current value too;
// left alone, it would go out as 0.
struct ChangeRoomSettingRequest : RequestFor<ChangeRoomSettingRespons> {
    int roomId = 0;
    int freeInvite = 0;
    int freeJoin = 0;
    VT_FIELDS(roomId, freeInvite, freeJoin);
};

// Only acknowledges the sending. The text does not come back here, because posts arrive by push.
struct GroupRoomChatRespons : Response<"GroupChat", "groupRoomChat"> {};
struct GroupRoomChatRequest : RequestFor<GroupRoomChatRespons> {
    int roomId = 0;
    std::string message;
    VT_FIELDS(roomId, message);
};

struct GetRoomMemberListRespons : Response<"GroupChat", "getRoomMemberList"> {
    std::vector<MemGroupMemberInfo> memberList;
    MemGroupChatRoomInfo room;
    VT_FIELDS(memberList, room);
};
struct GetRoomMemberListRequest : RequestFor<GetRoomMemberListRespons> {
    int roomId = 0;
    VT_FIELDS(roomId);
};

// The action string is `searchChatRoom`, which differs from the type's spelling; the string is
// what identifies the reply.
struct SearchCharRoomRespons : Response<"GroupChat", "searchChatRoom"> {
    std::vector<MemGroupChatRoomInfo> roomList;
    VT_FIELDS(roomList);
};
struct SearchCharRoomRequest : RequestFor<SearchCharRoomRespons> {
    std::string searchKey;
    VT_FIELDS(searchKey);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies =
    ReplyList<CreateRoomRespons, GetMyRoomListRespons, LeaveRoomRespons, InviteUserRespons, KickOutMemberRespons,
              EnterRoomRespons, DeleteRoomRespons, JoinRoomRespons, ChangeRoomSettingRespons, GroupRoomChatRespons,
              GetRoomMemberListRespons, SearchCharRoomRespons>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::GroupChat
