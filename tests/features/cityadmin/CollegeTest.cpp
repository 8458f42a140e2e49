/*
 * Checks the college's research: first its pure rules for price, progress and prerequisites, then
 * the window built on them. The window tests share a fixture that puts a college and stores into a
 * known state, opens the building window and plays the server by handing in the technology list as
 * a JSON reply. From that list the panel builds its rows and feeds the open detail, while a
 * running research is also held as a queue in the queue store. Taps are checked by the requests
 * they send, and logic events and replies by what the panel, detail and dialogs show afterwards.
 * Time moves by advance(), so the order and length of those calls matter to the countdowns and
 * request limits.
 */
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "app/events/City.h"
#include "app/events/LogicMessageController.h"
#include "app/events/Queues.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "features/city/windows/FeatureTabsDialog.h"
#include "features/cityadmin/college/CollegeRules.h"
#include "features/cityadmin/college/StudyInfoDialog.h"
#include "features/cityadmin/college/StudyPanel.h"
#include "routes/City.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/overlay/Toast.h"
#include "ui/overlay/ToastManager.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// Ids of the buildings the fixture adds. kFarm is a house outside the college's concern: it serves
// as the other building whose razing must not close the window.
constexpr int kCollege = 11;
constexpr int kFarm = 12;
// Ties the queue in the store to the help request, its reply and the removal event, which name the
// queue by this id.
constexpr int kQueueId = 40;

TEST(CollegeRules, TheFinishNowPriceIsTheTimeAndWhatIsShort) {
    struct Case {
        int seconds;
        int lackValue;
        int gold;
    };
    // Neither part grows evenly. An hour alone costs 120, as the detail test further down shows,
    // so 100 lacking adds 5 and 501 lacking adds 10, while a second hour adds just 60.
    const Case cases[] = {
        {3600, 100, 125},  // 1,000 food short is worth 100
        {180, 0, 1},
        {7200, 0, 180},
        {3600, 501, 130},
    };
    for (const Case& test : cases)
        EXPECT_EQ(college::finishNowGold(test.seconds, test.lackValue), test.gold)
            << test.seconds << " " << test.lackValue;

    // Food is 1000 short, iron is covered (900 against 400) and rock isn't needed, which leaves
    // two rows. One unmet row is enough to clear allMet, but finishing for gold stays possible
    // because gold makes up the shortage.
    const MemCollegeTech tech{.foodNeed = 2000, .ironNeed = 400, .rockNeed = 0};
    const auto rows = college::needRows(tech, {.food = 1000, .iron = 900});
    ASSERT_EQ(rows.size(), 2u) << "only what is needed at all";
    const college::NeedSummary summary = college::summarize(rows);
    EXPECT_FALSE(summary.allMet);
    EXPECT_TRUE(summary.canFinishNow);
    EXPECT_EQ(summary.lackValue, 100);
    // With no rows the shortage is zero too, so canFinishNow can't be derived from the shortage
    // alone; an empty need has to be told apart.
    EXPECT_FALSE(college::summarize({}).canFinishNow) << "nothing to study, nothing to finish";
}

TEST(CollegeRules, TheBarIsGuardedAndKeepsItsLeastPercent) {
    // The arguments are the seconds left and the total. A total of zero or less gives 100 instead
    // of a division by zero.
    EXPECT_EQ(college::studyPercent(600, 0), 100);
    EXPECT_EQ(college::studyPercent(600, -5), 100);
    // Nothing has passed yet, which would be 0 percent, but the bar starts at 1. At the other end,
    // 20 seconds past the end would be 103 percent and is held at 100.
    EXPECT_EQ(college::studyPercent(600, 600), 1);
    EXPECT_EQ(college::studyPercent(300, 600), 50);
    EXPECT_EQ(college::studyPercent(-20, 600), 100);
}

