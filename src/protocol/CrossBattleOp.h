/*
 * Gives the battle commands of BattleControl.h their cross-server form by filling in the message
 * type "CrossBattleOp". The fields and actions stay in the templates, so a change there reaches
 * these messages too. Each alias must pass the same string, or a request and its reply would no
 * longer belong together. Instances made with another string are different types, so a handler
 * written for those does not accept these replies.
 */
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

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<GetBattleDataResponse, SetSoldierTacticsResponse, SetAllSoldierNextStepTacticsResponse,
                          EndCurrentRoundCommandResponse, SetAllSoldierNextStepDiffrentTacticsResponse,
                          EnterBattleByObserverResponse>;
// Only the reply aliases stand in Replies; a command added above needs its reply added there too.
ReplyClasses replyClasses();

}  // namespace VTProtocol::CrossBattleOp
