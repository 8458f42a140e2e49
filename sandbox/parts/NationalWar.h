/// The national war of the alliances over the capital: its schedule, each alliance's phase and army, and each
/// player's part in it. The rules that change them are in `game/NationalWar.h`.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sandbox/base/Json.h"

namespace sandbox::parts::nationalWar {

/// What one player keeps.
struct OfPlayer {
    bool joined = false;
    /// The tile id of the city that his troops set out from; 0 while he has chosen none.
    int supportCid = 0;
    SANDBOX_FIELDS(joined, supportCid);
};

/// A member's soldiers in the convening camp, and when his last troop reaches it (0 once it has).
struct CampMember {
    int uid = 0;
    std::map<int, int> soldiers;
    std::map<int, int> marching;
    std::int64_t lastTroopEnd = 0;
    int marchingTroops = 0;
    SANDBOX_FIELDS(uid, soldiers, marching, lastTroopEnd, marchingTroops);
};

/// What one member has sent to the reinforcement pool, in soldiers.
struct Reinforcer {
    int uid = 0;
    std::string name;
    int force = 0;
    SANDBOX_FIELDS(uid, name, force);
};

/// A battle for the capital that the alliance fought, as its war log lists it.
struct Fight {
    int battleId = 0;
    /// From the alliance's view: 0 won, 1 lost, 2 neither.
    int result = 2;
    std::string commanderName;
    /// The alliance that it fought, and its commander; no alliance (0) for the capital's garrison.
    int rivalUnionId = 0;
    int rivalUid = 0;
    std::string rivalName;
    std::int64_t time = 0;
    SANDBOX_FIELDS(battleId, result, commanderName, rivalUnionId, rivalUid, rivalName, time);
};

/// One alliance in the war.
struct Status {
    int unionId = 0;
    /// 1 before convening, 2 convening, 3 waiting, 4 finding the enemy, 5 battling, 6 adjusting, 7 occupying,
    /// 8 marching.
    int phase = 0;
    std::int64_t phaseStart = 0;
    std::int64_t phaseEnd = 0;
    int battleId = 0;
    int commanderUid = 0;
    std::int64_t commandHid = 0;
    int conveneCid = 0;
    int limitCount = 0;
    std::vector<CampMember> camp;
    /// The army that set out, and the reinforcements that its members sent after it, which wait in the pool until
    /// they are sent into the army.
    std::map<int, int> army;
    std::map<int, int> pool;
    std::vector<Reinforcer> reinforcers;
    int maxReinforcement = 0;
    int reinforcement = 0;
    bool holdsCapital = false;
    std::int64_t tookCapitalAt = 0;
    std::int64_t score = 0;
    /// Its battles for the capital, the oldest first.
    std::vector<Fight> fights;
    SANDBOX_FIELDS(unionId, phase, phaseStart, phaseEnd, battleId, commanderUid, commandHid, conveneCid, limitCount,
                   camp, army, pool, reinforcers, maxReinforcement, reinforcement, holdsCapital, tookCapitalAt, score,
                   fights);
};

/// What the realm keeps for everyone.
struct OfRealm {
    /// Whether the server holds the war at all, as the login tells.
    bool open = true;
    /// Server seconds; no war is scheduled while `start` is 0.
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t nextStart = 0;
    std::vector<Status> alliances;
    int lastBattleId = 0;
    SANDBOX_FIELDS(open, start, end, nextStart, alliances, lastBattleId);
};

}  // namespace sandbox::parts::nationalWar