TEST(CollegeRules, PrerequisitesBeyondTheSharedLevelListOnlyTheCollege) {
    // While the level doesn't exceed sharelevel (3 against 3), conditions of both kinds are
    // listed. Smelting stands in twice with the same level, so three conditions give two lines, in
    // their first order.
    MemCollegeTech tech{.level = 3, .sharelevel = 3};
    tech.conditions = {
        {.canUpgrade = true, .upgradeNeedLevel = 4, .upgradeNeedName = "Smelting"},
        {.canUpgrade = false, .upgradeNeedLevel = 4, .upgradeNeedName = "College", .collegeBuilding = true},
        {.canUpgrade = true, .upgradeNeedLevel = 4, .upgradeNeedName = "Smelting"}};
    const auto all = college::conditionLines(tech);
    ASSERT_EQ(all.size(), 2u) << "each line once";
    EXPECT_TRUE(all[0].met);
    EXPECT_FALSE(all[1].met);
    // Now 4 is beyond the shared 3, so Smelting drops out and the condition marked collegeBuilding
    // remains. The flag makes the choice, as both conditions ask for the same level.
    tech.level = 4;
    const auto beyond = college::conditionLines(tech);
    ASSERT_EQ(beyond.size(), 1u);
    EXPECT_EQ(beyond[0].text, tr("army_tab_need") + " College Lv.4");
}

// Holds the college's starting state and the helpers that play the server. A test that needs a
// running queue calls runResearch() before open(), so that the panel finds the queue when it is
// built.
class CollegeTest : public HandlerTest {
protected:
    CollegeTest() {
        writableCity().addBuilding(
            {.bid = BuildingKind::College, .cid = kCityId, .id = kCollege, .level = 6, .inner = 1, .x = 4});
        writableCity().addBuilding(
            {.bid = BuildingKind::House, .cid = kCityId, .id = kFarm, .level = 3, .inner = 0, .x = 1});
        // Enough for the 1000 food of the first technology in twoTechs(), so nothing is lacking
        // unless a test lowers a resource itself.
        writableCity().cityResource = {.cid = kCityId, .food = 5000, .iron = 5000, .rock = 5000, .wood = 5000};
    }

    /// The college's window on its research tab, with this list.
    StudyPanel* open(std::string_view techList) {
        // The order counts: the window has to exist before the reply arrives, and the 0.6 seconds
        // let it slide in before a test taps it. Those 0.6 seconds also count towards the panel's
        // three-second limit on asking again.
        routes::showBuildingWindow(kCollege);
        receiveInfo(techList);
        advance(0.6f);
        auto* window = view().getDialog<FeatureTabsDialog>();
        // Null when the window didn't open or its tab is not a StudyPanel, so callers assert the
        // result first.
        return window ? dynamic_cast<StudyPanel*>(window->featureTab()) : nullptr;
    }
    static void receiveInfo(std::string_view techList) {
        // The doubled braces are fmt's escape for a single one. techList goes in as an argument
        // and is not parsed for braces, so it must be a finished JSON array.
        receive("Building/getBuildingInfo",
                fmt::format(R"({{"building": {{"id": {0}, "bid": 7, "level": 6, "cid": {1}, "xy": 140}},
                                "currBuilding": {{"bid": 7, "level": 6}}, "nextBuilding": {{"bid": 7, "level": 7}},
                                "techList": {2}}})",
                            kCollege, kCityId, techList));
    }
    /// One technology that can be studied, and one under study in this city for ten minutes more.
    static std::string twoTechs(int studyingState = 1) {
        // The research has 600 of its 1200 seconds left, so by upgradeTime it is half done,
        // although stateStartTime is put at the present moment. Passing 0 as studyingState changes
        // the state alone and leaves the times in place, as in the reply to a stop.
        const auto end = serverSeconds() + 600;
        return fmt::format(R"([{{"tid": 1, "tname": "Crop Rotation", "level": 0, "sharelevel": 6, "canUpgrade": true,
                                 "cid": {0}, "foodNeed": 1000, "upgradeTime": 3600, "description": "More food",
                                 "nextlevelDescription": "Food +10%|Level 1"}},
                               {{"tid": 9, "tname": "Weaponry", "level": 3, "sharelevel": 6, "state": {1}, "cid": {0},
                                 "stateStartTime": {2}, "stateEndtime": {3}, "originalEndTime": {3},
                                 "upgradeTime": 1200}}])",
                           kCityId, studyingState, end - 600, end);
    }
    void runResearch() {
        writablePlayer().user.unionId = 3;
        const auto end = serverSeconds() + 600;
        // Matches technology 9 of twoTechs(): the same id, name and end. Its level is the one
        // being reached, 4, where the list still has 3. Start and end lie 1200 seconds apart, so
        // it too stands at half. No helpId is set, which leaves the help still to be asked for.
        writableQueues().technicQueues.add({.cid = kCityId,
                                            .id = kQueueId,
                                            .level = 4,
                                            .stateEndtime = end,
                                            .tid = 9,
                                            .stateStarttime = end - 1200,
                                            .originalEndtime = end,
                                            .name = "Weaponry"});
    }
    // Null when the list has no widget at that index, as after a shorter list has dropped the row,
    // or when the widget there is not a StudyItem.
    static StudyItem* rowOf(StudyPanel& panel, int index);
};

