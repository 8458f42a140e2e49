// The ways into the world map that this feature serves.

#include "features/world/WorldGround.h"
#include "routes/World.h"

engine::Node* routes::createWorldGround(int tileId, MapMoved onMoved) {
    auto* ground = engine::create<WorldGround>();
    if (!ground) return nullptr;
    ground->addMoveEventHandler(std::move(onMoved));
    ground->load(tileId);
    return ground;
}
