/*
 * Lists the army replies for the factory, which returns null for unlisted ones.
 */
#include "protocol/Army.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Army {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Army
