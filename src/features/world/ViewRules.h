#pragma once

/// The arithmetic of moving and zooming the world map, apart from the fingers that drive it: the soft limits of the
/// zoom, the throw after a drag, the edges of the world and the blocks in view.

#include <deque>
#include <optional>
#include <set>
#include <vector>

#include "engine/base/Geometry.h"

namespace world_view {

inline constexpr float kMinimumScale = 0.75f;
inline constexpr float kMaximumScale = 1.35f;
inline constexpr float kFirstScale = 0.9f;
inline constexpr engine::Size kViewSize{720, 896};

/// The scale that a pinch asking for `wanted` gives: beyond the maximum it gives half as much, up to a fifth more.
float pinchScale(float wanted);
/// One frame of the zoom's return into its limits once the fingers have lifted; nothing while it is within them.
std::optional<float> relaxStep(float scale);

/// The velocity of a throw, from the finger's positions of the last drag frames, newest first.
engine::Vec2 throwVelocity(const std::deque<float>& xs, const std::deque<float>& ys);

/// `proposed` (a layer position) corrected so that the view centre stays on the world, stopping where the move along
/// `direction` crosses the edge.
engine::Vec2 restrainViewPosition(engine::Vec2 proposed, engine::Vec2 direction, float scale);

/// The blocks of a rectangle twice the view's size about its centre, column by column.
std::vector<int> visibleBlocks(engine::Vec2 layerPosition, float scale);

struct BlockChange {
    /// Visible and not loaded, in the order of `visible`.
    std::vector<int> added;
    /// Loaded and out of sight.
    std::set<int> gone;
};
BlockChange compareBlocks(const std::set<int>& loaded, const std::vector<int>& visible);

}  // namespace world_view
