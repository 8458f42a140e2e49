#include "data/DataManager.h"
#include "features/hud/queues/MainProgressPanel.h"
#include "features/hud/queues/MoreBuildingQueueDialog.h"
#include "features/hud/queues/ProgressBoostDialog.h"
#include "tour/Tour.h"
#include "util/ServerClock.h"

namespace {

/// The panel where the city's top bar holds it, unfolded on a category.
void showPanel(ProgressCatType category) {
    auto* panel = MainProgressPanel::create();
    panel->setSize({400, 0});
    panel->setPosition({8, 820});
    ViewController::getInstance().getCurrentSubScene()->getUILayer()->addChild(panel);
    panel->prepareShow();
    panel->queueAddSwitchTo(category);
}

void showBoost() {
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    openDialog<ProgressBoostDialog>()->prepareShowBuilding(now - 600, now + 1800, now + 2400, BoostPlace{1, 3, 4});
}

}  // namespace

const tour::Feature feature("queues", {
    {"panel-building", [] { showPanel(ProgressCatType::Building); }},
    {"panel-troops", [] { showPanel(ProgressCatType::Troop); }},
    {"panel-training", [] { showPanel(ProgressCatType::Train); }},
    {"panel-research", [] { showPanel(ProgressCatType::Research); }},
    {"panel-folded", [] { showPanel(ProgressCatType::Auto); }, {"btn_toggle_progress"}},
    {"boost", showBoost},
    {"more-queue", [] { openDialog<MoreBuildingQueueDialog>(); }},
});
