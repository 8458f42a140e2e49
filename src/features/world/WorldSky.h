#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

/// A wisp of cloud that drifts slowly to the right, and fades in over its first seconds.
class SkyWind : public engine::Sprite {
public:
    bool init() override;
    engine::Vec2 getSpeed() const { return speed_; }
    /// Grows older and takes the zoom's opacity, of which it shows a part while it fades in.
    void show(float dt, int opacity);

private:
    engine::Vec2 speed_;
    float age_ = 0;
};

/// The clouds above the world map: a few wisps about the view that drift right, run ahead of a drag as if nearer,
/// grow with the zoom and fade out as the player zooms in. New ones are born out of sight and drift into it.
class WorldSky : public engine::Node {
public:
    bool init() override;
    void prepareVisibleRegion(engine::Vec2 origin, engine::Size size, float scaleX, float scaleY);
    void updateVisibleRegion(engine::Vec2 origin, engine::Size size, float scaleX, float scaleY);
    void update(float dt) override;

    const std::vector<SkyWind*>& winds() const { return winds_; }
    /// Fully seen at the least zoom, gone at the most.
    static int opacityAt(float scaleX, float scaleY);

private:
    void generateWind(bool initial);
    bool isWindNeedDelete(const SkyWind& wind) const;
    bool isRectVisible(const engine::Rect& rect) const;
    void deleteFarWinds();
    void fillUpTo(int count, bool initial);
    void scaleWind(SkyWind& wind) const;

    engine::Vec2 origin_;
    engine::Size size_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    std::vector<SkyWind*> winds_;
    float elapsedMillis_ = 0;
    float nextCheckMillis_ = 0;
};
