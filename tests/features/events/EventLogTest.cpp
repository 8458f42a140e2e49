/*
 * Checks the event log: how one day's card is filled and laid out, how today's entry and a weekday
 * are worked out, and when the dialog asks for its schedule. The fixture fixes the server clock
 * first, and dates are built as offsets from that clock, so the results do not hang on the real
 * day. Card tests fill an EventLogItem directly. Dialog tests move time with advance, look at
 * requests, then feed a JSON reply through receive and read the widgets built from it.
 */
#include <fmt/format.h>

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "features/events/schedule/EventLogDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace testing;

namespace {

constexpr std::int64_t kDayMillis = 24 * 3600 * 1000;

class EventLogTest : public HandlerTest {
protected:
    /// Dates before 1970 print as nothing, so the clock stands at a real day.
    EventLogTest() { ServerClock::getInstance().calibrateTimeOffset(kNoonOfADay, kNoonOfADay); }

    // The integer division drops the time of day and 43,200 seconds put noon back: 1,781,000,000
    // becomes 1,780,963,200 at midnight UTC, then 1,781,006,400. Noon leaves twelve hours to
    // either UTC midnight, so a slowly running test does not slip into another day.
    static constexpr std::int64_t kNoonOfADay = 1'781'000'000 / 86'400 * 86'400 + 43'200;

    // Schedule dates are in milliseconds while the clock counts seconds, hence the factor.
    static std::int64_t todayMillis() { return serverSeconds() * 1000; }
    // Builds one schedule entry with events named "Event 1", "Event 2" and so on. Doubled braces
    // are fmt's escape for a literal brace. With events at 0 the list comes out as [].
    static std::string dayJson(std::int64_t dateMillis, int events) {
        std::vector<std::string> names;
        for (int i = 0; i < events; ++i) names.push_back(fmt::format(R"("Event {}")", i + 1));
        return fmt::format(R"({{"date": {}, "eventList": [{}]}})", dateMillis, fmt::join(names, ","));
    }
};

TEST_F(EventLogTest, ADayIsTwoLinesTallAtLeastAndOnlyTodaysCardStandsOut) {
    auto* card = addWidget<EventLogItem>();
    const auto back = [card] { return card->find<engine::ImageView>("img_back"); };
    // One event still gets the height of two lines, 2 * 76 = 152, and the card adds 20 around it,
    // 172 in all.
    card->prepareShow({.date = todayMillis() - 3 * kDayMillis, .eventList = {"Harvest Road"}});
    EXPECT_EQ(back()->contentSize().height, 2 * 76);
    EXPECT_EQ(card->contentSize().height, 2 * 76 + 20);
    EXPECT_EQ(back()->pictureName(), "KarthaneUI/event_ui/event_ui_log_item_back_early.png");
    // The same card is filled a second time, so this also checks that a refill starts afresh: 5
    // titles are expected, where leftovers would make 6.
    card->prepareShow({.date = todayMillis(), .eventList = {"A", "B", "C", "D", "E"}});
    EXPECT_EQ(back()->contentSize().height, 5 * 76);
    EXPECT_EQ(back()->pictureName(), "KarthaneUI/event_ui/event_ui_log_item_back_today.png");
    int titles = 0;
    // The background holds other children too, such as the date picture, so only those that cast
    // to a title are counted.
    for (engine::Node* child : back()->children()) titles += dynamic_cast<EventLogEventTitle*>(child) ? 1 : 0;
    EXPECT_EQ(titles, 5) << "the lines of the first fill are gone";
}

TEST_F(EventLogTest, TheScheduleFindsTheFirstDayThatIsTodayOrElseItsStart) {
    const std::int64_t now = serverSeconds();
    const std::int64_t today = now * 1000;
    // Neither day is today, so the index falls back to 0. In the next check two entries are today,
    // and the first of them, index 1, wins.
    EXPECT_EQ(eventlog::todayIndex({{.date = today - 2 * kDayMillis}, {.date = today + kDayMillis}}, now), 0);
    EXPECT_EQ(eventlog::todayIndex({{.date = today - kDayMillis}, {.date = today}, {.date = today}}, now), 1);
    EXPECT_EQ(eventlog::calculateWeek(0 * kDayMillis + kDayMillis / 2), 4)
        << "the first of January 1970 was a Thursday";
}

TEST_F(EventLogTest, TheScheduleOpensWithTodayOnTop) {
    auto* dialog = openDialog<EventLogDialog>();
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("Event/getLoopEvents"));
    std::vector<std::string> days;
    // Ten days from four before today to five after it, which puts today at index 4.
    for (int day = -4; day <= 5; ++day) days.push_back(dayJson(todayMillis() + day * kDayMillis, 3));
    receive("Event/getLoopEvents", fmt::format(R"({{"eventsLoopList": [{}]}})", fmt::join(days, ",")));
    advance(0.1f);
    EXPECT_EQ(dialog->todayIndex(), 4);
    auto* list = dialog->find<engine::ListView>("img_back/list_back");
    ASSERT_EQ(list->itemCount(), 10);
    const engine::Widget* today = list->itemAt(4);
    // Positions are measured from the bottom, so offset plus position plus height gives the card's
    // upper edge as seen in the view. It equals the view's height when the card sits flush with
    // the top.
    const float top = list->innerOffset().y + today->position().y + today->contentSize().height;
    EXPECT_FLOAT_EQ(top, list->contentSize().height) << "today's card stands at the top of the view";
}

TEST_F(EventLogTest, ACardHangsItsLinesFromItsTopAndNamesItsWeekdayAndDate) {
    auto* card = addWidget<EventLogItem>();
    const std::int64_t date = todayMillis() - 3 * kDayMillis;
    card->prepareShow({.date = date, .eventList = {"A", "B", "C"}});
    auto* back = card->find<engine::ImageView>("img_back");
    EXPECT_FLOAT_EQ(back->position().y, card->contentSize().height);
    std::vector<EventLogEventTitle*> lines;
    for (engine::Node* child : back->children()) {
        if (auto* line = dynamic_cast<EventLogEventTitle*>(child)) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const float height = lines[k]->contentSize().height;
        EXPECT_EQ(lines[k]->position(), (engine::Vec2{0, -static_cast<float>(k + 1) * height})) << k;
        EXPECT_EQ(text(lines[k], "lbl_title"), std::string(1, static_cast<char>('A' + k))) << k;
        // A separator divides two lines, so the last line has none.
        EXPECT_EQ(shown(lines[k], "img_sep"), k + 1 < lines.size()) << k;
    }
    // The remainder keeps the text index within 0 to 6, so a Sunday counted as 7 would land on 0.
    EXPECT_EQ(text(card, "img_back/img_date/lbl_week"), trAt("event_ui_week_date", eventlog::calculateWeek(date) % 7));
    EXPECT_EQ(text(card, "img_back/img_date/lbl_date"), TimeUtil::formatTimeSecondsToDate(date / 1000));
}

TEST_F(EventLogTest, TheScheduleIsAskedForOnceTheDialogIsInBehindTheOverlay) {
    openDialog<EventLogDialog>();
    // Halfway through the opening nothing may be sent. The second 0.3 completes the 0.6 seconds
    // that the other dialog test waits in one step.
    advance(0.3f);
    EXPECT_THAT(requests, IsEmpty()) << "still sliding in";
    advance(0.3f);
    EXPECT_THAT(requests, ElementsAre("Event/getLoopEvents"));
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
}

}  // namespace
