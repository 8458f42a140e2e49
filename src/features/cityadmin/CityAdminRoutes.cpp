// The ways into the city's administration.

#include "data/stores/CityStore.h"
#include "features/cityadmin/CityInfoDialog.h"
#include "features/cityadmin/CitySummaryInfoDialog.h"
#include "features/cityadmin/CityTrickDetailDialog.h"
#include "features/cityadmin/FoodUseDialog.h"
#include "features/cityadmin/IncreaseMoraleDialog.h"
#include "features/cityadmin/LevelDetailDialog.h"
#include "features/cityadmin/StoragePanel.h"
#include "features/cityadmin/cities/CityWarnings.h"
#include "features/cityadmin/cities/SwitchCityDialog.h"
#include "features/cityadmin/college/StudyPanel.h"
#include "features/cityadmin/government/ChangeCityNameDialog.h"
#include "features/cityadmin/government/CityInfoPanel.h"
#include "features/cityadmin/government/WildInfoPanel.h"
#include "features/cityadmin/market/TradeWithMerchantPanel.h"
#include "features/cityadmin/market/TradeWithUserPanel.h"
#include "routes/CityAdmin.h"
#include "ui/ViewController.h"

namespace {

// Hands the dialog back so that showCityResource can go on to choose a tab.
CityInfoDialog* showCityInfoDialog(CityInfoShowType type) {
    return openDialog<CityInfoDialog>(type);
}

// The level routes for buildings, technologies and the tower all end here. The id is a building
// kind or a technology id, and `of` tells which, so the two must be passed as a matching pair.
// Contents and origin are set before showDialog, so that the dialog already has both when it is
// shown.
void showLevels(int id, int level, LevelDetailDialog::Of of, engine::Vec2 origin) {
    auto* dialog = engine::create<LevelDetailDialog>();
    if (!dialog) return;
    dialog->prepareShow(id, level, of);
    dialog->setEnterAnimateOriginPosition(origin);
    ViewController::getInstance().showDialog(dialog);
}

}  // namespace

void routes::showCityInfo() {
    showCityInfoDialog(CityInfoShowType::Inspect);
}

void routes::showCityResource(ResourceType resource) {
    // The tab is chosen after opening because switchResourcePanel does nothing until the dialog
    // has its panel. TopUp gives the panel that lists packs alone.
    if (CityInfoDialog* dialog = showCityInfoDialog(CityInfoShowType::TopUp))
        dialog->switchResourcePanel(resourceRules::tabOf(resource));
}

void routes::showLevelDetail(BuildingKind kind, int level, engine::Vec2 origin) {
    showLevels(static_cast<int>(kind), level, LevelDetailDialog::Of::Building, origin);
}

void routes::showTechnicLevelDetail(int tid, int level, engine::Vec2 origin) {
    showLevels(tid, level, LevelDetailDialog::Of::Technology, origin);
}

// Takes no level from the caller: 0 goes along with Of::Tower.
void routes::showTowerLevelDetail(engine::Vec2 origin) {
    showLevels(static_cast<int>(BuildingKind::Tower), 0, LevelDetailDialog::Of::Tower, origin);
}

// Nothing is loaded here. The dialog sends its own requests once its opening has ended.
void routes::showCitySummary() {
    ViewController::getInstance().showDialog(engine::create<CitySummaryInfoDialog>());
}

void routes::showFoodUse() {
    openDialog<FoodUseDetailDialog>();
}

void routes::showCityTrickDetail(const MemTrickInfo& trick) {
    openDialog<CityTrickDetailDialog>(trick);
}

void routes::showCityTrickDetail(const MemBuffer& buffer) {
    openDialog<CityTrickDetailDialog>(buffer);
}

// The tab comes back without a parent; the caller has to add it to its window.
BuildingTabPanel* routes::createGovernmentCityTab() {
    return engine::create<CityInfoPanel>();
}

BuildingTabPanel* routes::createGovernmentFieldsTab() {
    return engine::create<WildInfoPanel>();
}

// `again` chooses between two dialogs, and both start from the name that the city store holds at
// this moment.
void routes::showChangeCityName(bool again) {
    const std::string& name = cityStore().city.name;
    if (again) {
        openDialog<ChangeCityNameUseGoodDialog>(name);
    } else {
        openDialog<ChangeCityNameDialog>(name);
    }
}

void routes::showSwitchCity() {
    openDialog<SwitchCityDialog>();
}

// Acts on a switch dialog that is already there and does nothing otherwise; it never opens one.
void routes::showSwitchCityGuideEffect() {
    if (auto* dialog = ViewController::getInstance().getDialog<SwitchCityDialog>()) dialog->showGuideEffect();
}

BuildingTabPanel* routes::createStorageTab() {
    return engine::create<StoreManagePanel>();
}

// The int is cast without a check, so the caller must pass the number of an existing
// SwitchCityWarningDialog::Kind.
void routes::showCityStateWarning(int kind, engine::Vec2 origin) {
    auto* dialog = prepareDialog<SwitchCityWarningDialog>(static_cast<SwitchCityWarningDialog::Kind>(kind));
    if (!dialog) return;
    // Set before showDialog, as in showLevels, so that the origin is known when the dialog
    // appears.
    dialog->setEnterAnimateOriginPosition(origin);
    ViewController::getInstance().showDialog(dialog);
}

void routes::showEmptyCityIntroduction(engine::Vec2 origin) {
    auto* dialog = engine::create<EmptyCityIntroductionDialog>();
    if (!dialog) return;
    dialog->setEnterAnimateOriginPosition(origin);
    ViewController::getInstance().showDialog(dialog);
}

BuildingTabPanel* routes::createCollegeTab() {
    return engine::create<StudyPanel>();
}

BuildingTabPanel* routes::createMerchantTab() {
    return engine::create<TradeWithMerchantPanel>();
}

// Reads the count already in the city store; no request is sent, so it is as recent as the last
// update of the store.
int routes::marketTradeCount() {
    return cityStore().buildingStateInfo.market.myCount;
}

BuildingTabPanel* routes::createTradeWithUserTab() {
    return engine::create<TradeWithUserPanel>();
}
