#pragma once

#include <functional>

class GameWidget;
namespace engine {
class Node;
}

/// The ways into the world map, its dialogs and the cross-server map. The city scene shows the two maps as its third
/// and fourth grounds; until they exist the grounds are null and the scene shows the bars alone.
namespace routes {

/// Reports the tile at the middle of the screen as (x, y) while the map moves.
using MapMoved = std::function<void(int x, int y)>;

/// The world map opened on a tile, not yet on stage.
engine::Node* createWorldGround(int tileId, MapMoved onMoved);
engine::Node* createCrossBattleGround(int tileId, MapMoved onMoved);
GameWidget* createCrossBattleTopBar();
void setCrossBattleTopBarLocation(GameWidget& bar, int x, int y);
GameWidget* createCrossBattleBottomBar();

/// Opens on the tile (x, y).
void showWorldSearch(int x, int y);
void showFavorites();
/// The overview of the world with the player's city and the tile in view.
void showWorldMap(int cityX, int cityY, int targetX, int targetY);
/// The stamina for hunting monsters.
void showStamina();
void showFindMonster();
/// The commands of the player's city that is not the capital.
void showCityCommand();

}  // namespace routes
