#include "engine/text/Markup.h"
#include "engine/widgets/Label.h"
#include "features/cityadmin/CitySummaryInfoDialog.h"
#include "features/cityadmin/SummaryRules.h"
#include "routes/CityAdmin.h"
#include "support/game/HandlerTest.h"

using namespace summaryRules;
using testing::ElementsAre;

namespace {

TEST(SummaryRulesTest, TheWarningsTakeTurnsAndTheTrendsFollowTheStableLevel) {
    const struct {
        int morale, tax, people, working;
        const char* warning;
    } cases[] = {
        {29, 80, 10, 20, "city_summary_ui_warning_peoplemind"},
        {30, 71, 10, 20, "city_summary_ui_warning_tax"},
        {30, 70, 10, 20, "city_summary_ui_warning_people"},
        {30, 70, 20, 20, ""},
    };
    for (const auto& c : cases) {
        const MemCityResource city{.morale = c.morale, .people = c.people, .peopleWorking = c.working, .tax = c.tax};
        EXPECT_EQ(warningKey(city), c.warning);
    }
    EXPECT_EQ(trendOf(5, 9), Trend::Rising);
    EXPECT_EQ(trendOf(9, 5), Trend::Falling);
    EXPECT_EQ(trendOf(5, 5), Trend::Steady);
}

TEST(SummaryRulesTest, HeroesFillTheFirstPlacesAndTheHallOpensTheRest) {
    using enum Slot;
    EXPECT_THAT(heroSlots(0, 0), testing::Each(Locked));
    EXPECT_THAT(heroSlots(3, 5), ElementsAre(Hero, Hero, Hero, Open, Open, Locked, Locked, Locked, Locked, Locked));
    EXPECT_THAT(heroSlots(2, 0),
                ElementsAre(Hero, Hero, Locked, Locked, Locked, Locked, Locked, Locked, Locked, Locked));
    EXPECT_THAT(heroSlots(14, 99), testing::Each(Hero));
    EXPECT_EQ(groupHeight(0), 70);
    EXPECT_EQ(groupHeight(4), 70);
    EXPECT_EQ(groupHeight(5), 130);
}

TEST(SummaryRulesTest, ASwipeOfFiftyPointsTurnsThePageWithinItsEnds) {
    EXPECT_EQ(swipedTo(CitySummaryInfoPanelIndex::City, 400, 350), CitySummaryInfoPanelIndex::Heroes);
    EXPECT_EQ(swipedTo(CitySummaryInfoPanelIndex::City, 400, 351), std::nullopt);
    EXPECT_EQ(swipedTo(CitySummaryInfoPanelIndex::Heroes, 300, 350), CitySummaryInfoPanelIndex::City);
    EXPECT_EQ(swipedTo(CitySummaryInfoPanelIndex::City, 300, 500), std::nullopt);
    EXPECT_EQ(swipedTo(CitySummaryInfoPanelIndex::Army, 500, 300), std::nullopt);
}

using SummaryTest = HandlerTest;

TEST_F(SummaryTest, TheOfficialIsTheHeroInOfficeAndDismissedHeroesAreLeftOut) {
    routes::showCitySummary();
    advance(0.6f);
    auto* summary = view().getDialog<CitySummaryInfoDialog>();
    ASSERT_NE(summary, nullptr);
    EXPECT_THAT(requests, ElementsAre("City/getMilitaryOfCity", "Office/getHeroListWithLargessTime"));
    receive("City/getMilitaryOfCity", R"({"soldierList": [{"sid": 1, "count": 0}, {"sid": 2, "count": 30}]})");
    receive("Office/getHeroListWithLargessTime", R"({"heroList": [
        {"hid": 1, "name": "<b>Rowan</b>", "state": 1, "level": 4}, {"hid": 2, "name": "Gone", "state": 5},
        {"hid": 3, "name": "Osric", "state": 0}]})");
    ASSERT_TRUE(summary->official());
    EXPECT_EQ(summary->official()->hid, 1);
    CitySummaryInfoOfficialPanel* city = nullptr;
    for (const auto& page : summary->find<engine::Widget>("img_back/pnl_back")->children())
        city = city ? city : dynamic_cast<CitySummaryInfoOfficialPanel*>(page.get());
    ASSERT_NE(city, nullptr);
    // A hero's name is the player's text, and goes into markup escaped.
    EXPECT_EQ(city->find<engine::Label>("pnl_official_info/lbl_name")->text(),
              engine::escapeMarkup("<b>Rowan</b>") + "(Lv. 4)");

    summary->switchToPanel(CitySummaryInfoPanelIndex::Heroes);
    EXPECT_EQ(summary->page(), CitySummaryInfoPanelIndex::Heroes);
    drag({500, 600}, {440, 600});
    EXPECT_EQ(summary->page(), CitySummaryInfoPanelIndex::Army) << "a swipe to the left turns to the next page";
    drag({300, 600}, {340, 600});
    EXPECT_EQ(summary->page(), CitySummaryInfoPanelIndex::Army) << "too short";
}

}  // namespace
