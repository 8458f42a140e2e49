/*
 * Hands the factory the group chat replies listed in the header.
 */
#include "protocol/GroupChat.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::GroupChat {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::GroupChat
