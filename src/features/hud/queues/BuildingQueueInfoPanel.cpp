/*
 * Shows how many building queues are free and, while the extra queue runs, how long it still
 * lasts. refreshView() copies the extra queue's end out of the store and settles whether the buff
 * line is visible; the one-second timer from bind() then redraws the countdown against that copy.
 * The labels share one row, so a redraw sets the buff text first, measures it, and gives the queue
 * line the width that is left.
 */
#include "features/hud/queues/BuildingQueueInfoPanel.h"

#include <algorithm>

#include "app/events/Queues.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "features/hud/queues/MoreBuildingQueueDialog.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace LogicTriggerEvent;

namespace {

constexpr float kWidestBuffLine = 380;
constexpr float kQueueLineWidth = 125;
constexpr float kQueueLineHeight = 50;

}  // namespace

BuildingQueueInfoPanel::BuildingQueueInfoPanel()
    : GameWidget("KarthaneUI/game_main_ui_bottom_progress_pnl_build_queue_stat_pnl.json") {}

void BuildingQueueInfoPanel::bind() {
    buffInfo_ = child<engine::Label>("text_buff_info");
    queueInfo_ = child<engine::Label>("text_queue_info");
    setTouchEnabled(true);
    onTap("btn_add_queue", [] { openDialog<MoreBuildingQueueDialog>(); });
    schedule("buff", 1.0f, [this](float) { updateBuffTime(); });
    listenToAll<BuildingQueueAdded, BuildingQueueRemoved, MaxBuildingQueueChanged, QueuesReloaded>(
        [this] { refreshView(); });
}

void BuildingQueueInfoPanel::refreshView() {
    extraQueueEnd_ = queueStore().buildingQueueEndtime;
    const bool extraRuns = serverSeconds() < extraQueueEnd_;
    buffInfo_->setVisible(extraRuns);
    setQueueText(" ");
    if (extraRuns) updateBuffTime();
}

void BuildingQueueInfoPanel::setQueueText(const char* gap) {
    const QueueStore& data = queueStore();
    const int total = data.getTotalBuildingQueue();
    const int free = total - data.buildingQueues.size();
    queueInfo_->setText(tr("progress_txt_building_queue_use_info", gap + std::to_string(free), total));
}

void BuildingQueueInfoPanel::updateBuffTime() {
    // The timer goes on after the end has passed, so the difference is clamped: an end at 1000
    // with the clock at 1005 gives 0, not -5.
    const std::int64_t remaining =
        std::max<std::int64_t>(saturatedInt64(difference(extraQueueEnd_, serverSeconds())), 0);
    const std::string duration = TimeUtil::getDurationFullStringSeconds(remaining);
    buffInfo_->setText(tr("progress_txt_building_queue_buff_info", duration));
    if (buffInfo_->textSize().width > kWidestBuffLine) {
        buffInfo_->setText(tr("progress_txt_building_queue_buff_info", "\n" + duration));
    }
    // The queue line takes the room that the buff line leaves, and breaks when it does not fit.
    const float room = kWidestBuffLine - buffInfo_->textSize().width;
    const float width = room > 0 ? kQueueLineWidth + room : kQueueLineWidth;
    queueInfo_->setSize({2 * width, kQueueLineHeight});
    setQueueText(" ");
    if (queueInfo_->textSize().width > width) setQueueText("\n");
}
