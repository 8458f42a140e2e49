// Which detail serves which kind of event: the one place that knows it.

#include <algorithm>

#include "features/events/detail/EventFestivalDetails.h"
#include "features/events/detail/EventRankingDetails.h"
#include "features/events/list/EventDialog.h"
#include "ui/ViewController.h"

namespace {

template <class Detail>
EventBaseDetailDialog* make() {
    return engine::create<Detail>();
}

struct Opening {
    int firstType;
    int lastType;
    EventBaseDetailDialog* (*make)();
    /// Filled before it slides in, rather than right after.
    bool preparedFirst = false;
    /// Told it came from the event list, whichever list opened it.
    bool asFromList = false;
};

constexpr Opening kOpenings[] = {
    {1, 1, make<EventDetailBoss>},
    {3, 3, make<EventDetailSoldierKill>},
    {4, 4, make<EventDetailNewKing>},
    {5, 5, make<EventDetailKingdomRoadPanel>},
    {6, 6, make<EventDetailGift>},
    {7, 7, make<EventDetailSoldierKillUnion>},
    {8, 17, make<EventDetailKingdomRoadPanel>},
    {21, 26, make<EventDetailKingdomRoadPanel>},
    {31, 31, make<EventDetailNobility>, true, true},
    {32, 32, make<EventDetailForceRank>, true, true},
    {33, 33, make<EventDetailWarPrestigeRank>, true, true},
    {100, 101, make<EventDetailCaptureHero>},
    {1001, 1001, make<EventDetailPvpUnionRank>},
    {1101, 1101, make<EventDetailPayDialog>, true},
    {1102, 1102, make<EventDetailColletLetterDialog>, true},
    {1103, 1103, make<EventDetailTreasureDialog>, true},
    {1104, 1104, make<EventDetailBeerDialog>, true},
    {1105, 1105, make<EventDetailBlackExchangeDialog>, true, true},
    {1106, 1106, make<EventDetailMidAutumnExchange>, true, true},
    {1107, 1107, make<EventDetailHalloweenAchieveDaily>, true, true},
    {1108, 1108, make<EventDetailHalloweenAchieveWorld>, true, true},
    {1110, 1110, make<EventDetailShareAndReceive>, true, true},
};

}  // namespace

void EventDialog::showDetail(const MemEventItem& event, EventEntranceType entrance) {
    const int type = static_cast<int>(event.type);
    const auto* opening = std::ranges::find_if(
        kOpenings, [&](const Opening& row) { return type >= row.firstType && type <= row.lastType; });
    if (opening == std::end(kOpenings)) return;
    EventBaseDetailDialog* dialog = opening->make();
    if (!dialog) return;
    const EventEntranceType given = opening->asFromList ? EventEntranceType::EventList : entrance;
    if (opening->preparedFirst) dialog->prepareShow(event, given);
    ViewController::getInstance().showDialog(dialog);
    if (!opening->preparedFirst) dialog->prepareShow(event, given);
}
