#include "protocol/Wall.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Wall {

ReplyClasses replyClasses() {
    return listReplies<StartReinforceQueueRespons, ReinforceQueueImmediatelyRespons,
                       ReinforceQueueImmediatelyByGoldWhenLackResRespons, StopReinforceQueueRespons,
                       DissolveDefenceRespons>();
}

}  // namespace VTProtocol::Wall
