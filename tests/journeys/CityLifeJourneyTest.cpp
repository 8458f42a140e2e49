// The developed city as a player lives in it: going between its grounds by the bottom bar, and watching the bars
// follow the server's news, against the sandbox with real touches.

#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "features/city/buildings/BaseBuilding.h"
#include "features/city/ground/BuildSlot.h"
#include "features/city/ground/InCityGround.h"
#include "features/city/ground/OutCityGround.h"
#include "features/city/scene/SceneBaseCity.h"
#include "features/hud/bars/BarRules.h"
#include "features/hud/bars/CityTopBar.h"
#include "features/hud/bars/EnemyInfoEntryPanel.h"
#include "features/hud/bars/MainBottomBar.h"
#include "features/hud/bars/ScrollNewsTopBar.h"
#include "features/hud/bars/WorldTopBar.h"
#include "protocol/Notify.h"
#include "routes/City.h"
#include "sandbox/game/Player.h"
#include "support/game/HudJourney.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

namespace {

using namespace VTProtocol::Notify;

constexpr const char* kSwitchButton = "MainBottomBar/imageview_switch_bg/btn_switch_scene";
constexpr const char* kSwitchLabel = "MainBottomBar/imageview_switch_bg/lbl_switch";
constexpr const char* kFood = "panel_resource_detail/lbl_res_food";
/// The longest wait between two synchronisations of the resources, with a margin.
constexpr double kSyncPeriodSeconds = 50;

SceneBaseCity& scene(GameDriver& game) {
    SceneBaseCity* running = SceneBaseCity::running();
    if (!running) game.fail("The city scene is not running");
    return *running;
}

int countBuilt(const CityGround& ground) {
    return static_cast<int>(std::ranges::count_if(
        ground.slots(), [](const auto& slot) { return slot.second->getBaseBuilding() != nullptr; }));
}

/// The nodes of the game layer that are city grounds: one at most, whatever was shown before.
int groundsOnGameLayer(GameDriver& game) {
    const auto& children = scene(game).getGameLayer()->children();
    return static_cast<int>(
        std::ranges::count_if(children, [](const auto& child) { return dynamic_cast<CityGround*>(&*child); }));
}

using CityGroundsJourney = CityJourneyTest;

TEST_F(CityGroundsJourney, TheSwitchButtonGoesOutToTheFieldsOnToTheWorldAndHomeAgain) {
    auto* inner = dynamic_cast<InCityGround*>(scene(game).cityGround());
    ASSERT_NE(inner, nullptr);
    const int innerBuildings = countBuilt(*inner);
    EXPECT_EQ(game.text(kSwitchLabel), tr("bottom_btn_to_outcity"));

    struct Leg {
        CitySceneType ground;
        /// What the button offers next.
        const char* destination;
    };
    const Leg legs[] = {
        {CitySceneType::OutCity, "bottom_btn_to_world"},
        {CitySceneType::World, "bottom_btn_to_incity"},
        {CitySceneType::InCity, "bottom_btn_to_outcity"},
    };
    for (const Leg& leg : legs) {
        SCOPED_TRACE(static_cast<int>(leg.ground));
        game.tap(kSwitchButton);
        game.waitUntil("the ground", [&] { return routes::currentGround() == leg.ground; });
        game.sleep(2);

        SceneBaseCity& city = scene(game);
        EXPECT_EQ(ViewController::getInstance().getDialogCount(), 0);
        EXPECT_EQ(game.text(kSwitchLabel), tr(leg.destination));
        EXPECT_NE(city.bottomBar(), nullptr);
        EXPECT_TRUE(game.isShown("MainBottomBar"));
        EXPECT_LE(groundsOnGameLayer(game), 1);
        if (leg.ground == CitySceneType::World) {
            // The world map is no city ground, and the city's bar has made way for the world's.
            EXPECT_EQ(city.cityGround(), nullptr);
            EXPECT_NE(dynamic_cast<WorldTopBar*>(city.topBar()), nullptr);
            EXPECT_FALSE(game.isShown("CityTopBar"));
            // A touch on the map opens the pop-up of the tile there, which closes again.
            game.tap(engine::Vec2{360, 640});
            game.sleep(1);
            for (const char* close : {"WildTileInfoDialog/btn_close", "CityTileInfoDialog/btn_close"}) {
                if (game.isShown(close)) game.tap(close);
            }
            game.waitUntil("the pop-up gone", [] { return ViewController::getInstance().getDialogCount() == 0; });
            game.drag({200, 700}, {500, 600});
        } else {
            EXPECT_NE(dynamic_cast<CityTopBar*>(city.topBar()), nullptr);
            EXPECT_FALSE(game.isShown("WorldTopBar"));
        }
        if (leg.ground == CitySceneType::OutCity) {
            auto* outer = dynamic_cast<OutCityGround*>(city.cityGround());
            ASSERT_NE(outer, nullptr);
            EXPECT_GE(countBuilt(*outer), 1);
        }
    }
    // Home again, with every building where it stood.
    auto* home = dynamic_cast<InCityGround*>(scene(game).cityGround());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(countBuilt(*home), innerBuildings);
    EXPECT_EQ(groundsOnGameLayer(game), 1);
}

/// The developed city, once the greetings of the login have passed.
class CityNewsJourney : public CityJourneyTest {
protected:
    void SetUp() override {
        CityJourneyTest::SetUp();
        hudJourney::waitForLoginShowInfo(game);
    }

