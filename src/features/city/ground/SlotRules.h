#pragma once

/// The rules of build slots that need no screen: where a tap hits, and which fields the government opens.

#include <array>

#include "data/MemBuildingPos.h"
#include "engine/base/Geometry.h"

/// What a tap on an empty place offers.
enum class ConstructKind { OuterField = 0, InnerPlace = 1, Wall = 2 };

ConstructKind constructKindOf(const MemBuildingPos& place);

/// The corners of a place's diamond: top, right, bottom, left.
using Rhombus = std::array<engine::Vec2, 4>;
Rhombus rhombusAround(engine::Vec2 centre, float width, float height);
/// Edges and corners belong to the diamond, and so does a point up to a thousandth to the right of an edge; a point
/// level with a corner is inside whenever it lies between the edges.
bool isInRhombus(engine::Vec2 point, const Rhombus& rhombus);

/// The government's levels that the table of fields knows. A level outside them counts as the nearest of them.
inline constexpr int kLowestGovernmentLevel = 1;
inline constexpr int kHighestGovernmentLevel = 10;
int tableLevelOf(int governmentLevel);
/// Whether a field that opens at `openingLevel` may be built on under a government of `governmentLevel`.
bool isFieldOpen(int openingLevel, int governmentLevel);
