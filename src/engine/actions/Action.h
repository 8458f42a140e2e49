#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

/// Something that happens to a node over time. Make one with the functions of `Actions.h` and give it to
/// `Node::runAction`. An action serves one node at a time; kept in a `Ref`, it can be run again.
class Action : public RefCounted {
public:
    static constexpr int kNoTag = -1;

    /// In seconds; infinite for one that repeats for ever.
    double duration() const { return duration_; }
    Node* target() const { return target_; }
    bool isRunning() const { return running_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Begins a run. This and the next two are for whoever drives the action: the manager or an enclosing action.
    void start(Node* target);
    /// Brings the target to where it is `seconds` into the run. The last call of a full run passes the duration.
    virtual void seek(double seconds) = 0;
    virtual void stop() { running_ = false; }

protected:
    explicit Action(double duration) : duration_(duration > 0 ? duration : 0) {}

    /// Called at the start of each run, to read the starting values.
    virtual void startWithTarget(Node*) {}

    /// Changes with each start, so that an action can tell when one of its callbacks has started it afresh.
    unsigned runNumber() const { return runNumber_; }

private:
    friend class ActionManager;

    double duration_;
    double elapsed_ = 0;
    Node* target_ = nullptr;
    int tag_ = kNoTag;
    unsigned runNumber_ = 0;
    bool running_ = false;
};

/// Base of tweens: a subclass only says what the target looks like at a fraction of the way.
class IntervalAction : public Action {
public:
    void seek(double seconds) final;

    /// `t` runs from 0 to exactly 1.
    virtual void update(float t) = 0;

protected:
    using Action::Action;
};

}  // namespace engine
