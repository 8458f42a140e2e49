/*
 * Exercises the event list's ordering rules, the normal and the festival event list, the gift code
 * dialog's link handling and the block layout of a detail dialog. Most tests open a dialog, run
 * time forward until it has slid in, feed a JSON reply through receive, and then read the widgets,
 * the recorded requests or the stores. Event times are placed relative to the server clock,
 * because the lists judge running, upcoming and ended against it. Requests, shell calls and the
 * player store are shared between the steps of a test, so recorded calls are cleared before an
 * action whose own calls are to be matched exactly.
 */
#include <fmt/format.h>

#include "data/OneYearEventDataManager.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "features/events/detail/EventBaseDetailDialog.h"
#include "features/events/detail/EventFestivalDetails.h"
#include "features/events/detail/EventRankingDetails.h"
#include "features/events/giftcode/ExchangeGiftCodeDialog.h"
#include "features/events/list/EventDialog.h"
#include "features/events/list/EventListRules.h"
#include "features/events/list/OneYearEventDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace testing;

namespace {

// Arguments come as start then end, while the initialiser names endtime first: designated
// initialisers have to follow the order in which the struct declares its fields, so the lines
// can't be rearranged freely.
MemEventItem event(int id, int starttime, int endtime) {
    return {.endtime = endtime,
            .eventName = fmt::format("Event {}", id),
            .id = id,
            .starttime = starttime,
            .type = EventType::SoldierKill};
}

// Reduces events to their ids so that ElementsAre can compare both order and completeness in one
// readable line.
std::vector<int> idsOf(const std::vector<MemEventItem>& events) {
    std::vector<int> ids;
    for (const MemEventItem& each : events) ids.push_back(each.id);
    return ids;
}

TEST(EventListRulesTest, RunningComeFirstThenUpcomingThenEndedEachInTheServersOrder) {
    // A fixed time makes the edges exact: event 3 ends at 1000 and event 4 starts at 1000, while
    // event 5 starts one second later and event 6 ended one second earlier.
    constexpr int kNow = 1000;
    const std::vector<MemEventItem> events = {
        event(1, 10, 20),      // ended
        event(2, 2000, 3000),  // upcoming
        event(3, 500, kNow),   // at its end: ordered and counted as running
        event(4, kNow, 5000),  // starting now: running
        event(5, 1001, 1100),  // upcoming
        event(6, 0, 999),      // ended
    };
    const eventlist::OrderedEvents ordered = eventlist::orderEvents(events, kNow);
    // Inside each group the input order stays, not a sort by time: 2 comes before 5 although it
    // starts at 2000 and 5 at 1001.
    EXPECT_THAT(idsOf(ordered.events), ElementsAre(3, 4, 2, 5, 1, 6));
    // Events 3 and 4 make up the two. Running events lead the vector, so this count also marks
    // where the upcoming ones begin.
    EXPECT_EQ(ordered.running, 2);
    // The two rules differ when the end equals the current time: ordering still groups event 3
    // with the running ones, but its row state is Ended. Changing one comparison to match the
    // other breaks this pair of expectations.
    EXPECT_EQ(eventlist::rowState(events[2], kNow), eventlist::EventState::Ended) << "its row already says it ended";
    EXPECT_EQ(eventlist::rowState(events[3], kNow), eventlist::EventState::Running);
    EXPECT_EQ(eventlist::rowState(events[1], kNow), eventlist::EventState::Upcoming);
    // For an upcoming event the time left runs to its start: 2000 - 1000 = 1000. Its end at 3000
    // plays no part yet.
    EXPECT_EQ(eventlist::secondsLeft(events[1], eventlist::EventState::Upcoming, kNow), 1000);
    EXPECT_EQ(eventlist::countText("Running", 2, 6), "Running    2/6");
}

class EventDialogTest : public HandlerTest {
protected:
    // The wait belongs to opening: the list sends its request only once it has slid in, which is
    // still pending at 0.3 seconds and done by 0.6. A reply fed after this call therefore answers
    // a request already made.
    EventDialog* openList() {
        auto* dialog = openDialog<EventDialog>();
        advance(0.6f);
        return dialog;
    }
    // Takes the common list type, so the same helper reads the count from both the normal and the
    // festival list. The label holds a title, four spaces and running/total.
    static std::string countOf(EventListDialog* dialog) {
        return dialog->find<engine::Label>("img_count_back/lbl_processing_title")->text();
    }
    static std::string textOf(EventItem* row, std::string_view path) { return row->find<engine::Label>(path)->text(); }
    // Reads the server clock in whole seconds, the unit of starttime and endtime in the replies.
    static int now() { return static_cast<int>(ServerClock::getInstance().getCurrentTimeSeconds()); }
};

TEST_F(EventDialogTest, TheGiftCodesQuestionsOpenTheirLinksInTheBrowser) {
    auto* dialog = openDialog<ExchangeGiftCodeDialog>();
    ASSERT_NE(dialog, nullptr);
    advance(0.6f);
    auto* questions = dialog->find<engine::Label>("lbl_qa");
    questions->setText("<a href='https://valtorre.example/codes'>Where codes are found</a>");
    // Wherever the label sets its line, a touch on the link opens it.
    const engine::Rect area = questions->localBounds();
    // Stays empty until a point hits the link, which both ends the scan and tells a miss from a
    // hit at the origin.
    std::optional<engine::Vec2> onLink;
    // Scans down the label's height in steps of 4, at 30 in from its left edge, and stops at the
    // first hit. The test thus doesn't depend on the line's vertical alignment.
    for (float y = area.y; y < area.y + area.height && !onLink; y += 4) {
        const engine::Vec2 point = questions->convertToWorldSpace({area.x + 30, y});
        if (questions->textNode()->linkAt(point)) onLink = point;
    }
    ASSERT_TRUE(onLink.has_value());
    // Empties the record of shell calls first, so that the expectation after the tap sees only
    // what the tap caused.
    shell.takeCalls();
    tap(*onLink);
    EXPECT_THAT(shell.takeCalls(), ElementsAre("openLinkInBrowser(https://valtorre.example/codes)"));
}

TEST_F(EventDialogTest, TheListAsksOnceInAndShowsEachStateWithItsCountdown) {
    EventDialog* dialog = openList();
    EXPECT_THAT(requests, ElementsAre("Event/getEventList"));
    const int t = now();
    // Doubled braces are literal ones for fmt, and the numbered fields take the times below in
    // order. Event 1 ended an hour ago, event 2 starts in an hour, and event 3 started 60 seconds
    // ago with 90 left.
    receive("Event/getEventList", fmt::format(R"({{"eventList": [
        {{"id": 1, "type": 3, "eventName": "Over", "starttime": {0}, "endtime": {1}}},
        {{"id": 2, "type": 18, "eventName": "Soon", "starttime": {2}, "endtime": {3}}},
        {{"id": 3, "type": 4, "eventName": "Now", "starttime": {4}, "endtime": {5}}}]}})",
                                              t - 7200, t - 3600, t + 3600, t + 7200, t - 60, t + 90));
    EXPECT_THAT(idsOf(dialog->events()), ElementsAre(3, 2, 1));
    EXPECT_THAT(countOf(dialog), EndsWith("1/3"));
    // These row pointers are used again after the clock moves, which shows that the rows update in
    // place instead of being rebuilt.
    const std::vector<EventItem*> rows = dialog->rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(textOf(rows[0], "img_back/lbl_title"), "Now");
    EXPECT_TRUE(rows[0]->find<engine::Widget>("img_on")->isEnabled());
    // A running row counts to its end, here t + 90, and an upcoming one to its start, here t +
    // 3600. Both texts are compared with the formatter's own output, so the test doesn't fix the
    // wording.
    EXPECT_EQ(textOf(rows[0], "img_back/lbl_time"), TimeUtil::getDurationFullStringSeconds(90));
    EXPECT_FALSE(rows[1]->find<engine::Widget>("img_on")->isEnabled());
    EXPECT_EQ(textOf(rows[1], "img_back/lbl_time"), TimeUtil::getDurationFullStringSeconds(3600));
    EXPECT_FALSE(rows[2]->find<engine::Widget>("img_back/lbl_time_title")->isEnabled());
    EXPECT_EQ(textOf(rows[2], "img_back/lbl_time"), tr("event_ui_event_ended"));

    // The rows count down by themselves, and the running one ends in place: the order holds until the next list.
    ServerClock::getInstance().advance(120'000);
    advance(0.6f);
    EXPECT_EQ(textOf(rows[0], "img_back/lbl_time"), tr("event_ui_event_ended"));
    EXPECT_FALSE(rows[0]->find<engine::Widget>("img_on")->isEnabled());
    EXPECT_THAT(idsOf(dialog->events()), ElementsAre(3, 2, 1));
}

