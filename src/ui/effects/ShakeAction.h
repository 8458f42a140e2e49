#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

/// Shakes a node by random offsets of at most `strength`, and leaves it where it was.
class ShakeAction : public engine::IntervalAction {
public:
    /// With `dampening` the shaking dies away. 0 shakes a second is one for each frame.
    ShakeAction(float seconds, engine::Vec2 strength, bool dampening, int shakesPerSecond = 0);

    void update(float t) override;
    void stop() override;

protected:
    void startWithTarget(engine::Node* target) override;

private:
    void displace(engine::Vec2 offset);

    engine::Vec2 strength_;
    bool dampening_;
    double interval_;
    double nextShake_ = 0;
    engine::Vec2 offset_;
};
