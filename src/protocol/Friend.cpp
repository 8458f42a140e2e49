#include "protocol/Friend.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Friend {

ReplyClasses replyClasses() {
    return listReplies<GetUserRelationRespons, AddUserRelationRespons, RemoveRelationRespons, SearchUserRespons>();
}

}  // namespace VTProtocol::Friend
