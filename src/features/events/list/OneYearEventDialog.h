#pragma once

#include "data/OneYearEventDataManager.h"
#include "features/events/list/EventDialog.h"

namespace VTProtocol::Event {
struct GetOneYearEventListRespons;
}

/// A row of the festival's list, in the festival's dress.
class OneYearEventItem : public EventItem {
public:
    OneYearEventItem() : EventItem("KarthaneUI/game_main_ui_oneyear_event_item.json") {}
};

/// The festival's own events with the player's tickets; a tap on a row opens the event's detail as the festival's.
/// Its title is the running festival's.
class OneYearEventDialog : public EventListDialog, public FestivalTicketView {
public:
    OneYearEventDialog();

    void refreshTicketCount(int tickets) override;
    void onEnter() override;
    void onExit() override;

protected:
    void bind() override;
    void onShowDidEnd() override;
    EventItem* createRow() const override;

private:
    void onList(const VTProtocol::Event::GetOneYearEventListRespons& reply);

    engine::Label* tickets_ = nullptr;
};