TEST_F(EventDialogTest, TheListAsksWhenItHasSlidInBehindTheOverlayAndWritesEachStateInItsColours) {
    // The flag has to be false beforehand, or the next check would prove nothing. Opening the
    // dialog sets it at once, before any request or reply.
    EXPECT_FALSE(playerStore().eventListOpened);
    auto* dialog = openDialog<EventDialog>();
    EXPECT_TRUE(playerStore().eventListOpened) << "the top bar's button may rest";
    advance(0.3f);
    EXPECT_THAT(requests, IsEmpty()) << "still sliding in";
    advance(0.3f);
    EXPECT_THAT(requests, ElementsAre("Event/getEventList"));
    // The mask is up while the reply is awaited; the matching check after receive shows that the
    // reply takes it down.
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());

    // The page behind, and the two side strips, the second mirrored at the right edge.
    std::vector<const CommonDialogBack*> backs;
    for (const auto& child : dialog->children()) {
        if (const auto* back = dynamic_cast<const CommonDialogBack*>(child.get())) backs.push_back(back);
    }
    ASSERT_EQ(backs.size(), 3u);
    EXPECT_EQ(backs[0]->zOrder(), -2);
    EXPECT_EQ(backs[0]->contentSize().height, 1280);
    for (const CommonDialogBack* side : {backs[1], backs[2]}) {
        EXPECT_EQ(side->zOrder(), -1);
        EXPECT_EQ(side->contentSize().width, 24);
        EXPECT_EQ(side->contentSize().height, 1280);
    }
    EXPECT_EQ(backs[1]->position().x, 0);
    // 696 + 24 = 720, the same width as the list's spacer, so the right strip ends at the edge.
    EXPECT_EQ(backs[2]->position().x, 696);

    const int t = now();
    receive("Event/getEventList", fmt::format(R"({{"eventList": [
        {{"id": 1, "type": 3, "eventName": "Over", "starttime": {0}, "endtime": {1}}},
        {{"id": 2, "type": 18, "eventName": "Soon", "starttime": {2}, "endtime": {3}}},
        {{"id": 3, "type": 4, "eventName": "Now", "starttime": {4}, "endtime": {5}}}]}})",
                                              t - 7200, t - 3600, t + 3600, t + 7200, t - 60, t + 90));
    EXPECT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown());
    EXPECT_EQ(countOf(dialog), tr("event_ui_processing_count_title") + "    1/3");
    auto* list = dialog->find<engine::ListView>("list_back");
    // One spacer plus three events. Item indexes in the list view are therefore one ahead of the
    // indexes in rows().
    ASSERT_EQ(list->itemCount(), 4);
    EXPECT_EQ(list->itemAt(0)->contentSize(), (engine::Size{720, 30})) << "the spacer";

    struct Case {
        const char* state;
        // A null caption means that the row hides its caption; the caption colour is then not
        // compared.
        const char* caption;
        engine::Color3 captionColour;
        engine::Color3 timeColour;
        bool on;
        const char* timeBack;
    };
    // The order must match the rows, since both are read with the same index: running, upcoming,
    // ended, as the list sorts them.
    const Case cases[] = {
        {"running",
         "event_ui_event_in_progress",
         {0, 129, 0},
         {54, 255, 0},
         true,
         "KarthaneUI/event_ui/event_ui_item_time_back.png"},
        {"upcoming",
         "event_ui_event_time_title",
         {0, 0, 0},
         {255, 255, 255},
         false,
         "KarthaneUI/event_ui/event_ui_item_time_back.png"},
        {"ended", nullptr, {}, {255, 0, 0}, false, "KarthaneUI/event_ui/event_ui_item_time_end.png"},
    };
    const std::vector<EventItem*> rows = dialog->rows();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& each = cases[i];
        EventItem* row = rows[i];
        EXPECT_EQ(shown(row, "img_back/lbl_time_title"), each.caption != nullptr) << each.state;
        if (each.caption) {
            EXPECT_EQ(text(row, "img_back/lbl_time_title"), tr(each.caption)) << each.state;
            EXPECT_EQ(row->find<engine::Label>("img_back/lbl_time_title")->color(), each.captionColour) << each.state;
        } else {
            // The hidden caption holds a single space, not an empty text.
            EXPECT_EQ(text(row, "img_back/lbl_time_title"), " ") << each.state;
        }
        EXPECT_EQ(row->find<engine::Label>("img_back/lbl_time")->color(), each.timeColour) << each.state;
        EXPECT_EQ(shown(row, "img_on"), each.on) << each.state;
        EXPECT_EQ(row->find<engine::ImageView>("img_back/img_time_back")->pictureName(), each.timeBack) << each.state;
    }
}

