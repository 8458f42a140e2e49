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
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"

namespace {

[[maybe_unused]] void unavailable(std::string_view route) {
    spdlog::info("No screen behind the route {}", route);
    showToast(ToastType::Alert, tr("screen_not_available"));
}

[[maybe_unused]] BaseSubScene* emptyScene(SubSceneType type) {
    return engine::create<BaseSubScene>(type);
}

}  // namespace

// clang-format off
std::optional<GroundType> routes::currentGround() { return std::nullopt; }
void routes::loadGround(GroundType) {}
void routes::guideToSlot(int, engine::Vec2, float) {}
BaseSubScene* routes::createCityScene() { return emptyScene(SubSceneType::City); }
ResourceSetting routes::citySceneResources() { return {}; }


GameWidget* routes::createCityTopBar() { return nullptr; }
GameWidget* routes::createWorldTopBar(int, int) { return nullptr; }
void routes::setWorldTopBarLocation(GameWidget&, int, int) {}
GameWidget* routes::createMainBottomBar() { return nullptr; }
bool routes::isShowingGuideButtons(const GameWidget&) { return true; }
void routes::hideGuideButtons(GameWidget&) {}
void routes::showGuideButtons() {}
void routes::fireBattleGuide() {}
void routes::scrollBottomBarToStart() {}
void routes::openBuildingQueues() {}

// A screen's route calls `unavailable(__func__)`. One that would only refresh an open screen has an empty body.
void routes::awaitCityPlacement() {}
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
void routes::showBuildingSpeedUp(const MemBuilding&) { unavailable(__func__); }
void routes::showMoreBuildingQueue() { unavailable(__func__); }
void routes::showUnionJoin() { unavailable(__func__); }
void routes::showTroopDetail(const MemReportTroop&) { unavailable(__func__); }
GameWidget* routes::createWallDraftPanel(int) { return nullptr; }
GameWidget* routes::createWallQueuePanel(int) { return nullptr; }
