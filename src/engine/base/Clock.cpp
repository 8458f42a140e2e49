/*
 * Answers from the system's clock unless a replacement function is set; one mutex guards that
 * function and is held while it runs, so a replacement must not call either function here.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
std::function<std::int64_t()> replacement;

}  // namespace

std::int64_t wallClockMillis() {
    using namespace std::chrono;
    const std::scoped_lock lock(mutex);
    return replacement ? replacement() : duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void setWallClock(std::function<std::int64_t()> millis) {
    const std::scoped_lock lock(mutex);
    replacement = std::move(millis);
}

}  // namespace engine