TEST_F(EventDialogTest, AnEmptyListLeavesOnlyTheSpacerAndTheSweepRestsOverIt) {
    EventDialog* dialog = openList();
    receive("Event/getEventList", R"({"eventList": []})");
    EXPECT_THAT(dialog->rows(), IsEmpty());
    EXPECT_EQ(dialog->find<engine::ListView>("list_back")->itemCount(), 1) << "the spacer on top";
    EXPECT_THAT(countOf(dialog), EndsWith("0/0"));
    // Runs three seconds of frames with no rows in the list. Nothing is compared afterwards; the
    // step is there to run the per-frame work over an empty list.
    advance(3.0f);
}

TEST_F(EventDialogTest, ATapOnTheRowOrItsButtonOpensTheEventsDetail) {
    EventDialog* dialog = openList();
    const int t = now();
    receive("Event/getEventList",
            fmt::format(R"({{"eventList": [{{"id": 1, "type": 3, "starttime": {}, "endtime": {}}}]}})", t, t + 60));
    EventItem* row = dialog->rows().front();
    // The button and the title label lead to the same detail, so a touch anywhere between them on
    // the row must not be taken to need the button.
    for (const std::string_view where : {"img_back/btn_check", "img_back/lbl_title"}) {
        // Drops the requests recorded so far, first the list's own and then those of the previous
        // round, so that exactly one detail request is expected per tap.
        forget();
        tapOn(row, where);
        advance(0.6f);
        EXPECT_THAT(requests, ElementsAre("Event/getSoldierKillInfo")) << where;
        auto* detail = ViewController::getInstance().getDialog<EventDetailSoldierKill>();
        ASSERT_NE(detail, nullptr) << where;
        // The detail has to be closed and given time to leave before the next round, which taps
        // the row beneath it and looks up a newly opened detail.
        detail->hideDialog();
        advance(0.6f);
    }
}

