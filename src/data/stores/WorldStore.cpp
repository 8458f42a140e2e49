/*
 * Creates the three managers with the store and frees them with it, so the accessors can
 * dereference them without a null check.
 */
#include "data/stores/WorldStore.h"

#include "data/BossEventDataManager.h"
#include "data/CrossBattleMyTroopManager.h"
#include "data/NationalWarDataManager.h"

WorldStore::WorldStore()
    : nationalWar_(std::make_unique<NationalWarDataManager>()),
      bosses_(std::make_unique<BossEventDataManager>()),
      crossTroops_(std::make_unique<CrossBattleMyTroopManager>()) {}

WorldStore::~WorldStore() = default;
