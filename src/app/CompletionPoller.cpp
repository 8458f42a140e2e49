/*
 * Keeps two records for each queue: whether a request is open, in requested_, and how long to
 * wait, in backOffs_. shouldAsk opens a request, and one of the answer methods has to close it, or
 * that queue is not asked about again.
 */
#include "app/CompletionPoller.h"

#include <algorithm>
#include <cmath>

bool CompletionPoller::shouldAsk(QueueKind kind, int key, double dtMillis) {
    const Queue queue{kind, key};
    if (const auto found = backOffs_.find(queue); found != backOffs_.end() && found->second.waitMillis > 0) {
        found->second.waitMillis -= dtMillis;
        // The frame that uses up the wait still answers no; the next one asks.
        return false;
    }
    if (std::ranges::find(requested_, queue) != requested_.end()) return false;
    requested_.push_back(queue);
    return true;
}

void CompletionPoller::answeredNotYet(QueueKind kind, int key) {
    std::erase(requested_, Queue{kind, key});
    BackOff& backOff = backOffs_[{kind, key}];
    // Raises the count first: the first retry gives (2 - 1) * 1000 = 1000 ms, the third (8 - 1) *
    // 1000 = 7000.
    backOff.waitMillis = (std::exp2(++backOff.retries) - 1) * 1000;
}

void CompletionPoller::answeredDone(QueueKind kind, int key) {
    std::erase(requested_, Queue{kind, key});
    backOffs_.erase({kind, key});
}

void CompletionPoller::refused() {
    if (requested_.empty()) return;
    // Copied, because answeredNotYet erases this entry.
    const auto [kind, key] = requested_.front();
    answeredNotYet(kind, key);
}

void CompletionPoller::forgetWaits(QueueKind kind) {
    std::erase_if(backOffs_, [kind](const auto& entry) { return entry.first.first == kind; });
}
