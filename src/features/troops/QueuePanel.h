#pragma once

#include "data/records/Queue.h"
#include "engine/widgets/LoadingBar.h"
#include "ui/DraftingWindow.h"
#include "ui/GameWidget.h"
#include "ui/widgets/lists/DynamicVListView.h"

/// One training or building queue of the queue tab: the kind, how many, the time left; the running one counts down
/// with its window and can be sped up, and any can be cancelled.
class QueueItem : public GameWidget {
public:
    QueueItem() : GameWidget("KarthaneUI/barrack_dlg_queue_panel_item.json") {}

    void prepareShow(int buildingId, const MemBarrackQueue& queue, bool wall);
    const MemBarrackQueue& queue() const { return queue_; }

    void update(float dt) override;

protected:
    void bind() override;

private:
    void cancel();

    engine::LoadingBar* bar_ = nullptr;
    MemBarrackQueue queue_;
    int buildingId_ = 0;
    bool wall_ = false;
};

/// The queue tab of a barracks' or the wall's window: the queue that runs, and those that wait their turn.
class QueuePanel : public GameWidget, public DraftingTab {
public:
    QueuePanel(int buildingId, bool wall);

    void refill() override;
    /// The running queue's row, or null while none has run.
    QueueItem* runningRow() const { return running_; }

protected:
    void bind() override;

private:
    DynamicVListView* waiting_ = nullptr;
    QueueItem* running_ = nullptr;
    std::vector<MemBarrackQueue> waitingQueues_;
    int buildingId_ = 0;
    bool wall_ = false;
};
