#include "features/city/ground/SlotRules.h"

#include <algorithm>

#include "ui/GraphicsUtil.h"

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
    return GraphicsUtil::isInPolygon(point, rhombus);
}

int tableLevelOf(int governmentLevel) {
    return std::clamp(governmentLevel, kLowestGovernmentLevel, kHighestGovernmentLevel);
}

bool isFieldOpen(int openingLevel, int governmentLevel) {
    return openingLevel <= tableLevelOf(governmentLevel);
}
