/*
 * Opens the troop window from the city and walks its three tabs, then, in a second test, follows a
 * target's coordinate out to the world map. The first test compares what the panel holds with the
 * developed start's troops and turns on one setting, which must reach the sandbox and still be on
 * when the window is opened again.
 */
#include "data/Kinds.h"
#include "engine/widgets/CheckBox.h"
#include "features/troops/overview/TroopInfoDialog.h"
#include "routes/City.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"

using namespace engine;

namespace {

class TroopInfoJourneyTest : public CityJourneyTest {
protected:
    TroopInfoDialog& openFromTheBar() {
        game.tap("btn_troop");
        game.wait("TroopInfoDialog/TroopInfoAttacksItem");
        game.sleep(0.6);
        return *ViewController::getInstance().getDialog<TroopInfoDialog>();
    }

    int sandboxAutoDiscard() {
        int value = -1;
        game.sandbox().withPlayer([&](sandbox::Player& player) { value = player.parts.troops.autoDiscardField; });
        return value;
    }
};

TEST_F(TroopInfoJourneyTest, TheThreeTabsShowTheTroopsAndTheSwitchIsKept) {
    TroopInfoDialog& dialog = openFromTheBar();
    EXPECT_EQ(dialog.panel()->troops().size(), 1u) << "the developed start has one plunder under way";
    EXPECT_NE(game.text("TroopInfoAttacksItem/text_target").find("Fenwick"), std::string::npos);

    game.tap("TroopInfoDialog/img_back/panel_header/tabs/btn_union");
    game.wait("TroopInfoUnionItem");
    // The panel is asked for anew, as it now stands for the union tab: two troops against one
    // before.
    EXPECT_EQ(dialog.panel()->troops().size(), 2u);
    EXPECT_EQ(game.text("TroopInfoUnionItem/text_user_name"), "Godric");

    game.tap("TroopInfoDialog/img_back/panel_header/tabs/btn_guards");
    game.sleep(0.5);
    EXPECT_FALSE(game.find<CheckBox>("TroopInfoGuardsPanel/img_setting/checkbox_auto_giveup").isSelected());
    game.tap("TroopInfoGuardsPanel/img_setting/checkbox_auto_giveup");
    // Waits for the sandbox before closing, so that the window opened next can show the setting as
    // stored.
    game.waitUntil("the setting stored", [&] { return sandboxAutoDiscard() == 1; });

    game.tap("TroopInfoDialog/img_back/btn_close");
    game.waitGone("TroopInfoDialog");
    openFromTheBar();
    game.tap("TroopInfoDialog/img_back/panel_header/tabs/btn_guards");
    game.sleep(0.5);
    // Looked up afresh, since the checkbox tapped above belonged to the window that was closed.
    EXPECT_TRUE(game.find<CheckBox>("TroopInfoGuardsPanel/img_setting/checkbox_auto_giveup").isSelected());
}

TEST_F(TroopInfoJourneyTest, ACoordinateLeadsToTheWorldMap) {
    openFromTheBar();
    game.tap("TroopInfoAttacksItem/text_target");
    game.waitGone("TroopInfoDialog");
    game.waitUntil("the world map", [] { return routes::currentGround() == CitySceneType::World; });
}

}  // namespace
