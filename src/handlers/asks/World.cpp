/*
 * Forwards the check to the world store's cross-server troops. It needs the writable store because
 * a check also makes the next one wait.
 */
#include "handlers/asks/World.h"

#include "data/CrossBattleMyTroopManager.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"

namespace asks {

bool checkCrossTroop(int troopId) {
    return writableWorld().crossTroops().checkTroopQueue(troopId);
}

}  // namespace asks
