/*
 * Turns the Replies list of Shop.h into the module's ReplyClasses.
 */
#include "protocol/Shop.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Shop {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Shop
