// The actions that are made of other actions.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

using Steps = std::vector<Ref<Action>>;

// Serves both as a duration and as a number of rounds; every finite time compares below it.
constexpr double kForever = std::numeric_limits<double>::infinity();

// The references keep the parts alive for as long as the composite that receives them.
Steps keep(const std::vector<Action*>& actions) {
    Steps steps;
    std::copy_if(actions.begin(), actions.end(), std::back_inserter(steps), [](Action* action) { return action; });
    return steps;
}

class Composite : public Action {
public:
    // Passes the stop on to all parts, whether or not they have started, so that no nested action
    // is left marked as running.
    void stop() override {
        Action::stop();
        for (Action* step : steps_) step->stop();
    }

protected:
    Composite(double duration, Steps steps) : Action(duration), steps_(std::move(steps)) {}

    const Steps steps_;
};

// Plays its steps one after another. The current step and its beginning are remembered between
// calls, so time can only go forwards within a run.
class Sequence final : public Composite {
public:
    explicit Sequence(const Steps& steps) : Composite(totalDuration(steps), steps) {}

    void seek(double seconds) override {
        // A callback in a step may start this sequence afresh, which resets the position. The
        // number then differs, and this older call must leave without touching the new run.
        const unsigned run = runNumber();
        // One call may pass several steps: with steps of 1, 0 and 2 seconds, `seek(1.5)` ends the
        // first, runs the second and brings the third to 0.5.
        while (current_ < steps_.size()) {
            Action& step = *steps_[current_];
            // Stopped by one of its own steps, it finishes that instant (remove, then call) but takes no more time.
            if (!isRunning() && step.duration() > 0) return;
            // A step starts only when its turn comes, so that it reads the values which the steps
            // before it have left on the target.
            if (!std::exchange(currentStarted_, true)) step.start(target());
            const double end = currentBegin_ + step.duration();
            step.seek(seconds >= end ? step.duration() : seconds - currentBegin_);
            if (run != runNumber() || seconds < end) return;
            step.stop();
            ++current_;
            // Adds the durations in the same order as `totalDuration`, so the last end equals the
            // sequence's own duration and the final seek completes the last step.
            currentBegin_ = end;
            currentStarted_ = false;
        }
    }

private:
    static double totalDuration(const Steps& steps) {
        double total = 0;
        for (Action* step : steps) total += step->duration();
        return total;
    }

    void startWithTarget(Node*) override {
        current_ = 0;
        currentBegin_ = 0;
        currentStarted_ = false;
    }

    size_t current_ = 0;
    double currentBegin_ = 0;
    bool currentStarted_ = false;
};

// Starts all parts together and stops each when its own time is up, while the longer ones go on.
class Spawn final : public Composite {
public:
    explicit Spawn(const Steps& steps) : Composite(longestDuration(steps), steps) {}

    void seek(double seconds) override {
        const unsigned run = runNumber();
        for (Action* step : steps_) {
            // A part that is done is not sought again, so an instant happens once per run. If a
            // part stops the whole spawn, the parts after it are skipped too.
            if (!step->isRunning()) continue;
            step->seek(std::min(seconds, step->duration()));
            if (run != runNumber()) return;
            if (seconds >= step->duration()) step->stop();
        }
    }

private:
    static double longestDuration(const Steps& steps) {
        double longest = 0;
        for (Action* step : steps) longest = std::max(longest, step->duration());
        return longest;
    }

    void startWithTarget(Node* target) override {
        for (Action* step : steps_) step->start(target);
    }
};

// Plays one body again and again; `rounds_` counts the completed rounds and is a double so that it
// can be compared with an infinite `times_`.
class Repeat final : public Composite {
public:
    Repeat(Action* body, double times)
        : Composite(times == kForever ? kForever : body->duration() * times, {body}), times_(times) {}

