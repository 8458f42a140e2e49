#pragma once

#include <cstdint>
#include <vector>

#include "data/records/Event.h"
#include "data/records/World.h"

enum class BossEventState {
    /// Also while the list of bosses is being fetched.
    Over = 0,
    NotBegun = 1,
    SmallBosses = 2,
    BigBoss = 3,
    AwaitingNextWave = 4,
};

/// The running world-boss event: a wave of small bosses and one big one. Its callers fetch the lists and announce the
/// changes.
class BossEventDataManager {
public:
    /// Follows new lists and kills, not the passing of time.
    BossEventState curState = BossEventState::Over;
    std::int64_t nextBossFreshTime = 0;
    std::vector<MemRankRewardItem> eventRewardList;
    std::vector<MemRankRewardItem> bossRewardList;

    void refreshBoss(std::vector<MemBoss> bosses);
    /// Leaves the state alone, even at 0: a kill has a push of its own.
    void onBossHpChanged(int wid, std::int64_t hp);
    /// `nextFreshTime` counts only for the big boss.
    void onBossKilled(const MemBoss& boss, std::int64_t nextFreshTime);
    void refreshCurState();

    const std::vector<MemBoss>& bossList() const { return bosses_; }
    bool containsBossData(int wid) const { return getBossDataByWid(wid) != nullptr; }
    // Null when there is none.
    const MemBoss* getBossDataByWid(int wid) const;
    const MemBoss* getCurBossBig() const;

    /// Whether the world map shows a boss on that tile.
    bool isBossExist(int wid) const;
    int getSmallBossCount() const;
    /// One that has left the map counts as dead.
    int getDiedSmallBossCount() const;
    /// The progress within the current state. It passes 100 when the next wave is late.
    int getCurrentPercent() const;

private:
    static constexpr int kNone = -1;

    int indexOf(int wid) const;
    BossEventState computeState() const;

    std::vector<MemBoss> bosses_;
    int bigBossIndex_ = kNone;
};
