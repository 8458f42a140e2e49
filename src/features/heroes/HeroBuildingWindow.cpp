/*
 * Runs a tabbed window about one building, known by buildingId_. bind() sets up the title bar, the
 * tabs and the makers of their pages; prepareShow() then names the building and asks the server
 * about it. The reply reaches onInfo(), which keeps it in info_, refreshes the information page if
 * that is showing, and hands the reply to the derived window. Finished work on the building starts
 * the same request again or closes the window.
 */
#include "features/heroes/HeroBuildingWindow.h"

#include <utility>

#include "app/events/City.h"
#include "data/ConfigManager.h"
#include "data/stores/CityStore.h"
#include "protocol/Building.h"
#include "routes/City.h"
#include "ui/widgets/tabs/GeneralTabGroup.h"
#include "ui/widgets/tabs/TabbedPages.h"
#include "util/LocalizationManager.h"
#include "util/json/TryRead.h"

using namespace engine;
namespace Building = VTProtocol::Building;

namespace {

/// The frame that every building's window shares.
constexpr auto kLayout = "KarthaneUI/city_building_function_dlg.json";
constexpr float kWindowY = 220;
constexpr int kInformationTab = 0;
constexpr int kNextTab = 1;

// Two and three tabs have bars of their own; any other count gets the bar of four.
TabGroup* tabsFor(int count) {
    switch (count) {
        case 2: return engine::create<General2TabGroup>();
        case 3: return engine::create<General3TabGroup>();
        default: return engine::create<General4TabGroup>();
    }
}

// A kind without configuration gives an empty name, so the title can still be built.
std::string kindName(BuildingKind kind) {
    const CfgBuilding* config = ConfigManager::getInstance().getCfgBuilding(kind);
    return config ? config->name : std::string();
}

}  // namespace

HeroBuildingWindow::HeroBuildingWindow(DialogKind kind, std::vector<std::string> tabTitles, TabMaker makeTab)
    : BaseDialog(kind, kLayout, DialogMotion::slide(DialogSlideDirection::Top), {.needsMask = false}),
      titles_(std::move(tabTitles)),
      makeTab_(std::move(makeTab)) {}

void HeroBuildingWindow::bind() {
    setPositionY(kWindowY);
    titleBar_ = child<GeneralTitleBar>("pnl_title");
    Widget* place = child("pnl_tab");
    titleBar_->getButtonBack()->setTapListener([this] { hideDialog(); });
    tabs_ = tabsFor(static_cast<int>(titles_.size()));
    // Without a tab bar bind() ends here: pages_ stays null, and neither the listener nor the
    // updates start. Methods that use tabs_ or pages_ test them first.
    if (!tabs_) return;
    addChild(tabs_);
    std::vector<std::string> titles;
    for (const std::string& key : titles_) titles.push_back(tr(key));
    tabs_->setText(titles);
    tabs_->selectButton(kInformationTab);
    pages_ = TabbedPages::placeIn(*place);
    // The makers capture `this`, so they read buildingId_ and info_ when a page is made, not now.
    // A reply that came before the information page existed is shown from info_ at that point.
    std::vector<TabbedPages::PageMaker> makers{[this]() -> Widget* {
        GameWidget* info = routes::createBuildingInfoTab(buildingId_);
        if (info && !info_.isNull()) routes::refreshBuildingInfoTab(*info, info_);
        return info;
    }};
    for (int tab = kNextTab; tab < static_cast<int>(titles_.size()); ++tab) {
        makers.emplace_back([this, tab]() -> Widget* {
            HeroTabPanel* panel = makeTab_(tab);
            if (panel) panel->prepareShow(buildingId_);
            return panel;
        });
    }
    pages_->setPages(tabs_, std::move(makers));
    pages_->setPageListener([this](int tab) { onTabShown(tab); });

    listen<LogicTriggerEvent::BuildingWorkFinished>([this](BuildingOperation operation, const MemBuilding& building) {
        // Both the building and the city must match; work finished elsewhere leaves the window
        // alone.
        if (building.id != buildingId_ || building.cid != cityStore().getCurrentCityId()) return;
        if (operation == BuildingOperation::Demolish || building.level == 0) return hideDialog();
        requestInfo();
        onLevelChanged(building.level);
    });
    scheduleUpdate();
}

void HeroBuildingWindow::prepareShow(int buildingId, bool showInformationTab) {
    buildingId_ = buildingId;
    refreshTitle();
    if (showInformationTab) switchToTab(kInformationTab);
    requestInfo();
}

// Besides selecting the button, this leaves a flag for onInfo(), which shows the page after
// extraBuildingInfo() has read the reply.
void HeroBuildingWindow::switchToNext() {
    if (tabs_) tabs_->selectButton(kNextTab);
    nextTabOnInfo_ = true;
}

void HeroBuildingWindow::switchToTab(int tab) {
    if (pages_) pages_->showPage(tab);
}

// Before there are pages the answer is -1, which equals no tab's index.
int HeroBuildingWindow::currentTab() const {
    return pages_ ? pages_->currentIndex() : -1;
}

GameWidget* HeroBuildingWindow::currentPanel() const {
    return pages_ ? pages_->current<GameWidget>() : nullptr;
}

// With four titles and `first` 2, tab 1 is unlocked and tabs 2 and 3 are locked. Tab 0 is never
// touched, as the loop starts at kNextTab.
void HeroBuildingWindow::lockTabsFrom(int first) {
    if (!tabs_) return;
    for (int tab = kNextTab; tab < static_cast<int>(titles_.size()); ++tab) {
        if (tab < first) {
            tabs_->removeButtonLockAt(tab);
        } else {
            tabs_->setButtonLockAt(tab);
        }
    }
}

// A building that the store does not hold sends nothing and awaits nothing.
void HeroBuildingWindow::requestInfo() {
    const MemBuilding* building = cityStore().getBuilding(buildingId_);
    if (!building) return;
    sendRequest(Building::GetBuildingInfoRequest{.cityId = building->cid, .uniqueId = building->id});
    awaitInfo();
}

void HeroBuildingWindow::awaitInfo() {
    await<Building::GetBuildingInfoResponse>(
        [this](const Building::GetBuildingInfoResponse& reply) { onInfo(reply.data); });
}

void HeroBuildingWindow::onInfo(const Json::Value& reply) {
    const auto building = json::tryRead<MemBuilding>(json::member(reply, "building"), "the building of its window");
    // The reply of another building's window, in the same city: this one's is yet to come.
    if (!building || building->id != buildingId_) return awaitInfo();
    info_ = reply;
    GameWidget* shown = currentPanel();
    if (shown && currentTab() == kInformationTab) routes::refreshBuildingInfoTab(*shown, info_);
    extraBuildingInfo(reply);
    // The flag is cleared as it is read, so a later reply, such as the one after finished work,
    // does not move the player to this tab again.
    if (std::exchange(nextTabOnInfo_, false)) switchToTab(kNextTab);
}

void HeroBuildingWindow::update(float) {
    refreshTitle();
}

void HeroBuildingWindow::refreshTitle() {
    const MemBuilding* building = cityStore().getBuilding(buildingId_);
    if (!building) return;
    const std::string title = tr("common_building_level", kindName(building->bid), building->level);
    // update() comes here repeatedly, so the text is set only when it differs; a new level in the
    // store reaches the title this way.
    if (titleBar_->find<Label>("txt_title")->text() != title) titleBar_->setText(title);
}