StudyItem* CollegeTest::rowOf(StudyPanel& panel, int index) {
    auto* list = panel.find<DynamicAnimateVListView>("pnl_list_pos/list");
    return list ? dynamic_cast<StudyItem*>(list->getCreatedWidgetAt(index)) : nullptr;
}

TEST_F(CollegeTest, TheListShowsEachTechnologyInTheServersOrderAndOnlyItsOwnBuildingClosesIt) {
    StudyPanel* panel = open(twoTechs());
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->techList().size(), 2u);
    StudyItem* first = rowOf(*panel, 0);
    StudyItem* studying = rowOf(*panel, 1);
    ASSERT_TRUE(first && studying);
    // A technology at level 0 has a text of its own, while a studied one names its level and its
    // shared level, here 3 and 6.
    EXPECT_THAT(first->find<Label>("lbl_name")->text(), testing::EndsWith(tr("college_txt_effect_level_0", 0)));
    EXPECT_THAT(studying->find<Label>("lbl_name")->text(), testing::EndsWith(tr("college_txt_effect_level", 3, 6)));
    EXPECT_TRUE(first->find<Widget>("pnl_normal_state")->isEnabled());
    EXPECT_TRUE(studying->find<Widget>("pnl_study_state")->isEnabled());
    // The city sign is for a research that runs elsewhere; this one has the fixture's own city id.
    EXPECT_FALSE(studying->find<Widget>("pnl_study_state/img_back_city")->isEnabled());

    // Another building razed leaves the college's window open; a shorter list drops the rows beyond it.
    MemBuilding farm = *writableCity().getBuilding(kFarm);
    // Changes a copy. The store still has the house at level 3, and the razed state travels in the
    // event alone.
    farm.level = 0;
    trigger<LogicTriggerEvent::BuildingWorkFinished>(BuildingOperation::Demolish, farm);
    advance(0.6f);
    EXPECT_TRUE(view().getDialog<FeatureTabsDialog>());
    // Drops the requests made on opening, so that ElementsAre sees just what the event causes.
    forget();
    trigger<LogicTriggerEvent::TechnicQueueCompleted>();
    EXPECT_THAT(requests, ElementsAre("Building/getBuildingInfo")) << "a research that ends asks for the list";
    receiveInfo(R"([{"tid": 1, "level": 2, "sharelevel": 6}])");
    EXPECT_EQ(panel->techList().size(), 1u);
    EXPECT_FALSE(rowOf(*panel, 1));
}

