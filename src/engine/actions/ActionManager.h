#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {

/// Advances the running actions of all nodes that are on stage, in the order in which they were started. Code runs
/// and stops actions through `Node`.
class ActionManager {
public:
    /// Follows the run that the action has just begun, until it ends or is stopped.
    void add(Action* action) { runs_.push_back({action, action->runNumber_}); }
    void step(float dt);

    /// Holds the actions of a node where they are until it is resumed; its children's go on. Pausing keeps the node.
    void pauseTarget(Node* node);
    void resumeTarget(const Node* node);
    bool isPaused(const Node* node) const;

private:
    struct Run {
        Ref<Action> action;
        unsigned number = 0;

        bool isOver() const { return !action->isRunning() || action->runNumber_ != number; }
    };

    static void advance(const Run& run, float dt);

    std::vector<Run> runs_;
    std::vector<Ref<Node>> paused_;
};

}  // namespace engine
