// The members of `Node` that run and stop actions.

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action that is still running leaves its old node first, or that node's list would go on
    // holding it.
    if (action->isRunning()) action->target()->stopAction(action);
    actions_.emplace_back(action);
    action->start(this);
    // Must follow `start`, which raises the run number that the manager notes; added earlier, the
    // run would count as over.
    Director::get().service<ActionManager>().add(action);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

void Node::stopAction(Action* action) {
    const auto found = std::find(actions_.begin(), actions_.end(), action);
    if (found == actions_.end()) return;
    // The list may hold the last reference, so this one keeps the action alive through `stop`.
    const Ref<Action> stopped = std::move(*found);
    actions_.erase(found);
    stopped->stop();
}

void Node::stopAllActions() {
    // The list is emptied first, so that the loop walks a copy which changes to `actions_` can't
    // disturb.
    for (Action* action : std::exchange(actions_, {})) action->stop();
}

Action* Node::actionByTag(int tag) const {
    const auto found = std::find_if(actions_.begin(), actions_.end(), [=](Action* a) { return a->tag() == tag; });
    return found == actions_.end() ? nullptr : found->get();
}

}  // namespace engine
