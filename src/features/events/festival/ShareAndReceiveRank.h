#pragma once

#include <cstdint>
#include <vector>

#include "data/kinds/Events.h"
#include "data/records/Chat.h"
#include "features/events/components/RankPages.h"
#include "ui/GameWidget.h"

class BossEventRankItem;
class DynamicAnimateVListView;
namespace VTProtocol::Event {
struct GetSharePacketRankRespons;
}

/// The players ranked by the red packets they shared or received, with the player's own place and score below. It
/// asks for the ranking itself, a page of 30 at a time as the list is scrolled to its end.
class EventComponentShareAndReceiveRank : public GameWidget {
public:
    EventComponentShareAndReceiveRank();

    void prepareShow(RankType kind);
    /// Asks for the page after the rows loaded, unless one is on the way or the last came.
    void loadCurrentRankPage();

    RankType kind() const { return kind_; }
    const std::vector<MemSharePacketRank>& rows() const { return rows_; }
    bool allLoaded() const { return pages_.allLoaded(); }
    DynamicAnimateVListView* list() const { return list_; }

protected:
    void bind() override;

private:
    void onResponse(const VTProtocol::Event::GetSharePacketRankRespons& reply);
    void onItemShow(BossEventRankItem& row, int index);
    void refreshMyRank();

    RankType kind_ = RankType::Share;
    std::vector<MemSharePacketRank> rows_;
    int myRank_ = 0;
    std::int64_t myScore_ = 0;
    RankPages pages_;
    GameWidget* ranking_ = nullptr;
    DynamicAnimateVListView* list_ = nullptr;
};
