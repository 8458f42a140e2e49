#include "protocol/CrossBattleOp.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::CrossBattleOp {

ReplyClasses replyClasses() {
    return listReplies<GetBattleDataResponse, SetSoldierTacticsResponse, SetAllSoldierNextStepTacticsResponse,
                       EndCurrentRoundCommandResponse, SetAllSoldierNextStepDiffrentTacticsResponse,
                       EnterBattleByObserverResponse>();
}

}  // namespace VTProtocol::CrossBattleOp
