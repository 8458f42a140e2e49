#pragma once

#include <set>

#include "data/kinds/World.h"
#include "engine/scene/Node.h"

class GroundBoss;
class GroundBossDoor;
class GroundTile;
class RomaMarker;
class WorldTroopNode;
namespace engine {
class Sprite;
}  // namespace engine

/// What the world map's screens read of the player's state.
namespace world_state {
int currentCityId();
/// The national war is on: the capital stands under its marker and has no plate.
bool warOpen();
}  // namespace world_state

/// What stands over the world map's tiles apart from their own decorations: the marches, the capital's marker, the
/// boss or its gate on their square, and the square that a town governs. Each answers for the tiles that it covers.
class WorldOverlays {
public:
    struct Layers {
        RomaMarker* roma = nullptr;
        GroundBossDoor* bossDoor = nullptr;
        GroundBoss* boss = nullptr;
        WorldTroopNode* troops = nullptr;
        engine::Node* govern = nullptr;
    };

    explicit WorldOverlays(Layers layers) : layers_(layers) {}

    /// The capital's tile has its details: its square answers taps, and its marker stands there in the war.
    void showCapital(const GroundTile& tile);
    int capitalTile() const { return capitalTile_; }
    /// Whether a tap on the tile reaches the capital, which in the war covers the tiles about it.
    bool coversCapital(int tileId) const;
    /// Flashes the capital's marker where a tap on `tileId` opened the capital in the war.
    void flashCapital(int tileId) const;

    /// The boss's tile has been built: the boss stands on its square while it lives, else its gate.
    void showBoss(int gridId, const GroundTile& tile);
    bool coversBoss(int tileId) const { return bossSquare_.contains(tileId); }
    /// Opens what of the boss stands on the map; whether anything did.
    bool tapBoss() const;

    /// A tile has gone from the map, and with it what stood on it.
    void tileRemoved(int tileId);

    /// A county governs the ten tiles about it each way, a shire the fifty.
    void showGovernedSquare(int tileId, CityType cityType);
    void hideGovernedSquare();

    RomaMarker* roma() const { return layers_.roma; }
    GroundBoss* boss() const { return layers_.boss; }
    GroundBossDoor* bossDoor() const { return layers_.bossDoor; }
    WorldTroopNode* troops() const { return layers_.troops; }
    engine::Sprite* governedSquare() const { return governMask_; }

private:
    void hideBoss();

    Layers layers_;
    engine::Sprite* governMask_ = nullptr;
    std::set<int> bossSquare_;
    int bossTile_ = 0;
    std::set<int> capitalSquare_;
    int capitalTile_ = 0;
};
