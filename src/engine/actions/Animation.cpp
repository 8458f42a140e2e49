/*
 * Picks the frame for a fraction of the whole animation, treating its loops as one long row of
 * frames.
 */
#include "engine/actions/Animation.h"

#include <algorithm>

namespace engine {

SpriteFrame* Animation::frameAt(float t) const {
    if (frames.empty()) return nullptr;
    const size_t count = frames.size() * static_cast<size_t>(std::max(loops, 1));
    // With 4 frames and 2 loops, 0.6 gives index 4 of 8, the first frame again; 1 gives 8, which
    // is held at 7, the last frame.
    const auto index = static_cast<size_t>(std::clamp(t, 0.f, 1.f) * static_cast<float>(count));
    return frames[std::min(index, count - 1) % frames.size()];
}

Animation Animation::reversed() const {
    Animation result = *this;
    std::reverse(result.frames.begin(), result.frames.end());
    return result;
}

}  // namespace engine
