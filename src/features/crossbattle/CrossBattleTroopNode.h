#pragma once

#include <map>
#include <vector>

#include "app/GameNode.h"
#include "data/records/Troop.h"
#include "engine/scene/Node.h"

class CrossBattleGround;
class GroundTroopIcon;
class GroundTroopPath;

/// The line and the figure of a march on this map are the world map's own.
using CrossBattleGroundTroopPath = GroundTroopPath;
using CrossBattleGroundTroopIcon = GroundTroopIcon;

/// The marches near the centre of the cross-server map: asked for when the view settles and after a troop's order,
/// joined by a march that the server pushes when its line passes near the view, each drawn where the server's clock
/// says it is and gone when it ends.
class CrossBattleTroopNode : public GameNode<engine::Node> {
public:
    static constexpr int kPathZ = 100000;
    /// Every halo over every line and under every figure.
    static constexpr int kHaloZ = 300000;
    static constexpr int kIconZ = 500000;

    explicit CrossBattleTroopNode(const CrossBattleGround& ground);
    bool init() override;

    /// Asks for the troops about (x, y); the radius asked for is always the ground's.
    void updateTroops(int centerX, int centerY, int radius);
    void addLine(const MemTroopInWorld& troop);
    void updatePerFrame(float dt);
    void update(float dt) override { updatePerFrame(dt); }

    std::size_t troopCount() const { return troops_.size(); }
    const CrossBattleGroundTroopPath* pathOf(int troopId) const;
    const CrossBattleGroundTroopIcon* iconOf(int troopId) const;

private:
    struct CrossBattleGroundTroopDataHolder {
        MemTroopInWorld troop;
        CrossBattleGroundTroopPath* path = nullptr;
        CrossBattleGroundTroopIcon* icon = nullptr;
    };

    void setTroops(const std::vector<MemTroopInWorld>& troops);
    void remove(int troopId);
    bool isExpired(const CrossBattleGroundTroopDataHolder& holder) const;

    const CrossBattleGround& ground_;
    engine::Node* halos_ = nullptr;
    std::map<int, CrossBattleGroundTroopDataHolder> troops_;
};

namespace cross_map {

/// A march's line lies on the map at both ends.
bool isDrawable(const MemTroopInWorld& troop);
/// The share of its line that a march has come, by the server's clock; a march to its own tile is there.
float travelled(const MemTroopInWorld& troop, double nowSeconds);

}  // namespace cross_map
