/*
 * Small stateless helpers for building windows: configuration texts, tutorial signals, a way out
 * of the tutorial, and the offer made when the building queues are full. Calls read ConfigManager,
 * GuideManager or the queue store afresh, or work on the node or table they are given.
 * offerQueueSpeedUp takes the title of its dialog from kindName, so a kind without configuration
 * shows an empty name there.
 */
#include "features/city/windows/WindowSupport.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/ConfigManager.h"
#include "data/stores/QueueStore.h"
#include "features/city/windows/BuildingBoostDialog.h"
#include "ui/ViewController.h"
#include "ui/guide/GuideManager.h"
#include "ui/widgets/KTNeedPanel.h"

namespace windows {
namespace {

constexpr std::pair<BuildingKind, const char*> kInfoLoadedSignals[] = {
    {BuildingKind::Farmland, "load_farm_info_complete"}, {BuildingKind::LumberMill, "load_lumber_info_complete"},
    {BuildingKind::Quarry, "load_quarry_info_complete"}, {BuildingKind::IronMine, "load_mine_info_complete"},
    {BuildingKind::House, "load_house_info_complete"},   {BuildingKind::Government, "load_government_info_complete"},
    {BuildingKind::Hotel, "load_hotel_info_complete"},   {BuildingKind::Office, "load_office_info_complete"},
};

constexpr auto kSolidShade = "KarthaneUI/common_ui/need_row_solid.png";

/// The tutorial's steps at which the newcomer is asked to build or upgrade something.
constexpr std::array kBuildingSteps{17, 20, 22, 24, 26, 28};

}  // namespace

std::string kindName(BuildingKind kind) {
    const CfgBuilding* config = ConfigManager::getInstance().getCfgBuilding(kind);
    return config ? config->name : std::string();
}

std::string kindDescription(BuildingKind kind) {
    const CfgBuilding* config = ConfigManager::getInstance().getCfgBuilding(kind);
    return config ? config->description : std::string();
}

void makeShadedRowsSolid(KTNeedPanel& table) {
    for (KTNeedItem* row : table.rows()) row->setImage("img_back", kSolidShade);
}

// A kind without a row in kInfoLoadedSignals sends nothing.
void signalInfoLoaded(BuildingKind kind) {
    for (const auto& [signalled, signal] : kInfoLoadedSignals) {
        if (signalled == kind) guideSignal(signal);
    }
}

void endTutorialWhenStuck(bool allNeedsMet) {
    GuideManager& guide = GuideManager::getInstance();
    if (allNeedsMet || !guide.isGuideState() || guide.getGuideType() != GuideType::Newcomer) return;
    // Steps between the listed ones, such as 18, leave the tutorial running even when a need is
    // short.
    if (std::ranges::find(kBuildingSteps, guide.getCurrentStep()) == kBuildingSteps.end()) return;
    // With a maxStep of 30, step 30 is saved as the progress and id 31 is triggered.
    guide.saveStep(guide.maxStep());
    guide.triggerStepId(guide.maxStep() + 1);
}

bool offerQueueSpeedUp() {
    const QueueStore& data = queueStore();
    // With two queues in total, one in use gives 1 < 2 and answers false without a dialog.
    if (data.buildingQueues.size() < data.getTotalBuildingQueue()) return false;
    const MemBuilding* first = nullptr;
    for (const MemBuilding& queue : data.buildingQueues) {
        if (!first || queue.stateEndtime < first->stateEndtime) first = &queue;
    }
    // Null here means that the list is empty and the total is 0: the answer is still true, but no
    // dialog opens.
    if (first) openDialog<BuildingBoostDialog>(*first, kindName(first->bid), first->state);
    return true;
}

BaseDialog* dialogOf(engine::Node& node) {
    // The search starts at the node itself, so a dialog passed in is its own answer, and the
    // nearest one wins.
    for (engine::Node* at = &node; at; at = at->parent()) {
        if (auto* dialog = dynamic_cast<BaseDialog*>(at)) return dialog;
    }
    return nullptr;
}

}  // namespace windows
