#pragma once

#include "protocol/BattleControl.h"

/// Commanding a battle on the cross-server map.
namespace VTProtocol::CrossBattleOp {

using GetBattleDataResponse = BattleControl::GetBattleDataResponse<"CrossBattleOp">;
using GetBattleDataRequest = BattleControl::GetBattleDataRequest<"CrossBattleOp">;
using SetSoldierTacticsResponse = BattleControl::SetSoldierTacticsResponse<"CrossBattleOp">;
using SetSoldierTacticsRequest = BattleControl::SetSoldierTacticsRequest<"CrossBattleOp">;
using SetAllSoldierNextStepTacticsResponse = BattleControl::SetAllSoldierNextStepTacticsResponse<"CrossBattleOp">;
using SetAllSoldierNextStepTacticsRequest = BattleControl::SetAllSoldierNextStepTacticsRequest<"CrossBattleOp">;
using EndCurrentRoundCommandResponse = BattleControl::EndCurrentRoundCommandResponse<"CrossBattleOp">;
using EndCurrentRoundCommandRequest = BattleControl::EndCurrentRoundCommandRequest<"CrossBattleOp">;
using SetAllSoldierNextStepDiffrentTacticsResponse =
    BattleControl::SetAllSoldierNextStepDiffrentTacticsResponse<"CrossBattleOp">;
using SetAllSoldierNextStepDiffrentTacticsRequest =
    BattleControl::SetAllSoldierNextStepDiffrentTacticsRequest<"CrossBattleOp">;
using EnterBattleByObserverResponse = BattleControl::EnterBattleByObserverResponse<"CrossBattleOp">;
using EnterBattleByObserverRequest = BattleControl::EnterBattleByObserverRequest<"CrossBattleOp">;

ReplyClasses replyClasses();

}  // namespace VTProtocol::CrossBattleOp
