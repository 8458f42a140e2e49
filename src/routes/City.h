#pragma once

#include <optional>

#include "engine/base/Geometry.h"

/// The grounds of the city scene.
enum class GroundType { InCity = 1, OutCity = 2, World = 3, CrossBattle = 4 };

/// The ways into the city scene. Outside that scene they do nothing.
namespace routes {

std::optional<GroundType> currentGround();
/// The scene waits, behind the busy overlay, for the reply to a "dummyChangePosition" that has just been sent.
void awaitCityPlacement();
void loadGround(GroundType ground);
/// Moves the city ground so that a slot stands at a point of the screen, and lights it.
void guideToSlot(int yx, engine::Vec2 position, float scale);

}  // namespace routes