TEST_F(CollegeTest, TheListGoesBackToItsTopAtASpeedSetByTheFurthestRowSeen) {
    std::string techs = "[";
    for (int tid = 1; tid <= 20; ++tid)
        techs +=
            fmt::format(R"({}{{"tid": {}, "level": 1, "sharelevel": 6, "canUpgrade": true}})", tid > 1 ? "," : "", tid);
    // The loop leaves the array open, so its closing bracket is added here. Twenty rows have the
    // indexes 0 to 19.
    StudyPanel* panel = open(techs + "]");
    ASSERT_TRUE(panel);
    auto* list = panel->find<DynamicAnimateVListView>("pnl_list_pos/list");
    const float top = list->scrollRange().minY();
    const float bottom = list->scrollRange().maxY();
    ASSERT_GT(std::abs(bottom - top), 0) << "the list is longer than its view";
    // Jumps to the end without an animation, keeping x as it is. The time that follows lets the
    // last row be created, which the speed depends on.
    list->scrollTo({list->innerOffset().x, bottom}, 0);
    advance(2);
    ASSERT_TRUE(rowOf(*panel, 19)) << "the last row has been seen";
    const float rowHeight = rowOf(*panel, 19)->contentSize().height;
    // The speed is the way to the top of row 19, less the height of the view, covered in 0.3
    // seconds. With rows of 100 and a view of 500 that is (1900 - 500) / 0.3, about 4667 a second,
    // or 467 in the first tenth.
    const float speed = (19 * rowHeight - list->contentSize().height) / 0.3f;

    trigger<LogicTriggerEvent::PanelsRefreshed>();
    advance(0.1f);
    // The tolerance is the way covered in 0.02 seconds, to allow for the frame in which the
    // movement starts. After 0.6 seconds in all the list must rest exactly at its top, not beyond
    // it.
    EXPECT_NEAR(std::abs(list->innerOffset().y - bottom), speed * 0.1f, speed * 0.02f);
    advance(0.5f);
    EXPECT_FLOAT_EQ(list->innerOffset().y, top);
}

TEST_F(CollegeTest, TheHelpButtonAsksOnceAndComesBackAfterARefusalOrSilence) {
    runResearch();
    StudyPanel* panel = open(twoTechs());
    ASSERT_TRUE(panel);
    StudyItem* studying = rowOf(*panel, 1);
    ASSERT_TRUE(studying);
    advance(0.6f);
    auto* boost = studying->find<Button>("pnl_study_state/btn_boost");
    // The queue has no help yet, so the button offers to ask for it.
    EXPECT_EQ(studying->find<Label>("pnl_study_state/btn_boost/lbl_boost")->text(), tr("progress_btn_help"));

    forget();
    tapOn(studying, "pnl_study_state/btn_boost");
    EXPECT_THAT(requests, ElementsAre("Union/askUnionHelp"));
    EXPECT_EQ(lastRequest["helpType"].asInt(), 3);
    EXPECT_EQ(lastRequest["queueId"].asInt(), kQueueId);
    // Disabled from the tap until an answer or the timeout, which keeps a second tap from sending
    // the same request again.
    EXPECT_FALSE(boost->isTouchEnabled());
    // A ret other than success leaves the queue without help, so the button has to become usable
    // again and lose its dimmed look.
    receive("Union/askUnionHelp", R"({"ret": 4001, "msg": "Your alliance cannot help now."})");
    EXPECT_TRUE(boost->isTouchEnabled());
    EXPECT_TRUE(boost->isBright());

    tapOn(studying, "pnl_study_state/btn_boost");
    // No reply comes this time. The button is still off after 10 seconds and back after 21, so the
    // wait ends somewhere between the two.
    advance(10);
    EXPECT_FALSE(boost->isTouchEnabled());
    advance(11);
    EXPECT_TRUE(boost->isTouchEnabled());

    // Answered: the queue is helped, and the button speeds up from now on.
    tapOn(studying, "pnl_study_state/btn_boost");
    // The reply names the queue by its id; its helpId is stored there, and that is what turns the
    // button from help to speed-up.
    receive("Union/askUnionHelp", fmt::format(R"({{"helpType": 3, "queueId": {}, "helpId": 77}})", kQueueId));
    advance(0.6f);
    EXPECT_TRUE(boost->isTouchEnabled());
    EXPECT_EQ(writableQueues().getTechnicQueue(kQueueId)->helpId, 77);
    EXPECT_EQ(studying->find<Label>("pnl_study_state/btn_boost/lbl_boost")->text(), tr("college_txt_speedup"));
}

