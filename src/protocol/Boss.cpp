/*
 * Builds the boss reply classes from the header's Replies list.
 */
#include "protocol/Boss.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Boss {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Boss
