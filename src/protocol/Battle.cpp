/*
 * Builds the battle reply classes from the header's Replies list.
 */
#include "protocol/Battle.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Battle {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Battle
