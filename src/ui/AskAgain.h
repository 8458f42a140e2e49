#pragma once

#include <cstdint>
#include <limits>

/// When to ask the server again for something that renews at a time it names (an offer, a hero for hire, a horse's
/// training): once when that time has passed, and, should the answer name a time that has passed already, or none,
/// again only after a pause that doubles each time, so that a stale time never asks on every frame.
class AskAgain {
public:
    static constexpr std::int64_t kFirstPause = 5;
    static constexpr std::int64_t kLongestPause = 300;

    /// Whether to ask now for a renewal due at `due`, both in server seconds.
    bool shouldAsk(std::int64_t due, std::int64_t now);

private:
    std::int64_t lastDue_ = std::numeric_limits<std::int64_t>::min();
    std::int64_t nextTry_ = 0;
    std::int64_t pause_ = kFirstPause;
};