TEST_F(CollegeTest, TheDetailPricesTheFinishAndFollowsTheListAfterAStop) {
    runResearch();
    // Makes the first technology lack its 1000 food. That is worth 100, which adds 5 to the 120
    // for an hour and gives the 125 expected below.
    writableCity().cityResource.food = 0;
    StudyPanel* panel = open(twoTechs());
    ASSERT_TRUE(panel);
    panel->showDetail(panel->techList()[0]);
    advance(0.6f);
    StudyInfoDialog* detail = panel->detail();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->mode(), StudyInfoDialog::Mode::Study);
    EXPECT_EQ(detail->price(), 125) << "a 3,600-second research lacking 1,000 food";
    // The server separates the lines of the description with a bar, which the detail turns into a
    // line break.
    EXPECT_EQ(detail->find<Label>("pnl_container/img_intro_back/img_next_des/scr_next/lbl_next_des")->text(),
              "Food +10%\nLevel 1");
    // A plain start must be paid from the city's resources, so it is disabled while food is short,
    // though finishing for gold remains open.
    EXPECT_FALSE(detail->find<Button>("pnl_container/img_option_back/pnl_study/btn_study")->isTouchEnabled());

    forget();
    tapOn(detail, "pnl_container/img_option_back/pnl_study/btn_study_now");
    // No reply has come between the two taps, so the second must be swallowed by the dialog
    // itself.
    tapOn(detail, "pnl_container/img_option_back/pnl_study/btn_study_now");
    EXPECT_THAT(requests, ElementsAre("Technic/upgradeTechnicImmediatelyByGoldWhenLacRes")) << "a double tap buys once";
    EXPECT_EQ(lastRequest["clientMoneyCost"].asInt(), 125);
    EXPECT_EQ(lastRequest["tid"].asInt(), 1);
    receive("Technic/upgradeTechnicImmediatelyByGoldWhenLacRes",
            fmt::format(R"({{"money": 10, "techList": {}}})", twoTechs()));

    // The running one: stop, confirmed; the reply's list shows it idle again in the row and the open detail.
    panel->showDetail(panel->techList()[1]);
    advance(0.6f);
    // Fetched again because showDetail() was called anew; the pointer from the first detail must
    // not be relied on after that.
    detail = panel->detail();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->mode(), StudyInfoDialog::Mode::Studying);
    forget();
    tapOn(detail, "pnl_container/img_option_back/pnl_studing/btn_stop");
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_TRUE(warning);
    EXPECT_TRUE(requests.empty()) << "nothing before the player confirms";
    advance(0.6f);
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Technic/stopUpgradeTechnic"));
    // The reply has the same two technologies with state 0 for number 9. The open detail must take
    // over the new entry of its technology and not keep the copy it was opened with.
    receive("Technic/stopUpgradeTechnic", fmt::format(R"({{"stopedTid": 9, "techList": {}}})", twoTechs(0)));
    EXPECT_EQ(panel->detail()->tech().state, 0);
    EXPECT_EQ(panel->techList()[1].state, 0);

    // A list without the technology closes its detail.
    panel->forceRefresh();
    // The steps since the list arrived add up to 2.4 seconds (four times 0.6), still within the
    // limit. A longer wait added above could pass three seconds and change this result. The stop
    // request is still recorded, hence Not(Contains) and not an empty list.
    EXPECT_THAT(requests, Not(Contains("Building/getBuildingInfo"))) << "not again within three seconds";
    advance(4);
    panel->forceRefresh();
    EXPECT_THAT(requests, Contains("Building/getBuildingInfo"));
    receiveInfo(R"([{"tid": 1, "level": 2, "sharelevel": 6}])");
    EXPECT_FALSE(panel->detail());
}

TEST_F(CollegeTest, ABoostOfAResearchThatRunsInAnotherCityIsRefusedWithAFailureToast) {
    runResearch();
    StudyPanel* panel = open(twoTechs());
    ASSERT_TRUE(panel);
    // A copy, so the panel's own list keeps the research in this city; just the detail is given
    // one that runs elsewhere.
    MemCollegeTech away = panel->techList()[1];
    away.cid = writableCity().getCurrentCityId() + 1;
    panel->showDetail(away);
    advance(0.6f);
    forget();
    tapOn(panel->detail(), "pnl_container/img_option_back/pnl_studing/btn_boost");
    EXPECT_TRUE(requests.empty());
    const std::vector<Toast*> shown = view().toastManager().toasts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front()->text(), tr("college_ui_other_city_studying_boost_warning"));
    EXPECT_EQ(shown.front()->type(), ToastType::Fail);
}

