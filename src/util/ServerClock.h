#pragma once

#include <cstdint>

#include "util/Singleton.h"

/// The server's time as far as the client knows it: calibrated by replies and advanced by frames, so it stands still
/// in the background. Every countdown compares the server's timestamps with it.
class ServerClock : public Singleton<ServerClock> {
public:
    /// `showSeconds` is the game's own clock, which is only displayed.
    void calibrateTimeOffset(int64_t serverSeconds, int64_t showSeconds);
    void advance(double millis);
    /// Catches up with the wall clock after a time without frames.
    void resume();

    double getCurrentTimeMillis() const { return currentMillis_; }
    double getCurrentTimeSeconds() const { return currentMillis_ / 1000; }
    double getShowTimeMillis() const { return showMillis_; }
    double getShowTimeSeconds() const { return showMillis_ / 1000; }

private:
    double currentMillis_ = 0;
    double showMillis_ = 0;
    double offsetMillis_ = 0;
};

/// Server time in whole seconds.
int64_t serverSeconds();

/// Whole seconds left until a server timestamp; 0 once it has passed.
int64_t secondsUntil(int64_t endTime);
/// Whole seconds from now to a server timestamp, negative once it has passed; a stamp far beyond any real date either
/// way counts as the nearest of those bounds, so the difference never overflows.
int64_t secondsFromNow(int64_t endTime);
