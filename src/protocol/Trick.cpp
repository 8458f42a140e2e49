/*
 * Turns the Replies list of Trick.h into the module's ReplyClasses.
 */
#include "protocol/Trick.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Trick {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Trick
