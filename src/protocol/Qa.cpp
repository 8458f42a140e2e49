/*
 * Turns the header's `Replies` list into descriptors for the factory.
 */
#include "protocol/Qa.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Qa {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Qa
