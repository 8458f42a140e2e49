#include "features/troops/school/SchoolRules.h"

#include <algorithm>
#include <cmath>

#include "util/Saturate.h"

namespace schoolRules {
namespace {

constexpr std::int64_t kLinearUpTo = 139'999;
constexpr int kHighestGold = 25'000;

int chosenOf(const Choice& chosen, int sid) {
    const auto at = chosen.find(sid);
    return at == chosen.end() ? 0 : std::max(0, at->second);
}

}  // namespace

std::int64_t healingResources(const std::vector<MemWoundedSoldier>& wounded, const Choice& chosen) {
    // Each share is added in double precision, the sum kept in single, and only the total is cut.
    float sum = 0;
    for (const MemWoundedSoldier& kind : wounded) {
        const int count = std::min(chosenOf(chosen, kind.sid), std::max(0, kind.count));
        sum = static_cast<float>(static_cast<double>(sum) + static_cast<double>(count) * kind.soldierValue * 0.1);
    }
    return saturatedInt64(sum);
}

int healingGoldPrice(std::int64_t resources) {
    if (resources <= 0) return 0;
    std::int64_t n = 0;
    if (resources <= kLinearUpTo) {
        n = resources / 100;
    } else {
        // The exponent is a single-precision eighteenth, on purpose.
        const double exponent = static_cast<double>(1.0f / 18.0f);
        const auto s = static_cast<double>(resources);
        n = static_cast<std::int64_t>(s * std::pow(s, -0.25) * std::pow(s, exponent) / 10);
    }
    const auto tens = static_cast<std::int64_t>(std::ceil(static_cast<double>(n) / 10.0));
    return static_cast<int>(std::clamp<std::int64_t>(10 * tens, 1, kHighestGold));
}

std::int64_t recallSeconds(const std::vector<MemWoundedSoldier>& escaped, const Choice& chosen, int technicLevel,
                           int vipBonus) {
    double sum = 0;
    for (const MemWoundedSoldier& kind : escaped) {
        const int count = std::min(chosenOf(chosen, kind.sid), std::max(0, kind.count));
        sum += std::trunc(count * std::sqrt(std::max(0, kind.draftTime)) * 0.05);
    }
    const double speed = 1 + technicLevel * 0.2 + vipBonus * 0.01;
    // A speed of nothing or less would divide by 0 or turn the time negative: take the plain time.
    return static_cast<std::int64_t>(speed > 0 ? sum / speed : sum);
}

int queuePercent(std::int64_t start, std::int64_t end, std::int64_t now) {
    if (end <= start) return 100;
    return static_cast<int>(std::clamp<std::int64_t>((now - start) * 100 / (end - start), 0, 100));
}

}  // namespace schoolRules