TEST_F(EventDialogTest, TheFestivalsListTakesItsTitleShowsTheTicketsAndKeepsTheFestivalsCounters) {
    // Set before the dialog is opened, because its title is checked before any reply has come:
    // type 2 gives the anniversary title.
    writablePlayer().oneYearEventType = 2;
    auto* dialog = openDialog<OneYearEventDialog>();
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("Event/getOneYearEventList"));
    GeneralTitleBar* title = nullptr;
    for (engine::Widget* each : dialog->widgetChildren()) {
        if (auto* bar = dynamic_cast<GeneralTitleBar*>(each)) title = bar;
    }
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->find<engine::Label>("txt_title")->text(), tr("event_oneyear_list_title_anniversary"));
    const int t = now();
    // Field {2} is used twice: t is both the start of event 2 and the end of event 3. Both count
    // as running and keep the reply's order, so the ended event 1 moves from first to last.
    receive("Event/getOneYearEventList", fmt::format(R"({{"eventList": [
        {{"id": 1, "type": 1103, "starttime": {0}, "endtime": {1}}},
        {{"id": 2, "type": 1104, "starttime": {2}, "endtime": {3}}},
        {{"id": 3, "type": 1102, "starttime": {4}, "endtime": {2}}}],
        "ticketCount": 12345, "beerExchangeCount": 5, "beerExchangeTicketCount": 10,
        "oneValue": "43,2,70,1", "yearValue": "84,1"}})",
                                                     t - 7200, t - 3600, t, t + 3600, t - 60));
    EXPECT_THAT(idsOf(dialog->events()), ElementsAre(2, 3, 1)) << "starting now and ending now both run";
    EXPECT_THAT(countOf(dialog), EndsWith("2/3"));
    ASSERT_EQ(dialog->rows().size(), 3u);
    EXPECT_NE(dynamic_cast<OneYearEventItem*>(dialog->rows()[0]), nullptr);
    // Looks the label up on each call, so the second use reads the text after the score has
    // changed.
    const auto tickets = [&] {
        return dialog->find<engine::Label>("img_title_back/img_ticket_back/lbl_ticket")->text();
    };
    EXPECT_EQ(tickets(), "12345") << "in plain decimal";

    const OneYearEventDataManager& festival = OneYearEventDataManager::getInstance();
    // The reply's counters land in the festival's shared manager: ticketCount becomes the total
    // score, and beerExchangeCount the number of beers a letter needs.
    EXPECT_EQ(festival.getTotalScore(), 12345);
    EXPECT_EQ(festival.getLetterNeedBeer(), 5);
    EXPECT_EQ(festival.getBeerExchangeTicketCount(), 10);
    // The comma list is read in pairs, joined by * and each followed by a space: "43,2,70,1"
    // becomes "43*2 70*1 ". The trailing space is part of the expected text.
    EXPECT_EQ(festival.getExchangeOneValue(), "43*2 70*1 ");
    EXPECT_EQ(festival.getExchangeYearValue(), "84*1 ");
    // No reply is involved here: setting the score in the manager alone has to reach the label of
    // the open list.
    OneYearEventDataManager::getInstance().setTotalScore(7);
    EXPECT_EQ(tickets(), "7") << "an exchange elsewhere shows on the open list";

    // A row opens its detail while the festival's list is open.
    forget();
    // Row 0 is event 2 of type 1104, which opens the beer detail.
    tapOn(dialog->rows()[0], "img_back/btn_check");
    advance(0.6f);
    EXPECT_NE(ViewController::getInstance().getDialog<EventDetailBeerDialog>(), nullptr);
}

