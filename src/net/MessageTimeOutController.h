#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "protocol/AppMessage.h"
#include "protocol/OutgoingMessage.h"

/// Remembers sent requests by type and action, and tells whether any has gone unanswered for too long. Safe on any
/// thread.
class MessageTimeOutController {
public:
    void setTimeout(std::int64_t milliseconds);

    void messageSent(const OutgoingMessage& request);
    /// Marks the oldest entry of the same type and action, even one that is marked already.
    void messageReceived(const AppMessage& reply);
    /// Also forgets the marked entries.
    bool isAnyMessageTimeout();
    void clear();

private:
    struct MessageTimeOutHolder {
        std::string type;
        std::string action;
        std::int64_t sentMillis = 0;
        bool received = false;
    };

    std::mutex mutex_;
    std::vector<MessageTimeOutHolder> entries_;
    std::int64_t timeoutMillis_ = 15 * 60 * 1000;
};
