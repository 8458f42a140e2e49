/*
 * Shows the running draft queue in a row of its own and the waiting ones in a list, both built of
 * `QueueItem`. `QueuePanel::refill` splits the window's queues by state and hands each row its
 * record through `prepareShow`. A running row then renews its time and bar in `update`, from the
 * window's clock and not from its record. Cancelling asks first and then sends an order through
 * the window; the row itself is not changed by it.
 */
#include "features/troops/QueuePanel.h"

#include <algorithm>

#include "data/stores/CityStore.h"
#include "data/stores/KindStore.h"
#include "engine/widgets/Label.h"
#include "features/troops/ArmyItem.h"
#include "features/troops/DraftRules.h"
#include "protocol/Army.h"
#include "protocol/Wall.h"
#include "routes/Hud.h"
#include "ui/ResourceUtil.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

using namespace engine;
namespace Army = VTProtocol::Army;
namespace Wall = VTProtocol::Wall;

namespace {

constexpr float kAvatarWidth = 150;
constexpr float kCountGap = 10;

}  // namespace

// ---- A row

void QueueItem::bind() {
    bar_ = child<LoadingBar>("img_time_back/bar_time");
    // The queue is read when the button is tapped, so a row that was filled again acts on the
    // queue it shows now.
    onTap("btn_boost", [this] { routes::showDraftSpeedUp(queue_.qid, wall_); });
    onTap("btn_cancel", [this] { cancel(); });
}

// May be called again on the same row, for another queue or state, so whatever an earlier call set
// must be replaced or reset here.
void QueueItem::prepareShow(int buildingId, const MemBarrackQueue& queue, bool wall) {
    buildingId_ = buildingId;
    queue_ = queue;
    wall_ = wall;
    Widget* place = child("pnl_avatar_pos");
    // Without this a refilled row would stack a new avatar on the old one.
    place->removeAllChildren();
    if (auto* avatar = engine::create<ArmyAvatar>()) {
        avatar->prepareShow(queue.sid, false, wall);
        // The check avoids dividing by a width of 0; such an avatar keeps its own scale.
        if (avatar->contentSize().width > 0) avatar->setScale(kAvatarWidth / avatar->contentSize().width);
        place->addChild(avatar);
    }
    setText("lbl_count_title", tr(wall ? "wall_draft_queue_count" : "barrack_draft_queue_count"));
    const MemDefenceInfo* defence = wall ? kindStore().getDefenceInfo(queue.sid) : nullptr;
    // A defence takes its name from the kind store; a soldier, or a defence unknown there, takes
    // the one in the queue's record.
    setText("lbl_name", defence ? defence->name : queue.sname);
    setText("lbl_count", std::to_string(queue.count));
    // The count follows the title's last letter, whatever the anchors of the two labels.
    if (auto* title = find<Label>("lbl_count_title"); Widget* count = find<Widget>("lbl_count")) {
        // A label's position is that of its anchor. A title at x 100 with anchor 0.5 and width 80
        // starts at 60; with text 50 wide, the count's left edge falls at 60 + 50 + 10 = 120.
        const float titleLeft = title->position().x - title->anchorPoint().x * title->size().width;
        const float left = titleLeft + title->textSize().width + kCountGap;
        count->setPosition({left + count->anchorPoint().x * count->size().width, title->position().y});
    }
    setText("img_time_back/lbl_time", TimeUtil::getDurationStringSeconds(queue.timeLeft));
    const bool running = queue.state == kQueueRunning;
    // Only the training queue can be hastened; the waiting ones show no such button.
    setShown("btn_boost", running);
    if (running) {
        scheduleUpdate();
    } else {
        // The row may have shown a running queue before; left scheduled, `update` would write the
        // running queue's time over this one's.
        unscheduleUpdate();
        bar_->setPercent(0);
    }
}

void QueueItem::update(float) {
    const DraftingWindow* window = draftingWindow(wall_);
    // The elapsed time passed in is not used, so the row cannot drift from the window's clock.
    // With no window it shows 0 seconds left.
    const float left = window ? window->secondsLeft() : 0;
    setText("img_time_back/lbl_time", TimeUtil::getDurationStringSeconds(static_cast<int>(left)));
    bar_->setPercent(draftRules::progressPercent(left, queue_.originalTimeLeft));
}

