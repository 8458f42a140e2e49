/*
 * Builds the building reply classes from the header's Replies list.
 */
#include "protocol/Building.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Building {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Building
