#pragma once

#include "app/Subscriber.h"

/// An engine node that hears events and waits for replies: `class CityGround : public GameNode<engine::Node>`.
/// It listens once, when it is built, and hears events whenever it is on stage. Its waits end when it leaves.
template <class EngineNode>
class GameNode : public EngineNode, public Subscriber {
public:
    template <class... Args>
    explicit GameNode(Args&&... args) : EngineNode(std::forward<Args>(args)...) {
        setListening(false);
    }

    void onEnter() override {
        setListening(true);
        EngineNode::onEnter();
    }

    void onExit() override {
        setListening(false);
        stopAwaitingReplies();
        EngineNode::onExit();
    }
};
