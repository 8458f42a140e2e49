#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"

class BaseReplayUnit;

/// Actions that run on a replay unit and change every figure of its formation at once, since the unit itself shows
/// no picture. On any other node they do nothing.

/// Shows the frames of an animation on every figure, each at its share of the duration.
class ReplayBulkAnimate : public engine::IntervalAction {
public:
    /// `delayUnits` weighs each frame's time; empty weighs them all alike.
    explicit ReplayBulkAnimate(engine::Animation animation, std::vector<float> delayUnits = {});

    const engine::Animation& getAnimation() const { return animation_; }
    /// When each frame begins, as a fraction of one loop.
    const std::vector<float>& splitTimes() const { return splits_; }
    ReplayBulkAnimate* reverse() const;

    void update(float t) override;
    void stop() override;

protected:
    void startWithTarget(engine::Node* target) override;

private:
    engine::Animation animation_;
    std::vector<float> units_;
    std::vector<float> splits_;
    /// The target, found when the action starts, which runs every frame.
    BaseReplayUnit* unit_ = nullptr;
    std::size_t nextFrame_ = 0;
    int loopsPlayed_ = 0;
    engine::Ref<engine::SpriteFrame> savedFrame_;
};

/// Fades every figure out.
class ReplayBulkFadeOut : public engine::IntervalAction {
public:
    explicit ReplayBulkFadeOut(float seconds) : IntervalAction(seconds) {}
    void update(float t) override;
};

/// Changes the brightness of the whole formation.
class ReplayBulkChangeBrightness : public engine::IntervalAction {
public:
    ReplayBulkChangeBrightness(float seconds, float from, float to) : IntervalAction(seconds), from_(from), to_(to) {}
    ReplayBulkChangeBrightness* reverse() const;
    void update(float t) override;

private:
    float from_, to_;
};
