/*
 * Turns the Replies list of Technic.h into the module's ReplyClasses.
 */
#include "protocol/Technic.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Technic {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Technic
