#include <algorithm>

#include "data/DataManager.h"
#include "journeys/CityTouches.h"
#include "support/game/JourneyTest.h"
#include "util/LocalizationManager.h"

namespace {

class EventListJourneyTest : public CityJourneyTest {};

TEST_F(EventListJourneyTest, TheTopBarOpensTheListWithTheRunningEventsFirstAndTheirCount) {
    game.tap("CityTopBar/pnl_event_scale_pnl/pnl_event");
    game.wait("EventDialog/EventItem");
    EXPECT_TRUE(data().eventListOpened);
    const std::string count = game.text("EventDialog/img_count_back/lbl_processing_title");
    EXPECT_THAT(count, testing::StartsWith(tr("event_ui_processing_count_title")));
    EXPECT_THAT(count, testing::EndsWith("/17"));
    EXPECT_TRUE(game.isShown("EventDialog/EventItem/img_on")) << "a running event marks its row";

    // No event has its detail here yet: the row says so rather than doing nothing.
    game.tap("EventDialog/EventItem/btn_check");
    game.waitUntil("the toast",
                   [] { return std::ranges::count(journeys::toastTexts(), tr("screen_not_available")) > 0; });
    game.back();
    game.waitGone("EventDialog");
}

}  // namespace
