#pragma once

#include <deque>
#include <map>
#include <vector>

#include "data/records/Troop.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "features/world/MarchRules.h"

/// Dashes in order along a line, of which only those about the screen are visited: a long march then costs a frame
/// no more than a short one. Dashes out of order (a stranger's two groups) are all visited.
class DashStrip : public engine::Node {
public:
    DashStrip(const std::vector<engine::Sprite*>& dashes, const bool& inOrder) : dashes_(dashes), inOrder_(inOrder) {}
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;

private:
    const std::vector<engine::Sprite*>& dashes_;
    const bool& inOrder_;
};

/// A march's dashed line from its start to its end, the dashes flowing towards the end and a halo at the march's
/// place. A stranger's march shows only four dashes at each end.
class GroundTroopPath : public engine::Sprite {
public:
    static constexpr float kSpacing = 33;
    static constexpr float kSpeed = 20;
    static constexpr int kPartialCount = 8;

    bool init() override;
    void prepareShow(engine::Vec2 start, engine::Vec2 end, const MemTroopInWorld& troop, bool allFeet,
                     engine::Color3 colour);
    void updatePerFrame(float dt, float travelled);

    std::size_t segmentCount() const { return segments_.size(); }
    bool isPartial() const { return partial_; }
    engine::Sprite* halo() const { return halo_; }

private:
    void resizePathSegs(std::size_t count);
    void moveSegs(float dt);
    void updateSegsOpacity();

    engine::Vec2 start_;
    engine::Vec2 end_;
    float length_ = 0;
    int fullCount_ = 0;
    bool partial_ = false;
    bool inOrder_ = true;
    engine::Node* holder_ = nullptr;
    /// Along the holder: a full path's dashes flow by moving this strip, a dash's length at most.
    engine::Node* strip_ = nullptr;
    float flow_ = 0;
    std::vector<engine::Sprite*> segments_;
    engine::Sprite* halo_ = nullptr;
};

/// The figure that walks a march's line, turned and drawn by its task and direction.
class GroundTroopIcon : public engine::Sprite {
public:
    bool init() override;
    void prepareShow(engine::Vec2 start, engine::Vec2 end, const MemTroopInWorld& troop);
    void updatePerFrame(float travelled);
    engine::Sprite* figure() const { return figure_; }
    const march_rules::Figure& look() const { return look_; }

private:
    engine::Vec2 start_;
    engine::Vec2 end_;
    engine::Sprite* figure_ = nullptr;
    march_rules::Figure look_;
    bool animated_ = false;
};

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
