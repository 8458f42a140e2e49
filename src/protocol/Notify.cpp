/*
 * Supplies the factory with the push classes named in `Replies`.
 */
#include "protocol/Notify.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Notify {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Notify
