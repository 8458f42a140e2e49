/*
 * Works out the VIP panel's levels, bar and page sizes as plain functions of their arguments,
 * keeping no state.
 */
#include "features/player/profile/VipRules.h"

#include <algorithm>
#include <cmath>

namespace vip {
namespace {

constexpr int kFull = 100;
constexpr float kRowHeight = 28;
constexpr float kLeastContentHeight = 329;

}  // namespace

int clampPage(int page) {
    return std::clamp(page, kFirstPage, kMaxLevel);
}

int capPoints(int points, const std::vector<MemLevelPoint>& levels) {
    int highest = 0;
    for (const MemLevelPoint& level : levels) highest = std::max(highest, level.totalPoint);
    return levels.empty() ? points : std::min(points, highest);
}

int levelFor(int points, const std::vector<MemLevelPoint>& levels) {
    // The table may come in any order, since the highest level reached wins; below every total the
    // result is 0.
    int reached = 0;
    for (const MemLevelPoint& level : levels) {
        if (points >= level.totalPoint) reached = std::max(reached, level.level);
    }
    return std::clamp(reached, 0, kMaxLevel);
}

// Level 3 looks up entry 4: a total of 1000 with 400 to climb gives 600 to 1000. Without an entry
// both ends are 0, which percentOf shows as full.
Bar barFor(int level, const std::vector<MemLevelPoint>& levels) {
    const int next = std::min(level + 1, kMaxLevel);
    const auto entry = std::ranges::find(levels, next, &MemLevelPoint::level);
    if (entry == levels.end()) return {};
    return {entry->totalPoint - entry->upgradePoint, entry->totalPoint};
}

int percentOf(int points, const Bar& bar) {
    if (bar.high <= bar.low) return kFull;
    // Doubles keep the product from overflowing an int; 700 between 600 and 1000 gives 25.
    const double share = (static_cast<double>(points) - bar.low) * kFull / (static_cast<double>(bar.high) - bar.low);
    return static_cast<int>(std::clamp(share, 0.0, static_cast<double>(kFull)));
}

float pageContentHeight(int rows) {
    return std::max(kRowHeight * static_cast<float>(rows), kLeastContentHeight);
}

}  // namespace vip
