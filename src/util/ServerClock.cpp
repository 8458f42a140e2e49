/*
 * Keeps the server's time in milliseconds and compares timestamps with it in whole seconds.
 * `calibrateTimeOffset` also notes the distance to the wall clock, from which `resume` restores
 * the time after a pause in `advance`.
 */
#include "util/ServerClock.h"

#include <algorithm>

#include "engine/base/Clock.h"

namespace {

// Far beyond any real date, and small enough that no sum or difference of times can overflow.
constexpr int64_t kLatestSeconds = int64_t{1} << 40;

int64_t plausible(int64_t seconds) {
    return std::clamp<int64_t>(seconds, 0, kLatestSeconds);
}

}  // namespace

void ServerClock::calibrateTimeOffset(int64_t serverSeconds, int64_t showSeconds) {
    // Clamping comes before the multiplication: at most 2^40 seconds times 1000 fits in 64 bits.
    currentMillis_ = static_cast<double>(plausible(serverSeconds) * 1000);
    showMillis_ = static_cast<double>(plausible(showSeconds) * 1000);
    offsetMillis_ = currentMillis_ - static_cast<double>(engine::wallClockMillis());
}

void ServerClock::advance(double millis) {
    currentMillis_ += millis;
    showMillis_ += millis;
}

void ServerClock::resume() {
    currentMillis_ = static_cast<double>(engine::wallClockMillis()) + offsetMillis_;
}

int64_t serverSeconds() {
    return static_cast<int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
}

int64_t secondsUntil(int64_t endTime) {
    return std::max<int64_t>(plausible(endTime) - serverSeconds(), 0);
}

int64_t secondsFromNow(int64_t endTime) {
    // The lower bound is negative here, unlike in `plausible`, so stamps before zero keep their
    // distance.
    return std::clamp<int64_t>(endTime, -kLatestSeconds, kLatestSeconds) - serverSeconds();
}
