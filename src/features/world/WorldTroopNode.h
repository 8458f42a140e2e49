#pragma once

#include <deque>
#include <map>
#include <vector>

#include "data/records/Troop.h"
#include "engine/scene/Node.h"
#include "ui/map/TroopPath.h"

/// The marches near the view centre, each drawn where the server's clock says it is. It steps on its own and again
/// with the ground, so that its dashes flow at twice their speed, and each step draws one more of a new reply.
class WorldTroopNode : public engine::Node {
public:
    static constexpr int kPathZ = 100000;
    static constexpr int kIconZ = 500000;

    bool init() override;
    /// Takes the marches of a reply; those no longer listed go.
    void setTroops(const std::vector<MemTroopInWorld>& troops, const march_rules::Side& side);
    void updatePerFrame(float dt);
    void update(float dt) override { updatePerFrame(dt); }

    std::size_t drawnCount() const { return drawn_.size(); }
    std::size_t waitingCount() const { return waiting_.size(); }
    const GroundTroopPath* pathOf(int troopId) const;
    const GroundTroopIcon* iconOf(int troopId) const;
    /// The share of its line that a drawn march has come.
    float travelledBy(int troopId) const;

private:
    struct Entry {
        MemTroopInWorld troop;
        GroundTroopPath* path = nullptr;
        GroundTroopIcon* icon = nullptr;
    };

    void addLine(const MemTroopInWorld& troop);
    void remove(int troopId);
    float travelledOf(const MemTroopInWorld& troop) const;

    std::map<int, Entry> drawn_;
    std::deque<MemTroopInWorld> waiting_;
    march_rules::Side side_;
};
