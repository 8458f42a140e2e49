#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "features/city/life/CityCivilian.h"
#include "features/city/life/PathWalk.h"

using CivilianWalkDirection = WalkDirection;

/// A path of a city ground and the walkers who go up and down it, each turning at either end. A plain value: the
/// ground keeps its paths, and the walkers belong to the ground's isometry node as well.
class CivilianWalkPath {
public:
    /// No two walkers of a path start closer than this, in walk positions.
    static constexpr float kSpacing = 0.05f;
    /// Random places tried before a path counts as full.
    static constexpr int kPlaceTries = 1000;

    void addPoint(engine::Vec2 point) { points_.add(point); }
    int getPointCount() const { return points_.count(); }
    int walkerCount() const { return static_cast<int>(walkers_.size()); }

    /// Puts a walker at a random free place, facing a random way. False, and nothing done, when no free place turns
    /// up.
    bool addCivilian(CityCivilian* walker);
    void update(float dt);

    void setCivilianPosition(CityCivilian* walker, float position);
    void setCivilianDirection(CityCivilian* walker, float position, WalkDirection direction);
    /// A random walk position with no walker near it; none on a path that has no room left.
    std::optional<float> getAppropriateRandomPos() const;

    /// Null for a walker that is not on this path.
    const WalkState* walkOf(const CityCivilian* walker) const;
    const PathPoints& points() const { return points_; }

private:
    PathPoints points_;
    /// In the order that they joined, so that they step, and stack, in the same order in every run.
    std::vector<std::pair<engine::Ref<CityCivilian>, WalkState>> walkers_;
};
