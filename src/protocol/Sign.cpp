/*
 * Turns the Replies list of Sign.h into the module's ReplyClasses.
 */
#include "protocol/Sign.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Sign {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Sign
