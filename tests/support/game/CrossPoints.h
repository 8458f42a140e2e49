#pragma once

#include "data/records/CrossBattle.h"
#include "sandbox/game/CrossRealm.h"
#include "sandbox/game/CrossTroops.h"
#include "sandbox/game/Realm.h"
#include "support/game/GameDriver.h"

/// The cross-server map's strong points as journeys and the tour open them.
namespace crossPoints {

/// The first strong point whose first slot a player of another server holds, as the map's details name it; an
/// empty record when none is held.
inline MemCrossMapStrongPointInfo held(GameDriver& game) {
    MemCrossMapStrongPointInfo point;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        for (const int cid : sandbox::cross::strongPoints(realm)) {
            if (point.cid != 0 || sandbox::cross::slotsOf(realm, cid).front().uid == 0) continue;
            const Json::Value described = *sandbox::cross::describeStrongPoint(realm, cid);
            point = {.name = described["name"].asString(),
                     .cid = cid,
                     .type = static_cast<CrossTileType>(described["type"].asInt()),
                     .troopCount = described["troopCount"].asInt()};
        }
    });
    return point;
}

/// The developed start's troop, at the first held strong point and in the battle for its first slot, which the player
/// commands from its first round while his switch for battles against players is on, and which is otherwise fought out
/// at once. Returns the battle's id, or 0 when no strong point is held.
inline int fightForHeldSlot(GameDriver& game) {
    const MemCrossMapStrongPointInfo point = held(game);
    int battleId = 0;
    if (point.cid == 0) return battleId;
    const sandbox::Time now = game.sandbox().nowMillis() / 1000;
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        sandbox::Player& me = *realm.find(realm.lastLoginUid);
        me.now = now;
        sandbox::CrossTroop& troop = me.parts.crossBattle.troops.at(0);
        troop = {.id = troop.id,
                 .hid = troop.hid,
                 .homeCid = troop.homeCid,
                 .cid = point.cid,
                 .targetcid = point.cid,
                 .targetName = point.name,
                 .task = 4,
                 .state = 2,
                 .goal = sandbox::CrossTroop::Goal::Invade,
                 .slot = 1,
                 .start = me.now,
                 .end = me.now,
                 .soldiers = troop.soldiers,
                 .score = troop.score};
        sandbox::settleCrossTroops(realm, me);
        battleId = troop.battleId;
    });
    return battleId;
}

}  // namespace crossPoints
