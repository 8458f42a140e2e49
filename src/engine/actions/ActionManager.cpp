#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Frame times are rounded, so thirty sixtieths may fall a hair short of half a second.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

void ActionManager::step(float dt) {
    // Callbacks append to the list; what they start waits for the next frame.
    const size_t count = runs_.size();
    for (size_t i = 0; i < count; ++i) {
        const Run run = runs_[i];
        if (!run.isOver() && run.action->target()->isRunning() && !isPaused(run.action->target())) advance(run, dt);
    }
    std::erase_if(runs_, [](const Run& run) { return run.isOver(); });
}

void ActionManager::pauseTarget(Node* node) {
    if (!isPaused(node)) paused_.emplace_back(node);
}

void ActionManager::resumeTarget(const Node* node) {
    std::erase_if(paused_, [node](const Ref<Node>& held) { return held.get() == node; });
}

bool ActionManager::isPaused(const Node* node) const {
    return !paused_.empty() &&
           std::ranges::any_of(paused_, [node](const Ref<Node>& held) { return held.get() == node; });
}

void ActionManager::advance(const Run& run, float dt) {
    Action& action = *run.action;
    const Ref<Node> target = action.target();
    action.elapsed_ += dt;
    const bool ends = action.elapsed_ + kTimeTolerance >= action.duration();
    action.seek(ends ? action.duration() : action.elapsed_);
    if (ends && !run.isOver()) target->stopAction(&action);
}

}  // namespace engine
