#pragma once

#include <memory>

class NationalWarDataManager;
class BossEventDataManager;
class CrossBattleMyTroopManager;

/// The world beyond the city: the national war over the capital, the world bosses, and the player's troops on the
/// cross-server map. Each part has its own header, so that a change to one part's records rebuilds only its users.
/// Data only: it sends nothing and fires no event.
class WorldStore {
public:
    // Out of line, where the parts are complete.
    WorldStore();
    ~WorldStore();

    const NationalWarDataManager& nationalWar() const { return *nationalWar_; }
    NationalWarDataManager& nationalWar() { return *nationalWar_; }
    const BossEventDataManager& bosses() const { return *bosses_; }
    BossEventDataManager& bosses() { return *bosses_; }
    const CrossBattleMyTroopManager& crossTroops() const { return *crossTroops_; }
    CrossBattleMyTroopManager& crossTroops() { return *crossTroops_; }

private:
    std::unique_ptr<NationalWarDataManager> nationalWar_;
    std::unique_ptr<BossEventDataManager> bosses_;
    std::unique_ptr<CrossBattleMyTroopManager> crossTroops_;
};

/// The world, for reading. Handlers change it through `data/stores/Writable.h`.
const WorldStore& worldStore();
