#pragma once

#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// Frames that are shown one after another at an even pace; see `animate`.
struct Animation {
    std::vector<Ref<SpriteFrame>> frames;
    float frameDelay = 0;
    int loops = 1;
    /// Whether the sprite gets back, at the end, the frame that it had before.
    bool restoresFrame = false;

    /// Of all loops, in seconds.
    float duration() const { return frameDelay * static_cast<float>(frames.size()) * static_cast<float>(loops); }
    /// The frame at a fraction of the duration; null when there are none.
    SpriteFrame* frameAt(float t) const;
    Animation reversed() const;
};

}  // namespace engine
