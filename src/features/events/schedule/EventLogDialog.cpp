/*
 * Shows the schedule as one card for each day and scrolls to today's. Once the dialog has finished
 * opening it asks the server for the days, builds a card with its event lines for each, and sets a
 * short timer that moves the list. Days are matched by their printed local date, with the server's
 * clock giving today, so the card's background and the scroll target follow the same test. The
 * list keeps the order of the reply, which lets one index serve both the days and the cards.
 */
#include "features/events/schedule/EventLogDialog.h"

#include <algorithm>
#include <ctime>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "protocol/Event.h"
#include "ui/dialog/types/Events.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kScrollDelay = 0.03f;
constexpr int kDaysOfWeek = 7;
constexpr int kLeastLines = 2;
constexpr int kFewLines = 3;
constexpr float kLineHeight = 76;
constexpr float kCardMargin = 20;
constexpr std::int64_t kMillisPerSecond = 1000;
constexpr auto kTodayBack = "KarthaneUI/event_ui/event_ui_log_item_back_today.png";
constexpr auto kEarlierBack = "KarthaneUI/event_ui/event_ui_log_item_back_early.png";

}  // namespace

std::string eventlog::dateText(std::int64_t dateMillis) {
    return TimeUtil::formatTimeSecondsToDate(dateMillis / kMillisPerSecond);
}

int eventlog::calculateWeek(std::int64_t dateMillis) {
    // Whole seconds are enough for a calendar day. A time that cannot be converted gives 0, the
    // same value as Sunday.
    const std::time_t seconds = dateMillis / kMillisPerSecond;
    std::tm calendar{};
    return localtime_r(&seconds, &calendar) ? calendar.tm_wday : 0;
}

int eventlog::todayIndex(const std::vector<MemEventLog>& days, std::int64_t nowSeconds) {
    const std::string today = TimeUtil::formatTimeSecondsToDate(nowSeconds);
    // Compares the printed dates, not the numbers, so a day matches whatever its time of day, as
    // long as its card would print the same text as now.
    const auto first = std::find_if(days.begin(), days.end(),
                                    [&today](const MemEventLog& day) { return dateText(day.date) == today; });
    return first == days.end() ? 0 : static_cast<int>(first - days.begin());
}

// ---- A line

EventLogEventTitle::EventLogEventTitle() : GameWidget("KarthaneUI/game_maun_ui_event_log_event_item.json") {}

void EventLogEventTitle::prepareShow(std::string_view text, bool isLast) {
    setText("lbl_title", text);
    setShown("img_sep", !isLast);
}

// ---- A day

EventLogItem::EventLogItem() : GameWidget("KarthaneUI/game_maun_ui_event_log_item.json") {}

void EventLogItem::prepareShow(const MemEventLog& day) {
    auto* back = child("img_back");
    // The old lines leave the card before their pointers are dropped, so a card can be prepared
    // again for another day.
    for (EventLogEventTitle* title : titles_) title->removeFromParent();
    titles_.clear();
    for (std::size_t i = 0; i < day.eventList.size(); ++i) {
        auto* title = require<EventLogEventTitle>();
        title->prepareShow(day.eventList[i], i + 1 == day.eventList.size());
        titles_.push_back(title);
        back->addChild(title);
    }
    // Only after the lines exist, since the height is worked out from their number.
    refreshView();
    setText("img_back/img_date/lbl_week", trAt("event_ui_week_date", eventlog::calculateWeek(day.date) % kDaysOfWeek));
    const std::string date = eventlog::dateText(day.date);
    setText("img_back/img_date/lbl_date", date);
    const bool today = date == TimeUtil::formatTimeSecondsToDate(serverSeconds());
    setImage("img_back", today ? kTodayBack : kEarlierBack);
}

void EventLogItem::refreshView() {
    auto* back = child("img_back");
    // None, one or two lines all give the height of two: 2 * 76 = 152 for the back and 172 for the
    // card. Three lines give 228 and 248.
    const int lines = titles_.size() < kFewLines ? kLeastLines : static_cast<int>(titles_.size());
    back->setContentSize({back->contentSize().width, lines * kLineHeight});
    setContentSize({contentSize().width, back->contentSize().height + kCardMargin});
    back->setPositionY(contentSize().height);
    // The card's back hangs from its top left corner, and so do its lines.
    for (std::size_t k = 0; k < titles_.size(); ++k) {
        // Line k sits k + 1 of its own heights below the top: at a height of 76 the first is at
        // -76, the second at -152.
        titles_[k]->setPosition({0, -static_cast<float>(k + 1) * titles_[k]->contentSize().height});
    }
}

// ---- The schedule

EventLogDialog::EventLogDialog()
    : BaseDialog(DialogType::EventLogDialog, "KarthaneUI/game_maun_ui_event_log_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Right, kSlideSeconds)) {}

void EventLogDialog::bind() {
    list_ = child<ListView>("img_back/list_back");
    closeOn("img_back/btn_close");
}

void EventLogDialog::onShowDidEnd() {
    request(VTProtocol::Event::GetLoopEventsRequest{},
            [this](const VTProtocol::Event::GetLoopEventsRespons& reply) { showDays(reply.eventsLoopList); });
}

void EventLogDialog::showDays(std::vector<MemEventLog> days) {
    days_ = std::move(days);
    for (const MemEventLog& day : days_) {
        auto* card = require<EventLogItem>();
        card->prepareShow(day);
        list_->pushBackItem(card);
    }
    todayIndex_ = eventlog::todayIndex(days_, serverSeconds());
    scheduleOnce("today", kScrollDelay, [this](float) { scrollToToday(); });
}

void EventLogDialog::scrollToToday() {
    // Also covers an empty reply, where the index 0 is not below the count 0 and there is no card
    // to ask for.
    if (todayIndex_ >= list_->itemCount()) return;
    list_->refreshView();
    const Widget* today = list_->itemAt(todayIndex_);
    // Brings the card's top edge to the list's top: with a list 600 high and a card 172 high at y
    // 1000, the offset is 600 - 172 - 1000 = -572. For a card near the end the result can be
    // positive, at y 0 it is 428, and the cap at 0 holds the content there.
    const float offset = list_->contentSize().height - today->contentSize().height - today->position().y;
    list_->setInnerOffset({list_->innerOffset().x, std::min(offset, 0.0f)});
}
