/*
 * Moves the target by a random offset and takes the previous offset back in the same step, so
 * movement from elsewhere is kept. The offset is undone at the end and on an early stop.
 */
#include "ui/effects/ShakeAction.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

using namespace engine;

ShakeAction::ShakeAction(float seconds, Vec2 strength, bool dampening, int shakesPerSecond)
    : IntervalAction(seconds),
      strength_(strength),
      dampening_(dampening),
      interval_(shakesPerSecond > 0 ? 1.0 / shakesPerSecond : 0) {}

void ShakeAction::startWithTarget(Node*) {
    nextShake_ = 0;
    offset_ = {};
}

void ShakeAction::update(float t) {
    if (t >= 1) return displace({});
    // An interval of 0 keeps nextShake_ at 0, so every update shakes.
    if (t * duration() < nextShake_) return;
    nextShake_ += interval_;
    // Halfway through, a strength of 10 reaches at most 5.
    const Vec2 reach = dampening_ ? strength_ * (1 - t) : strength_;
    displace({randomFloat(-reach.x, reach.x), randomFloat(-reach.y, reach.y)});
}

void ShakeAction::stop() {
    if (isRunning()) displace({});
    IntervalAction::stop();
}

void ShakeAction::displace(Vec2 offset) {
    // From (103, 48) with the old offset (3, -2), a new offset of (-1, 4) leads to (99, 54), which
    // is (100, 50) plus the new offset.
    target()->setPosition(target()->position() + offset - offset_);
    offset_ = offset;
}
