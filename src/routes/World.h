#pragma once

#include <functional>

class GameWidget;
namespace engine {
class Node;
}

/// The ways into the world map and the cross-server map, which the city scene shows as its third and fourth grounds.
/// Until those maps exist the grounds are null and the scene shows the bars alone.
namespace routes {

/// Reports the tile at the middle of the screen as (x, y) while the map moves.
using MapMoved = std::function<void(int x, int y)>;

/// The world map opened on a tile, not yet on stage.
engine::Node* createWorldGround(int tileId, MapMoved onMoved);
engine::Node* createCrossBattleGround(int tileId, MapMoved onMoved);
GameWidget* createCrossBattleTopBar();
void setCrossBattleTopBarLocation(GameWidget& bar, int x, int y);
GameWidget* createCrossBattleBottomBar();

}  // namespace routes
