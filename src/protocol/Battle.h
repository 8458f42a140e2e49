#pragma once

#include <cstdint>
#include <vector>

#include "data/records/Battle.h"
#include "data/records/Hero.h"
#include "protocol/Message.h"

/// Commanding or watching a battle round by round.
namespace VTProtocol::Battle {

struct GetBattleDataResponse : Response<"Battle", "getBattleData"> {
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
struct GetBattleDataRequest : RequestFor<GetBattleDataResponse> {
    int battleId = 0;
    VT_FIELDS(battleId);
};

struct SetSoldierTacticsResponse : Response<"Battle", "setSoldierTactics"> {
    int battleId = 0;
    int round = 0;
    int stype = 0;
    int soldierAction = 0;
    int target = 0;
    VT_FIELDS(battleId, round, stype, soldierAction, target);
};
struct SetSoldierTacticsRequest : RequestFor<SetSoldierTacticsResponse> {
    int battleId = 0;
    int stype = 0;
    int round = 0;
    int soldierAction = 0;
    int target = 0;
    VT_FIELDS(battleId, stype, round, soldierAction, target);
};

struct SetAllSoldierNextStepTacticsResponse : Response<"Battle", "setAllSoldierNextStepTactics"> {
    int battleId = 0;
    int round = 0;
    int soldierAction = 0;
    VT_FIELDS(battleId, round, soldierAction);
};
struct SetAllSoldierNextStepTacticsRequest : RequestFor<SetAllSoldierNextStepTacticsResponse> {
    int battleId = 0;
    int round = 0;
    int soldierAction = 0;
    VT_FIELDS(battleId, round, soldierAction);
};

/// The n-th elements of the three lists belong together: a soldier kind, its action and its target.
struct EndCurrentRoundCommandResponse : Response<"Battle", "endCurrentRoundCommand"> {
    int battleId = 0;
    int round = 0;
    VT_FIELDS(battleId, round);
};
struct EndCurrentRoundCommandRequest : RequestFor<EndCurrentRoundCommandResponse> {
    int battleId = 0;
    int round = 0;
    std::vector<int> stypes;
    std::vector<int> actions;
    std::vector<int> targets;
    VT_FIELDS(battleId, round, json::text(stypes), json::text(actions), json::text(targets));
};

struct SetAllSoldierNextStepDiffrentTacticsResponse : Response<"Battle", "setAllSoldierNextStepDiffrentTactics"> {
    int battleId = 0;
    int round = 0;
    std::vector<int> stypes;
    std::vector<int> actions;
    std::vector<int> targets;
    VT_FIELDS(battleId, round, json::text(stypes), json::text(actions), json::text(targets));
};
struct SetAllSoldierNextStepDiffrentTacticsRequest : RequestFor<SetAllSoldierNextStepDiffrentTacticsResponse> {
    int battleId = 0;
    int round = 0;
    std::vector<int> stypes;
    std::vector<int> actions;
    std::vector<int> targets;
    VT_FIELDS(battleId, round, json::text(stypes), json::text(actions), json::text(targets));
};

struct EnterBattleByObserverResponse : Response<"Battle", "enterBattleByObserver"> {
    int totalObserver = 0;
    int battleId = 0;
    VT_FIELDS(totalObserver, battleId);
};
struct EnterBattleByObserverRequest : RequestFor<EnterBattleByObserverResponse> {
    int battleId = 0;
    VT_FIELDS(battleId);
};

struct LeaveBattleByObserverRequest : Request<"Battle", "leaveBattleByObserver"> {
    int battleId = 0;
    VT_FIELDS(battleId);
};

ReplyClasses replyClasses();

}  // namespace VTProtocol::Battle
