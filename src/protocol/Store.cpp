/*
 * Turns the Replies list of Store.h into the module's ReplyClasses.
 */
#include "protocol/Store.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Store {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Store
