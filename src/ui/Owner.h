#pragma once

#include "engine/base/Lifetime.h"

/// The screen that made a row, a block or a dialog, handed over when it is made: `Owner<MainMailDialog>{this}`. It
/// gives the owner while that is on stage and null once it has left, so a tap or a reply that comes later reaches no
/// screen that has gone. Screens reach each other this way, not by looking on the dialog stack.
template <class Screen>
class Owner {
public:
    Owner() = default;
    Owner(Screen* screen) { set(screen); }  // NOLINT(google-explicit-constructor): handed over as it stands.

    void set(Screen* screen) {
        screen_ = screen;
        watch_ = screen ? screen->stageLifetime().watch() : engine::Lifetime::Watch{};
    }
    Screen* get() const { return watch_.alive() ? screen_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    Screen* screen_ = nullptr;
    engine::Lifetime::Watch watch_;
};