/// Blocks of the given heights, stacked by the base.
class Blocks : public EventBaseDetailDialog {
public:
    // Clears first, so that a second call replaces the blocks, and lays out last, since positions
    // and content height depend on all the heights together.
    void fill(const std::vector<float>& heights) {
        clearComponents();
        for (float height : heights) {
            auto* block = engine::create<engine::Layout>();
            block->setContentSize({720, height});
            addComponent(block);
        }
        layoutComponent();
    }
    // The visible height of the scroll view; innerHeight is that of its content. They are equal
    // while the blocks fit.
    float viewHeight() const { return scrollView()->contentSize().height; }
    float innerHeight() const { return scrollView()->innerSize().height; }
};

TEST_F(EventDialogTest, TheDetailStacksItsBlocksFromTheTopAndHidesThoseOffScreen) {
    auto* detail = openDialog<Blocks>(MemEventItem{.eventName = "Soldiers' Glory"}, EventEntranceType::EventList);
    advance(0.6f);
    EXPECT_EQ(detail->find<engine::Label>("lbl_title")->text(), "Soldiers' Glory");

    // Shorter than the view: at the top, 25 below its edge.
    detail->fill({100, 200});
    const float view = detail->viewHeight();
    EXPECT_EQ(detail->innerHeight(), view);
    // Positions count upwards from the bottom and name a block's lower edge. The first block sits
    // 25 + 100 below the top, the second 25 + 100 + 200.
    EXPECT_EQ(detail->components()[0]->position().y, view - 100 - 25);
    EXPECT_EQ(detail->components()[1]->position().y, view - 300 - 25);

    // Taller: the content grows and the last block ends at its bottom; a refill replaces the blocks.
    detail->fill(std::vector<float>(12, 300));
    ASSERT_EQ(detail->components().size(), 12u);
    // The 25 at the top counts towards the content: 25 + 3600 = 3625. The last block's lower edge
    // is then 3625 - 25 - 3600 = 0.
    EXPECT_EQ(detail->innerHeight(), 25 + 12 * 300);
    EXPECT_EQ(detail->components().back()->position().y, 0);
    // Visibility is read after some frames have run, so that it reflects the new layout.
    advance(0.1f);
    EXPECT_TRUE(detail->components().front()->isVisible());
    EXPECT_FALSE(detail->components().back()->isVisible()) << "far below the screen";
}

