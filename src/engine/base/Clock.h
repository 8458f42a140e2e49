#pragma once

#include <cstdint>
#include <functional>

/// The one source of wall-clock time. Usable from any thread.
namespace engine {

/// Milliseconds since 1970.
std::int64_t wallClockMillis();

/// Replaces the clock, for tests. An empty function brings the system's clock back.
void setWallClock(std::function<std::int64_t()> millis);

}  // namespace engine
