#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Touch.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// What the shell reports of one finger, in design points (see `Director::frameToDesign`).
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

/// Hands fingers to receivers: first the single-touch ones, then the multi-touch ones, each by ascending priority
/// number. Of equal priority, nodes are asked front to back, and then other receivers, the newest first.
/// Receivers may be added and removed from inside a callback.
class TouchDispatcher {
public:
    /// A registration ends with `lifetime` (for a node, usually its `stageLifetime()`). Adding again replaces it.
    void add(TouchReceiver* receiver, const Lifetime& lifetime, int priority = 0, bool swallows = true);
    void addMulti(MultiTouchReceiver* receiver, const Lifetime& lifetime, int priority = 0);
    void remove(const TouchReceiver* receiver);
    void removeMulti(const MultiTouchReceiver* receiver);

    /// While disabled no touch begins; those in progress run to their end.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void dispatch(TouchPhase phase, std::span<const TouchPoint> points);
    void dispatch(TouchPhase phase, TouchPoint point) { dispatch(phase, {&point, 1}); }
    /// Cancels every finger that is down.
    void cancelAll();
    /// The registrations whose owners still live.
    std::size_t receiverCount() const;

private:
    static constexpr std::size_t kMaxFingers = 10;

    struct Registration;
    using Registrations = std::vector<std::shared_ptr<Registration>>;

    struct Finger {
        Touch touch;
        bool down = false;
        bool swallowed = false;
        Registrations claimants;
    };

    static Registrations inAskingOrder(Registrations& registrations);
    Finger* fingerDown(int id);
    Finger* begin(TouchPoint point);
    Finger* follow(TouchPhase phase, TouchPoint point);

    Registrations single_;
    Registrations multi_;
    std::array<Finger, kMaxFingers> fingers_;
    bool enabled_ = true;
};

}  // namespace engine
