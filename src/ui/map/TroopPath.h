#pragma once

#include <string>
#include <vector>

#include "data/records/Troop.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "ui/map/MarchRules.h"

/// The line and the walking figure of a march, as the world map and the cross-server map draw them.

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