// The values are copied into locals for the confirmation to capture, because by the time the
// player answers, the row may have been filled with another queue or removed.
void QueueItem::cancel() {
    const int qid = queue_.qid;
    const int buildingId = buildingId_;
    const bool wall = wall_;
    showWarning(*this,
                {.title = tr(wall ? "worning_cancel_build_defence_title" : "worning_cancel_draft_army_title"),
                 .content = tr(wall ? "worning_cancel_build_defence_content" : "worning_cancel_draft_army_content"),
                 .plainText = true,
                 .onConfirm = [qid, buildingId, wall] {
                     DraftingWindow* window = draftingWindow(wall);
                     const MemBuilding* building = cityStore().getBuilding(buildingId);
                     // Window and building are looked up on confirming, not on asking; if either
                     // is gone by then, no order is sent.
                     if (!window || !building) return;
                     const int cityId = cityStore().getCurrentCityId();
                     if (wall) return window->order(Wall::StopReinforceQueueRequest{.cityId = cityId, .qid = qid});
                     // A barracks order also names the building's place, while the wall's needs
                     // the city and the queue alone.
                     window->order(
                         Army::StopDraftQueueRequest{.cityId = cityId, .x = building->x, .y = building->y, .qid = qid});
                 }});
}

// ---- The tab

QueuePanel::QueuePanel(int buildingId, bool wall)
    : GameWidget("KarthaneUI/barrack_dlg_queue_panel.json"), buildingId_(buildingId), wall_(wall) {}

void QueuePanel::bind() {
    waiting_ = child<DynamicVListView>("img_wait_title_back/list_back");
    setText("img_building_title_back/lbl_building",
            tr(wall_ ? "wall_draft_queue_training" : "barrack_draft_queue_training"));
    // Comes last because `refill` fills the `waiting_` list found above.
    refill();
}

void QueuePanel::refill() {
    const DraftingWindow* window = draftingWindow(wall_);
    const std::vector<MemBarrackQueue> none;
    // With no window the reference falls back to the empty local, so the code below needs no check
    // of its own and hides both sections.
    const std::vector<MemBarrackQueue>& queues = window ? window->draftQueues() : none;
    // The waiting queues are copied into a member because the row callback below reads them by
    // index; the copy and the number of rows must change together.
    waitingQueues_.clear();
    std::copy_if(queues.begin(), queues.end(), std::back_inserter(waitingQueues_),
                 [](const MemBarrackQueue& queue) { return queue.state != kQueueRunning; });
    const auto running = std::find_if(queues.begin(), queues.end(),
                                      [](const MemBarrackQueue& queue) { return queue.state == kQueueRunning; });
    // Showing a section shows all within it, so the rows are filled after.
    setShown("img_building_title_back", !queues.empty());
    setShown("img_wait_title_back", !waitingQueues_.empty());
    // A running queue that has gone leaves no row behind, whose cancel would name it still.
    if (running == queues.end() && running_) {
        running_->removeFromParent();
        // Clearing the pointer keeps later refills from touching the removed row and lets the next
        // running queue create a new one.
        running_ = nullptr;
    }
    if (running != queues.end()) {
        // The row is created once and then refilled, so when one running queue follows another the
        // same row shows it.
        if (!running_) {
            running_ = engine::create<QueueItem>();
            if (running_) child("img_building_title_back/pnl_building_pos")->addChild(running_);
        }
        if (running_) running_->prepareShow(buildingId_, *running, wall_);
    }
    waiting_->setRows<QueueItem>(waitingQueues_.size(), [this](QueueItem& row, int index) {
        row.prepareShow(buildingId_, waitingQueues_[index], wall_);
    });
    const MemBuilding* building = cityStore().getBuilding(buildingId_);
    // A building that the store does not have counts as level 0 in the title.
    setText("img_wait_title_back/lbl_wait", tr(wall_ ? "wall_dlg_queue_wait_title" : "barrack_dlg_queue_wait_title",
                                               waitingQueues_.size(), building ? building->level : 0));
}
