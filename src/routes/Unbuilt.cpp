// The routes into features that the game does not have yet. A feature that arrives takes its lines out of this file.

#include <string_view>

#include <spdlog/spdlog.h>

#include "routes/City.h"
#include "routes/CityAdmin.h"
#include "routes/Equipment.h"
#include "routes/Events.h"
#include "routes/Goods.h"
#include "routes/Hud.h"
#include "routes/Login.h"
#include "routes/Player.h"
#include "routes/Scenes.h"
#include "routes/Shop.h"
#include "routes/Toast.h"
#include "routes/Troops.h"
#include "routes/Union.h"
#include "routes/World.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

namespace {

[[maybe_unused]] void unavailable(std::string_view route) {
    spdlog::info("No screen behind the route {}", route);
    showToast(ToastType::Alert, tr("screen_not_available"));
}

}  // namespace

// clang-format off
engine::Node* routes::createWorldGround(int, MapMoved) { return nullptr; }
engine::Node* routes::createCrossBattleGround(int, MapMoved) { return nullptr; }
GameWidget* routes::createCrossBattleTopBar() { return nullptr; }
void routes::setCrossBattleTopBarLocation(GameWidget&, int, int) {}
GameWidget* routes::createCrossBattleBottomBar() { return nullptr; }

GameWidget* routes::createCityTopBar() { return nullptr; }
GameWidget* routes::createWorldTopBar(int, int) { return nullptr; }
void routes::setWorldTopBarLocation(GameWidget&, int, int) {}
GameWidget* routes::createMainBottomBar() { return nullptr; }
bool routes::isShowingGuideButtons(const GameWidget&) { return true; }
void routes::hideGuideButtons(GameWidget&) {}
void routes::showGuideButtons() {}
void routes::fireBattleGuide() {}
void routes::scrollBottomBarToStart() {}

// A screen's route calls `unavailable(__func__)`. One that would only refresh an open screen has an empty body.
BaseBuilding* routes::createWall(IsometryNode*, CityGroundOtherNode*) { return nullptr; }
void routes::showMoneyShop() { unavailable(__func__); }
void routes::showNotEnoughGold() { unavailable(__func__); }
void routes::addMaterialsToOpenSynthesis(const std::vector<MemStuff>&) {}
void routes::showCityResource(ResourceType) { unavailable(__func__); }
void routes::showAddPopulation() { unavailable(__func__); }
void routes::showGoodsIntroduction(const GoodsIntroduction&, engine::Vec2) { unavailable(__func__); }
void routes::showSwitchCityGuideEffect() {}
void routes::showSelectServerFullDialog() { unavailable(__func__); }
void routes::showUnion() { unavailable(__func__); }
void routes::refreshOneYearSaleHero(int) {}
void routes::showLevelDetail(BuildingKind, int, engine::Vec2) { unavailable(__func__); }
void routes::showChangeResourceBuilding(int, BuildingKind, int) { unavailable(__func__); }
void routes::showUnionJoin() { unavailable(__func__); }
void routes::showTroopDetail(const MemReportTroop&) { unavailable(__func__); }
void routes::showBattleControl(int) { unavailable(__func__); }
GameWidget* routes::createWallDraftPanel(int) { return nullptr; }
GameWidget* routes::createWallQueuePanel(int) { return nullptr; }
