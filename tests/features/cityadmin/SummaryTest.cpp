/*
 * Checks the city summary, a dialog with pages for the city, its heroes and its army. Plain rules
 * come first: which warning shows, which way a figure moves, how hero places are filled, how high
 * a group of troops is and when a swipe turns the page. The dialog tests then share one path: open
 * by route, wait for the slide to end, answer the two requests it makes, switch to a page and look
 * at its cells. The answers bring more than data, as a mask lies over the scene while requests
 * wait. The last tests follow the taps that lead from the summary to other dialogs.
 */
#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "data/RecruitUtil.h"
#include "data/stores/CityStore.h"
#include "data/stores/Writable.h"
#include "engine/text/Markup.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/cityadmin/CitySummaryInfoDialog.h"
#include "features/cityadmin/SummaryRules.h"
#include "features/heroes/Appoint.h"
#include "features/heroes/HeroDetail.h"
#include "features/heroes/Hotel.h"
#include "features/heroes/RecruitHall.h"
#include "routes/CityAdmin.h"
#include "support/game/HandlerTest.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/troops/CitySummaryInfoSoldierItem.h"
#include "util/LocalizationManager.h"

using namespace summaryRules;
using testing::ElementsAre;

namespace {

TEST(SummaryRulesTest, TheWarningsTakeTurnsAndTheTrendsFollowTheStableLevel) {
    // The first case meets all three conditions and gets the morale warning; each later case
    // clears the one before, which gives the order morale, tax, people. The limits are exact:
    // morale 30, tax 70 and 20 people for 20 working raise nothing. With no warning the key is
    // empty.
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
    // The first number is the present value and the second the stable one it moves toward, so 5
    // against 9 rises.
    EXPECT_EQ(trendOf(5, 9), Trend::Rising);
    EXPECT_EQ(trendOf(9, 5), Trend::Falling);
    EXPECT_EQ(trendOf(5, 5), Trend::Steady);
}

TEST(SummaryRulesTest, HeroesFillTheFirstPlacesAndTheHallOpensTheRest) {
    using enum Slot;
    EXPECT_THAT(heroSlots(0, 0), testing::Each(Locked));
    // The second number counts open places from the start of the list, those with heroes included.
    // With 3 heroes and 5 open, places 4 and 5 are Open and the last five Locked. Heroes keep
    // their places even when that number is 0, as the next case shows.
    EXPECT_THAT(heroSlots(3, 5), ElementsAre(Hero, Hero, Hero, Open, Open, Locked, Locked, Locked, Locked, Locked));
    EXPECT_THAT(heroSlots(2, 0),
                ElementsAre(Hero, Hero, Locked, Locked, Locked, Locked, Locked, Locked, Locked, Locked));
    // The list has ten places, so both numbers have to be cut to that; 14 heroes must not run past
    // the end.
    EXPECT_THAT(heroSlots(14, 99), testing::Each(Hero));
    // Four cells go in a row, and the height is 10 plus 60 for each row: 5 cells need two rows, 10
    // + 2 x 60 = 130. An empty group still gets the height of one row, 70.
    EXPECT_EQ(groupHeight(0), 70);
    EXPECT_EQ(groupHeight(4), 70);
    EXPECT_EQ(groupHeight(5), 130);
}

TEST(SummaryRulesTest, ASwipeOfFiftyPointsTurnsThePageWithinItsEnds) {
    // The two numbers are the x where the swipe starts and where it ends. From 400 to 350 is
    // exactly 50 and turns the page; ending at 351 makes it 49 and does not. A move to the left
    // goes to the next page, one to the right goes back, and a move outward from the first or last
    // page gives none.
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
    // State 1 marks the hero in office, so of the three in the reply Rowan is the one found.
    ASSERT_TRUE(summary->official());
    EXPECT_EQ(summary->official()->hid, 1);
    CitySummaryInfoOfficialPanel* city = nullptr;
    // The page is told by its type among the children; once city is set, the loop leaves it alone.
    for (const auto& page : summary->find<engine::Widget>("img_back/pnl_back")->children())
        city = city ? city : dynamic_cast<CitySummaryInfoOfficialPanel*>(page.get());
    ASSERT_NE(city, nullptr);
    // A hero's name is the player's text, and goes into markup escaped.
    EXPECT_EQ(city->find<engine::Label>("pnl_official_info/lbl_name")->text(),
              engine::escapeMarkup("<b>Rowan</b>") + "(Lv. 4)");

    summary->switchToPanel(CitySummaryInfoPanelIndex::Heroes);
    EXPECT_EQ(summary->page(), CitySummaryInfoPanelIndex::Heroes);
    // 60 points to the left pass the limit of 50. The 40 to the right further down do not, or the
    // summary would be back at Heroes.
    drag({500, 600}, {440, 600});
    EXPECT_EQ(summary->page(), CitySummaryInfoPanelIndex::Army) << "a swipe to the left turns to the next page";
    drag({300, 600}, {340, 600});
    EXPECT_EQ(summary->page(), CitySummaryInfoPanelIndex::Army) << "too short";
}

// Finds a page by its type among the direct children of the panel that holds the pages. It gives
// null if there is none, so callers assert before they use it. The dialog owns the page, and the
// pointer must not outlive it.
template <class Page>
Page* summaryPage(CitySummaryInfoDialog& summary) {
    for (const auto& page : summary.find<engine::Widget>("img_back/pnl_back")->children()) {
        if (auto* found = dynamic_cast<Page*>(page.get())) return found;
    }
    return nullptr;
}

// Keeps the order of the children, which the layout checks rely on when they take a cell by its
// index. Children of other types are skipped, and cells deeper down are not searched for.
template <class Cell>
std::vector<Cell*> summaryCells(engine::Node& node) {
    std::vector<Cell*> cells;
    for (const auto& child : node.children()) {
        if (auto* cell = dynamic_cast<Cell*>(child.get())) cells.push_back(cell);
    }
    return cells;
}

TEST_F(SummaryTest, TheFiguresAreAskedOnceInPlaceAndThePagesLayTheirCellsOut) {
    // Morale 60 lies above its stable 50 and so falls; 900 people lie below their stable 1000 and
    // so rise. The two label colours checked further down follow from these pairs.
    writableCity().cityResource = {.cid = kCityId,
                                   .complaint = 3,
                                   .morale = 60,
                                   .moraleStable = 50,
                                   .people = 900,
                                   .peopleStable = 1000,
                                   .peopleMax = 2000,
                                   .tax = 35};
    routes::showCitySummary();
    EXPECT_TRUE(requests.empty()) << "nothing before the slide has ended";
    advance(0.6f);
    auto* summary = view().getDialog<CitySummaryInfoDialog>();
    ASSERT_NE(summary, nullptr);
    EXPECT_THAT(requests, ElementsAre("City/getMilitaryOfCity", "Office/getHeroListWithLargessTime"));
    // This is the later of the two requests, the one for the heroes.
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    // The heroes are answered first, against the order of the requests, and the city page is
    // checked before the army's reply is in: it must fill without waiting for those figures.
    receive("Office/getHeroListWithLargessTime", R"({"heroList": [
        {"hid": 1, "name": "Rowan", "state": 1, "level": 4, "affairsBase": 40, "braveryBase": 30, "wisdomBase": 20},
        {"hid": 3, "name": "Osric", "state": 0, "level": 2}]})");
    auto* city = summaryPage<CitySummaryInfoOfficialPanel>(*summary);
    ASSERT_NE(city, nullptr);
    const MemHero& official = *summary->official();
    // Builds the label's markup around a percentage that comes from RecruitUtil and not from the
    // bases in the reply, so the test does not repeat how a hero's actual values are worked out.
    // Resource and building both go by affairs, training by bravery and research by wisdom.
    const auto bonus = [](const char* key, int value) {
        return "<font color='#e8d3b5'>" + tr(key) + " </font><font color='#36ff00'>+" + std::to_string(value) +
               "%</font>";
    };
    EXPECT_EQ(text(*city, "pnl_official_info/lbl_resource"),
              bonus("starhero_rumor_txt_resourceadd", RecruitUtil::getActualAffairs(official)));
    EXPECT_EQ(text(*city, "pnl_official_info/lbl_building"),
              bonus("starhero_rumor_txt_buildadd", RecruitUtil::getActualAffairs(official)));
    EXPECT_EQ(text(*city, "pnl_official_info/lbl_train"),
              bonus("starhero_rumor_txt_trainadd", RecruitUtil::getActualBravery(official)));
    EXPECT_EQ(text(*city, "pnl_official_info/lbl_research"),
              bonus("starhero_rumor_txt_scienceadd", RecruitUtil::getActualWisdom(official)));
    EXPECT_EQ(text(*city, "panel_info/text_tax_rate"), "35%");
    EXPECT_EQ(text(*city, "panel_info/text_population"), "900");
    EXPECT_EQ(text(*city, "panel_info/text_population_max"), "2,000") << "a form left open";
    // Green stands for a figure on the rise, red for one on the fall.
    EXPECT_EQ(city->find<engine::Label>("panel_info/text_population")->color(), engine::Color3(54, 255, 0));
    EXPECT_EQ(city->find<engine::Label>("panel_info/text_happiness")->color(), engine::Color3(216, 0, 0));

    // The counts sit at the limits: a soldier count of 0 is dropped while 1 stays, an out troop of
    // 0 stays, and 1500 and 12345 are large enough for the short form.
    receive("City/getMilitaryOfCity", R"({"defenceList": [{"did": 2, "count": 15}, {"did": 4, "count": 1500}],
        "soldierList": [{"sid": 1, "count": 0}, {"sid": 2, "count": 30}, {"sid": 3, "count": 1},
                        {"sid": 4, "count": 2}, {"sid": 5, "count": 3}, {"sid": 6, "count": 12345}],
        "myOutTroopList": [{"sid": 7, "count": 0}]})");

    summary->switchToPanel(CitySummaryInfoPanelIndex::Heroes);
    advance(0.4f);
    auto* heroes = summaryPage<CitySummaryInfoHeroPanel>(*summary);
    ASSERT_NE(heroes, nullptr);
    auto* scroll = heroes->find<engine::ScrollView>("scr_back");
    std::vector<engine::Widget*> cells;
    // All ten places have a cell though only two heroes came. The check below stops the test
    // before a missing one is used.
    for (int i = 0; i < 10; ++i) cells.push_back(scroll->find<engine::Widget>(fmt::format("cell_{}", i)));
    ASSERT_THAT(cells, testing::Not(testing::Contains(nullptr)));
    // 18 is the gap between two rows, and half of it, 9, lies under each cell. Ten cells in two
    // columns make the five rows counted below.
    const float pitch = cells[0]->contentSize().height + 18;
    const float inner = scroll->innerContainer()->contentSize().height;
    EXPECT_FLOAT_EQ(inner, std::max(5 * pitch, scroll->contentSize().height)) << "never lower than the view";
    EXPECT_FLOAT_EQ(scroll->innerContainer()->contentSize().width, scroll->contentSize().width);
    // These indices cover both columns and the first, a middle and the last row. y counts from the
    // bottom, so cell 4, in column 0 and row 2, lies at inner - 3 x pitch + 9.
    for (int i : {0, 1, 4, 9}) {
        EXPECT_FLOAT_EQ(cells[static_cast<std::size_t>(i)]->position().x,
                        8 + static_cast<float>(i % 2) * scroll->contentSize().width / 2)
            << i;
        EXPECT_FLOAT_EQ(cells[static_cast<std::size_t>(i)]->position().y,
                        inner - static_cast<float>(i / 2 + 1) * pitch + 9)
            << i;
    }
    // Osric is second in the reply and so gets the second cell.
    EXPECT_EQ(text(*cells[1], "pnl_hero/lbl_level"), tr("rank_hero_txt_level") + "2");

    summary->switchToPanel(CitySummaryInfoPanelIndex::Army);
    advance(0.4f);
    auto* army = summaryPage<CitySummaryInfoSoldierPanel>(*summary);
    ASSERT_NE(army, nullptr);
    std::vector<engine::Widget*> groups;
    for (const auto& child : army->find<engine::ScrollView>("scr_back")->innerContainer()->children())
        groups.push_back(dynamic_cast<engine::Widget*>(child.get()));
    ASSERT_EQ(groups.size(), 8u) << "four titles and four groups";
    // Titles and groups take turns from index 0, so the groups have the odd places: 1 for the
    // defences, 3 for the soldiers, 5 for the troops that are out.
    const auto defences = summaryCells<CitySummaryInfoSoldierItem>(*groups[1]);
    ASSERT_EQ(defences.size(), 2u);
    EXPECT_FLOAT_EQ(groups[1]->contentSize().height, 70);
    // Defences stand 120 apart and soldiers 148, both from a left edge of 18.
    EXPECT_FLOAT_EQ(defences[1]->position().x, 18 + 120);
    EXPECT_FLOAT_EQ(defences[1]->position().y, 10);
    EXPECT_EQ(text(*defences[1], "lbl_count"), "1.5k");
    const auto soldiers = summaryCells<CitySummaryInfoSoldierItem>(*groups[3]);
    ASSERT_EQ(soldiers.size(), 5u) << "none of a count below 1";
    const float height = groups[3]->contentSize().height;
    EXPECT_FLOAT_EQ(height, 10 + 2 * 60);
    // A height of 130 puts the first row at 70 and the second at 10. The fifth soldier starts the
    // second row, back at x 18.
    EXPECT_FLOAT_EQ(soldiers[0]->position().y, height - 60);
    EXPECT_FLOAT_EQ(soldiers[3]->position().x, 18 + 3 * 148);
    EXPECT_FLOAT_EQ(soldiers[4]->position().x, 18);
    EXPECT_FLOAT_EQ(soldiers[4]->position().y, height - 120);
    // The fifth cell is sid 6, since sid 1 was dropped for its count of 0 and the rest keep the
    // order of the reply.
    EXPECT_EQ(text(*soldiers[4], "lbl_count"), "12.3k");
    EXPECT_EQ(summaryCells<CitySummaryInfoSoldierItem>(*groups[5]).size(), 1u) << "an out troop of 0 is shown";
    // The groups stack from the top of the inner container.
    float top = army->find<engine::ScrollView>("scr_back")->innerContainer()->contentSize().height;
    // After each widget top comes down by its height, so a gap or an overlap between a title and
    // its group fails.
    for (engine::Widget* widget : groups) {
        EXPECT_FLOAT_EQ(widget->position().x, 0);
        EXPECT_FLOAT_EQ(widget->position().y, top - widget->contentSize().height);
        top -= widget->contentSize().height;
    }
}

