// The ways into the building windows.

#include "data/stores/CityStore.h"
#include "features/city/windows/BarrackDialog.h"
#include "features/city/windows/BuildingRules.h"
#include "features/city/windows/ConstructDetailDialog.h"
#include "features/city/windows/ConstructDialog.h"
#include "features/city/windows/EmbassyDialog.h"
#include "features/city/windows/FeatureTabsDialog.h"
#include "features/city/windows/WallDialog.h"
#include "routes/City.h"
#include "routes/CityAdmin.h"
#include "routes/Heroes.h"
#include "routes/Troops.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/json/TryRead.h"

namespace {

/// A window with tabs of its own opens on the tab that suits the building's level.
template <class Window>
void openTabbedWindow(const MemBuilding& building, Window* window) {
    // Callers pass the result of create straight in, so a window that could not be made ends here
    // and nothing opens.
    if (!window) return;
    // In each case prepareShow comes before any change of tab, because the pages are made for the
    // window's building and ask it for the id.
    switch (buildingRules::openingTab(building.level)) {
        case buildingRules::OpeningTab::Second:
            window->prepareShow(building.id, false);
            window->switchToNext();
            break;
        case buildingRules::OpeningTab::Information:
            window->prepareShow(building.id, true);
            window->tabGroup()->unlockTab();
            break;
        // Differs from the case above only in the tab group, which is locked so that the window
        // stays on the information.
        case buildingRules::OpeningTab::InformationLocked:
            window->prepareShow(building.id, true);
            window->tabGroup()->lockTab();
            break;
    }
    // The window is shown last, when its tab is already chosen, so the player does not see it
    // switch.
    ViewController::getInstance().showDialog(window);
}

// Creates the window from the arguments and passes it to the overload above. The inner call names
// no template argument, and as Window cannot be deduced here, it cannot pick this overload again.
template <class Window, class... Args>
void openTabbedWindow(const MemBuilding& building, Args&&... args) {
    openTabbedWindow(building, engine::create<Window>(std::forward<Args>(args)...));
}

// Shared by the building's own window and showGovernmentCity, which relies on the city tab coming
// first after the information.
FeatureTabsDialog* makeGovernmentWindow() {
    return engine::create<FeatureTabsDialog>(
        DialogType::GovermentDialog,
        std::vector<FeatureTabsDialog::Tab>{{tr("government_tab_detail"), routes::createGovernmentCityTab},
                                            {tr("government_tab_fields"), routes::createGovernmentFieldsTab}});
}

FeatureTabsDialog* workshopWindow() {
    return engine::create<FeatureTabsDialog>(DialogType::WorkShopDialog, tr("workshop_tab_hero_book"),
                                             routes::createWorkshopBooksTab);
}

// showBlacksmithCraft opens the equipment by its index 2, so the order of these two tabs matters.
FeatureTabsDialog* blacksmithWindow() {
    return engine::create<FeatureTabsDialog>(
        DialogType::BlackSmithDialog,
        std::vector<FeatureTabsDialog::Tab>{{tr("blacksmith_tab_stuff"), routes::createBlacksmithStuffTab},
                                            {tr("blacksmith_tab_equipment"), routes::createBlacksmithEquipTab}});
}

// Three feature tabs and the information make four, the most that FeatureTabsDialog has a tab
// group for. openSchool finds the wounded by their place in this list.
FeatureTabsDialog* schoolWindow() {
    return engine::create<FeatureTabsDialog>(
        DialogType::SchoolFieldDialog,
        std::vector<FeatureTabsDialog::Tab>{{tr("school_tab_soldier"), routes::createSchoolArmyTab},
                                            {tr("army_txt_wounded"), routes::createSchoolWoundedTab},
                                            {tr("school_tab_tactic"), routes::createSchoolTacticTab}});
}

/// A grand school with soldiers to heal or to call back opens where they wait.
void openSchool(const MemBuilding& school) {
    // The information is tab 0, so 2 is the second entry of schoolWindow's list and has to change
    // with it.
    constexpr int kWoundedTab = 2;
    const MemBuildingState& states = cityStore().buildingStateInfo;
    const bool waiting = states.woundedNum > 0 || states.escapedNum > 0;
    // Waiting soldiers matter only at a level that would open on the second tab anyway. With 3
    // wounded at a level whose information is locked, the window still opens there, locked.
    if (buildingRules::openingTab(school.level) != buildingRules::OpeningTab::Second || !waiting)
        return openTabbedWindow(school, schoolWindow());
    auto* window = schoolWindow();
    if (!window) return;
    window->prepareShow(school.id, false);
    window->switchToTab(kWoundedTab);
    ViewController::getInstance().showDialog(window);
}

}  // namespace

