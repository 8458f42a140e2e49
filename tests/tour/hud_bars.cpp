/*
 * Registers the city's and the world's bars with the tour, in plain, alarmed and festive states,
 * and the dialogs that belong to them. A state is reached in one of three ways: a push from the
 * sandbox server, a direct write to a store, or an event triggered by hand. In the plain states
 * the bars are brought up first and changed afterwards. The festive ones set the skin before the
 * scene is loaded, because a bar takes its skin when it is made.
 */
#include "app/events/Chat.h"
#include "app/events/World.h"
#include "app/settings/Settings.h"
#include "data/stores/ChatStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "features/hud/bars/CityTopBar.h"
#include "features/hud/bars/MainBottomBar.h"
#include "features/hud/bars/ScrollNewsDialog.h"
#include "features/hud/bars/TopBarDialogs.h"
#include "features/hud/bars/WorldTopBar.h"
#include "routes/City.h"
#include "routes/Hud.h"
#include "sandbox/Server.h"
#include "support/game/HudJourney.h"
#include "tour/Tour.h"
#include "ui/OnStage.h"
#include "ui/ViewController.h"

namespace {

constexpr int kEnemyTroopPush = 2006;
constexpr int kAnnouncementPush = 1008;

using hudJourney::ensureBar;
using hudJourney::showCityBars;

void showAlarm(GameDriver& game) {
    showCityBars(game);
    // The march travels the same way as a real one, from the server to the stores, so the bar
    // reacts to it by itself.
    game.sandbox().push(kEnemyTroopPush, hudJourney::enemyMarch(77, 900, 600));
    // A push is not handled at once; the alarm is there when the store counts an attacking troop.
    game.waitUntil("the alarm", [] { return writablePlayer().attackTroopCount() > 0; });
}

void showHungryCity(GameDriver& game) {
    showCityBars(game);
    MemCityResource& resource = writableCity().cityResource;
    // Set relative to what the city yields, so that the army eats 1000 too much whatever the
    // loaded city produces: a yield of 5000 gives a use of 6000.
    resource.foodArmyUse = resource.foodAdd + 1000;
    resource.foodArmyUseRate = 100;
}

void showNews(GameDriver& game) {
    showCityBars(game);
    game.sandbox().push(
        kAnnouncementPush,
        hudJourney::announcement(
            "<font color='#f3d98b'>Sir Bertram</font> has taken the <b>iron peak</b> of the north!", 3, 2));
    // The entry itself gives only 0.2 seconds, so the time that the news needs to run into view is
    // spent here.
    game.sleep(4);
}

void showWorldBar(GameDriver& game) {
    // With a ground loaded, the scene is changed to the world and makes its own bars. Without one,
    // both bars are created by hand, and the top bar gets sample coordinates.
    if (routes::currentGround()) {
        routes::loadGround(CitySceneType::World);
        // Loading goes on after the call returns, so the bar on stage is the sign that the world
        // is ready.
        game.waitUntil("the world's bar", [] { return OnStage<WorldTopBar>::get() != nullptr; });
    } else {
        ensureBar<WorldTopBar>(game, [] { return routes::createWorldTopBar(123, 456); });
        ensureBar<MainBottomBar>(game, routes::createMainBottomBar);
    }
    game.sleep(1);
}

/// The scene keeps the bottom bar that it made before the festival skin was chosen: one in the skin goes over it.
void showFestiveBottomBar() {
    // The plain bar is hidden, not removed, since it belongs to the scene; otherwise both would be
    // drawn in the same place.
    if (auto* plain = OnStage<MainBottomBar>::get()) plain->setVisible(false);
    if (GameWidget* bar = routes::createMainBottomBar()) {
        ViewController::getInstance().getCurrentSubScene()->getUILayer()->addChild(bar);
    }
}

/// The festival skin of the world's bars, with the spinner that shows while the map asks for blocks.
void showFestiveWorld(GameDriver& game) {
    // Must come before the world is shown, or its top bar would be made in the plain skin.
    Settings::kSpecialUi.set(1);
    showWorldBar(game);
    showFestiveBottomBar();
    // Comes last, when the bars that show the spinner are on stage to receive the event.
    trigger<LogicTriggerEvent::WorldBlocksRequested>();
}

/// The festival skin of the city's bars, with snow falling behind the top bar.
void showFestiveCity(GameDriver& game) {
    Settings::kSpecialUi.set(1);
    // Loads the city anew so that its top bar is made after the skin was chosen.
    routes::loadGround(CitySceneType::InCity);
    game.waitUntil("the city's bar", [] { return OnStage<CityTopBar>::get() != nullptr; });
    showFestiveBottomBar();
}

}  // namespace

const tour::Feature feature("bars", {
                                        {"city",
                                         [](GameDriver& game) {
                                             // The bars have to be up before the mails are
                                             // announced. The count is stored and then sent with
                                             // the event, and the two numbers should stay the
                                             // same.
                                             showCityBars(game);
                                             writableChat().unreadMailCount = 3;
                                             trigger<LogicTriggerEvent::UnreadMailsChanged>(3);
                                         }},
                                        {"city-alarm", showAlarm},
                                        {"city-hungry", showHungryCity},
                                        {"city-news", showNews, {}, tour::From::City, 0.2},
                                        {"city-strip-scrolled",
                                         [](GameDriver& game) {
                                             showCityBars(game);
                                             // Pulls the strip 320 to the left along one height,
                                             // which brings its far end into view.
                                             game.drag({500, 60}, {180, 60});
                                         }},
                                        {"world", showWorldBar},
                                        {"news-history", [] { openDialog<ScrollNewsDialog>(); }},
                                        {"news-history-own", [] { openDialog<ScrollNewsDialog>(); }, {"btn_tab_my"}},
                                        {"top-help", [] { openDialog<MainCityTopHelpDialog>(); }},
                                        {"food-warning", [] { openDialog<FoodWarningDialog>(); }},
                                        {"world-festive", showFestiveWorld, {}, tour::From::City, 0.2},
                                        {"city-festive", showFestiveCity, {}, tour::From::City, 6},
                                    });
