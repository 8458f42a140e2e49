#pragma once

/// The weekly schedule of the recurring events: a card for each day with its events, today's on top.

#include <string>
#include <string_view>
#include <vector>

#include "data/records/Event.h"
#include "ui/GameWidget.h"
#include "ui/dialog/BaseDialog.h"

namespace engine {
class ListView;
}

/// One event of a day, with a line below it unless it is the last.
class EventLogEventTitle : public GameWidget {
public:
    EventLogEventTitle();
    void prepareShow(std::string_view text, bool isLast);
};

/// One day: its weekday, its date and the names of its events.
class EventLogItem : public GameWidget {
public:
    EventLogItem();
    void prepareShow(const MemEventLog& day);
    /// Makes the card as tall as its lines, two at least, which hang from its top.
    void refreshView();

private:
    std::vector<EventLogEventTitle*> titles_;
};

class EventLogDialog : public BaseDialog {
public:
    EventLogDialog();

    void prepareShow() {}
    int todayIndex() const { return todayIndex_; }

protected:
    void bind() override;
    void onShowDidEnd() override;

private:
    void showDays(std::vector<MemEventLog> days);
    void scrollToToday();

    std::vector<MemEventLog> days_;
    engine::ListView* list_ = nullptr;
    int todayIndex_ = 0;
};

namespace eventlog {

/// The local date of a day of the schedule, whose time is in milliseconds, as the cards print it.
std::string dateText(std::int64_t dateMillis);
/// The local day of the week, 0 for Sunday to 6 for Saturday.
int calculateWeek(std::int64_t dateMillis);
/// The first day whose date is today's, or 0 when none is.
int todayIndex(const std::vector<MemEventLog>& days, std::int64_t nowSeconds);

}  // namespace eventlog
