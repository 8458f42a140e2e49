/*
 * Hands the factory the friend replies listed in the header.
 */
#include "protocol/Friend.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Friend {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Friend
