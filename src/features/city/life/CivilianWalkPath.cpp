/*
 * Spreads walkers along a path and moves them up and down it. addCivilian draws a free place and a
 * way to face; update then advances each stored WalkState with PathPoints::step and passes the
 * result to the walker. The state in walkers_ decides where a walker goes next, so calling
 * setCivilianPosition or setCivilianDirection alone changes only what is shown until the next
 * update.
 */
#include "features/city/life/CivilianWalkPath.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"

using namespace engine;

namespace {

constexpr float kGroundDepth = 1300;

}  // namespace

// Needs at least two points, which addCivilian checks first. Four points give a span of 0 to 3,
// and a walker at 1.00 rules out 1.04 but not 1.06.
std::optional<float> CivilianWalkPath::getAppropriateRandomPos() const {
    const float span = static_cast<float>(getPointCount() - 1);
    for (int attempt = 0; attempt < kPlaceTries; ++attempt) {
        const float position = randomFloat(0, span);
        bool free = true;
        for (const auto& [walker, walk] : walkers_) free = free && std::abs(walk.position - position) >= kSpacing;
        if (free) return position;
    }
    return std::nullopt;
}

bool CivilianWalkPath::addCivilian(CityCivilian* walker) {
    if (!walker || getPointCount() < 2) return false;
    const std::optional<float> free = getAppropriateRandomPos();
    if (!free) return false;
    const float position = *free;
    const auto direction = static_cast<WalkDirection>(randomNumber() % 2);
    const auto known = std::ranges::find(walkers_, walker, [](const auto& entry) { return entry.first.get(); });
    if (known != walkers_.end()) {
        // A walker already on the path gets a new place instead of a second entry, which would
        // make it step twice in each update.
        known->second = {position, direction};
    } else {
        walkers_.emplace_back(walker, WalkState{position, direction});
    }
    setCivilianDirection(walker, position, direction);
    setCivilianPosition(walker, position);
    return true;
}

void CivilianWalkPath::setCivilianPosition(CityCivilian* walker, float position) {
    const Vec2 at = points_.pointAt(position);
    walker->setPosition(at);
    // A smaller y gives a higher order: 300 gives 1000, 500 gives 800.
    walker->setZOrder(static_cast<int>(kGroundDepth - at.y));
}

void CivilianWalkPath::setCivilianDirection(CityCivilian* walker, float position, WalkDirection direction) {
    if (getPointCount() < 2) return;
    walker->setDirection(points_.heading(position, direction));
}

void CivilianWalkPath::update(float dt) {
    for (auto& entry : walkers_) {
        CityCivilian* walker = entry.first.get();
        const WalkState before = entry.second;
        const WalkState after = points_.step(before, walker->getSpeed() * dt);
        // The heading changes only on a turn or a new segment: from 1.9 to 2.1 it is set again,
        // from 2.1 to 2.4 it is not.
        if (after.direction != before.direction ||
            static_cast<int>(after.position) != static_cast<int>(before.position))
            setCivilianDirection(walker, after.position, after.direction);
        entry.second = after;
        setCivilianPosition(walker, after.position);
    }
}

// The result points into walkers_, so adding a walker can invalidate it.
const WalkState* CivilianWalkPath::walkOf(const CityCivilian* walker) const {
    const auto found = std::ranges::find(walkers_, walker, [](const auto& entry) { return entry.first.get(); });
    return found == walkers_.end() ? nullptr : &found->second;
}
