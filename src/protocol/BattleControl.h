/*
 * Describes the messages of a round-based battle as templates over the message type, so that one
 * definition serves more than one type. Each request derives from RequestFor its reply with the
 * same Type and so needs no strings of its own. The exchanges that give orders name a round beside
 * the battleId, while fetching the data and joining as an observer need the battleId alone.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "data/records/Battle.h"
#include "data/records/Hero.h"
#include "protocol/Message.h"

/// Commanding or watching a battle round by round. The same exchanges travel under two types, and are used by the
/// names that Battle.h and CrossBattleOp.h give them.
namespace VTProtocol::BattleControl {

// Instantiations with different literals are unrelated C++ types, so a reply for one message type
// cannot be passed where the other is expected. The attack and resist members come in pairs, while
// defenceList and wallHp have no counterpart.
template <Literal Type>
struct GetBattleDataResponse : Response<Type, "getBattleData"> {
    MemBattleMainInfo battleMainInfo;
    std::vector<MemBattleSoldier> attackSoldierList;
    std::vector<MemBattleSoldier> resistSoldierList;
    std::vector<MemBattleSoldier> defenceList;
    int round = 0;
    int wallHp = 0;
    MemHero attackHero;
    MemHero resistHero;
    int originAttackSoldier = 0;
    int originResistSoldier = 0;
    // Both times are 64-bit: narrowing them to int would lose values above 2147483647.
    std::int64_t nextRoundTime = 0;
    std::int64_t roundTime = 0;
    int attackUid = 0;
    int resistUid = 0;
    bool attackEndCurrentRound = false;
    bool resistEndCurrentRound = false;
    int totalObserver = 0;
    bool battleShare = false;
    VT_FIELDS(battleMainInfo, attackSoldierList, resistSoldierList, defenceList, round, wallHp, attackHero, resistHero,
              originAttackSoldier, originResistSoldier, nextRoundTime, roundTime, attackUid, resistUid,
              attackEndCurrentRound, resistEndCurrentRound, totalObserver, battleShare);
};
template <Literal Type>
struct GetBattleDataRequest : RequestFor<GetBattleDataResponse<Type>> {
    int battleId = 0;
    VT_FIELDS(battleId);
};

// Repeats the request's five values, so the reply can be tied to its battle, round and stype
// without remembering what was sent. The order differs, with round second here and third in the
// request, so copy by name and not by position.
template <Literal Type>
struct SetSoldierTacticsResponse : Response<Type, "setSoldierTactics"> {
    int battleId = 0;
    int round = 0;
    int stype = 0;
    int soldierAction = 0;
    int target = 0;
    VT_FIELDS(battleId, round, stype, soldierAction, target);
};
template <Literal Type>
struct SetSoldierTacticsRequest : RequestFor<SetSoldierTacticsResponse<Type>> {
    int battleId = 0;
    int stype = 0;
    int round = 0;
    int soldierAction = 0;
    int target = 0;
    VT_FIELDS(battleId, stype, round, soldierAction, target);
};

// Carries one soldierAction and neither stype nor target. An order that differs by soldier kind
// needs the variant with three lists.
template <Literal Type>
struct SetAllSoldierNextStepTacticsResponse : Response<Type, "setAllSoldierNextStepTactics"> {
    int battleId = 0;
    int round = 0;
    int soldierAction = 0;
    VT_FIELDS(battleId, round, soldierAction);
};
template <Literal Type>
struct SetAllSoldierNextStepTacticsRequest : RequestFor<SetAllSoldierNextStepTacticsResponse<Type>> {
    int battleId = 0;
    int round = 0;
    int soldierAction = 0;
    VT_FIELDS(battleId, round, soldierAction);
};

/// The n-th elements of the three lists belong together: a soldier kind, its action and its target.
template <Literal Type>
struct EndCurrentRoundCommandResponse : Response<Type, "endCurrentRoundCommand"> {
    int battleId = 0;
    int round = 0;
    VT_FIELDS(battleId, round);
};
// For stypes {1, 2}, actions {0, 3} and targets {4, 5}, index 1 means kind 2 with action 3 and
// target 5. The lists must therefore have equal lengths and be sorted or filtered together.
template <Literal Type>
struct EndCurrentRoundCommandRequest : RequestFor<EndCurrentRoundCommandResponse<Type>> {
    int battleId = 0;
    int round = 0;
    std::vector<int> stypes;
    std::vector<int> actions;
    std::vector<int> targets;
    VT_FIELDS(battleId, round, json::text(stypes), json::text(actions), json::text(targets));
};

// The spelling inside the command string is part of the message name, so it cannot be tidied up on
// this side alone. Unlike the reply that ends a round, this one returns the three lists.
template <Literal Type>
struct SetAllSoldierNextStepDiffrentTacticsResponse : Response<Type, "setAllSoldierNextStepDiffrentTactics"> {
    int battleId = 0;
    int round = 0;
    std::vector<int> stypes;
    std::vector<int> actions;
    std::vector<int> targets;
    VT_FIELDS(battleId, round, json::text(stypes), json::text(actions), json::text(targets));
};
// Has the same members as EndCurrentRoundCommandRequest and differs only in the reply, and so the
// command, it is tied to. The rule of matching indexes holds here too.
template <Literal Type>
struct SetAllSoldierNextStepDiffrentTacticsRequest : RequestFor<SetAllSoldierNextStepDiffrentTacticsResponse<Type>> {
    int battleId = 0;
    int round = 0;
    std::vector<int> stypes;
    std::vector<int> actions;
    std::vector<int> targets;
    VT_FIELDS(battleId, round, json::text(stypes), json::text(actions), json::text(targets));
};

// GetBattleDataResponse has a totalObserver as well, so a holder of battle data can meet the count
// in either reply.
template <Literal Type>
struct EnterBattleByObserverResponse : Response<Type, "enterBattleByObserver"> {
    int totalObserver = 0;
    int battleId = 0;
    VT_FIELDS(totalObserver, battleId);
};
template <Literal Type>
struct EnterBattleByObserverRequest : RequestFor<EnterBattleByObserverResponse<Type>> {
    int battleId = 0;
    VT_FIELDS(battleId);
};

}  // namespace VTProtocol::BattleControl
