#pragma once

/// The ways into the world map's dialogs.
namespace routes {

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
