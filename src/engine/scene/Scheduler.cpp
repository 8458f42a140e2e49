/*
 * Keeps named timers in two lists that share them: the owner's, searched by key, and the
 * scheduler's, which `step` walks to advance them. A timer ends when its callback becomes null,
 * whichever side clears it. Ended timers are erased later, by the owner's next `start` and at the
 * end of `step`, so a callback can end timers during the walk without disturbing it.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Missing.h"
#include "engine/scene/Director.h"

namespace engine {

struct Timer {
    /// Sixty frames of 1/60 s make a second, whichever way the floats were rounded.
    static constexpr double kTolerance = 1e-5;

    std::string key;
    bool repeats = false;
    bool paused = false;
    float interval = 0;
    double progress = 0;
    double sinceLastCall = 0;
    /// Shared, so that it survives being replaced while it runs. Null once the timer has ended.
    std::shared_ptr<const TimerCallback> callback;

    void advance(float dt) {
        progress += dt;
        sinceLastCall += dt;
        if (progress + kTolerance < interval) return;
        // The overshoot carries over and missed periods are dropped: with interval 0.5 and
        // progress 1.3, one call is made and 0.3 remains. Interval 0 skips `fmod`, which would
        // give NaN.
        progress = interval > 0 ? std::fmod(progress - interval, interval) : 0;
        // A one-shot ends before its call, so the callback finds its key free and may schedule it
        // again.
        const auto running = repeats ? callback : std::exchange(callback, nullptr);
        const float elapsed = static_cast<float>(std::exchange(sinceLastCall, 0));
        passOverMissing([&] { (*running)(elapsed); });
    }
};

namespace {

bool hasEnded(const std::shared_ptr<Timer>& timer) {
    return !timer->callback;
}

}  // namespace

void Timers::schedule(std::string_view key, float interval, TimerCallback callback) {
    Timer* timer = find(key, true);
    // A running period keeps its progress: at 3 s, cutting the interval from 5 to 2 makes it fire
    // on the next step.
    if (!timer) timer = &start(key, true);
    timer->interval = interval;
    timer->callback = std::make_shared<TimerCallback>(std::move(callback));
}

void Timers::scheduleOnce(std::string_view key, float delay, TimerCallback callback) {
    if (Timer* waiting = find(key, false)) waiting->callback = nullptr;
    Timer& timer = start(key, false);
    timer.interval = delay;
    timer.callback = std::make_shared<TimerCallback>(std::move(callback));
}

void Timers::unschedule(std::string_view key) {
    for (const bool repeats : {true, false}) {
        if (Timer* timer = find(key, repeats)) timer->callback = nullptr;
    }
}

void Timers::unscheduleAll() {
    for (const auto& timer : std::exchange(timers_, {})) timer->callback = nullptr;
}

bool Timers::isScheduled(std::string_view key) const {
    return find(key, true) || find(key, false);
}

void Timers::setPaused(bool paused) {
    // Remembered so that `start` gives timers made during the pause the same state.
    paused_ = paused;
    for (const auto& timer : timers_) timer->paused = paused;
}

Timer* Timers::find(std::string_view key, bool repeats) const {
    for (const auto& timer : timers_) {
        if (timer->callback && timer->repeats == repeats && timer->key == key) return timer.get();
    }
    return nullptr;
}

Timer& Timers::start(std::string_view key, bool repeats) {
    std::erase_if(timers_, hasEnded);
    timers_.push_back(std::make_shared<Timer>(Timer{.key = std::string(key), .repeats = repeats, .paused = paused_}));
    Director::get().scheduler().timers_.push_back(timers_.back());
    return *timers_.back();
}

Scheduler::~Scheduler() {
    // Owners that outlive the director must not believe that their timers still run.
    for (const auto& timer : timers_) timer->callback = nullptr;
}

void Scheduler::step(float dt) {
    // By index, because callbacks append timers; those wait for the next frame.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = *timers_[i];
        // A callback earlier in this walk may have ended or paused this timer.
        if (timer.callback && !timer.paused) timer.advance(dt);
    }
    std::erase_if(timers_, hasEnded);
}

std::size_t Scheduler::runningCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(timers_, [](const auto& timer) { return !hasEnded(timer); }));
}

}  // namespace engine
