// The ways into the city's buildings that the ground makes.

#include "features/city/buildings/Wall.h"
#include "routes/City.h"

BaseBuilding* routes::createWall(IsometryNode* isometryNode, CityGroundOtherNode* labelLayer) {
    return engine::create<Wall>(isometryNode, labelLayer);
}
