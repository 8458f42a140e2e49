// The player's places as he keeps and finds them: a tile kept among the favourites under a name and a label, found
// again on its tab and jumped to; a place typed into the search; the overview tapped.

#include <optional>

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/world/WorldGround.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldTiles.h"
#include "support/game/JourneyTest.h"
#include "support/game/WorldJourney.h"
#include "ui/widgets/input/EditText.h"

namespace {

constexpr const char* kTopBar = "WorldTopBar/imageview_background/";

class PlacesJourney : public CityJourneyTest {
protected:
    // Waits for the blocks as well, since the tests go on to look for a field in view and to
    // compare the view's centre.
    WorldGround& enterWorld() {
        WorldGround& world = worldJourney::enterWorld(game);
        worldJourney::waitForBlocks(game, world);
        return world;
    }

    // Copies the list out while the realm is held, so the result can be read after withRealm has
    // returned. It is empty when the realm does not know the player.
    std::vector<sandbox::parts::world::Favourite> kept() {
        std::vector<sandbox::parts::world::Favourite> favourites;
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            if (sandbox::Player* me = realm.find(writablePlayer().user.uid)) favourites = me->parts.world.favourites;
        });
        return favourites;
    }
};

TEST_F(PlacesJourney, ATileIsKeptAsAnEnemyFoundOnItsTabAndJumpedTo) {
    WorldGround& world = enterWorld();
    const auto found = worldJourney::freeFieldInView(game, world);
    ASSERT_TRUE(found.has_value());
    // The tile is noted now, because the view moves later and the same screen point would then
    // mean another field.
    const TilePosition field = found->tile;
    game.tap(found->point);
    game.wait("WildTileInfoDialog/btn_favorite");
    game.sleep(0.6);
    game.tap("WildTileInfoDialog/btn_favorite");
    game.wait("FavoriteEditDialog/btn_save");
    game.sleep(0.6);
    game.fill("FavoriteEditDialog/edit_name", "Ambush");
    game.tap("FavoriteEditDialog/btn_label_enemy");
    game.tap("FavoriteEditDialog/btn_save");
    game.waitGone("FavoriteEditDialog");
    game.wait("FavoriteDialog/text=Ambush");
    const auto favourites = kept();
    // The player begins with five places in the sandbox, and the new one is appended, so it is
    // looked for at the back.
    ASSERT_EQ(favourites.size(), 6u);
    EXPECT_EQ(favourites.back().cid, field.tileId());
    EXPECT_EQ(favourites.back().name, "Ambush");
    EXPECT_EQ(favourites.back().label, 3);
    EXPECT_EQ(game.text("FavoriteDialog/imageview_percent_bg/text_percent"), "6/30");

    game.sleep(0.6);
    // The first tab holds everything and the labels follow it, so label 3 is on the fourth tab.
    game.tap("FavoriteDialog/pnl_tabs/btn_tab_4");
    game.waitUntil("the enemies alone", [&] { return !game.isShown("FavoriteDialog/text=Roma"); });
    game.tap("FavoriteDialog/text=Ambush");
    game.waitGone("FavoriteDialog");
    game.waitUntil("the kept place in view", [&] { return world.getViewCenterTilePos() == field; });
}

TEST_F(PlacesJourney, ThePlaceTypedIsJumpedToAndTheOverviewJumpsWhereItIsTapped) {
    WorldGround& world = enterWorld();
    game.tap(std::string(kTopBar) + "btn_search");
    game.wait("WorldSearchDialog/btn_search");
    game.sleep(0.6);
    game.fill("WorldSearchDialog/edit_x", "123");
    game.fill("WorldSearchDialog/edit_y", "777");
    // Read before the search is pressed: 777 is cut to 500 on entry, not on the jump.
    EXPECT_EQ(game.find<EditText>("WorldSearchDialog/edit_y").getStringValue(), "500") << "held to the map";
    game.tap("WorldSearchDialog/btn_search");
    game.waitGone("WorldSearchDialog");
    game.waitUntil("the typed place", [&] { return world.getViewCenterTilePos() == TilePosition{123, 500}; });

    game.tap(std::string(kTopBar) + "btn_worldmap");
    game.wait("WorldMapDialog/pnl_map");
    // The overview ignores taps until its reply has come, so the tap has to wait.
    game.sleep(1);
    // The map panel starts at (30, 432) and is 660 points square, which makes this its middle.
    game.tap(engine::Vec2{30 + 330, 432 + 330});
    game.waitGone("WorldMapDialog");
    game.waitUntil("the middle of the world", [&] {
        const TilePosition centre = world.getViewCenterTilePos();
        // A tile is only 1.32 points wide here (660 points for 500 tiles), so a few tiles of play
        // are allowed around (250, 250).
        return std::abs(centre.x - 250) <= 3 && std::abs(centre.y - 250) <= 3;
    });
}

}  // namespace