TEST_F(SummaryTest, APageSlidesInFromItsSideWithItsDotAndTitle) {
    routes::showCitySummary();
    advance(0.6f);
    auto* summary = view().getDialog<CitySummaryInfoDialog>();
    ASSERT_NE(summary, nullptr);
    // A lit dot is told from a dark one by its picture, whose name ends in _on for the page that
    // is shown.
    const auto dot = [&](int page) {
        return summary->find<engine::ImageView>(fmt::format("img_back/img_page_{}", page))->pictureName();
    };
    EXPECT_EQ(dot(0), "KarthaneUI/citysummary_ui/city_summary_ui_page_dot_city_on.png");
    EXPECT_EQ(dot(1), "KarthaneUI/citysummary_ui/city_summary_ui_page_dot_hero.png");
    // Replies without any lists are enough to end the wait, so that the mask does not lie over the
    // taps that follow.
    receive("City/getMilitaryOfCity", "{}");
    receive("Office/getHeroListWithLargessTime", "{}");
    tapOn(summary, "img_back/img_page_2");
    ASSERT_EQ(summary->page(), CitySummaryInfoPanelIndex::Army);
    auto* army = summaryPage<CitySummaryInfoSoldierPanel>(*summary);
    ASSERT_NE(army, nullptr);
    // No time has passed since the tap, so the page still stands at the start of its slide, one
    // full width to the right.
    EXPECT_FLOAT_EQ(army->position().x, army->contentSize().width) << "forward, from the right";
    EXPECT_EQ(dot(2), "KarthaneUI/citysummary_ui/city_summary_ui_page_dot_army_on.png");
    EXPECT_EQ(dot(0), "KarthaneUI/citysummary_ui/city_summary_ui_page_dot_city.png");
    advance(0.35f);
    EXPECT_FLOAT_EQ(army->position().x, 0);
    advance(0.3f);
    EXPECT_EQ(text(*summary, "img_back/img_title_back/lbl_title"), tr("city_summary_ui_panel_title_soldier"));
    tapOn(summary, "img_back/img_page_1");
    auto* heroes = summaryPage<CitySummaryInfoHeroPanel>(*summary);
    ASSERT_NE(heroes, nullptr);
    // Heroes come before Army, so this slide starts one width to the left instead.
    EXPECT_FLOAT_EQ(heroes->position().x, -heroes->contentSize().width) << "back, from the left";
}

