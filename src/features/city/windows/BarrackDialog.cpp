/*
 * Fills the barracks window: makes its draft and queue tabs, steps through the barracks of the
 * current city, and turns server replies into the soldiers and queues it keeps. Information
 * replies and answers to orders both end in `refreshLists`, which redraws the open panel. Opening
 * and stepping share `prepareShow`, so the bar's count follows the shown building. `bind` must
 * have run before, as it makes the bar and label that are written there.
 */
#include "features/city/windows/BarrackDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/events/Queues.h"
#include "data/stores/CityStore.h"
#include "engine/actions/Actions.h"
#include "protocol/Army.h"
#include "routes/Troops.h"
#include "ui/dialog/types/City.h"

using namespace engine;
using namespace LogicTriggerEvent;
namespace Army = VTProtocol::Army;

namespace {

// Below the tabs, in the strip above the bottom bar.
constexpr Vec2 kSwitchBarPosition{260, -82};
/// The tabs of the next barracks come in from that side.
constexpr float kSlideWidth = 720;
constexpr float kSlideSeconds = 0.3f;
constexpr auto kSwitchBar = "KarthaneUI/barrack_dlg_switch_pnl.json";

/// The barracks of the current city, in the order that the state lists them.
std::vector<int> cityBarracks() {
    // The city check keeps out barracks of other cities, so the bar never steps out of the current
    // one.
    std::vector<int> ids;
    const CityStore& data = cityStore();
    for (const MemBuilding& building : data.buildings) {
        if (building.bid == BuildingKind::Barrack && building.cid == data.getCurrentCityId())
            ids.push_back(building.id);
    }
    return ids;
}

}  // namespace

BarrackDialog::BarrackDialog()
    : DraftingBuildingDialog(DialogType::BarrackDialog, "barrack_tab_btn_draft", "barrack_tab_btn_queue") {}

void BarrackDialog::bind() {
    // The base goes first: the tab bar and the tab place used below must exist by then.
    DraftingBuildingDialog::bind();
    auto* bar = require<GameWidget>(kSwitchBar);
    bar->setPosition(kSwitchBarPosition);
    switchCount_ = bar->child<Label>("lbl_count");
    bar->onTap("btn_pre", [this] { goPreBarrack(); });
    bar->onTap("btn_next", [this] { goNextBarrack(); });
    switchBar_ = bar;
    addChild(bar, tabGroup()->zOrder() + 1);
    // Read once while the tabs are at rest. Read during a slide, it would give a place halfway,
    // and later slides would end there.
    tabOrigin_ = tabPlace()->position();

    listen<BarrackQueueCompleted>([this] { requestInfo(); });
    // Goods hasten any barracks' queue; only this one's counts here.
    listen<BarrackQueueSpedUp>([this](const MemBarrackQueue& queue) {
        // Matched by queue id against the queues kept from the last reply that carried them.
        const auto& own = draftQueues();
        const bool ours =
            std::any_of(own.begin(), own.end(), [&](const MemBarrackQueue& one) { return one.qid == queue.qid; });
        if (ours && queue.state == kQueueRunning) setCountdown(static_cast<float>(queue.timeLeft));
    });
}

// The panel is made for the building id held at this moment, so the id has to be set before a tab
// is opened.
GameWidget* BarrackDialog::createTab(Panel panel) {
    return panel == Panel::Build ? routes::createBarrackDraftPanel(buildingId())
                                 : routes::createBarrackQueuePanel(buildingId());
}

void BarrackDialog::prepareShow(int buildingId, bool showInformationTab) {
    DraftingBuildingDialog::prepareShow(buildingId, showInformationTab);
    // Has to follow the base call, since it looks up the new building's id in the list.
    refreshSwitchCount();
}

void BarrackDialog::switchToBarrack(int buildingId, Panel panel) {
    // The window's tabs are made anew for the other barracks.
    forgetTabs();
    // Emptied before the next barracks' reply arrives, or its new tabs would show the soldiers and
    // queues of the one just left.
    armies_.clear();
    keepQueues({}, {});
    prepareShow(buildingId, true);
    switchToPanel(panel);
}

void BarrackDialog::stepBarrack(int step) {
    const auto at = std::find(barracks_.begin(), barracks_.end(), buildingId());
    if (at == barracks_.end() || barracks_.size() < 2) return;
    const auto count = static_cast<int>(barracks_.size());
    // Wraps at both ends. With three barracks, going back from index 0 gives (0 - 1 + 3) % 3 = 2,
    // and going on from 2 gives (2 + 1 + 3) % 3 = 0. Without the added count, the step back would
    // yield -1.
    const int index = (static_cast<int>(at - barracks_.begin()) + step + count) % count;
    switchToBarrack(barracks_[index], currentPanel() == Panel::Queue ? Panel::Build : currentPanel());
    Node* tab = tabPlace();
    // A quick second tap can come during a slide; the old move is dropped so that only the new one
    // sets the position.
    tab->stopAllActions();
    tab->setPositionX(tabOrigin_.x + (step < 0 ? -kSlideWidth : kSlideWidth));
    tab->runAction(easeExponentialOut(moveTo(kSlideSeconds, tabOrigin_)));
}

void BarrackDialog::refreshSwitchCount() {
    barracks_ = cityBarracks();
    switchBar_->setEnabled(barracks_.size() >= 2);
    const auto at = std::find(barracks_.begin(), barracks_.end(), buildingId());
    const auto index = at == barracks_.end() ? 0 : at - barracks_.begin();
    // Counts from 1: the second of three barracks reads "2/3".
    switchCount_->setText(fmt::format("{}/{}", index + 1, barracks_.size()));
}

void BarrackDialog::refreshLists(const Json::Value& reply, bool withQueues) {
    armies_ = readRecords<MemBarrackArmy>(json::member(reply, "armys"), "a soldier of the barracks");
    if (withQueues) {
        const MemBuilding* building = cityStore().getBuilding(buildingId());
        const int code = building ? draftQueueCode(*building) : -1;
        std::vector<MemBarrackQueue> queues =
            readRecords<MemBarrackQueue>(json::member(reply, "queues"), "a barracks' queue");
        // The reply can list queues of other buildings too; only those with this building's code
        // stay.
        std::erase_if(queues, [code](const MemBarrackQueue& queue) { return queue.xy != code; });
        keepQueues(reply, std::move(queues));
    }
    refreshPanel();
}

void BarrackDialog::applyOrder(std::string_view action, const Json::Value& reply) {
    const bool atOnce = action == Army::DraftQueueImmediatelyRespons::kAction ||
                        action == Army::DraftQueueImmediatelyByGoldWhenLackResRespons::kAction;
    // Orders finished at once leave the kept queues as they are. Lists are renewed before the tab
    // changes below, so the queue tab opens on the new order.
    refreshLists(reply, !atOnce);
    const bool started =
        action == Army::StartDraftQueueRespons::kAction || action == Army::StartDraftQueueBatchRespons::kAction;
    if (started && currentPanel() != Panel::Queue) switchToPanel(Panel::Queue);
    // Dismissing closes an open soldier detail with a fresh draft tab.
    if (action == Army::DissolveSoldierRespons::kAction && currentPanel() == Panel::Build) reopenBuildPanel();
}