TEST_F(CollegeTest, StartingWhileAnotherRunsShowsTheRunningResearch) {
    runResearch();
    StudyPanel* panel = open(twoTechs());
    ASSERT_TRUE(panel);
    MemCollegeTech blocked = panel->techList()[0];
    // No conditions are attached, so what stands in the way is the research already running. The
    // tap therefore leads to the dialog for it and sends nothing.
    blocked.canUpgrade = false;
    panel->showDetail(blocked);
    advance(0.6f);
    forget();
    tapOn(panel->detail(), "pnl_container/img_option_back/pnl_study/btn_study");
    EXPECT_TRUE(requests.empty());
    auto* running = view().getDialog<CurrentStudyItemDialog>();
    ASSERT_TRUE(running);
    EXPECT_EQ(running->find<Label>("img_back/lbl_name")->text(), "Weaponry");

    // Its queue stopped elsewhere: it closes rather than show a queue that is gone.
    writableQueues().technicQueues.remove(kQueueId);
    // The queue leaves the store before the event is raised, so that whoever handles the event
    // already finds it gone.
    trigger<LogicTriggerEvent::TechnicQueueRemoved>(kQueueId);
    advance(0.6f);
    EXPECT_FALSE(view().getDialog<CurrentStudyItemDialog>());
}

TEST_F(CollegeTest, ARunningResearchCountsDownAndTheDetailGivesItsFiguresInTheirForms) {
    runResearch();
    StudyPanel* panel = open(twoTechs());
    ASSERT_TRUE(panel);
    StudyItem* studying = rowOf(*panel, 1);
    ASSERT_TRUE(studying);
    // Refers into the panel's list, so it must not be used once a new list has been received
    // further down.
    const MemCollegeTech& tech = panel->techList()[1];
    // Reckoned from the exact time, then cut to whole seconds.
    advance(0.5f);
    const double exact = ServerClock::getInstance().getCurrentTimeSeconds();
    // On a whole second, cutting and rounding would give the same text and the check would prove
    // nothing. With 598.9 seconds left, the label must say 598 and not 599.
    ASSERT_NE(exact, std::floor(exact)) << "a time between two seconds";
    const auto left = static_cast<std::int64_t>(tech.stateEndtime - exact);
    // Refreshes the row at the very moment exact was read, without waiting for its next tick.
    studying->prepareShow(*panel, tech);
    EXPECT_EQ(text(*studying, "pnl_study_state/img_time_back/lbl_time"), TimeUtil::getDurationStringSeconds(left));
    // The part passed is upgradeTime less the time left: with 598.9 left, 601.1 of 1200, or 50
    // percent. Reckoned from stateStartTime it would be close to 0. Both sides are cut to whole
    // percent, which hides differences in float precision.
    EXPECT_EQ(static_cast<int>(studying->find<LoadingBar>("pnl_study_state/img_time_back/bar_time")->percent()),
              static_cast<int>((1200 - (tech.stateEndtime - exact)) * 100 / 1200))
        << "the part of the research time that has passed";
    // No time may be advanced before the next check, because left belongs to this moment.
    panel->showDetail(tech);
    EXPECT_EQ(text(*panel->detail(), "pnl_container/img_option_back/pnl_studing/img_bar_back/lbl_time"),
              TimeUtil::getDurationStringSeconds(left))
        << "the detail counts down alike";
    StudyItem* idle = rowOf(*panel, 0);
    EXPECT_FALSE(shown(*idle, "pnl_normal_state/txt_condition")) << "it can be studied";
    EXPECT_EQ(text(*idle, "pnl_normal_state/txt_intro"), "More food");

    panel->showDetail(panel->techList()[0]);
    advance(0.6f);
    StudyInfoDialog* detail = panel->detail();
    ASSERT_TRUE(detail);
    EXPECT_THAT(text(*detail, "pnl_container/img_intro_back/lbl_name"),
                testing::EndsWith("(" + tr("college_level") + " 0)"));
    EXPECT_EQ(text(*detail, "pnl_container/img_option_back/pnl_study/btn_study/lbl_study_time"),
              TimeUtil::getDurationStringSeconds(3600));
    EXPECT_EQ(text(*detail, "pnl_container/img_option_back/pnl_study/btn_study_now/lbl_study_now_money"), "120")
        << "nothing lacking: the hour alone";

    // At its full level a technology has nothing left to study, so the title says so and the
    // panels for starting, running and conditions are all hidden, even though canUpgrade is false.
    const std::string top = R"([{"tid": 1, "level": 10, "sharelevel": 10, "canUpgrade": false, "cid": 120034}])";
    trigger<LogicTriggerEvent::TechnicQueueCompleted>();
    receiveInfo(top);
    detail = panel->detail();
    ASSERT_TRUE(detail);
    EXPECT_EQ(text(*detail, "pnl_container/img_intro_back/img_next_des/lbl_next_title"),
              tr("college_level") + " 10(" + tr("college_upgrade_level_full") + ")");
    EXPECT_FALSE(shown(*detail, "pnl_container/img_option_back/pnl_study"));
    EXPECT_FALSE(shown(*detail, "pnl_container/img_option_back/pnl_studing"));
    EXPECT_FALSE(shown(*detail, "pnl_container/img_option_back/pnl_condition"));
}

