/*
 * Passes the header's `Replies` list to `listReplies`, which makes the factory's descriptors.
 */
#include "protocol/Office.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Office {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Office
