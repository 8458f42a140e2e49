#pragma once

#include <cstdint>

#include "platform/Shell.h"

/// The device's time zone.
class TimePlatform {
public:
    /// Milliseconds east of UTC, without summer time.
    static std::int64_t getTimeZoneRawOffset() { return currentShell().device().getTimeZoneRawOffset(); }
};