TEST_F(CollegeTest, TheRunningResearchDialogShowsBothLevelsAndTheCourseOfItsQueue) {
    runResearch();
    StudyPanel* panel = open(twoTechs());
    ASSERT_TRUE(panel);
    MemCollegeTech blocked = panel->techList()[0];
    blocked.canUpgrade = false;
    panel->showDetail(blocked);
    advance(0.6f);
    tapOn(panel->detail(), "pnl_container/img_option_back/pnl_study/btn_study");
    auto* running = view().getDialog<CurrentStudyItemDialog>();
    ASSERT_TRUE(running);
    advance(0.6f);
    // The list has level 3 and the queue is on its way to 4, so the dialog shows the step between
    // them.
    EXPECT_EQ(text(*running, "img_back/lbl_level_now"), tr("wild_txt_level") + " 3");
    EXPECT_EQ(text(*running, "img_back/lbl_level_next"), tr("wild_txt_level") + " 4");
    EXPECT_EQ(text(*running, "img_back/lbl_title"), tr("college_onther_tech_is_studying"));
    EXPECT_FALSE(running->find<Widget>("img_back/pnl_add_queue")->isEnabled());
    const MemTechnicQueue& queue = *writableQueues().getTechnicQueue(kQueueId);
    const double exact = ServerClock::getInstance().getCurrentTimeSeconds();
    ASSERT_NE(exact, std::floor(exact)) << "a time between two seconds";
    const auto left = static_cast<std::int64_t>(static_cast<double>(queue.stateEndtime) - exact);
    EXPECT_EQ(text(*running, "img_back/img_bar_back/lbl_bar_time"), TimeUtil::getDurationStringSeconds(left));
    // Here the bar follows the seconds already cut to a whole number, unlike the row's bar, which
    // uses the exact time. With 598 left it is 100 - 49.8, cut to 50. The 1200 is the span between
    // the queue's start and end.
    EXPECT_EQ(static_cast<int>(running->find<LoadingBar>("img_back/img_bar_back/bar_bar")->percent()),
              static_cast<int>(100 - left * 100.0 / 1200));
}

