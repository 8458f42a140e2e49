/*
 * Binds the shared battle exchanges to the "Battle" message type by aliasing BattleControl
 * templates with that literal, so a change of layout belongs in the templates and reaches these
 * names without an edit here. An aliased request already names its reply, with the same literal,
 * as the argument of its base, which keeps the pair together. Replies gathers the reply aliases
 * for replyClasses(), so a new reply has to be added to that list as well as aliased.
 */
#pragma once

#include "protocol/BattleControl.h"

/// Commanding or watching a battle on the player's own server.
namespace VTProtocol::Battle {

using GetBattleDataResponse = BattleControl::GetBattleDataResponse<"Battle">;
using GetBattleDataRequest = BattleControl::GetBattleDataRequest<"Battle">;
using SetSoldierTacticsResponse = BattleControl::SetSoldierTacticsResponse<"Battle">;
using SetSoldierTacticsRequest = BattleControl::SetSoldierTacticsRequest<"Battle">;
using SetAllSoldierNextStepTacticsResponse = BattleControl::SetAllSoldierNextStepTacticsResponse<"Battle">;
using SetAllSoldierNextStepTacticsRequest = BattleControl::SetAllSoldierNextStepTacticsRequest<"Battle">;
using EndCurrentRoundCommandResponse = BattleControl::EndCurrentRoundCommandResponse<"Battle">;
using EndCurrentRoundCommandRequest = BattleControl::EndCurrentRoundCommandRequest<"Battle">;
using SetAllSoldierNextStepDiffrentTacticsResponse =
    BattleControl::SetAllSoldierNextStepDiffrentTacticsResponse<"Battle">;
using SetAllSoldierNextStepDiffrentTacticsRequest =
    BattleControl::SetAllSoldierNextStepDiffrentTacticsRequest<"Battle">;
using EnterBattleByObserverResponse = BattleControl::EnterBattleByObserverResponse<"Battle">;
using EnterBattleByObserverRequest = BattleControl::EnterBattleByObserverRequest<"Battle">;

// Derives from Request with its own two strings instead of from RequestFor, as no reply type is
// paired with it. It therefore has no entry in Replies.
struct LeaveBattleByObserverRequest : Request<"Battle", "leaveBattleByObserver"> {
    int battleId = 0;
    VT_FIELDS(battleId);
};

/// The replies and pushes that the game builds, from which the factory learns them (ReplyClass.h).
using Replies = ReplyList<GetBattleDataResponse, SetSoldierTacticsResponse, SetAllSoldierNextStepTacticsResponse,
                          EndCurrentRoundCommandResponse, SetAllSoldierNextStepDiffrentTacticsResponse,
                          EnterBattleByObserverResponse>;
ReplyClasses replyClasses();

}  // namespace VTProtocol::Battle
