#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <utility>

#include "engine/scene/Scheduler.h"

/// Carries messages from a worker thread to the main thread: workers `post`, and every frame a few are handed over, in
/// the order in which they came.
template <class Message>
class WorkerMailbox {
public:
    static constexpr int kMessagesPerFrame = 20;

    /// Starts handing over; main thread only.
    void open(std::function<void(const Message&)> deliver) {
        deliver_ = std::move(deliver);
        timers_.schedule("deliver", 0, [this](float) { deliverSome(); });
    }

    /// From any thread.
    void post(Message message) {
        const std::lock_guard lock(mutex_);
        messages_.push_back(std::move(message));
    }

private:
    void deliverSome() {
        for (int count = 0; count < kMessagesPerFrame; ++count) {
            Message message;
            {
                const std::lock_guard lock(mutex_);
                if (messages_.empty()) return;
                message = std::move(messages_.front());
                messages_.pop_front();
            }
            if (deliver_) deliver_(message);
        }
    }

    std::mutex mutex_;
    std::deque<Message> messages_;
    std::function<void(const Message&)> deliver_;
    engine::Timers timers_;
};
