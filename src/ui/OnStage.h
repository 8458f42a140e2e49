#pragma once

#include "engine/base/Lifetime.h"

/// The widget of a kind that is on stage, for the routes and checks that reach it without holding it. It forgets a
/// widget that leaves the stage by itself.
template <class Shown>
class OnStage {
public:
    /// From the widget's `onEnter`.
    static void enter(Shown& shown) {
        shown_ = &shown;
        watch_ = shown.stageLifetime().watch();
    }
    static Shown* get() { return watch_.alive() ? shown_ : nullptr; }

private:
    static inline Shown* shown_ = nullptr;
    static inline engine::Lifetime::Watch watch_;
};
