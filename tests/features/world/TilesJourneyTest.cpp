// The world map's dialogs as a player meets them: stamina refilled from the bar, a monster found, jumped to, tapped
// and its attack handed on, and a free field tapped on the map.

#include <optional>

#include <fmt/format.h>

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/world/GroundMonster.h"
#include "features/world/GroundTile.h"
#include "features/world/WorldGround.h"
#include "features/world/tiles/FindMonsterDialog.h"
#include "sandbox/game/Realm.h"
#include "sandbox/game/WorldTiles.h"
#include "support/game/JourneyTest.h"
#include "support/game/WorldJourney.h"
#include "util/LocalizationManager.h"

namespace {

// Despite its name, this button opens the stamina dialog: the first journey taps it and then waits
// for ManageUserPhDialog.
constexpr const char* kStaminaButton = "WorldTopBar/imageview_background/btn_monster";
constexpr const char* kSearchButton = "WorldTopBar/imageview_background/btn_search_monster";

class TilesJourney : public CityJourneyTest {
protected:
    // Returns once the wait for the map's blocks is over, so that a test can look up monsters or
    // tap tiles right away.
    WorldGround& enterWorld() {
        WorldGround& world = worldJourney::enterWorld(game);
        worldJourney::waitForBlocks(game, world);
        return world;
    }

    // Reads a figure from the sandbox's side of the game, to set against what the client's stores
    // say. The result starts out value-initialised and stays so if the realm has no such player,
    // so a missing player gives an amount of 0 and a failed comparison, not a crash.
    template <class Read>
    auto inSandbox(Read read) {
        decltype(read(std::declval<sandbox::Player&>())) value{};
        game.sandbox().withRealm([&](sandbox::Realm& realm) {
            if (sandbox::Player* me = realm.find(writablePlayer().user.uid)) value = read(*me);
        });
        return value;
    }
};

TEST_F(TilesJourney, TheMissingStaminaIsBoughtFromTheBar) {
    enterWorld();
    const int money = inSandbox([](sandbox::Player& me) { return me.user.money; });
    game.tap(kStaminaButton);
    game.wait("ManageUserPhDialog/img_back/btn_buy");
    // The button can be waited for before the figures are in, so the price is read only after the
    // bar's text has arrived.
    game.waitUntil("the stamina", [&] {
        return game.text("ManageUserPhDialog/img_back/img_loading_back/loading_bar/lbl_process") == "64 / 100";
    });
    const std::string price = game.text("ManageUserPhDialog/img_back/btn_buy/imageview_cost/lbl_cost");
    EXPECT_EQ(price, "216") << "36 missing at 6 gold, with 37 bought before";
    game.sleep(0.6);

    game.tap("ManageUserPhDialog/img_back/btn_buy");
    // The client's store is awaited first. Only then are both sides compared with the money that
    // was read before the dialog opened.
    game.waitUntil("the refill", [] { return writablePlayer().userPh == 100; });
    EXPECT_EQ(inSandbox([](sandbox::Player& me) { return me.parts.world.stamina; }), 100);
    EXPECT_EQ(inSandbox([](sandbox::Player& me) { return me.user.money; }), money - 216);
    EXPECT_EQ(writablePlayer().user.money, money - 216);
    game.waitUntil("the dimmed button",
                   [&] { return game.text("ManageUserPhDialog/img_back/btn_buy/imageview_cost/lbl_cost") == "0"; });
}

TEST_F(TilesJourney, AMonsterIsFoundJumpedToAndTappedForItsDialog) {
    WorldGround& world = enterWorld();
    game.tap(kSearchButton);
    auto& search = game.find<FindMonsterDialog>("FindMonsterDialog");
    game.waitUntil("the next level", [&] { return search.monsterLevel() == 5; });
    game.sleep(0.6);
    game.tap("FindMonsterDialog/btn_search");
    game.waitGone("FindMonsterDialog");

    int centre = 0;
    game.waitUntil("the monster in view", [&] {
        // Read anew on each poll, because the search moves the map. The value of the last poll is
        // the tile that the rest of the test works on.
        centre = world.getViewCenterTilePos().tileId();
        return world.monsterAt(centre) != nullptr;
    });
    game.sandbox().withRealm([&](sandbox::Realm& realm) {
        const auto monster = sandbox::monsterAt(realm, centre);
        // In GoogleTest a failed ASSERT leaves just the function it stands in, here the lambda.
        // That keeps the next line from reading an empty optional, but the test itself goes on.
        ASSERT_TRUE(monster.has_value());
        EXPECT_EQ(monster->level, 5);
    });

    game.tap(*world.monsterAt(centre));
    game.wait("MonsterInfoDialog/btn_attack");
    game.waitUntil("the permission", [&] {
        return game.text("MonsterInfoDialog/lbl_toast") == tr("monster_info_ui_attack_success_toast");
    });
    game.sleep(0.6);
    game.tap("MonsterInfoDialog/btn_attack");
    game.wait("StartTroopDialog/lbl_title");
}

TEST_F(TilesJourney, AFreeFieldTappedOnTheMapOffersTheMarchesToIt) {
    WorldGround& world = enterWorld();
    const auto found = worldJourney::freeFieldInView(game, world);
    ASSERT_TRUE(found.has_value());
    const TilePosition field = found->tile;
    game.tap(found->point);
    game.wait("WildTileInfoDialog/btn_occupy");
    // The enter button belongs to a friendly holder's field, so a free one must not show it.
    EXPECT_FALSE(game.isShown("WildTileInfoDialog/btn_enter"));
    EXPECT_EQ(game.text("WildTileInfoDialog/text_tile_location"), fmt::format("({}, {})", field.x, field.y));
    game.sleep(0.6);
    game.tap("WildTileInfoDialog/btn_close");
    game.waitGone("WildTileInfoDialog");
}

}  // namespace
