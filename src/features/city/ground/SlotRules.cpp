#include "features/city/ground/SlotRules.h"

#include <algorithm>
#include <cstddef>

using namespace engine;

ConstructKind constructKindOf(const MemBuildingPos& place) {
    const MemBuildingPos wall = MemBuildingPos::wall();
    if (place.x == wall.x && place.y == wall.y) return ConstructKind::Wall;
    return place.inner == 1 ? ConstructKind::InnerPlace : ConstructKind::OuterField;
}

Rhombus rhombusAround(Vec2 centre, float width, float height) {
    return {{{centre.x, centre.y + height / 2},
             {centre.x + width / 2, centre.y},
             {centre.x, centre.y - height / 2},
             {centre.x - width / 2, centre.y}}};
}

bool isInRhombus(Vec2 point, const Rhombus& rhombus) {
    // A ray to the right. A point on an edge, or up to this far to the right of it, is on the place at once.
    constexpr double kOnEdge = 0.001;
    bool inside = false;
    for (size_t i = 0; i < rhombus.size(); ++i) {
        const Vec2 a = rhombus[i];
        const Vec2 b = rhombus[(i + 1) % rhombus.size()];
        if (a.y == b.y || point.y < std::min(a.y, b.y) || point.y > std::max(a.y, b.y)) continue;
        const double crossing = double(point.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x;
        if (crossing <= point.x && point.x - crossing <= kOnEdge) return true;
        // An edge owns its lower end only, so that a ray through a corner counts once.
        if ((a.y <= point.y) != (b.y <= point.y) && crossing > point.x) inside = !inside;
    }
    return inside;
}

int tableLevelOf(int governmentLevel) {
    return std::clamp(governmentLevel, kLowestGovernmentLevel, kHighestGovernmentLevel);
}

bool isFieldOpen(int openingLevel, int governmentLevel) {
    return openingLevel <= tableLevelOf(governmentLevel);
}
