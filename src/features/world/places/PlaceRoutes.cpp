// The ways into the player's saved places, the search by coordinates and the overview of the world.

#include "features/world/places/FavoriteDialog.h"
#include "features/world/places/FavoriteEditDialog.h"
#include "features/world/places/WorldMapDialog.h"
#include "features/world/places/WorldSearchDialog.h"
#include "routes/World.h"
#include "ui/ViewController.h"

void routes::showWorldSearch(int x, int y) {
    openDialog<WorldSearchDialog>(x, y);
}

void routes::showFavorites() {
    openDialog<FavoriteDialog>(false);
}

void routes::chooseFavorite() {
    openDialog<FavoriteDialog>(true);
}

void routes::showFavoriteEdit(const MemWorldGridInfo& grid, const MemWorldCityInfo* city) {
    openDialog<FavoriteEditDialog>(grid, city);
}

void routes::showWorldMap(int cityX, int cityY, int targetX, int targetY) {
    openDialog<WorldMapDialog>(cityX, cityY, targetX, targetY);
}
