/*
 * Runs the draft that spreads one count over several barracks. prepareShow sets the highest count,
 * and each change of the count rebuilds plan_ in afterCountChanged, which also fills the info
 * labels from it. train sends that same plan_, so what is ordered is what the labels last showed.
 * The rules for the spread come from draftRules, which gets limitOf to learn a barracks' limit by
 * its level.
 */
#include "features/troops/VipDraftDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/ConfigManager.h"
#include "data/stores/CityStore.h"
#include "engine/widgets/Label.h"
#include "protocol/Army.h"
#include "ui/DraftingWindow.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Troops.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace Army = VTProtocol::Army;

namespace {

constexpr auto kInfo = "img_back/img_queue_info/";

int limitOf(int level) {
    return ConfigManager::getInstance().getBarracksLimitByLevel(level);
}

int barracksInCity() {
    const CityStore& data = cityStore();
    return static_cast<int>(
        std::count_if(data.buildings.begin(), data.buildings.end(), [&](const MemBuilding& building) {
            return building.bid == BuildingKind::Barrack && building.cid == data.getCurrentCityId();
        }));
}

}  // namespace

void VipDraftDialog::bind() {
    DraftArmyDialogWithAdd::bind();
    // Each value follows its title, a little after the title's last letter.
    constexpr float kAfterTitle = 5;
    for (const char* name : {"lbl_barrack_count", "lbl_queue", "lbl_total_time", "lbl_real_time"}) {
        auto* title = child<Label>(std::string(kInfo) + name + "_title");
        auto* value = child<Label>(std::string(kInfo) + name);
        // A position is that of the anchor point, so the left edge has to be worked out first. A
        // title at x 100 with anchor 0.5 and width 80 starts at 60; with 50 of text the value's
        // left edge comes to 60 + 50 + 5 = 115.
        const float titleLeft = title->position().x - title->anchorPoint().x * title->size().width;
        const float left = titleLeft + title->textSize().width + kAfterTitle;
        value->setPosition({left + value->anchorPoint().x * value->size().width, title->position().y});
    }
    onTap(std::string(kInfo) + "btn_info", [] { openDialog<VipDraftInfoDialog>(); });
}

void VipDraftDialog::prepareShow(int buildingId, const MemBarrackArmy& army, int, bool) {
    // The wall argument is dropped as well: the base gets false, in line with train, which asks
    // for draftingWindow(false).
    DraftArmyDialog::prepareShow(buildingId, army, draftRules::batchMaximum(army.armyBuildings, limitOf), false);
}

void VipDraftDialog::afterCountChanged() {
    plan_ = draftRules::batchPlan(army().armyBuildings, army().draftTime, count(), limitOf);
    int assigned = 0;
    int freeQueues = 0;
    longest_ = 0;
    for (const draftRules::MemVipBarrackQueueInfo& one : plan_) {
        assigned += one.assigned;
        // A barracks counts level + 1 queues: level 5 with 2 in use has 4 free. One with more in
        // use than that adds 0, so it can't lower the sum of the others.
        freeQueues += std::max(0, one.level + 1 - one.usedQueue);
        // The barracks work side by side, so the real time is the longest share, while the total
        // adds all shares. Shares of 10 and 6 at 30 seconds each give 300 real and 480 total.
        longest_ = std::max(longest_, static_cast<int>(static_cast<float>(one.assigned) * army().draftTime));
    }
    const std::string info = kInfo;
    setText(info + "lbl_barrack_count", fmt::format("{}/{}", plan_.size(), barracksInCity()));
    setText(info + "lbl_queue", fmt::format("{}/{}", draftRules::queuesOfPlan(plan_, limitOf), freeQueues));
    setText(info + "lbl_total_time",
            TimeUtil::getDurationStringSeconds(static_cast<int>(army().draftTime * static_cast<float>(assigned))));
    setText(info + "lbl_real_time", TimeUtil::getDurationStringSeconds(longest_));
}

void VipDraftDialog::train() {
    DraftingWindow* window = draftingWindow(false);
    const MemBuilding* building = cityStore().getBuilding(buildingId());
    // With no window, no building or a count of 0 nothing is sent, and the dialog stays open.
    if (!window || !building || count() <= 0) return;
    window->order(Army::StartDraftQueueBatchRequest{.cityId = cityStore().getCurrentCityId(),
                                                    .curXy = draftQueueCode(*building),
                                                    .sid = army().sid,
                                                    .xyAndCount = draftRules::planText(plan_, limitOf)});
    hideDialog();
}

VipDraftInfoDialog::VipDraftInfoDialog()
    : BaseDialog(DialogType::VipDraftInfoDialog, "KarthaneUI/barrack_dlg_vip_draft__info_dlg.json",
                 DialogMotion::popUp()) {}
