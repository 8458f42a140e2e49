#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/BatchNode.h"
#include "features/city/scene/ResourceName.h"

/// Puffs of dust that rise from random places of a building site while work goes on there. It is given the site's
/// outline as a triangle strip and spawns short-lived puffs inside it, more often on large sites, so that a site of
/// any size looks equally busy. The owner stops it by removing it.
class ConstructionSmoke : public engine::BatchNode {
public:
    /// The labels' sheet, that the ground's label layer draws from: puffs of every size are filtered, and keep the
    /// buildings' pictures, drawn pixel for pixel, from being so.
    static constexpr std::string_view kPicture = ResourceName::Image::COMMON_MISC;
    /// A site of this area gets a puff every 0.15 s to 0.25 s.
    static constexpr float kReferenceArea = 10000;
    static constexpr float kMinDelay = 0.15f;
    static constexpr float kMaxDelay = 0.25f;
    static constexpr int kPuffFrames = 9;
    static constexpr int kPuffOpacity = 204;

    ConstructionSmoke();

    void setSmokeSizeScale(float scale) { sizeScale_ = scale; }
    float smokeSizeScale() const { return sizeScale_; }
    void addSpawnPolygonVertex(engine::Vec2 point);
    /// Needs three vertices at least.
    void start();

    const std::vector<engine::Vec2>& polygon() const { return polygon_; }
    float totalArea() const { return totalArea_; }
    /// Seconds until the next puff; infinite for a site without area.
    float delay() const { return delay_; }

    /// A point inside the outline, each part of it as likely as any other.
    engine::Vec2 randomPoint() const;
    float nextDelay() const;
    void update(float dt) override;

protected:
    bool init() override;

private:
    void spawnPuff();

    std::vector<engine::Vec2> polygon_;
    std::vector<float> areas_;
    float totalArea_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    float sizeScale_ = 1;
};
