/*
 * Does the arithmetic of the storage shares, in whole percents and without any state. A typed text
 * becomes a share, a changed share is fitted in with the other three, and a share becomes an
 * amount of room.
 */
#include "features/cityadmin/StoreRules.h"

#include <algorithm>
#include <numeric>

namespace storeRules {

Shares withShare(Shares shares, int changed, int value) {
    const Shares before = shares;
    shares[changed] = std::clamp(value, 0, kWhole);
    if (std::accumulate(shares.begin(), shares.end(), 0) <= kWhole) return shares;
    int others = 0;
    for (int i = 0; i < static_cast<int>(shares.size()); ++i) others += i == changed ? 0 : before[i];
    const float rest = static_cast<float>(kWhole - shares[changed]);
    // With four shares of 25 and one raised to 50, the others each get 25 / 75 * 50, cut to 16,
    // which leaves 2 free.
    for (int i = 0; i < static_cast<int>(shares.size()); ++i) {
        if (i == changed) continue;
        shares[i] =
            others > 0 ? static_cast<int>(static_cast<float>(before[i]) / static_cast<float>(others) * rest) : 0;
    }
    return shares;
}

int freeShare(const Shares& shares) {
    return kWhole - std::accumulate(shares.begin(), shares.end(), 0);
}

std::int64_t roomOf(int share, float factor, std::int64_t capacity) {
    return static_cast<std::int64_t>(static_cast<float>(capacity) * 0.01f * factor * static_cast<float>(share));
}

int typedShare(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        // Capping at 1000 on each step keeps a long row of digits from overflowing.
        value = std::min(value * 10 + (c - '0'), kWhole * 10);
    }
    return std::min(value, kWhole);
}

}  // namespace storeRules
