// The ways into the cross-server map that this feature serves.

#include "app/events/CrossBattle.h"
#include "app/events/LogicMessageController.h"
#include "routes/City.h"
#include "routes/CrossBattle.h"
#include "ui/ViewController.h"

void routes::showCrossBattleMap(int tileId) {
    ViewController::getInstance().removeAllDialogs();
    routes::loadGround(CitySceneType::CrossBattle);
    trigger<LogicTriggerEvent::CrossMapMovedToTile>(tileId);
}
