#pragma once

#include <optional>

/// The grounds of the city scene.
enum class GroundType { InCity = 1, OutCity = 2, World = 3, CrossBattle = 4 };

/// The ways into the city scene. Outside that scene they do nothing.
namespace routes {

std::optional<GroundType> currentGround();

}  // namespace routes
