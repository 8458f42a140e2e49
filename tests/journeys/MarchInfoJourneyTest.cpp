/*
 * Follows marches from the city: those that enemies send against it, and one of the player's own
 * that is called back. A hostile march is first written into the sandbox's player and then pushed
 * to the game, which has to raise its alarm and list the march without asking. The tests then go
 * through the dialogs and compare their texts and the client's player store with what the sandbox
 * holds. Both rely on the marches that the developed start brings.
 */
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "sandbox/game/Hostiles.h"
#include "sandbox/game/Player.h"
#include "support/game/JourneyTest.h"
#include "support/game/Screen.h"

namespace {

constexpr int kEnemyPush = 2006;

class MarchInfoJourneyTest : public CityJourneyTest {
protected:
    /// A lord sets out against the player's city, which the sandbox tells as the server would.
    void pushHostileMarch() {
        sandbox::parts::troops::Hostile march;
        // The march is built inside the callback because it needs the player's city and clock, and
        // is copied out for the push that follows. It is stored as well as pushed, so the sandbox
        // holds the same march it announces. Its arrival lies 1,200 seconds ahead, which leaves
        // the test time to look at it.
        game.sandbox().withPlayer([&](sandbox::Player& player) {
            march = {.id = 700'100,
                     .task = 4,
                     .user = "Ulric",
                     .fromCid = player.city.cid + 3 * 1000 + 8,
                     .fromCityName = "Stonebridge",
                     .targetCid = player.city.cid,
                     .targetCityName = player.city.name,
                     .viewLevel = 5,
                     .start = player.now,
                     .end = player.now + 20 * 60,
                     .soldiers = {{5, 900}}};
            player.parts.troops.hostiles.push_back(march);
        });
        game.sandbox().push(kEnemyPush, sandbox::hostilePush(march));
    }
};

TEST_F(MarchInfoJourneyTest, AHostileMarchRaisesTheAlarmAndIsListedWithItsDetailAndTheBeaconIsSaved) {
    // Read before the push, so the alarm is awaited as one more than the login gave: 3 after 2.
    const int warned = writablePlayer().attackTroopCount();
    EXPECT_EQ(warned, 2) << "of the developed start's two, from the login";
    pushHostileMarch();
    game.waitUntil("the alarm", [&] { return writablePlayer().attackTroopCount() == warned + 1; });
    game.tap("CityTopBar/btn_enemy");
    game.wait("MainEnemyInfoDialog/EnemyInfoTroopItem");
    game.sleep(0.6);
    const Screen screen;
    const auto rows = screen.findAll("EnemyInfoTroopItem/text_content");
    ASSERT_EQ(rows.size(), 3u) << "the two of the developed start and the new one";
    bool told = false;
    // Looks through all three rows, since the new march may stand in any of them. A row without
    // text counts as empty.
    for (const auto* row : rows) {
        told = told || row->text.value_or("").find("Ulric marches from") != std::string::npos;
    }
    EXPECT_TRUE(told);

    game.tap("EnemyInfoTroopItem/btn_check");
    game.wait("EnemyInfoTroopsPanelDetailPage/img_back/pnl_detail/lbl_user");
    // The realm's lord who marches on the city, from his own.
    EXPECT_EQ(game.text("EnemyInfoTroopsPanelDetailPage/img_back/pnl_detail/lbl_user"), "Hrothgar");
    game.tap("EnemyInfoTroopsPanelDetailPage/img_back/btn_close");
    game.waitGone("EnemyInfoTroopsPanelDetailPage");

    game.tap("EnemyInfoTroopsPanel/btn_pass");
    game.wait("EnemyInfoWarsPassInfoDialog/img_back/btn_confirm");
    game.sleep(0.6);
    // The letter is typed on purpose: the field must drop it, so that 250 is what both the sandbox
    // and the client's store end up with.
    game.fill("EnemyInfoWarsPassInfoDialog/img_back/panel_plunder_number/input", "250x");
    game.tap("EnemyInfoWarsPassInfoDialog/img_back/btn_confirm");
    game.waitGone("EnemyInfoWarsPassInfoDialog");
    int stored = -1;
    game.sandbox().withPlayer([&](sandbox::Player& player) { stored = player.parts.troops.plunderAlert; });
    EXPECT_EQ(stored, 250);
    EXPECT_EQ(writablePlayer().plunderAlertThreshold, 250);

    game.tap("MainEnemyInfoDialog/img_back/imageview_header/tabs/btn_wars");
    game.wait("EnemyInfoWarItem");
    game.sleep(0.5);
    // A new Screen is taken after the change of tab, because the earlier one was read from the
    // troops' list.
    const Screen wars;
    EXPECT_EQ(wars.findAll("EnemyInfoWarItem").size(), 2u);
    EXPECT_TRUE(writablePlayer().isWar);
}

TEST_F(MarchInfoJourneyTest, TheMarchDetailCallsATroopBackAndFollowsItHome) {
    game.tap("btn_troop");
    game.wait("TroopInfoDialog/TroopInfoAttacksItem");
    game.sleep(0.6);
    game.tap("TroopInfoAttacksItem/btn_view");
    game.wait("TroopDetailDialog/TroopDetailPanel");
    game.sleep(0.6);
    EXPECT_NE(game.text("TroopDetailPanel/panel_top/text_destination").find("Fenwick"), std::string::npos);
    game.tap("TroopDetailPanel/panel_bottom/btn_callback");
    game.tap("CommonWarningDialog/img_back/btn_ok");
    // Having no march at all counts as not yet turned, which also keeps front() off an empty list.
    game.waitUntil("the troop turns home", [&] {
        bool back = false;
        game.sandbox().withPlayer([&](sandbox::Player& player) {
            back = !player.marches.empty() && player.marches.front().state == sandbox::March::State::Back;
        });
        return back;
    });
    // The dialog learns of the turn after the sandbox has made it, so its button gets a wait of
    // its own.
    game.waitUntil("the button says so",
                   [&] { return game.text("TroopDetailPanel/panel_bottom/btn_callback") == "Returning"; });
}

}  // namespace
