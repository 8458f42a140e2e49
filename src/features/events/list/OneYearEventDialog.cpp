/*
 * Fills the shared event list with the festival's events and passes the reply's ticket and
 * exchange numbers to the festival's data manager. While the dialog is entered it is registered
 * there as the ticket view, so the manager can refresh the count shown.
 */
#include "features/events/list/OneYearEventDialog.h"

#include "data/stores/PlayerStore.h"
#include "engine/widgets/Label.h"
#include "protocol/Event.h"
#include "ui/dialog/types/Events.h"

// The title key is looked up once, from the festival type in the player store at construction; a
// later change of type leaves this dialog's title alone.
OneYearEventDialog::OneYearEventDialog()
    : EventListDialog(
          {.kind = DialogType::OneYearEventDialog,
           .layout = "KarthaneUI/game_main_ui_oneyear_event_dialog.json",
           .back = "KarthaneUI/event_ui/event_ui_detail_back.jpg",
           .titleKey = OneYearEventDataManager::getInstance().getConfigByType(playerStore().oneYearEventType).titleKey,
           .entrance = EventEntranceType::AnniversaryList}) {}

void OneYearEventDialog::bind() {
    EventListDialog::bind();
    tickets_ = child<engine::Label>("img_title_back/img_ticket_back/lbl_ticket");
    // The count is shown, not a button.
    child("img_title_back/img_ticket_back")->setTouchEnabled(false);
}

void OneYearEventDialog::onEnter() {
    EventListDialog::onEnter();
    // Paired with forgetTicketView in onExit, so that the manager doesn't keep a pointer to a
    // dialog that has left the scene.
    OneYearEventDataManager::getInstance().setTicketView(this);
}

void OneYearEventDialog::onExit() {
    // The check avoids reaching for the manager through getInstance when it no longer exists.
    if (OneYearEventDataManager::exists()) OneYearEventDataManager::getInstance().forgetTicketView(this);
    EventListDialog::onExit();
}

void OneYearEventDialog::onShowDidEnd() {
    request(VTProtocol::Event::GetOneYearEventListRequest{},
            [this](const VTProtocol::Event::GetOneYearEventListRespons& reply) { onList(reply); });
}

void OneYearEventDialog::onList(const VTProtocol::Event::GetOneYearEventListRespons& reply) {
    showEvents(reply.eventList);
    refreshTicketCount(reply.ticketCount);
    OneYearEventDataManager& festival = OneYearEventDataManager::getInstance();
    // The ticket count serves twice: as the number in the title and as the manager's total score.
    festival.setTotalScore(reply.ticketCount);
    festival.setLetterNeedBeer(reply.beerExchangeCount);
    festival.setBeerExchangeTicketCount(reply.beerExchangeTicketCount);
    festival.setExchangeOneValue(reply.oneValue);
    festival.setExchangeYearValue(reply.yearValue);
}

void OneYearEventDialog::refreshTicketCount(int tickets) {
    tickets_->setText(std::to_string(tickets));
}

EventItem* OneYearEventDialog::createRow() const {
    return engine::create<OneYearEventItem>();
}