    void seek(double seconds) override {
        const unsigned run = runNumber();
        Action& body = *steps_.front();
        const double period = body.duration();
        while (rounds_ < times_ && isRunning()) {
            // The first round avoids the product for the same reason: the body itself may be
            // endless.
            const double begin = rounds_ > 0 ? rounds_ * period : 0;
            // With a period of 2, `seek(5)` completes two rounds and brings the third, which began
            // at 4, to 1.
            const bool completes = seconds >= (rounds_ + 1) * period;
            // Each round starts the body anew, so a relative move goes on from where the last
            // round ended.
            if (!body.isRunning()) body.start(target());
            body.seek(completes ? period : std::max(seconds - begin, 0.0));
            if (run != runNumber() || !completes) return;
            body.stop();
            ++rounds_;
            if (period == 0 && times_ == kForever) return;  // an endless instant comes once a frame
        }
    }

private:
    void startWithTarget(Node*) override {
        rounds_ = 0;
        // Leaves the body not running, which is what makes the first seek start it.
        steps_.front()->stop();
    }

    const double times_;
    double rounds_ = 0;
};

// Bends the time that its inner action sees: with `easeIn` at rate 2 over 2 seconds, `seek(1)`
// reaches the inner action as 0.5.
class Ease final : public Composite {
public:
    using Curve = std::function<double(double)>;

    Ease(Action* inner, Curve curve) : Composite(inner->duration(), {inner}), curve_(std::move(curve)) {}

    void seek(double seconds) override {
        const double length = duration();
        // The ends bypass the curve, because a curve need not meet them: `exponentialIn(0)` is 2 ^
        // -10, not 0. An endless action has no fraction to bend.
        const bool exact = seconds <= 0 || seconds >= length || length == kForever;
        steps_.front()->seek(exact ? seconds : curve_(seconds / length) * length);
    }

private:
    void startWithTarget(Node* target) override { steps_.front()->start(target); }

    const Curve curve_;
};

Action* ease(Action* action, Ease::Curve curve) {
    return action ? create<Ease>(action, std::move(curve)) : nullptr;
}

/// The curve that starts as `in` does and ends as its mirror image.
Ease::Curve bothEnds(Ease::Curve in) {
    // With t squared as `in`, 0.25 gives 0.125 and 0.75 gives 0.875; both halves meet at 0.5.
    return [in = std::move(in)](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

double exponentialIn(double t) {
    return std::exp2(10 * (t - 1));
}

double sineIn(double t) {
    return 1 - std::cos(t * std::numbers::pi / 2);
}

Ease::Curve power(double exponent) {
    return [exponent](double t) { return std::pow(t, exponent); };
}

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return create<Sequence>(keep(steps));
}

Action* spawn(const std::vector<Action*>& parts) {
    return create<Spawn>(keep(parts));
}

Action* repeat(Action* action, int times) {
    // With 0 or fewer times the action takes no time and never starts its body.
    return action ? create<Repeat>(action, std::max(times, 0)) : nullptr;
}

Action* repeatForever(Action* action) {
    return action ? create<Repeat>(action, kForever) : nullptr;
}

Action* easeExponentialIn(Action* action) {
    return ease(action, exponentialIn);
}

Action* easeExponentialOut(Action* action) {
    // Turning the curve round in both directions makes the slow start a slow end.
    return ease(action, [](double t) { return 1 - exponentialIn(1 - t); });
}

Action* easeExponentialInOut(Action* action) {
    return ease(action, bothEnds(exponentialIn));
}

Action* easeSineIn(Action* action) {
    return ease(action, sineIn);
}

Action* easeSineOut(Action* action) {
    return ease(action, [](double t) { return 1 - sineIn(1 - t); });
}

Action* easeSineInOut(Action* action) {
    return ease(action, bothEnds(sineIn));
}

Action* easeIn(Action* action, float rate) {
    return ease(action, power(rate));
}

Action* easeOut(Action* action, float rate) {
    // At rate 2, a quarter of the time already covers half of the way.
    return ease(action, power(1.0 / rate));
}

Action* easeInOut(Action* action, float rate) {
    return ease(action, bothEnds(power(rate)));
}

}  // namespace engine
