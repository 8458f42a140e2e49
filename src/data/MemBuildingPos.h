#pragma once

#include "data/records/Building.h"

/// A place to build on: the inner city (1) or the outer (0), a column and a row.
struct MemBuildingPos {
    int inner = 0;
    int x = 0;
    int y = 0;

    static constexpr MemBuildingPos wall() { return {1, 9, 9}; }
    static MemBuildingPos of(const MemBuilding& building) { return {building.inner, building.x, building.y}; }

    /// How a ground, and the guides, name the place.
    constexpr int yx() const { return y * 10 + x; }
    constexpr bool operator==(const MemBuildingPos&) const = default;
};
