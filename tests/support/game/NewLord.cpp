/*
 * Takes a new player through the lord's form to a founded city, each step driven through
 * GameDriver.
 */
#include "support/game/NewLord.h"

#include "features/city/scene/SceneBaseCity.h"
#include "support/game/GameDriver.h"
#include "ui/guide/GuideManager.h"

namespace journeys {

void fillTheLordsForm(GameDriver& game) {
    for (const auto& [field, text] : kLordForm) game.fill(field, text);
}

void foundTheCityWithoutTheTutorial(GameDriver& game) {
    game.launchAndLogIn();
    fillTheLordsForm(game);
    game.tap(kConfirmLord);
    // The guide state is awaited too, so that the tutorial is already running when the call below
    // hides it.
    game.waitUntil("the new city", [] {
        return SceneBaseCity::running() && SceneBaseCity::running()->cityGround() &&
               GuideManager::getInstance().isGuideState();
    });
    GuideManager::getInstance().forceHideNewerGuide();
    game.sleep(2);
}

}  // namespace journeys
