// The connection may drop again while the city scene reloads after a reconnect, when no scene listens to it. The
// new scene must still learn of it, or the player sits in a city that has gone quiet for good.

#include "app/GameController.h"
#include "features/city/scene/SceneBaseCity.h"
#include "support/game/JourneyTest.h"
#include "ui/ViewController.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/scene/GameScene.h"

namespace {

using SceneReloadDropJourney = CityJourneyTest;

constexpr double kSecondsToNotice = 2;

const GlobalMaskLayer& mask() {
    return *ViewController::getInstance().getRunningScene()->globalMask();
}

TEST_F(SceneReloadDropJourney, ADropWhileTheCityReloadsIsShownAndCanBeRetried) {
    game.sandbox().dropConnections();
    game.waitUntil("the city to reload", [] { return SceneBaseCity::running() == nullptr; });
    game.sandbox().dropConnections();

    // At once, and not only when some request runs out of time.
    game.waitUntil(
        "the lost connection", [] { return mask().isNetworkDialogShown(); }, kSecondsToNotice);
    game.tap("connect_abort/btn_retry");
    game.waitUntil("the game to be online", [] {
        return GameController::getInstance().isOnline() && SceneBaseCity::running() && !mask().isNetworkDialogShown() &&
               !mask().isConnectingShown();
    });
}

}  // namespace
