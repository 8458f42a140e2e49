#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Geometry.h"

/// The way along a path of points that walkers and soldiers share. A walk position is a fractional point index:
/// 2.5 lies halfway between points 2 and 3.
enum class WalkDirection { Forward = 0, Backward = 1 };

struct WalkState {
    float position = 0;
    WalkDirection direction = WalkDirection::Forward;
};

/// Points of a path and the lengths between them.
class PathPoints {
public:
    void add(engine::Vec2 point);
    int count() const { return static_cast<int>(points_.size()); }
    engine::Vec2 at(int index) const { return points_[static_cast<std::size_t>(index)]; }

    /// Where a walk position lies: on its segment, or on the last point from there on.
    engine::Vec2 pointAt(float position) const;
    /// The way a walker faces at a walk position; zero on a path of fewer than two points.
    engine::Vec2 heading(float position, WalkDirection direction) const;
    /// Walks a distance: a walker turns at either end, and after standing on the last point turns once more.
    WalkState step(WalkState state, float distance) const;

private:
    float segment(int index) const;

    std::vector<engine::Vec2> points_;
    std::vector<float> lengths_;
};
