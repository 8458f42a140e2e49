#pragma once

/// Which places of a ranking win what: the first six bands inline, podium rows for the first three, and every band in
/// a dialog that slides up, all drawn with the reward cells.

#include <string_view>
#include <vector>

#include "data/records/Event.h"
#include "features/events/components/EventFullListDialog.h"
#include "ui/GameWidget.h"

class EventComoinentGiftRewardItemBig;

class EventComponentRankReward : public GameWidget {
public:
    EventComponentRankReward();
    void prepareShow(const std::vector<MemRankRewardItem>& bands, std::string_view description);

protected:
    void bind() override;

private:
    std::vector<MemRankRewardItem> bands_;
};

/// One band inline: a podium row for the first three, a compact one after.
class EventComponentRankRewardItem : public GameWidget {
public:
    void prepareShow(const MemRankRewardItem& band, int index);
};

/// A band of the dialog. Its cells stay with it when the list fills it again.
class EventComponentRankRewardDetailItem : public GameWidget {
public:
    EventComponentRankRewardDetailItem();
    void prepareShow(const MemRankRewardItem& band, int index);

private:
    std::vector<EventComoinentGiftRewardItemBig*> cells_;
};

class EventComponentRankRewardDetailDialog
    : public EventFullListDialog<MemRankRewardItem, EventComponentRankRewardDetailItem> {
public:
    EventComponentRankRewardDetailDialog();
};
