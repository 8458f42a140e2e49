#pragma once

#include "app/Subscriber.h"
#include "util/Singleton.h"

/// Fills `BossEventDataManager` from the server.
class BossEventLoader : public Singleton<BossEventLoader>, private Subscriber {
public:
    /// Fetches the bosses, and then their rewards.
    void initBossData();

private:
    void initRewardData();
};
