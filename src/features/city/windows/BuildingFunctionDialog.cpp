/*
 * Drives the window shared by the buildings: title, information tab and, for derived kinds,
 * further tabs. `prepareShow` sets the building's id and sends a request; the reply reaches
 * `onInfo`, which fills the levels, lets the derived window read the rest and opens a tab asked
 * for earlier. Replies and events are checked against that id, as they may concern another
 * building. `bind` must come first, since it places the pages and the title bar.
 */
#include "features/city/windows/BuildingFunctionDialog.h"

#include <utility>

#include "app/events/City.h"
#include "data/stores/CityStore.h"
#include "features/city/windows/WindowSupport.h"
#include "protocol/Building.h"
#include "ui/guide/GuideManager.h"
#include "util/LocalizationManager.h"
#include "util/json/TryRead.h"

using namespace engine;
namespace Building = VTProtocol::Building;

namespace {

constexpr auto kLayout = "KarthaneUI/city_building_function_dlg.json";
/// The tab that `switchToNext` opens: the one after the information.
constexpr int kNextTab = 1;

}  // namespace

BuildingFunctionDialog::BuildingFunctionDialog(DialogKind type)
    : BaseDialog(type, kLayout, DialogMotion::slide(DialogSlideDirection::Top), {.needsMask = false}) {}

void BuildingFunctionDialog::bind() {
    setPositionY(windows::kWindowY);
    titleBar_ = child<GeneralTitleBar>("pnl_title");
    tabPlace_ = child("pnl_tab");
    titleBar_->getButtonBack()->setTapListener([this] { hideDialog(); });
    pages_ = TabbedPages::placeIn(*tabPlace_);
    // `pages()` and `installTabs` use the pages without a check, so the window is not allowed to
    // exist without them.
    if (!pages_) throw MissingPart();
    // The information tab is put in at once, so `prepareShow` finds it through `infoPanel` even in
    // a window without a tab bar.
    pages_->showMadePage(0, require<BuildingInfoPanel>());
    const GuideManager& guide = GuideManager::getInstance();
    inTutorial_ = guide.isGuideState() && guide.getGuideType() == GuideType::Newcomer;

    listen<LogicTriggerEvent::BuildingWorkFinished>(
        [this](BuildingOperation operation, const MemBuilding& building) { onBuildingFinished(operation, building); });
    scheduleUpdate();
}

void BuildingFunctionDialog::prepareShow(int buildingId, bool showInformationTab) {
    // Kept even if the store lacks the building; in that case no title is set and no request goes
    // out.
    buildingId_ = buildingId;
    showInformationTab_ = showInformationTab;
    const MemBuilding* building = cityStore().getBuilding(buildingId);
    if (!building) return;
    editTitleBar(windows::kindName(building->bid), building->level);
    if (BuildingInfoPanel* info = infoPanel()) {
        if (showInformationTab) {
            info->prepareShow(buildingId);
        } else {
            info->setEnabled(false);
        }
    }
    requestInfo();
}

void BuildingFunctionDialog::editTitleBar(const std::string& name, int level) {
    const std::string title = tr("common_building_level", name, level);
    // `update` comes here again and again, so the text is set only when it differs.
    if (titleBar_->find<Label>("txt_title")->text() != title) titleBar_->setText(title);
}

void BuildingFunctionDialog::requestInfo() {
    const MemBuilding* building = cityStore().getBuilding(buildingId_);
    if (!building) return;
    sendRequest(Building::GetBuildingInfoRequest{.cityId = building->cid, .uniqueId = building->id});
    awaitInfo();
}

void BuildingFunctionDialog::awaitInfo() {
    await<Building::GetBuildingInfoResponse>(
        [this](const Building::GetBuildingInfoResponse& reply) { onInfo(reply.data); });
}

void BuildingFunctionDialog::onInfo(const Json::Value& reply) {
    // A reply whose building cannot be read is treated like a foreign one: the wait starts over
    // and nothing kept changes.
    const auto building = json::tryRead<MemBuilding>(json::member(reply, "building"), "the building of its window");
    // The reply of another building's window, in the same city: this one's is yet to come.
    if (!building || building->id != buildingId_) return awaitInfo();
    current_ = json::tryRead<BuildingInfo>(json::member(reply, "currBuilding"), "a building's level");
    next_ = json::tryRead<BuildingInfo>(json::member(reply, "nextBuilding"), "a building's next level");
    BuildingInfoPanel* info = infoPanel();
    if (info && showInformationTab_ && current_ && next_) info->refresh(*current_, *next_);
    // Opening without the information tab holds back only the first reply from the panel; later
    // ones refresh it again.
    showInformationTab_ = true;
    extraBuildingInfo(reply);
    // Runs after `extraBuildingInfo`, so the tab opens on data already read. The exchange clears
    // the wish, or each later reply would pull the player back to that tab.
    if (std::exchange(nextTabOnInfo_, false)) openNextTab();
}

void BuildingFunctionDialog::switchToNext() {
    if (!tabs_) return;
    // The button is marked now, but the page waits for the next information reply. A window
    // without tabs ignores the call.
    tabs_->selectButton(kNextTab);
    nextTabOnInfo_ = true;
}

void BuildingFunctionDialog::installTabs(TabGroup* tabs, const std::vector<std::string>& titles,
                                         std::vector<TabbedPages::PageMaker> makers) {
    tabs_ = tabs;
    addChild(tabs);
    tabs->setText(titles);
    tabs->selectButton(0);
    pages_->setPages(tabs, std::move(makers));
    // The information tab was placed before there was a bar, so it has to make room afterwards.
    moveInfoPanelTabOffset();
}

void BuildingFunctionDialog::onBuildingFinished(BuildingOperation operation, const MemBuilding& building) {
    // Both id and city must match, as work can finish on other buildings while this window is
    // open.
    if (building.id != buildingId_ || building.cid != cityStore().getCurrentCityId()) return;
    if (operation == BuildingOperation::Demolish) return hideDialog();
    // The levels kept are out of date after the work, so they are asked for again, with or without
    // tabs.
    requestInfo();
    if (!tabs_) return;
    // A building that has come down to level 0 has nothing left to show; one that stands opens all its tabs.
    if (building.level == 0) return hideDialog();
    tabs_->unlockTab();
}

void BuildingFunctionDialog::update(float) {
    // Follows level changes in the store without an event. If the building is gone from it, the
    // last title stays.
    if (const MemBuilding* building = cityStore().getBuilding(buildingId_))
        editTitleBar(windows::kindName(building->bid), building->level);
}

void BuildingFunctionDialog::moveInfoPanelTabOffset() {
    if (BuildingInfoPanel* info = infoPanel()) info->moveTabOffset();
}

TabbedPages::PageMaker BuildingFunctionDialog::makeInfoPanel() {
    // Runs when the tab is opened, so it reads the id and levels held then. Coming back to the tab
    // shows the last reply at once; before the first reply, the panel is only prepared.
    return [this]() -> Widget* {
        auto* info = engine::create<BuildingInfoPanel>();
        if (!info) return nullptr;
        pages_->addChild(info);
        info->prepareShow(buildingId_);
        if (current_ && next_) info->refresh(*current_, *next_);
        info->moveTabOffset();
        return info;
    };
}
