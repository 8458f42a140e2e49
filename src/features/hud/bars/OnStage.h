#pragma once

#include "engine/base/Lifetime.h"

/// The bar of a kind that is on stage, for the routes that reach it without holding it. It forgets a bar that leaves
/// the stage by itself.
template <class Bar>
class OnStage {
public:
    /// From the bar's `onEnter`.
    static void enter(Bar& bar) {
        bar_ = &bar;
        watch_ = bar.stageLifetime().watch();
    }
    static Bar* get() { return watch_.alive() ? bar_ : nullptr; }

private:
    static inline Bar* bar_ = nullptr;
    static inline engine::Lifetime::Watch watch_;
};