// Goes straight to the equipment at any level: the rule for the opening tab is not asked, and the
// tab group is neither locked nor unlocked.
void routes::showBlacksmithCraft(int buildingId) {
    constexpr int kEquipmentTab = 2;
    auto* window = blacksmithWindow();
    if (!window) return;
    window->prepareShow(buildingId, false);
    window->switchToTab(kEquipmentTab);
    ViewController::getInstance().showDialog(window);
}

void routes::showGovernmentCity() {
    const MemBuilding* government = cityStore().getFirstBuildingInCity(BuildingKind::Government);
    // A city without a government opens nothing.
    if (!government) return;
    auto* window = makeGovernmentWindow();
    if (!window) return;
    window->prepareShow(government->id, true);
    // Tab 1 is the city's, chosen here whatever the building's level, unlike in
    // showBuildingWindow.
    window->switchToTab(1);
    ViewController::getInstance().showDialog(window);
}

void routes::showWorkshopBooks(int buildingId) {
    auto* window = workshopWindow();
    if (!window) return;
    window->prepareShow(buildingId, false);
    // The books are the one tab after the information, so the next tab is theirs.
    window->switchToNext();
    ViewController::getInstance().showDialog(window);
}

// Picks the window by the building's kind, bid, and leaves the opening tab to its level. An id
// that the store does not know opens nothing.
void routes::showBuildingWindow(int buildingId) {
    const MemBuilding* building = cityStore().getBuilding(buildingId);
    if (!building) return;
    switch (building->bid) {
        case BuildingKind::College:
            return openTabbedWindow<FeatureTabsDialog>(*building, DialogType::CollegeDialog, tr("college_tab_study"),
                                                       routes::createCollegeTab);
        case BuildingKind::Market:
            // Only trading with users has a count function, so only that tab gets a badge; the
            // merchant's is null by default.
            return openTabbedWindow<FeatureTabsDialog>(
                *building, DialogType::MarketDialog,
                std::vector<FeatureTabsDialog::Tab>{
                    {tr("market_tab_tradewithuser"), routes::createTradeWithUserTab, routes::marketTradeCount},
                    {tr("market_tab_tradewithmerchant"), routes::createMerchantTab}});
        case BuildingKind::Wall: return openTabbedWindow<WallDialog>(*building);
        case BuildingKind::Barrack: return openTabbedWindow<BarrackDialog>(*building);
        case BuildingKind::HongluTemple: return openTabbedWindow<EmbassyDialog>(*building);
        // These three kinds share a route of another feature, which gets the whole record and
        // chooses the window itself.
        case BuildingKind::Hotel:
        case BuildingKind::Stable:
        case BuildingKind::Office: return routes::showHeroBuildingWindow(*building);
        case BuildingKind::Government: return openTabbedWindow(*building, makeGovernmentWindow());
        case BuildingKind::WarHouse: return openTabbedWindow(*building, workshopWindow());
        case BuildingKind::BlackSmith: return openTabbedWindow(*building, blacksmithWindow());
        case BuildingKind::Barn:
            return openTabbedWindow<FeatureTabsDialog>(*building, DialogType::WarehouseDialog,
                                                       tr("warehouse_tab_storage"), routes::createStorageTab);
        case BuildingKind::SchoolField: return openSchool(*building);
        // Kinds without a case of their own get the basic building window, with no feature tabs
        // and no rule for the opening tab.
        default: openDialog<BuildingFunctionDialog>(buildingId, true);
    }
}

GameWidget* routes::createBuildingInfoTab(int buildingId) {
    auto* tab = engine::create<BuildingInfoPanel>();
    if (!tab) return nullptr;
    tab->prepareShow(buildingId);
    tab->moveTabOffset();
    return tab;
}

void routes::refreshBuildingInfoTab(GameWidget& tab, const Json::Value& reply) {
    // The cast gives null when the widget is not an information panel, and the call then changes
    // nothing.
    auto* info = dynamic_cast<BuildingInfoPanel*>(&tab);
    const auto current = json::tryRead<BuildingInfo>(json::member(reply, "currBuilding"), "a building's level");
    const auto next = json::tryRead<BuildingInfo>(json::member(reply, "nextBuilding"), "a building's next level");
    // Both levels must be readable: if either is not, the panel keeps what it shows instead of
    // mixing new values with old ones.
    if (info && current && next) info->refresh(*current, *next);
}

void routes::showConstruct(const MemBuildingPos& place) {
    // The wall's place goes straight to the detail window, prepared through its own
    // prepareShowWall; any other place opens ConstructDialog.
    if (place == MemBuildingPos::wall()) {
        auto* detail = engine::create<ConstructDetailDialog>();
        if (!detail) return;
        detail->prepareShowWall(place);
        ViewController::getInstance().showDialog(detail);
        return;
    }
    openDialog<ConstructDialog>(place);
}
