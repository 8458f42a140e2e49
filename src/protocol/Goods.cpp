/*
 * Hands the factory the goods replies listed in the header.
 */
#include "protocol/Goods.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Goods {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::Goods
