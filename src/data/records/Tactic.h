#pragma once

/// What each kind of soldier (`stype`) does in each kind of battle.

#include <vector>

#include "util/json/Fields.h"

/// Defence against plunder.
struct MemResistDeplunder {
    int stype = 0;
    int action = 0;
    int target = 0;
    int join = 0;
    VT_FIELDS(stype, action, target, join);
};

/// Defence against invasion.
struct MemResistDeinvade {
    int stype = 0;
    int action = 0;
    int target = 0;
    int action2 = 0;
    int target2 = 0;
    int join = 0;
    VT_FIELDS(stype, action, target, action2, target2, join);
};

/// A wall defence's action.
struct MemResistDefence {
    /// The kind of defence. The server numbers defences on from the last kind of soldier.
    int stype = 0;
    int action = 0;
    int target = 0;
    VT_FIELDS(action, target);

    void onDecode(const Json::Value& object);
    void onEncode(Json::Value& object) const;
};

/// Defence against scouting.
struct MemResistDepatrol {
    int stype = 0;
    int join = 0;
    int action = 0;
    int target = 0;

    /// Scouts against scouts, with the two things that a player can choose.
    void decode(int newAction, int newJoin);
};

/// A city's defence tactic.
struct MemResistTactic {
    int cityId = 0;
    std::vector<MemResistDeplunder> deplunders;
    std::vector<MemResistDeinvade> deinvades;
    std::vector<MemResistDefence> defences;
    int depatrolJoin = 0;
    int depatrolAction = 0;
    VT_FIELDS(cityId, deplunders, deinvades, defences, depatrolJoin, depatrolAction);

    MemResistDepatrol depatrol;

    void onDecode(const Json::Value& object);

    // Null when the list has no entry for that kind of soldier.
    MemResistDeplunder* getMemResistDeplunderBySid(int sid);
    MemResistDeinvade* getMemResistDeinvadeBySid(int sid);
    MemResistDefence* getMemResistDefenceBySid(int sid);
    MemResistDepatrol& getMemResistDepatrol() { return depatrol; }
};

/// A soldier kind's orders in an invasion.
struct MemAttackInvade {
    int action = 0;
    int action2 = 0;
    int target = 0;
    int target2 = 0;
    int stype = 0;
    VT_FIELDS(action, action2, target, target2, stype);
};

/// A soldier kind's orders when plundering, scouting or in the field.
struct MemAttackBase {
    int action = 0;
    int target = 0;
    int stype = 0;
    VT_FIELDS(action, target, stype);
};

/// A city's attack tactic.
struct MemAttackTactic {
    int cityId = 0;
    int patrolAction = 0;
    std::vector<MemAttackInvade> invades;
    std::vector<MemAttackBase> plunders;
    std::vector<MemAttackBase> field;
    VT_FIELDS(cityId, patrolAction, invades, plunders, field);

    MemAttackBase patrol;

    void onDecode(const Json::Value& object);

    // Null when the list has no entry for that kind of soldier.
    MemAttackInvade* getMemAttackInvadeBySid(int sid);
    MemAttackBase* getMemAttackPlunderBySid(int sid);
    MemAttackBase* getMemAttackFieldBySid(int sid);
    MemAttackBase& getMemAttackPatrol() { return patrol; }
};

/// The battle-operation setting, one value per kind of battle.
struct MemBattleOperation {
    int plunderNpcCity = 0;
    int plunderPlayerCity = 0;
    int antiPlunder = 0;
    int invadeNpcCity = 0;
    int invadePlayerCity = 0;
    int antiInvade = 0;
    int field = 0;
    VT_FIELDS(plunderNpcCity, plunderPlayerCity, antiPlunder, invadeNpcCity, invadePlayerCity, antiInvade, field);
};
