/*
 * Plays the city's bars as a whole in a running game against the sandbox server. A test notes what
 * a bar shows, pushes a message or lets time pass, and waits until the widgets follow. Waiting on
 * a condition is needed because pushes and animations take effect some frames later.
 */
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "features/hud/bars/CityTopBar.h"
#include "features/hud/bars/EnemyInfoEntryPanel.h"
#include "features/hud/bars/MainBottomBar.h"
#include "features/hud/bars/ScrollNewsTopBar.h"
#include "sandbox/Server.h"
#include "support/game/HudJourney.h"
#include "support/game/JourneyTest.h"
#include "ui/OnStage.h"

namespace {

constexpr int kAnnouncementPush = 1008;
constexpr int kEnemyComingPush = 2006;
constexpr int kEnemyTurnedBackPush = 20061;

/// The developed city with its top and bottom bars on the scene.
class BarsJourney : public CityJourneyTest {
protected:
    void SetUp() override {
        // The base class must set up the game before the bars can be shown in it. A fatal failure
        // in SetUp keeps the test body from running, so the tests may take both bars for granted.
        CityJourneyTest::SetUp();
        hudJourney::showCityBars(game);
        ASSERT_NE(OnStage<CityTopBar>::get(), nullptr);
        ASSERT_NE(OnStage<MainBottomBar>::get(), nullptr);
    }
};

TEST_F(BarsJourney, TheResourcesGrowOnTheBar) {
    // The stored amount is copied before the wait, so both the store and the label must have moved
    // on by the end.
    const float food = writableCity().cityResource.food;
    const std::string shown = game.text("panel_resource_detail/lbl_res_food");
    game.waitUntil(
        "more food", [&] { return game.text("panel_resource_detail/lbl_res_food") != shown; }, 120);
    EXPECT_GT(writableCity().cityResource.food, food);
}

TEST_F(BarsJourney, AnAnnouncementScrollsAcrossTheNewsLine) {
    constexpr std::string_view kNews = "The king holds a tournament at noon.";
    auto& news = game.find<ScrollNewsTopBar>("ScrollNewsTopBar");
    // The news line must be free first, or the text and position read below could belong to the
    // greeting.
    game.waitUntil(
        "the greeting to end", [&] { return !news.isShowing(); }, 120);

    game.sandbox().push(kAnnouncementPush, hudJourney::announcement(kNews, 1, 5));
    game.waitUntil("the announcement", [&] { return game.text("lbl_news") == kNews; });
    const float start = game.find<engine::Node>("lbl_news").position().x;
    game.sleep(2);
    EXPECT_LT(game.find<engine::Node>("lbl_news").position().x, start) << "it moves to the left";
}

TEST_F(BarsJourney, AnEnemyMarchRaisesTheAlarmUntilItTurnsBack) {
    // The developed start's marches on the city are warned of from the city's first frame, until they turn back.
    EXPECT_TRUE(game.isShown("pnl_enemy"));
    // The marches of the start are cleared first, so that the alarm seen later is the work of
    // march 31 alone.
    hudJourney::turnBackEnemyMarches(game);
    game.waitGone("pnl_enemy");
    game.sandbox().push(kEnemyComingPush, hudJourney::enemyMarch(31, 1200, 600));
    auto& alarm = game.find<EnemyInfoEntryPanel>("pnl_enemy/EnemyInfoEntryPanel");
    EXPECT_EQ(alarm.look(), bars::EnemyAlarmLook::Enemy);

    // The same id, 31, ties the turning back to the march pushed above.
    game.sandbox().push(kEnemyTurnedBackPush, hudJourney::marchTurnedBack(31));
    game.waitUntil("the alarm to end", [&] { return alarm.look() == bars::EnemyAlarmLook::Quiet; });
    game.waitGone("pnl_enemy");
}

}  // namespace