TEST_F(EventDialogTest, ADetailShowsABlockFromTheBottomOfTheScreenUpTo1230) {
    auto* detail = openDialog<Blocks>(MemEventItem{.eventName = "Bands"}, EventEntranceType::EventList);
    advance(0.6f);
    detail->fill({100});
    engine::Widget* block = detail->components().front();
    auto* page = detail->find<engine::ScrollView>("scr_back");
    // Moves the content by the gap between the wanted and the present world height, then checks
    // where the block really came to rest, so a scroll view that pulled the content back would be
    // noticed.
    const auto placeAt = [&](float worldY) {
        const float y = block->convertToWorldSpace({0, 0}).y;
        page->setInnerOffset({0, page->innerOffset().y + worldY - y});
        advance(0.05f);
        EXPECT_NEAR(block->convertToWorldSpace({0, 0}).y, worldY, 0.01f);
    };
    struct Case {
        float y;
        bool visible;
    };
    // Each limit is tried on both sides. The block is 100 high, so at -100 its upper edge just
    // touches 0 and it still shows, while at -101 it lies wholly below. At the top the lower edge
    // decides: 1230 shows, 1231 doesn't.
    for (const Case each : {Case{1230, true}, Case{1231, false}, Case{-100, true}, Case{-101, false}}) {
        placeAt(each.y);
        EXPECT_EQ(block->isVisible(), each.visible) << each.y;
    }
}

TEST_F(EventDialogTest, TheFestivalsListAsksOnceItHasSlidInAndCountsThoseAtTheirEdgesAsRunning) {
    writablePlayer().oneYearEventType = 2;
    auto* dialog = openDialog<OneYearEventDialog>();
    advance(0.3f);
    EXPECT_THAT(requests, IsEmpty()) << "still sliding in";
    advance(0.3f);
    EXPECT_THAT(requests, ElementsAre("Event/getOneYearEventList"));
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    const int t = now();
    // Event 1 ends exactly at t and still counts as running, while event 2 starts 10 seconds
    // later, hence 1/2. This reply carries no exchange fields, only the ticket count.
    receive("Event/getOneYearEventList", fmt::format(R"({{"eventList": [
        {{"id": 1, "type": 1103, "starttime": {0}, "endtime": {1}}},
        {{"id": 2, "type": 1104, "starttime": {2}, "endtime": {3}}}], "ticketCount": 3}})",
                                                     t - 50, t, t + 10, t + 20));
    EXPECT_EQ(countOf(dialog), tr("event_ui_processing_count_title") + "    1/2");
    auto* list = dialog->find<engine::ListView>("list_back");
    ASSERT_EQ(list->itemCount(), 3);
    EXPECT_EQ(list->itemAt(0)->contentSize(), (engine::Size{720, 30})) << "the spacer";
}

}  // namespace
