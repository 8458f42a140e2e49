/*
 * Begins the runs of actions and turns elapsed seconds into the fraction that tweens work with.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::start(Node* target) {
    target_ = target;
    elapsed_ = 0;
    running_ = true;
    ++runNumber_;
    startWithTarget(target);
}

void IntervalAction::seek(double seconds) {
    // A duration of 0 takes the first branch, so nothing is divided by zero.
    update(seconds >= duration() ? 1.f : static_cast<float>(seconds / duration()));
}

}  // namespace engine
