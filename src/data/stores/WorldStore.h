#pragma once

#include "data/BossEventDataManager.h"
#include "data/CrossBattleMyTroopManager.h"
#include "data/NationalWarDataManager.h"

/// The world beyond the city: the national war over the capital, the world bosses, and the player's troops on the
/// cross-server map. Data only: it sends nothing and fires no event.
struct WorldStore {
    NationalWarDataManager nationalWar;
    BossEventDataManager bosses;
    CrossBattleMyTroopManager crossTroops;
};

/// The world, for reading. Handlers change it through `data/stores/Writable.h`.
const WorldStore& worldStore();
