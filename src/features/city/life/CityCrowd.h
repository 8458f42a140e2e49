#pragma once

#include "engine/base/Ref.h"
#include "features/city/ground/GroundTable.h"
#include "features/city/ground/IsometrySprite.h"

namespace engine {
class Node;
class SkeletonNode;
class Sprite;
}  // namespace engine

/// A town crier on the square of the inner city and the folk who listen to him, with a speech bubble above them.
/// The crowd itself shows the crier; the bubble lives in the ground's label layer, so that it stays above the roofs.
class CityCrowd : public IsometrySprite {
public:
    static constexpr engine::Vec2 kBubbleOffset{30, 29};
    static constexpr float kBubbleScale = 0.65f;
    /// The crowd's pictures are drawn this many times as large as the bubble's measures: at the size that the inner
    /// city shows them at its first zoom, where the crowd is scaled by the inverse of that zoom.
    static constexpr float kPictureScale = 0.75f * ground_table::kFirstZoom;

    explicit CityCrowd(engine::Node* labelNode);
    ~CityCrowd() override;
    static CityCrowd* create(engine::Node* labelNode);

    /// Starts every part's loop.
    void prepareShow();
    void setPosition(engine::Vec2 position) override;
    void setScale(float scale) override;
    void removeFromParent(bool cleanup = true) override;

    engine::SkeletonNode* bubble() const { return bubble_; }

protected:
    bool init() override;

private:
    engine::Node* labelNode_;
    engine::Ref<engine::Sprite> couple_;
    engine::Ref<engine::Sprite> farmer1_;
    engine::Ref<engine::Sprite> farmer2_;
    engine::Ref<engine::Sprite> farmer3_;
    engine::Ref<engine::SkeletonNode> bubble_;
};
