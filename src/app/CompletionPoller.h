#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <utility>

#include "data/Kinds.h"

/// Decides when to ask the server whether a queue has ended: once at a time for each queue, and after every "not yet"
/// with a wait of 1, 3, 7, 15 ... seconds.
class CompletionPoller {
public:
    /// For every frame in which a queue is past its end time. True when a request must go out now.
    bool shouldAsk(QueueKind kind, int key, double dtMillis);

    void answeredNotYet(QueueKind kind, int key);
    void answeredDone(QueueKind kind, int key);
    /// A refusal names no queue, but the server answers in order: it is for the oldest open request.
    void refused();

    /// Forgets the waits, of all kinds or of one, but not the open requests.
    void forgetWaits() { backOffs_.clear(); }
    void forgetWaits(QueueKind kind);

private:
    using Queue = std::pair<QueueKind, int>;

    struct BackOff {
        int retries = 0;
        double waitMillis = 0;
    };

    std::deque<Queue> requested_;
    std::map<Queue, BackOff> backOffs_;
};
