#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "features/city/ground/GroundTable.h"

/// The shadow of a cloud that drifts over a city ground.
class SkyWindShadow : public engine::Sprite {
public:
    static constexpr int kTypes = 3;
    /// Its picture is drawn at the size that a ground at its first zoom shows it, twice as large as its points.
    static constexpr float kScale = 1 / ground_table::kFirstZoom;
    static constexpr float kMinSpeed = 8;
    static constexpr float kMaxSpeed = 16;

    static SkyWindShadow* create();

    /// One of the three shadows, at random.
    void randType();
    /// A random drift to the right.
    void randSpeed();
    void setSpeed(engine::Vec2 speed) { speed_ = speed; }
    engine::Vec2 getSpeed() const { return speed_; }

    /// Only within its picture's outline: the clear margins of a cloud's shadow are left out.
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    engine::Vec2 speed_;
};

/// An eagle that crosses the sky, flapping for 10 to 20 seconds and then gliding for 2 to 5, by turns.
class SkyEagle : public engine::Sprite {
public:
    static constexpr engine::Vec2 kSpeed{20, 10};
    static constexpr float kFrameSeconds = 0.2f;
    static constexpr float kMinFlying = 10;
    static constexpr float kMaxFlying = 20;
    static constexpr float kMinResting = 2;
    static constexpr float kMaxResting = 5;

    static SkyEagle* create();
    engine::Vec2 getSpeed() const { return kSpeed; }
    bool isFlying() const { return flying_; }

    void onEnter() override;
    void startFlyAnimation();
    void stopFlyAnimation();
    /// Draws how long the next flight and the next rest last, and starts both counts again.
    void resetAnimateTimeTick();
    void updatePerSecond(float dt);

protected:
    bool init() override;

private:
    bool flying_ = false;
    float flown_ = 0;
    float rested_ = 0;
    float flyingTime_ = 0;
    float restingTime_ = 0;
};

/// The sky over a city ground: two to four cloud shadows at first, a new one every 40 to 60 seconds from the left,
/// and an eagle every 15 to 45 seconds. What drifts out of the outer rectangle is removed.
class CitySky : public engine::Node {
public:
    static constexpr int kEagleTag = 0;
    static constexpr int kMinShadows = 2;
    static constexpr int kMaxShadows = 4;
    static constexpr int kMinEagleDelay = 15;
    static constexpr int kMaxEagleDelay = 45;
    static constexpr int kMinWindDelay = 40;
    static constexpr int kMaxWindDelay = 60;

    static CitySky* create();

    void prepareVisibleRegion(const engine::Rect& visible, const engine::Rect& outer);
    void update(float dt) override;

    const std::vector<engine::Ref<SkyWindShadow>>& shadows() const { return shadows_; }
    SkyEagle* eagle() const;
    float eagleTimer() const { return eagleTimer_; }
    float nextEagleDelay() const { return nextEagleDelay_; }

protected:
    bool init() override;

private:
    void addShadow(engine::Vec2 at);
    void updateEagle(float dt);
    void updateWind(float dt);

    engine::Rect visible_;
    engine::Rect outer_;
    std::vector<engine::Ref<SkyWindShadow>> shadows_;
    float eagleTimer_ = 0;
    float nextEagleDelay_ = 0;
    float windTimer_ = 0;
    float nextWindDelay_ = 0;
};
