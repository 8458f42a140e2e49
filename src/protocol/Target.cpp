/*
 * Turns the Replies list of Target.h into the module's ReplyClasses.
 */
#include "protocol/Target.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Target {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Target
