#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A callback that takes the seconds since it was last called (or scheduled), or nothing.
class TimerCallback {
public:
    template <std::invocable<float> Callback>
    TimerCallback(Callback callback) : call_(std::move(callback)) {}
    template <std::invocable<> Callback>
    TimerCallback(Callback callback) : call_([callback = std::move(callback)](float) mutable { callback(); }) {}

    void operator()(float elapsed) const { call_(elapsed); }

private:
    std::function<void(float)> call_;
};

struct Timer;

/// The named timers of one owner, which end when this object does. Every node has a set; any other class holds one
/// as a member. Anything may be scheduled or unscheduled from inside a callback, and first runs on a later frame.
class Timers {
public:
    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { unscheduleAll(); }

    /// Calls back every `interval` seconds, at most once a frame; 0 is every frame. With a key that is already
    /// running it changes the interval and the callback, and keeps the time that has passed.
    void schedule(std::string_view key, float interval, TimerCallback callback);
    /// Calls back once. It restarts a waiting one-shot of the same key and leaves a period of that key alone.
    void scheduleOnce(std::string_view key, float delay, TimerCallback callback);
    /// Ends both the period and the one-shot of a key.
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;

    /// Time stands still for paused timers.
    void setPaused(bool paused);

private:
    Timer* find(std::string_view key, bool repeats) const;
    Timer& start(std::string_view key, bool repeats);

    std::vector<std::shared_ptr<Timer>> timers_;
    bool paused_ = false;
};

/// Advances all timers, in the order in which they were scheduled. Code schedules through `Timers`.
class Scheduler {
public:
    ~Scheduler();

    void step(float dt);
    /// The timers that have not ended.
    std::size_t runningCount() const;

private:
    friend class Timers;

    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace engine
