/*
 * Drives the school's tactics tab by touch and checks three places against each other: the tiles
 * on screen, the requests the sandbox received and the player's record it holds. One test runs it
 * all in sequence, since each stage builds on the one before: the seven overviews are opened while
 * nothing is stored, then one edit creates the stored tactics, a repeated confirmation must leave
 * them alone, and a switch is tapped in the overview still open.
 */
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "features/troops/school/TacticDialog.h"
#include "routes/City.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"
#include "ui/tactic/SoldierTacticDialog.h"

using namespace engine;

namespace {

// Read in step with kTiles by index, so both keep the same order and length: btn_resist_city,
// second here, must show 12 + 3 + 12 = 27 tiles.
constexpr const char* kOverviews[] = {"btn_resist_rob", "btn_resist_city", "btn_resist_detect", "btn_troop_rob",
                                      "btn_troop_city", "btn_troop_wild",  "btn_troop_detect"};
/// The tiles of each overview from the default files: twelve soldier kinds, the city's defences, one scout.
constexpr std::size_t kTiles[] = {12, 12 + 3 + 12, 1, 12, 24, 12, 1};

class TacticsJourneyTest : public CityJourneyTest {
protected:
    void openTactics() {
        const MemBuilding* school = writableCity().getFirstBuildingInCity(BuildingKind::SchoolField);
        ASSERT_NE(school, nullptr);
        // The developed start has wounded waiting, so the school opens on them.
        routes::showBuildingWindow(school->id);
        game.wait("WoundedPanel/btn_wounded");
        game.tap("FeatureTabsDialog/btn_tab_4");
        game.wait("TacticPanel/pnl_back/btn_troop_rob");
    }

    TacticDialog& openOverview(const char* button) {
        game.tap(std::string("TacticPanel/pnl_back/") + button);
        game.wait("TacticDialog/pnl_back/scr_back/TacticSoldierItem");
        return dynamic_cast<TacticDialog&>(game.wait("TacticDialog"));
    }

    // Copies one part of the player's record out of the sandbox, since the player is at hand only
    // inside the callback. Any name but "attack" and "resist" yields battleOperation, which the
    // test asks for as "switches".
    Json::Value kept(const char* part) {
        Json::Value value;
        game.sandbox().withPlayer([&](sandbox::Player& player) {
            const auto& troops = player.parts.troops;
            value = std::string_view(part) == "attack"   ? troops.attackTactics
                    : std::string_view(part) == "resist" ? troops.resistTactics
                                                         : troops.battleOperation;
        });
        return value;
    }
};

TEST_F(TacticsJourneyTest, SevenOverviewsFromTheDefaultsAnEditThatIsStoredOnceAndASwitch) {
    openTactics();
    // The tab asks for both tactics of the current city and for the switches, which need no city.
    const int city = writableCity().getCurrentCityId();
    for (const char* load : {"Ground.getAttackTactics", "Ground.getResistTactics"}) {
        const auto asked = game.sandbox().requests(load);
        ASSERT_EQ(asked.size(), 1u) << load;
        // Json::Value lists member names in sorted order, so the exact list also shows that no
        // further parameter is sent.
        EXPECT_THAT(asked.front().getMemberNames(), testing::ElementsAre("action", "cityId", "type")) << load;
        EXPECT_EQ(asked.front()["cityId"].asInt(), city) << load;
    }
    ASSERT_EQ(game.sandbox().requests("Ground.getBattleOperation").size(), 1u);
    EXPECT_THAT(game.sandbox().requests("Ground.getBattleOperation").front().getMemberNames(),
                testing::ElementsAre("action", "type"));
    for (std::size_t i = 0; i < std::size(kOverviews); ++i) {
        SCOPED_TRACE(kOverviews[i]);
        TacticDialog& overview = openOverview(kOverviews[i]);
        EXPECT_EQ(overview.tiles().size(), kTiles[i]) << "a city without tactics shows the default ones";
        game.tap("TacticDialog/pnl_back/btn_close");
        // The next round waits for a tile by the same path, which a dialog still closing would
        // satisfy.
        game.waitGone("TacticDialog");
    }
    EXPECT_TRUE(kept("attack").isNull()) << "looking stores nothing";

    // The plunder of the first kind: a new target from the list, confirmed, is stored.
    openOverview("btn_troop_rob");
    game.tap("TacticDialog/pnl_back/scr_back/TacticSoldierItem");
    game.wait("SoldierTacticDialog/img_dlg_container/btn_sure");
    auto* editor = ViewController::getInstance().getDialog<SoldierTacticDialog>();
    ASSERT_NE(editor, nullptr);
    game.tap("SoldierTacticDialog/img_dlg_container/target_combo_pos/TacticCombo/btn_show_combo");
    game.sleep(0.5);
    const auto& targets = editor->combo(tacticRules::ChooseType::Target)->items();
    ASSERT_EQ(targets.size(), 12u);
    game.tap(*targets[1]);
    // The item at index 1 carries the value 2, and it is the value, not the index, that is stored
    // below.
    EXPECT_EQ(editor->combo(tacticRules::ChooseType::Target)->value(), 2);
    game.tap("SoldierTacticDialog/img_dlg_container/btn_sure");
    game.waitGone("SoldierTacticDialog");
    game.waitUntil("the stored tactics", [&] { return kept("attack").isObject(); });
    EXPECT_EQ(kept("attack")["plunders"][0]["target"], 2);
    // Though one target changed, all twelve plunders are stored.
    EXPECT_EQ(kept("attack")["plunders"].size(), 12u);
    const auto stored = game.sandbox().requests("Ground.setAttackTactics");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front()["cityId"].asInt(), city);
    EXPECT_EQ(stored.front()["plunders"][0]["target"].asInt(), 2);

    // Confirming what is there sends nothing: what the sandbox holds meanwhile stays.
    game.sandbox().withPlayer([](sandbox::Player& player) { player.parts.troops.attackTactics["patrolAction"] = 3; });
    game.tap("TacticDialog/pnl_back/scr_back/TacticSoldierItem");
    game.tap(game.wait("SoldierTacticDialog/img_dlg_container/btn_sure"));
    game.waitGone("SoldierTacticDialog");
    // A request that must not come cannot be waited for, so it gets a second to arrive; it would
    // show by replacing the 3 set above.
    game.sleep(1);
    EXPECT_EQ(kept("attack")["patrolAction"], 3);

    // A switch of battle control.
    game.tap("TacticDialog/pnl_back/SetBattleOperationItem/chk_operation");
    game.waitUntil("the switches stored", [&] { return kept("switches").isObject(); });
    EXPECT_EQ(kept("switches")["plunderPlayerCity"], 1);
    // A missing member reads as null, which is not equal to 0, so this also proves that the
    // untouched switch is stored.
    EXPECT_EQ(kept("switches")["plunderNpcCity"], 0);
}

}  // namespace
