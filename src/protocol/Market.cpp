/*
 * Gives the factory the market's replies, expanded from the `Replies` list.
 */
#include "protocol/Market.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Market {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Market
