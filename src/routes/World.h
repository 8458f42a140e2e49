#pragma once

#include <functional>

#include "engine/base/Geometry.h"

class GameWidget;
struct MemBoss;
struct MemWorldCityInfo;
struct MemWorldGridInfo;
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
/// The favourites in choose mode: a chosen place is handed on as `FavoriteTargetChosen`.
void chooseFavorite();
/// The overview of the world with the player's city and the tile in view.
void showWorldMap(int cityX, int cityY, int targetX, int targetY);
/// The stamina for hunting monsters.
void showStamina();
void showFindMonster();
/// The commands of the player's city that is not the capital.
void showCityCommand();

/// What a tapped tile of the world map holds, growing from the screen point `origin`; `city` may be null.
void showTileInfo(const MemWorldGridInfo& grid, const MemWorldCityInfo* city, engine::Vec2 origin);
void showMonsterInfo(int monsterId, int level, int gridId);
void showBossInfo(int gridId);
/// Who fought the boss that has gone.
void showBossKillDetail(const MemBoss& boss);
/// Keeps a tile among the favourites, under a name and a label; `city` may be null.
void showFavoriteEdit(const MemWorldGridInfo& grid, const MemWorldCityInfo* city);

}  // namespace routes
