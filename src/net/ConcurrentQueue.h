#pragma once

#include <deque>
#include <mutex>
#include <utility>

/// A first-in first-out queue between threads. Nothing blocks on it: the consumer polls.
template <class T>
class ConcurrentQueue {
public:
    void put(T item) {
        const std::lock_guard lock(mutex_);
        items_.push_back(std::move(item));
    }

    /// Takes the oldest item. On an empty queue it answers false and leaves `out` alone.
    bool poll(T& out) {
        const std::lock_guard lock(mutex_);
        if (items_.empty()) return false;
        out = std::move(items_.front());
        items_.pop_front();
        return true;
    }

    int size() const {
        const std::lock_guard lock(mutex_);
        return static_cast<int>(items_.size());
    }

private:
    mutable std::mutex mutex_;
    std::deque<T> items_;
};
