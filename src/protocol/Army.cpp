#include "protocol/Army.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Army {

ReplyClasses replyClasses() {
    return listReplies<StartDraftQueueRespons, StartDraftQueueBatchRespons, DraftQueueImmediatelyRespons,
                       DraftQueueImmediatelyByGoldWhenLackResRespons, DissolveSoldierRespons, StopDraftQueueRespons>();
}

}  // namespace VTProtocol::Army
