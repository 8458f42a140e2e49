/*
 * Keeps one entry for each sent request until its answer is noticed. A reply only marks its entry;
 * the marked ones are swept out by the next isAnyMessageTimeout, while an overdue one stays and is
 * reported again until it is answered or cleared.
 */
#include "net/MessageTimeOutController.h"

#include <algorithm>

#include "util/TimeUtil.h"

void MessageTimeOutController::setTimeout(std::int64_t milliseconds) {
    const std::lock_guard lock(mutex_);
    timeoutMillis_ = milliseconds;
}

void MessageTimeOutController::messageSent(const OutgoingMessage& request) {
    const std::lock_guard lock(mutex_);
    entries_.push_back(
        {std::string(request.getType()), std::string(request.getAction()), TimeUtil::getCurrTimeMillis()});
}

void MessageTimeOutController::messageReceived(const AppMessage& reply) {
    const std::lock_guard lock(mutex_);
    const auto oldest = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
        return entry.type == reply.getType() && entry.action == reply.getAction();
    });
    if (oldest != entries_.end()) oldest->received = true;
}

bool MessageTimeOutController::isAnyMessageTimeout() {
    const std::lock_guard lock(mutex_);
    // Sweeping first leaves only unanswered requests to measure. The limit is inclusive: at the
    // default, 900000 ms of waiting already counts.
    std::erase_if(entries_, [](const auto& entry) { return entry.received; });
    const std::int64_t now = TimeUtil::getCurrTimeMillis();
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& entry) { return now - entry.sentMillis >= timeoutMillis_; });
}

void MessageTimeOutController::clear() {
    const std::lock_guard lock(mutex_);
    entries_.clear();
}
