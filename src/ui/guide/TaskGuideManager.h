#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Scheduler.h"
#include "ui/guide/TaskGuideTargetDelegate.h"
#include "util/Singleton.h"

/// After the tutorial, points at the next action of the recommended task without blocking anything: the task's
/// summary, the way to the right ground, a free slot, and at last the reward.
class TaskGuideManager : public Singleton<TaskGuideManager> {
public:
    void init();
    /// Forgets which tasks have been pointed out: for a new city scene.
    void refresh();

    /// Each target counts for as long as `lifetime` lasts, usually its `stageLifetime()`.
    void setTopBar(TaskGuideTargetDelegate& bar, const engine::Lifetime& lifetime) {
        topBar_ = {&bar, lifetime.watch()};
    }
    void setBtmBar(TaskGuideTargetDelegate& bar, const engine::Lifetime& lifetime) {
        bottomBar_ = {&bar, lifetime.watch()};
    }
    void setGround(TaskGuideTargetDelegate& ground, const engine::Lifetime& lifetime);

    /// Whether a touch on this task's summary belongs to the guide.
    bool needHandleTouchSummary(int tid) const { return state_ == State::AtSummary && configs_.contains(tid); }
    void onTouchTaskSummary(int tid);
    void onTouchGround() { ground_.point(nullptr); }
    void onTouchBtmSwitchButton() { advance(State::AtWayOut, State::AwaitingOuterCity); }
    void onTouchToInnerSwitchButton() { advance(State::AtWayIn, State::AwaitingInnerCity); }
    void onTouchTaskButton() { advance(State::AtReward, State::Idle); }

private:
    enum class State { Idle, AtSummary, AtSlot, AtWayOut, AwaitingOuterCity, AtWayIn, AwaitingInnerCity, AtReward };

    struct Target {
        TaskGuideTargetDelegate* delegate = nullptr;
        engine::Lifetime::Watch watch;

        /// Null hides the arrow.
        void point(const MemTaskGuideConfig* config) const;
    };

    void update();
    void takeUp(const MemTaskGuideConfig& config);
    void onGroundSettled();
    void advance(State from, State to);
    void enter(State state);
    /// Puts a free slot into the current config. The government's task needs none.
    bool findSlot();

    std::map<int, MemTaskGuideConfig> configs_;
    std::map<CityRegion, std::vector<MemGuideGroundMoveInfo>> candidateSlots_;
    MemTaskGuideConfig current_;
    State state_ = State::Idle;
    bool rewardPrompted_ = false;
    std::set<int> takenUp_;
    std::set<int> slotShown_;
    Target topBar_;
    Target bottomBar_;
    Target ground_;
    engine::Timers timers_;
};
