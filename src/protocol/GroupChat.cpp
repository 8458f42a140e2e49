#include "protocol/GroupChat.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::GroupChat {

ReplyClasses replyClasses() {
    return listReplies<CreateRoomRespons, GetMyRoomListRespons, LeaveRoomRespons, InviteUserRespons,
                       KickOutMemberRespons, EnterRoomRespons, DeleteRoomRespons, JoinRoomRespons,
                       ChangeRoomSettingRespons, GroupRoomChatRespons, GetRoomMemberListRespons,
                       SearchCharRoomRespons>();
}

}  // namespace VTProtocol::GroupChat
