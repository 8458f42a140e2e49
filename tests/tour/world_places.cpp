/*
 * Puts the tour's stops for the world map's search, favorites and overview windows in one feature
 * table. Each stop loads the world ground first and then opens its window over it through a routes
 * call. Stops that need a place work it out from the current city, so they follow the loaded
 * account.
 */
#include "data/TilePosition.h"
#include "data/records/World.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "routes/City.h"
#include "routes/World.h"
#include "tour/Tour.h"

using tour::From;

namespace {

void showWorld() {
    routes::loadGround(CitySceneType::World);
}

// A city's id is also its tile id, so it decodes straight to map coordinates. It is read again on
// every call and needs the city store to be filled by then.
TilePosition home() {
    return TilePosition::fromTileId(writableCity().getCurrentCityId());
}

void showOverview() {
    showWorld();
    const TilePosition city = home();
    // The city's point fills both coordinate pairs.
    routes::showWorldMap(city.x, city.y, city.x, city.y);
}

const tour::Feature feature("world_places",
                            {
                                {"search",
                                 [] {
                                     showWorld();
                                     routes::showWorldSearch(home().x, home().y);
                                 },
                                 {},
                                 From::City,
                                 2},
                                {"favorites",
                                 [] {
                                     showWorld();
                                     routes::showFavorites();
                                 },
                                 {},
                                 From::City,
                                 2},
                                {"favorites-enemy",
                                 [] {
                                     // Opens the same window as the favorites stop; only the
                                     // widget path listed with this stop tells the two apart.
                                     showWorld();
                                     routes::showFavorites();
                                 },
                                 {"pnl_tabs/btn_tab_4"},
                                 From::City,
                                 2},
                                {"favorite-add",
                                 [] {
                                     showWorld();
                                     // Four tiles along x from home: a city at (250, 250) gives
                                     // (254, 250). The favorite below takes this place as a grid
                                     // id, not as the tile id that cities use.
                                     const TilePosition place{home().x + 4, home().y};
                                     routes::showFavoriteEdit(
                                         {.wid = place.gridId(), .type = TileKind::Forest, .level = 6, .province = 8},
                                         nullptr);
                                 },
                                 {},
                                 From::City,
                                 2},
                                {"overview", showOverview, {}, From::City, 2},
                            });

}  // namespace
