// The ways into the cross-server map that this feature serves.

#include "app/events/CrossBattle.h"
#include "app/events/LogicMessageController.h"
#include "features/crossbattle/CrossBattleBars.h"
#include "features/crossbattle/CrossBattleGround.h"
#include "routes/City.h"
#include "routes/CrossBattle.h"
#include "routes/World.h"
#include "ui/ViewController.h"

// The tile is announced last: whatever starts to listen while the ground loads would miss it if it
// were sent before.
void routes::showCrossBattleMap(int tileId) {
    ViewController::getInstance().removeAllDialogs();
    routes::loadGround(CitySceneType::CrossBattle);
    trigger<LogicTriggerEvent::CrossMapMovedToTile>(tileId);
}

engine::Node* routes::createCrossBattleGround(int tileId, MapMoved onMoved) {
    auto* ground = engine::create<CrossBattleGround>();
    if (!ground) return nullptr;
    // The handler goes in before `load`, so that a move noted during the first load can already
    // reach it.
    ground->addMoveEventHandler(std::move(onMoved));
    ground->load(tileId);
    return ground;
}

GameWidget* routes::createCrossBattleTopBar() {
    return engine::create<CrossBattleTopBar>();
}

void routes::setCrossBattleTopBarLocation(GameWidget& bar, int x, int y) {
    // A bar of another kind is left alone.
    if (auto* top = dynamic_cast<CrossBattleTopBar*>(&bar)) top->setDestLocation(x, y);
}

GameWidget* routes::createCrossBattleBottomBar() {
    auto* bar = engine::create<CrossBattleBottomBar>();
    // Unlike the top bar, this one is prepared here; a failed creation is passed on as null.
    if (bar) bar->prepareShow();
    return bar;
}
