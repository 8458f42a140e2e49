/*
 * Drives all the figures of a formation from one action, by finding the replay unit behind the
 * action's target and calling its bulk setters. The frame action precomputes when each frame
 * begins and walks forward through that list as time passes, while the fade and brightness actions
 * work out their value anew from each t. A target that is not a replay unit is left untouched.
 */
#include "features/battle/field/BulkActions.h"

#include <numeric>

#include "engine/scene/Node.h"
#include "features/battle/field/ReplayUnits.h"

namespace {

BaseReplayUnit* unitOf(engine::Node* node) {
    return dynamic_cast<BaseReplayUnit*>(node);
}

}  // namespace

ReplayBulkAnimate::ReplayBulkAnimate(engine::Animation animation, std::vector<float> delayUnits)
    : IntervalAction(animation.duration()), animation_(std::move(animation)), units_(std::move(delayUnits)) {
    // Missing weights become 1 and surplus ones are dropped, so there is exactly one for each
    // frame. Weights 1, 1, 2 give the splits 0, 0.25 and 0.5. If they add up to 0, each split is 0
    // and the first update runs through to the last frame.
    units_.resize(animation_.frames.size(), 1.0f);
    const float total = std::accumulate(units_.begin(), units_.end(), 0.0f);
    float before = 0;
    for (float unit : units_) {
        splits_.push_back(total > 0 ? before / total : 0);
        before += unit;
    }
}

ReplayBulkAnimate* ReplayBulkAnimate::reverse() const {
    // The weights are reversed with the frames, so that each frame keeps its own share of the
    // time.
    return engine::create<ReplayBulkAnimate>(animation_.reversed(), std::vector<float>(units_.rbegin(), units_.rend()));
}

void ReplayBulkAnimate::startWithTarget(engine::Node* target) {
    unit_ = unitOf(target);
    savedFrame_ = nullptr;
    if (animation_.restoresFrame && unit_) savedFrame_ = unit_->getUnitDisplayFrame();
    nextFrame_ = 0;
    loopsPlayed_ = 0;
}

void ReplayBulkAnimate::update(float t) {
    BaseReplayUnit* unit = unit_;
    if (!unit || splits_.empty()) return;
    if (t < 1) {
        // Turns progress over the whole action into progress within one loop: with 3 loops, t =
        // 0.5 becomes 1.5, which is loop 1 at 0.5. A new loop starts again from the first frame.
        t *= static_cast<float>(animation_.loops);
        const int loop = static_cast<int>(t);
        if (loop > loopsPlayed_) {
            nextFrame_ = 0;
            ++loopsPlayed_;
        }
        t -= static_cast<float>(loop);
    }
    // Catches up on frames that a long tick has skipped, so the latest one due is what stays. At t
    // = 1 the rest are shown whatever their split, so the action ends on the last frame.
    for (; nextFrame_ < splits_.size() && (t >= 1 || splits_[nextFrame_] <= t); ++nextFrame_)
        unit->setBulkDisplayFrame(animation_.frames[nextFrame_].get());
}

void ReplayBulkAnimate::stop() {
    if (animation_.restoresFrame) {
        if (auto* unit = unitOf(target()); unit && savedFrame_) unit->setBulkDisplayFrame(savedFrame_.get());
    }
    IntervalAction::stop();
}

void ReplayBulkFadeOut::update(float t) {
    // Truncates to a whole opacity: t = 0.5 gives 127, and t = 1 gives 0.
    if (auto* unit = unitOf(target())) unit->setBulkOpacity(static_cast<int>((1 - t) * 255));
}

ReplayBulkChangeBrightness* ReplayBulkChangeBrightness::reverse() const {
    return engine::create<ReplayBulkChangeBrightness>(static_cast<float>(duration()), to_, from_);
}

void ReplayBulkChangeBrightness::update(float t) {
    if (auto* unit = unitOf(target())) unit->setBulkBrightness(from_ + (to_ - from_) * t);
}
