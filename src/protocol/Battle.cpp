#include "protocol/Battle.h"

#include "protocol/ReplyClass.h"

namespace VTProtocol::Battle {

ReplyClasses replyClasses() {
    return listReplies<GetBattleDataResponse, SetSoldierTacticsResponse, SetAllSoldierNextStepTacticsResponse,
                       EndCurrentRoundCommandResponse, SetAllSoldierNextStepDiffrentTacticsResponse,
                       EnterBattleByObserverResponse>();
}

}  // namespace VTProtocol::Battle
