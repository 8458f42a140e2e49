/// The donations, sign-ins and other rewards that come back each day.
#pragma once

#include <cstdint>
#include <vector>

#include "sandbox/base/Json.h"

namespace sandbox::parts::dailies {

/// One donation dealt: what it asks for (goods, a resource or soldiers) and the reward.
struct Donation {
    int id = 0;
    int group = 0;
    /// 1 goods, 3 soldiers, 4 resources, as the client numbers them.
    int kind = 0;
    /// The goods' id, the resource's code (1 food ... 5 gold) or the soldiers' kind.
    int subject = 0;
    int count = 0;
    int prestige = 0;
    int gold = 0;
    bool done = false;
    SANDBOX_FIELDS(id, group, kind, subject, count, prestige, gold, done);
};

/// What one player keeps.
struct OfPlayer {
    std::vector<Donation> donations;
    /// Made on the server day `donationDay`.
    int donationsMade = 0;
    std::int64_t donationDay = 0;
    /// When the list is dealt anew by itself, and how many lists have been dealt.
    std::int64_t donationRefresh = 0;
    int donationDeals = 0;
    /// The days signed in this cycle, the server day last signed, and the stages collected in it.
    int signCount = 0;
    std::int64_t signDay = -1;
    std::vector<int> signStages;
    /// The online box to collect next (-1 once all are), the server day of the steps, and when the box opens.
    int onlineStep = 0;
    std::int64_t onlineDay = -1;
    std::int64_t onlineOpens = 0;
    /// The newcomer's days collected (seven in all) and the server day of the last.
    int newcomerCount = 0;
    std::int64_t newcomerDay = -1;
    SANDBOX_FIELDS(donations, donationsMade, donationDay, donationRefresh, donationDeals, signCount, signDay,
                   signStages, onlineStep, onlineDay, onlineOpens, newcomerCount, newcomerDay);
};

/// What the realm keeps for everyone.
struct OfRealm {
    SANDBOX_NO_FIELDS();
};

}  // namespace sandbox::parts::dailies
