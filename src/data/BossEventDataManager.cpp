/*
 * Keeps the bosses of the running event and derives from them a state and a progress in percent. A
 * new list or a kill changes the stored records first and then recomputes `curState`, which the
 * percentage and the big boss's visibility read as it stands. `bigBossIndex_` is a position in the
 * list, so it is found anew when the list is replaced. Small bosses are checked against the clock
 * at each question, so one can expire between two refreshes of the state.
 */
#include "data/BossEventDataManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/stores/PlayerStore.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"

namespace {

constexpr int kBigBossType = 1;
constexpr float kSecondsBetweenWaves = 21'600;

double now() {
    return ServerClock::getInstance().getCurrentTimeSeconds();
}

bool isOnMap(const MemBoss& smallBoss) {
    return smallBoss.hp > 0 && smallBoss.endTime > now();
}

// `whole` must not be 0. A negative `left` takes the result past 100: of 21600 seconds, 5400 left
// give 75 and -2160 give 110.
int percentGone(float left, float whole) {
    return saturatedInt(100.0f - left * 100.0f / whole);
}

/// The last match counts, should the server list a tile or a big boss twice.
template <class Predicate>
int lastIndex(const std::vector<MemBoss>& bosses, Predicate matches) {
    // A match at index 2 lies three steps before `rend`, and 3 - 1 gives 2 again. Without a match
    // the distance is 0 and the result -1, which is `kNone`.
    return static_cast<int>(bosses.rend() - std::find_if(bosses.rbegin(), bosses.rend(), matches)) - 1;
}

}  // namespace

void BossEventDataManager::refreshBoss(std::vector<MemBoss> bosses) {
    bosses_ = std::move(bosses);
    bigBossIndex_ = lastIndex(bosses_, [](const MemBoss& boss) { return boss.type == kBigBossType; });
    refreshCurState();
}

void BossEventDataManager::onBossHpChanged(int wid, std::int64_t hp) {
    if (const int index = indexOf(wid); index != kNone) bosses_[index].hp = hp;
}

void BossEventDataManager::onBossKilled(const MemBoss& boss, std::int64_t nextFreshTime) {
    if (const int index = indexOf(boss.wid); index != kNone) {
        bosses_[index] = boss;
        // This has to precede the refresh of the state, since `computeState` chooses between
        // AwaitingNextWave and Over by this time.
        if (index == bigBossIndex_) nextBossFreshTime = nextFreshTime;
    }
    refreshCurState();
}

void BossEventDataManager::refreshCurState() {
    curState = computeState();
}

const MemBoss* BossEventDataManager::getBossDataByWid(int wid) const {
    const int index = indexOf(wid);
    return index == kNone ? nullptr : &bosses_[index];
}

const MemBoss* BossEventDataManager::getCurBossBig() const {
    return bigBossIndex_ == kNone ? nullptr : &bosses_[bigBossIndex_];
}

bool BossEventDataManager::isBossExist(int wid) const {
    const MemBoss* boss = getBossDataByWid(wid);
    if (!boss || wid <= 0) return false;
    return boss->type >= kBigBossType ? curState == BossEventState::BigBoss : isOnMap(*boss);
}

int BossEventDataManager::getSmallBossCount() const {
    return static_cast<int>(bosses_.size()) - (getCurBossBig() ? 1 : 0);
}

int BossEventDataManager::getDiedSmallBossCount() const {
    return static_cast<int>(std::count_if(bosses_.begin(), bosses_.end(), [this](const MemBoss& boss) {
        // The big boss is left out by its address, so the lambda must take references into
        // `bosses_`, not copies.
        return &boss != getCurBossBig() && (boss.hp <= 0 || boss.endTime < now());
    }));
}

int BossEventDataManager::getCurrentPercent() const {
    const MemBoss* big = getCurBossBig();
    switch (curState) {
        case BossEventState::Over: return 100;
        case BossEventState::NotBegun: return 0;
        // The division rounds down: 3 dead of 8 give 37. The lower bound of 1 prevents a division
        // by zero when no small boss is listed.
        case BossEventState::SmallBosses: return getDiedSmallBossCount() * 100 / std::max(getSmallBossCount(), 1);
        case BossEventState::BigBoss:
            return big && big->oriHp > 0 ? percentGone(static_cast<float>(big->hp), static_cast<float>(big->oriHp)) : 0;
        case BossEventState::AwaitingNextWave:
            return percentGone(static_cast<float>(std::trunc(static_cast<double>(nextBossFreshTime) - now())),
                               kSecondsBetweenWaves);
    }
    return 0;
}

int BossEventDataManager::indexOf(int wid) const {
    return lastIndex(bosses_, [wid](const MemBoss& boss) { return boss.wid == wid; });
}

// The order of the tests is the rule: the event's period outranks the bosses, and one small boss
// on the map outranks the big one, dead or alive.
BossEventState BossEventDataManager::computeState() const {
    const PlayerStore& data = playerStore();
    if (data.bossEventEndTime < serverSeconds()) return BossEventState::Over;
    if (data.bossEventStartTime > serverSeconds()) return BossEventState::NotBegun;
    const MemBoss* big = getCurBossBig();
    for (const MemBoss& boss : bosses_) {
        if (&boss != big && isOnMap(boss)) return BossEventState::SmallBosses;
    }
    if (!big || big->hp > 0) return BossEventState::BigBoss;
    return static_cast<double>(nextBossFreshTime) > now() ? BossEventState::AwaitingNextWave : BossEventState::Over;
}
