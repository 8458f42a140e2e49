#pragma once

#include <array>
#include <cstdint>

#include "data/Kinds.h"

/// Lets the current city's resources grow by their hourly rates between the server's updates, and asks for the true
/// figures every 15 to 45 seconds.
class ResourceIncreaseController {
public:
    /// Growth is counted from now.
    void reset();
    /// Adds what has grown since the last step, and synchronises when that is due.
    void grow();
    /// Asks the server at once: for after anything that changed resources.
    void syncResource();

    void toggleNetSync(bool enabled) { syncEnabled_ = enabled; }
    bool isNetSyncEnabled() const { return syncEnabled_; }

private:
    void setNextResouceSyncTime();

    int64_t lastGrowthMillis_ = 0;
    int64_t nextSyncMillis_ = 0;
    std::array<double, kResourceCount> fractions_{};
    bool syncEnabled_ = false;
};

/// Grows `amount` by whole units and carries the rest in `fraction`. Growth that would reach the cap is dropped.
void growResource(float& amount, double& fraction, float cap, float ratePerHour, int64_t elapsedMillis);