TEST_F(SummaryTest, AnEmptyHeroPlaceNeedsTheHotelAndALockedOneTheRecruitHall) {
    // The office at level 2 opens two places, and no hotel is added. With no heroes, cells 0 and 1
    // are open and cell 2 is the first locked one.
    writableCity().addBuilding({.bid = BuildingKind::Office, .cid = kCityId, .id = 30, .level = 2});
    routes::showCitySummary();
    advance(0.6f);
    auto* summary = view().getDialog<CitySummaryInfoDialog>();
    ASSERT_NE(summary, nullptr);
    receive("City/getMilitaryOfCity", "{}");
    receive("Office/getHeroListWithLargessTime", R"({"heroList": []})");
    summary->switchToPanel(CitySummaryInfoPanelIndex::Heroes);
    advance(0.4f);
    auto* heroes = summaryPage<CitySummaryInfoHeroPanel>(*summary);
    ASSERT_NE(heroes, nullptr);
    auto* open = heroes->find<engine::Widget>("scr_back/cell_1");
    auto* locked = heroes->find<engine::Widget>("scr_back/cell_2");
    EXPECT_EQ(text(*open, "pnl_blank/lbl_des"), tr("city_summary_info_hero_recruit")) << "two places by the hall";
    EXPECT_EQ(text(*locked, "pnl_blank/lbl_des"), tr("city_summary_info_hero_upgrade_office"));
    tapOn(open);
    // The hotel has to be looked for before the dialogs are removed; otherwise the player would
    // lose the summary and get nothing in its place.
    EXPECT_THAT(toasts(), ElementsAre(tr("bottom_toast_no_publichouse")));
    EXPECT_NE(view().getDialog<CitySummaryInfoDialog>(), nullptr) << "nothing is left";
}