TEST_F(CollegeTest, AResearchElsewherePastItsEndAsksAgainOnceMoreThanThreeExactSecondsHavePassed) {
    constexpr std::int64_t kNow = 1'800'000'000;
    // Sets the clock to a known whole second before the list is written, so that the end at kNow -
    // 5 is already past when the panel opens.
    ServerClock::getInstance().calibrateTimeOffset(kNow, kNow);
    const std::string away = fmt::format(R"([{{"tid": 9, "level": 3, "sharelevel": 6, "state": 1, "cid": {},
        "cityName": "Thorn", "stateEndtime": {}, "upgradeTime": 1200}}])",
                                         kCityId + 1, kNow - 5);
    StudyPanel* panel = open(away);
    ASSERT_TRUE(panel);
    StudyItem* row = rowOf(*panel, 0);
    ASSERT_TRUE(row);
    // The city id is one above the fixture's, so the row names the city and offers neither boost
    // nor cancel, which belong to a research at home.
    EXPECT_TRUE(shown(*row, "pnl_study_state/img_back_city"));
    EXPECT_EQ(text(*row, "pnl_study_state/img_back_city/lbl_city_name"), "Thorn");
    EXPECT_FALSE(shown(*row, "pnl_study_state/btn_boost"));
    EXPECT_FALSE(shown(*row, "pnl_study_state/btn_cancel"));
    forget();
    advance(2.4f);  // three seconds after the list, with the slide-in
    EXPECT_THAT(requests, Not(Contains("Building/getBuildingInfo"))) << "within three seconds of the list";
    // Now 3.7 seconds have passed since the list. Cut to whole seconds that would be 3, not more
    // than three, and the request would wait for the fourth second; by exact time it is due.
    // ElementsAre also holds it to a single request.
    advance(0.7f);
    EXPECT_THAT(requests, ElementsAre("Building/getBuildingInfo")) << "less than four seconds after the list";
}

TEST_F(CollegeTest, UnmetPrerequisitesAreListedInTheirColoursAndTheListIsCentredOnItsSpareHeight) {
    const std::string blocked = fmt::format(R"([{{"tid": 1, "level": 2, "sharelevel": 6, "canUpgrade": false,
        "cid": {}, "foodNeed": 10, "upgradeTime": 100, "conditions": [
            {{"canUpgrade": true, "upgradeNeedName": "Farm", "upgradeNeedLevel": 3}},
            {{"canUpgrade": false, "upgradeNeedName": "College", "upgradeNeedLevel": 5}}]}}])",
                                            kCityId);
    StudyPanel* panel = open(blocked);
    ASSERT_TRUE(panel);
    panel->showDetail(panel->techList()[0]);
    advance(0.6f);
    StudyInfoDialog* detail = panel->detail();
    ASSERT_TRUE(detail);
    // canUpgrade is false and a condition is unmet, so the list of conditions takes the place of
    // the study buttons.
    EXPECT_EQ(detail->mode(), StudyInfoDialog::Mode::Conditions);
    EXPECT_TRUE(shown(*detail, "pnl_container/img_option_back/pnl_condition"));
    EXPECT_FALSE(shown(*detail, "pnl_container/img_option_back/pnl_study"));
    auto* list = detail->find<ListView>("pnl_container/img_option_back/pnl_condition/list_condition");
    ASSERT_EQ(list->itemCount(), 2);
    // Keyed by text, so the colours can be checked without relying on the order of the lines.
    std::map<std::string, Color3> colours;
    for (int i = 0; i < list->itemCount(); ++i) {
        auto* line = dynamic_cast<Label*>(list->itemAt(i));
        ASSERT_NE(line, nullptr);
        EXPECT_FLOAT_EQ(line->contentSize().height, 25);
        colours[line->text()] = line->color();
    }
    EXPECT_EQ(colours[tr("army_tab_need") + " Farm Lv.3"], Color3(0, 255, 0));
    EXPECT_EQ(colours[tr("army_tab_need") + " College Lv.5"], Color3(255, 0, 0));
    // Our layout places the list a few points above its panel's foot: it moves down from there.
    const float place = engine::create<StudyInfoDialog>()
                            ->find<Widget>("pnl_container/img_option_back/pnl_condition/list_condition")
                            ->position()
                            .y;
    // Two lines of 25 fill 50; in a list 150 high the spare is 100, so the list sits 50 lower,
    // which here means a smaller y. The starting place is read from a fresh dialog because the one
    // on show has already been moved.
    EXPECT_FLOAT_EQ(list->position().y, place - (list->contentSize().height - 2 * 25) / 2)
        << "moved down by half the spare";
}

}  // namespace
