/*
 * Builds the buff reply classes from the header's Replies list.
 */
#include "protocol/Buffer.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Buffer {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Buffer