// The pages open the hero's detail from the plus of his cell, the hotel and the hall only when they are not open yet,
// and the appointment in the summary's place.
TEST_F(SummaryTest, TheHeroPlacesOpenTheDetailTheHotelAndTheHallAndTheOfficialOpensTheAppointment) {
    // One hero and two open places put each kind of cell among the first three: cell 0 has the
    // hero, cell 1 is open and cell 2 is locked.
    writableCity().addBuilding({.bid = BuildingKind::Office, .cid = kCityId, .id = 30, .level = 2});
    writableCity().addBuilding({.bid = BuildingKind::Hotel, .cid = kCityId, .id = 31, .level = 3});
    const auto openHeroes = [this]() -> CitySummaryInfoHeroPanel* {
        routes::showCitySummary();
        advance(0.6f);
        auto* summary = view().getDialog<CitySummaryInfoDialog>();
        // Null is returned because the ASSERT macros leave with a plain return and do not compile
        // in a function that gives a value; the callers assert instead.
        if (!summary) return nullptr;
        receive("City/getMilitaryOfCity", "{}");
        receive("Office/getHeroListWithLargessTime", R"({"heroList": [{"hid": 1, "name": "Rowan", "level": 4}]})");
        summary->switchToPanel(CitySummaryInfoPanelIndex::Heroes);
        advance(0.4f);
        return summaryPage<CitySummaryInfoHeroPanel>(*summary);
    };
    CitySummaryInfoHeroPanel* heroes = openHeroes();
    ASSERT_NE(heroes, nullptr);
    auto* hero = heroes->find<engine::Widget>("scr_back/cell_0");
    tapOn(hero);
    auto* detail = view().getDialog<HeroDetailDialog>();
    ASSERT_NE(detail, nullptr);
    const engine::Widget* plus = hero->find<engine::Widget>("pnl_blank/img_add");
    // The position of the plus counts from its parent, so the parent turns it into world
    // coordinates. The detail is compared before any time passes, while it is still where it
    // starts.
    const engine::Vec2 from = plus->parent()->convertToWorldSpace(plus->position());
    EXPECT_NEAR(detail->position().x, from.x, 0.5f);
    EXPECT_NEAR(detail->position().y, from.y, 0.5f);
    // The detail goes at once, so that it does not lie over the next cell to be tapped.
    detail->instantHideDialog();

    // This tap removes the summary, so heroes, hero and plus must not be used after it; heroes is
    // fetched again further down.
    tapOn(heroes->find<engine::Widget>("scr_back/cell_1"));
    auto* hotel = view().getDialog<HotelDialog>();
    ASSERT_NE(hotel, nullptr);
    EXPECT_EQ(view().getDialog<CitySummaryInfoDialog>(), nullptr) << "the hotel takes the place of all";
    // The hotel's own requests are answered, so that nothing waits over the next taps.
    for (int round = 0; round < 4 && view().getRunningScene()->globalMask()->isRequestingShown(); ++round) {
        // The list is emptied before the answers are given, since a reply may add new requests,
        // and that would spoil a loop running over the same list.
        const std::vector<std::string> asked = std::exchange(requests, {});
        for (const std::string& request : asked) {
            if (request == "Building/getBuildingInfo") {
                receive(request, fmt::format(R"({{"building": {{"id": 31, "bid": 10, "level": 3, "cid": {}}},
                                                 "currBuilding": {{"bid": 10, "level": 3}},
                                                 "nextBuilding": {{"bid": 10, "level": 4}}}})",
                                             kCityId));
            } else {
                receive(request, R"({"heroList": []})");
            }
        }
        advance(0.6f);
    }
    ASSERT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown());
    // This summary opens over the hotel, which is still there, and so sets up the case of a hotel
    // that is already open.
    heroes = openHeroes();
    ASSERT_NE(heroes, nullptr);
    tapOn(heroes->find<engine::Widget>("scr_back/cell_1"));
    EXPECT_EQ(view().getDialog<HotelDialog>(), hotel) << "an open hotel stays as it is";
    EXPECT_NE(view().getDialog<CitySummaryInfoDialog>(), nullptr) << "and nothing is removed";

    advance(0.5f);
    // The hall is not open yet, so this tap, unlike the one before, clears the other dialogs, the
    // hotel included.
    tapOn(heroes->find<engine::Widget>("scr_back/cell_2"));
    EXPECT_NE(view().getDialog<RecruitHallDialog>(), nullptr);
    EXPECT_EQ(view().getDialog<HotelDialog>(), nullptr);
    EXPECT_EQ(view().getDialog<CitySummaryInfoDialog>(), nullptr);

    view().removeAllDialogs();
    routes::showCitySummary();
    advance(0.6f);
    auto* summary = view().getDialog<CitySummaryInfoDialog>();
    ASSERT_NE(summary, nullptr);
    receive("City/getMilitaryOfCity", "{}");
    receive("Office/getHeroListWithLargessTime", R"({"heroList": [{"hid": 1, "name": "Rowan", "state": 1}]})");
    auto* city = summaryPage<CitySummaryInfoOfficialPanel>(*summary);
    ASSERT_NE(city, nullptr);
    advance(0.5f);
    tapOn(city, "btn_change_official");
    EXPECT_NE(view().getDialog<AppointHeroDialog>(), nullptr);
    // The summary is still on its way out here, so its pointer can be read; once the hiding has
    // ended it need not be valid.
    EXPECT_EQ(summary->getDialogShowState(), DialogShowState::Hiding);
}

}  // namespace
