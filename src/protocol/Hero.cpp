/*
 * Hands the factory the talent book replies listed in the header.
 */
#include "protocol/Hero.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Hero {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Hero
