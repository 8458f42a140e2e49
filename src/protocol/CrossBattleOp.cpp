/*
 * Hands the factory the reply types for commanding cross-server battles.
 */
#include "protocol/CrossBattleOp.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::CrossBattleOp {

ReplyClasses replyClasses() {
    return listReplies(Replies{});
}

}  // namespace VTProtocol::CrossBattleOp
