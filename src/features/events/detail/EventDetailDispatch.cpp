// Which detail serves which kind of event: the one place that knows it.

#include <algorithm>

#include "features/events/detail/EventFestivalDetails.h"
#include "features/events/detail/EventRankingDetails.h"
#include "features/events/list/EventDialog.h"
#include "ui/ViewController.h"

namespace {

// Gives each detail class a plain function of one common type, so that the table can hold it as a
// pointer. The result may be null, which showDetail checks.
template <class Detail>
EventBaseDetailDialog* make() {
    return engine::create<Detail>();
}

struct Opening {
    int firstType;
    int lastType;
    EventBaseDetailDialog* (*make)();
    /// Told it came from the event list, whichever list opened it.
    bool asFromList = false;
};

// Both ends of a row are included: type 9 falls in 8 to 17 and opens the kingdom road page. The
// ranges don't overlap, so the order of rows doesn't matter; keep it so, because the search stops
// at the first match.
constexpr Opening kOpenings[] = {
    {1, 1, make<EventDetailBoss>},
    {3, 3, make<EventDetailSoldierKill>},
    {4, 4, make<EventDetailNewKing>},
    {5, 5, make<EventDetailKingdomRoadPanel>},
    {6, 6, make<EventDetailGift>},
    {7, 7, make<EventDetailSoldierKillUnion>},
    {8, 17, make<EventDetailKingdomRoadPanel>},
    {21, 26, make<EventDetailKingdomRoadPanel>},
    {31, 31, make<EventDetailNobility>, true},
    {32, 32, make<EventDetailForceRank>, true},
    {33, 33, make<EventDetailWarPrestigeRank>, true},
    {100, 101, make<EventDetailCaptureHero>},
    {1001, 1001, make<EventDetailPvpUnionRank>},
    {1101, 1101, make<EventDetailPayDialog>},
    {1102, 1102, make<EventDetailColletLetterDialog>},
    {1103, 1103, make<EventDetailTreasureDialog>},
    {1104, 1104, make<EventDetailBeerDialog>},
    {1105, 1105, make<EventDetailBlackExchangeDialog>, true},
    {1106, 1106, make<EventDetailMidAutumnExchange>, true},
    {1107, 1107, make<EventDetailHalloweenAchieveDaily>, true},
    {1108, 1108, make<EventDetailHalloweenAchieveWorld>, true},
    {1110, 1110, make<EventDetailShareAndReceive>, true},
};

}  // namespace

void EventDialog::showDetail(const MemEventItem& event, EventEntranceType entrance) {
    const int type = static_cast<int>(event.type);
    const auto* opening = std::ranges::find_if(
        kOpenings, [&](const Opening& row) { return type >= row.firstType && type <= row.lastType; });
    // A type in no row, such as 2 or 1109, opens nothing.
    if (opening == std::end(kOpenings)) return;
    EventBaseDetailDialog* dialog = opening->make();
    if (!dialog) return;
    const EventEntranceType given = opening->asFromList ? EventEntranceType::EventList : entrance;
    // The event must be set before the dialog is shown, because several details read event().type
    // in onShowDidEnd to choose or fill their request.
    dialog->prepareShow(event, given);
    ViewController::getInstance().showDialog(dialog);
}
