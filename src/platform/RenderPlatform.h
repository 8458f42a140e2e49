#pragma once

#include "engine/scene/Director.h"
#include "platform/Shell.h"

/// Keeps the shell's render loop and the director at the same frame rate.
class RenderPlatform {
public:
    static void setAnimationInterval(double seconds) {
        currentShell().device().setAnimationInterval(seconds);
        engine::Director::get().setFrameInterval(seconds);
    }
    /// While a landscape screen is up.
    static void setLandscape(bool landscape) { currentShell().device().setLandscape(landscape); }
};