    static Json::Value march(int troopId) { return hudJourney::enemyMarch(troopId, 1200, kMarchSeconds); }

    static constexpr int kMarchSeconds = 600;
};

TEST_F(CityNewsJourney, TheResourcesGrowOnTheTopBarAndFollowTheServer) {
    const std::string shown = game.text(kFood);
    game.waitUntil(
        "more food", [&] { return game.text(kFood) != shown; }, 120);

    // The server's own figure wins at the next synchronisation, here far below what grew on the client.
    constexpr double kServerFood = 1234;
    constexpr double kGrowthOfAFrame = 50;
    const float grown = writableCity().cityResource.food;
    game.sandbox().clearRequests();
    game.sandbox().withPlayer([&](sandbox::Player& player) { player.city.stock.food = kServerFood; });
    game.waitUntil(
        "a synchronisation", [&] { return !game.sandbox().requests("City.synchCityResource").empty(); },
        kSyncPeriodSeconds);
    const auto asked = game.sandbox().requests("City.synchCityResource");
    EXPECT_EQ(asked.front()["cityId"].asInt(), writableCity().getCurrentCityId());
    game.step(2);
    const float food = writableCity().cityResource.food;
    double served = 0;
    game.sandbox().withPlayer([&](sandbox::Player& player) { served = player.city.stock.food; });
    EXPECT_LT(food, grown) << "the server's figure replaces what grew on the client";
    EXPECT_NEAR(food, served, kGrowthOfAFrame);
    // The bar shows it at its next second, which comes whenever the city's scene began.
    game.waitUntil(
        "the server's figure on the bar",
        [&] { return game.text(kFood) == bars::resourceAmountText(writableCity().cityResource.food); }, 1);
    EXPECT_LT(writableCity().cityResource.food, grown);

    // And it goes on growing from there, and asking again.
    game.sandbox().clearRequests();
    game.waitUntil(
        "another synchronisation", [&] { return !game.sandbox().requests("City.synchCityResource").empty(); },
        kSyncPeriodSeconds);
    EXPECT_GT(writableCity().cityResource.food, food);
}

TEST_F(CityNewsJourney, AnAnnouncementScrollsThroughTheNewsLineAndLeavesIt) {
    auto& news = game.find<ScrollNewsTopBar>("ScrollNewsTopBar");
    game.waitUntil(
        "the greeting to end", [&] { return !news.isShowing(); }, 120);

    constexpr std::string_view kNews = "The king holds a tournament at noon.";
    game.sandbox().push(SysAnnounceResponse::kNotifyType, hudJourney::announcement(kNews, 1, 5));

    game.waitUntil("the announcement", [&] { return game.text("lbl_news") == kNews; });
    float x = game.find<engine::Node>("lbl_news").position().x;
    for (int second = 0; second < 3; ++second) {
        game.sleep(1);
        const float now = game.find<engine::Node>("lbl_news").position().x;
        EXPECT_LT(now, x) << "it keeps moving to the left";
        x = now;
    }
    // One round, and the line is quiet again.
    game.waitUntil(
        "the announcement to pass", [&] { return !news.isShowing(); }, 120);
    EXPECT_EQ(ViewController::getInstance().getDialogCount(), 0);
}

TEST_F(CityNewsJourney, EnemyMarchesLightTheAlarmUntilTheLastOneTurnsBack) {
    SceneBaseCity& city = scene(game);
    // The developed start's marches on the city are warned of from the city's first frame, until they turn back.
    EXPECT_TRUE(game.isShown("pnl_enemy"));
    EXPECT_TRUE(city.isGlowing());
    hudJourney::turnBackEnemyMarches(game);
    game.waitGone("pnl_enemy");
    EXPECT_FALSE(city.isGlowing());

    for (const int troop : {31, 32}) game.sandbox().push(EnemyTroopResponse::kNotifyType, march(troop));
    auto& alarm = game.find<EnemyInfoEntryPanel>("CityTopBar/pnl_enemy/EnemyInfoEntryPanel");
    game.step();
    EXPECT_EQ(alarm.look(), bars::EnemyAlarmLook::Enemy);
    EXPECT_TRUE(city.isGlowing());

    game.sandbox().push(EnemyTroopBackResponse::kNotifyType, hudJourney::marchTurnedBack(31));
    game.sleep(1);
    EXPECT_EQ(alarm.look(), bars::EnemyAlarmLook::Enemy) << "one march still comes";
    EXPECT_TRUE(city.isGlowing());

    game.sandbox().push(EnemyTroopBackResponse::kNotifyType, hudJourney::marchTurnedBack(32));
    game.waitUntil("the alarm to end", [&] { return alarm.look() == bars::EnemyAlarmLook::Quiet; });
    game.waitGone("pnl_enemy");
    EXPECT_FALSE(city.isGlowing());
}

}  // namespace
