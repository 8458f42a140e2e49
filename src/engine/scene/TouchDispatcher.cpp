/*
 * Routes finger events to registered receivers. On began, `begin` takes a free finger slot and
 * offers the touch to the single receivers in asking order; those that claim it are stored with
 * the finger, and `follow` sends later phases to them alone. Fingers that nobody swallowed are
 * then gathered into one list for the multi receivers. Registrations are shared and end through
 * their watch, so receivers may be added or removed from inside a callback.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

#include "engine/base/Missing.h"
#include "engine/scene/Node.h"

namespace engine {

struct TouchDispatcher::Registration {
    TouchReceiver* single = nullptr;
    MultiTouchReceiver* multi = nullptr;
    const Node* node = nullptr;  ///< The receiver, when it is a node.
    Lifetime::Watch watch;
    int priority = 0;
    bool swallows = false;

    // Lower priority values go first: -1 is asked before 0. At equal priority a node goes before a
    // receiver that is no node, and the node drawn in front goes before the one behind.
    bool isAskedBefore(const Registration& other) const {
        if (priority != other.priority) return priority < other.priority;
        return node && (!other.node || node->isInFrontOf(*other.node));
    }
};

namespace {

void tell(TouchReceiver& receiver, TouchPhase phase, const Touch& touch) {
    switch (phase) {
        // Began is offered by `begin` instead, which needs the answer of `onTouchBegan`.
        case TouchPhase::Began: break;
        case TouchPhase::Moved: receiver.onTouchMoved(touch); break;
        case TouchPhase::Ended: receiver.onTouchEnded(touch); break;
        case TouchPhase::Cancelled: receiver.onTouchCancelled(touch); break;
    }
}

void tell(MultiTouchReceiver& receiver, TouchPhase phase, Touches touches) {
    switch (phase) {
        case TouchPhase::Began: receiver.onTouchesBegan(touches); break;
        case TouchPhase::Moved: receiver.onTouchesMoved(touches); break;
        case TouchPhase::Ended: receiver.onTouchesEnded(touches); break;
        case TouchPhase::Cancelled: receiver.onTouchesCancelled(touches); break;
    }
}

}  // namespace

void TouchDispatcher::add(TouchReceiver* receiver, const Lifetime& lifetime, int priority, bool swallows) {
    // Adding a receiver again replaces its registration, and the new one does not take over
    // fingers claimed through the old.
    remove(receiver);
    single_.push_back(std::make_shared<Registration>(
        Registration{receiver, nullptr, dynamic_cast<Node*>(receiver), lifetime.watch(), priority, swallows}));
}

void TouchDispatcher::addMulti(MultiTouchReceiver* receiver, const Lifetime& lifetime, int priority) {
    removeMulti(receiver);
    multi_.push_back(std::make_shared<Registration>(
        Registration{nullptr, receiver, dynamic_cast<Node*>(receiver), lifetime.watch(), priority}));
}

void TouchDispatcher::remove(const TouchReceiver* receiver) {
    for (const auto& registration : single_) {
        // Only the watch is dropped: a loop over a copied list then skips the receiver, as does a
        // finger it had claimed, and `inAskingOrder` erases the entry later.
        if (registration->single == receiver) registration->watch = {};
    }
}

void TouchDispatcher::removeMulti(const MultiTouchReceiver* receiver) {
    for (const auto& registration : multi_) {
        if (registration->multi == receiver) registration->watch = {};
    }
}

void TouchDispatcher::dispatch(TouchPhase phase, std::span<const TouchPoint> points) {
    std::vector<const Touch*> unswallowed;
    for (const TouchPoint& point : points) {
        const Finger* finger = phase == TouchPhase::Began ? begin(point) : follow(phase, point);
        if (finger && !finger->swallowed) unswallowed.push_back(&finger->touch);
    }
    if (unswallowed.empty()) return;
    for (const auto& registration : inAskingOrder(multi_)) {
        if (registration->watch.alive()) passOverMissing([&] { tell(*registration->multi, phase, unswallowed); });
    }
}

void TouchDispatcher::cancelAll() {
    for (const Finger& finger : fingers_) {
        if (finger.down) dispatch(TouchPhase::Cancelled, {finger.touch.id, finger.touch.location});
    }
}

std::size_t TouchDispatcher::receiverCount() const {
    const auto alive = [](const auto& registration) { return registration->watch.alive(); };
    return static_cast<std::size_t>(std::ranges::count_if(single_, alive) + std::ranges::count_if(multi_, alive));
}

TouchDispatcher::Registrations TouchDispatcher::inAskingOrder(Registrations& registrations) {
    // Dead entries go first, because sorting calls into the nodes.
    std::erase_if(registrations, [](const auto& registration) { return !registration->watch.alive(); });
    // Reversed before a stable sort, so that among equals the latest registration is asked first:
    // A then B gives B, A.
    Registrations order(registrations.rbegin(), registrations.rend());
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a->isAskedBefore(*b); });
    return order;
}

TouchDispatcher::Finger* TouchDispatcher::fingerDown(int id) {
    for (Finger& finger : fingers_) {
        if (finger.down && finger.touch.id == id) return &finger;
    }
    return nullptr;
}

TouchDispatcher::Finger* TouchDispatcher::begin(TouchPoint point) {
    // The shell lost the end of this finger's last touch.
    if (const Finger* stale = fingerDown(point.id)) dispatch(TouchPhase::Cancelled, {point.id, stale->touch.location});

    const auto finger = std::find_if(fingers_.begin(), fingers_.end(), [](const Finger& slot) { return !slot.down; });
    // Being disabled only refuses new fingers, as `follow` does not check it. With all slots taken
    // the finger is ignored, and so are its later phases.
    if (!enabled_ || finger == fingers_.end()) return nullptr;
    *finger = {.touch = {point.id, point.location, point.location, point.location}, .down = true};
    for (const auto& registration : inAskingOrder(single_)) {
        bool claimed = false;
        if (registration->watch.alive())
            passOverMissing([&] { claimed = registration->single->onTouchBegan(finger->touch); });
        if (!claimed) continue;
        finger->claimants.push_back(registration);
        finger->swallowed = registration->swallows;
        // A claim without swallowing lets the remaining receivers be asked too.
        if (finger->swallowed) break;
    }
    return &*finger;
}

TouchDispatcher::Finger* TouchDispatcher::follow(TouchPhase phase, TouchPoint point) {
    Finger* finger = fingerDown(point.id);
    if (!finger) return nullptr;
    finger->touch.previousLocation = std::exchange(finger->touch.location, point.location);
    // Cleared before the receivers hear of the end, so a `cancelAll` from a callback does not end
    // this touch twice.
    finger->down = phase == TouchPhase::Moved;
    // A copy, because a callback can start a new touch in a freed slot, which resets the
    // claimants.
    for (const auto& registration : Registrations(finger->claimants)) {
        if (registration->watch.alive()) passOverMissing([&] { tell(*registration->single, phase, finger->touch); });
    }
    return finger;
}

}  // namespace engine
