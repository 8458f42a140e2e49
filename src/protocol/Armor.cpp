/*
 * Turns the header's `Replies` into the entries that the factory searches.
 */
#include "protocol/Armor.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Armor {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Armor
