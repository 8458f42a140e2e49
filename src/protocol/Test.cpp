/*
 * Turns the Replies list of Test.h into the module's ReplyClasses.
 */
#include "protocol/Test.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Test {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Test
