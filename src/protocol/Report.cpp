/*
 * Gives the factory the descriptors for the header's `Replies` list.
 */
#include "protocol/Report.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Report {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Report
