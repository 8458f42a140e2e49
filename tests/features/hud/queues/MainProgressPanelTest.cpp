/*
 * Feeds queues to the progress panel of the HUD and checks what it then lists, counts and sends. A
 * queue gets in by two ways: through a refresh or remove call on the controller, which the panel
 * follows at once, or straight into the writable store, after which a test calls prepareShow or
 * raises the reload event. The helpers read the result back from the widgets by path. Rows are
 * stepped once before their bars and other time-driven parts are read. The second fixture adds no
 * state and merely groups the tests of single rows.
 */
#include <limits>

#include "app/GameController.h"
#include "app/ProgressQueueController.h"
#include "app/events/Queues.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/ScrollView.h"
#include "features/hud/queues/BuildingQueueInfoPanel.h"
#include "features/hud/queues/MainProgressItems.h"
#include "features/hud/queues/MainProgressPanel.h"
#include "routes/Hud.h"
#include "support/game/HandlerTest.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"

using namespace testing;

namespace {

class MainProgressPanelTest : public HandlerTest {
protected:
    MainProgressPanelTest() {
        panel = addWidget<MainProgressPanel>();
        panel->setSize({400, 0});
        panel->prepareShow();
    }

    static std::int64_t now() { return serverSeconds(); }

    // The start is the present and both ends lie 600 seconds on, so a bar begins empty unless a
    // test moves the times. The time fields are int while the clock gives 64 bits, hence the
    // casts, which braces would otherwise reject as narrowing.
    static MemBuilding building(int id, int state = 1, int level = 2) {
        return {.bid = BuildingKind::House,
                .id = id,
                .level = level,
                .state = static_cast<BuildingState>(state),
                .stateStarttime = static_cast<int>(now()),
                .stateEndtime = static_cast<int>(now() + 600),
                .originalEndtime = static_cast<int>(now() + 600),
                .inner = 1,
                .x = 3,
                .y = 4};
    }
    // Both ends are set alike, so the troop counts as neither hurried nor delayed. A test that
    // wants the two to differ has to change one of them afterwards.
    static MemReportTroop troop(int id, int cityId) {
        MemReportTroop troop;
        troop.id = id;
        troop.cid = cityId;
        troop.starttime = now();
        troop.endtime = troop.originalEndtime = now() + 300;
        return troop;
    }

    // Ids come in the order of the panel's rows, index 0 first, so the expectations check the
    // sorting as well as the contents.
    std::vector<int> shownIds() const {
        std::vector<int> ids;
        for (const MainProgressItem* row : panel->rows()) ids.push_back(row->getId());
        return ids;
    }
    // A label that is hidden reads the same as one that is absent: both give an empty string.
    // Expecting "" therefore means that no number is on show, not that the label holds no text.
    std::string counter(const char* button, const char* label) {
        auto* text = panel->find<engine::Label>(std::string("pnl_bar/") + button + "/" + label);
        return text && text->isShown() ? text->text() : "";
    }
    // The empty row need not exist while a category has queues, so a null item also yields "". The
    // tests use this to tell a list with rows from one that explains why it has none.
    std::string emptyMessage() {
        MainProgressEmptyItem* item = panel->emptyItem();
        auto* text = item ? item->find<engine::Label>("text_progress_empty_message") : nullptr;
        return text && text->isShown() ? text->text() : "";
    }

    // Both members are initialised before the constructor body runs, so the body can replace the
    // null panel with the widget it adds. The controller belongs to the game's single instance and
    // is only referred to here.
    ProgressQueueController& queues = GameController::getInstance().queues();
    MainProgressPanel* panel = nullptr;
};

// The panel is first put on another category and folded, so that both the unfolding and the switch
// have to come from the new queue. The flag true marks a queue as new; with false the same call is
// a change to one already known.
TEST_F(MainProgressPanelTest, ANewQueueUnfoldsThePanelOnItsCategory) {
    panel->buttonClickSwitchTo(ProgressCatType::Research);
    panel->hideQueues();
    queues.refreshBuildingQueue(building(5), true);
    EXPECT_TRUE(panel->isShown());
    EXPECT_EQ(panel->currentCategory(), ProgressCatType::Building);
    EXPECT_THAT(shownIds(), ElementsAre(5));
    EXPECT_EQ(counter("btn_btm_construct_progress", "text_construct_progress_count"), "1");

    // Training is a different category, so the list is replaced instead of extended: building 5 is
    // gone from the rows although its queue still runs.
    queues.refreshBarrackQueue({.qid = 40, .sname = "Archer", .stateEndTime = now() + 60}, true);
    EXPECT_EQ(panel->currentCategory(), ProgressCatType::Train);
    EXPECT_THAT(shownIds(), ElementsAre(40));

    // A change refreshes the stored queue and adds no row.
    queues.refreshBarrackQueue({.qid = 40, .sname = "Archer", .stateEndTime = now() + 30}, false);
    EXPECT_THAT(shownIds(), ElementsAre(40));
}

TEST_F(MainProgressPanelTest, NewerQueuesGoFirstWhichIsTheBottom) {
    // Id 9 arrives twice as new and must still give one row, so four calls leave three rows. The
    // ids 3, 9, 6 come out as 9, 6, 3, highest first, whatever the order of arrival.
    for (const int id : {3, 9, 6, 9}) queues.refreshBuildingQueue(building(id), true);
    EXPECT_THAT(shownIds(), ElementsAre(9, 6, 3));
    ASSERT_EQ(panel->rows().size(), 3u);
    // The y axis points up, so the smaller y of row 0 puts it below row 2.
    EXPECT_LT(panel->rows()[0]->position().y, panel->rows()[2]->position().y);
}

TEST_F(MainProgressPanelTest, ATroopOfAnotherCityIsNotListedButStillShowsTheTroops) {
    panel->buttonClickSwitchTo(ProgressCatType::Building);
    // A city id one above the player's own makes the troop foreign. The switch of category happens
    // before any question of listing, so the panel ends up open on troops with no row, no counter
    // and the empty message.
    queues.refreshTroopQueue(troop(70, kCityId + 1), true);
    EXPECT_EQ(panel->currentCategory(), ProgressCatType::Troop);
    EXPECT_TRUE(panel->isShown());
    EXPECT_THAT(shownIds(), IsEmpty());
    EXPECT_EQ(counter("btn_btm_troop_progress", "text_troop_progress_count"), "");
    EXPECT_EQ(emptyMessage(), tr("progress_troop_empty_message"));

    // An own troop in the same category replaces the empty message with a row, and the counter
    // shows 1, leaving troop 70 out of the sum.
    queues.refreshTroopQueue(troop(71, kCityId), true);
    EXPECT_THAT(shownIds(), ElementsAre(71));
    EXPECT_EQ(counter("btn_btm_troop_progress", "text_troop_progress_count"), "1");
    EXPECT_EQ(emptyMessage(), "");
}

TEST_F(MainProgressPanelTest, RemovingTheLastRowSaysThatTheCategoryIsEmpty) {
    queues.refreshTechnicQueue({.id = 8, .stateEndtime = now() + 90, .tid = 3, .name = "Masonry"}, true);
    queues.refreshTechnicQueue({.id = 11, .stateEndtime = now() + 90, .tid = 4, .name = "Tactics"}, true);
    // No queue has the id 99, so this removal must change nothing. Both researches end at the same
    // second, which leaves the id to decide the order: 11 before 8.
    queues.removeTechnicQueue(99);
    EXPECT_THAT(shownIds(), ElementsAre(11, 8));
    queues.removeTechnicQueue(11);
    EXPECT_THAT(shownIds(), ElementsAre(8));
    EXPECT_EQ(emptyMessage(), "");
    // The category stays on research after its last queue goes, so the message is the one for
    // research and its counter disappears instead of showing 0.
    queues.removeTechnicQueue(8);
    EXPECT_THAT(shownIds(), IsEmpty());
    EXPECT_EQ(emptyMessage(), tr("progress_research_empty_message"));
    EXPECT_EQ(counter("btn_btm_research_progress", "text_research_progress_count"), "");
}

TEST_F(MainProgressPanelTest, TheTrainingCounterAddsUpItsFourKinds) {
    queues.refreshBarrackQueue({.qid = 1, .stateEndTime = now() + 60}, true);
    queues.refreshDefenceQueue({.qid = 2, .stateEndTime = now() + 60}, true);
    queues.refreshEscapeQueue({.qid = 3, .soldiers = "1,4,20", .stateEndTime = now() + 60}, true);
    queues.refreshWoundedQueue({.qid = 4, .soldiers = "1,4,20", .stateEndTime = now() + 60}, true);
    EXPECT_EQ(counter("btn_btm_draft_progress", "text_draft_progress_count"), "4");
    EXPECT_EQ(panel->rows().size(), 4u);
    // Each id is passed to all three removers, though only one kind holds it: 1 is a barrack
    // queue, 2 a defence and 3 an escape queue. The six misses must do no harm, and the wounded
    // queue 4 remains, so the counter goes from 4 to 1.
    for (const int qid : {1, 2, 3}) {
        queues.removeBarrackQueue(qid);
        queues.removeDefenceQueue(qid);
        queues.removeEscapeQueue(qid);
    }
    EXPECT_EQ(counter("btn_btm_draft_progress", "text_draft_progress_count"), "1");
    queues.removeWoundedQueue(4);
    EXPECT_EQ(counter("btn_btm_draft_progress", "text_draft_progress_count"), "");
}

TEST_F(MainProgressPanelTest, ACategoryButtonFoldsWhatItShowsAndUnfoldsAnother) {
    EXPECT_EQ(panel->currentCategory(), ProgressCatType::Auto);
    panel->showQueues();
    // With nothing running anywhere there is nothing to choose.
    EXPECT_EQ(panel->currentCategory(), ProgressCatType::Auto);
    EXPECT_THAT(shownIds(), IsEmpty());

    // These entries go into the store without the controller, so no event announces them and
    // prepareShow has to find them. With a building and a research both running, the automatic
    // choice falls on research.
    writableQueues().buildingQueues.put(building(5));
    writableQueues().technicQueues.put({.id = 2, .stateEndtime = now() + 90});
    panel->prepareShow();
    EXPECT_EQ(panel->currentCategory(), ProgressCatType::Research);

    tapOn(panel, "pnl_bar/btn_btm_construct_progress");
    EXPECT_TRUE(panel->isShown());
    EXPECT_THAT(shownIds(), ElementsAre(5));
    // The same button means two things: it folds when its own category is open and switches when
    // another one is. Folding also empties the rows, yet the category is remembered, which is why
    // the toggle button below brings building 5 back.
    tapOn(panel, "pnl_bar/btn_btm_construct_progress");
    EXPECT_FALSE(panel->isShown());
    EXPECT_THAT(shownIds(), IsEmpty());
    tapOn(panel, "pnl_bar/btn_toggle_progress");
    EXPECT_TRUE(panel->isShown());
    EXPECT_THAT(shownIds(), ElementsAre(5));

    // The way in for the tutorial leaves the building queues open as they are.
    routes::openBuildingQueues();
    EXPECT_TRUE(panel->isShown());
    // From the folded state the same route unfolds the panel. It opens and never toggles, so
    // calling it while the queues are already on show is harmless.
    panel->hideQueues();
    routes::openBuildingQueues();
    EXPECT_TRUE(panel->isShown());
}

TEST_F(MainProgressPanelTest, TheStripStandsOnTheRowsWithTheBuildingQueuesBetween) {
    writableQueues().buildingQueues.put(building(5));
    for (int id = 1; id <= 9; ++id)
        writableQueues().technicQueues.put({.id = id, .stateEndtime = now() + 90, .tid = id});
    panel->prepareShow();
    const auto* strip = panel->find<engine::Widget>("pnl_bar");
    const BuildingQueueInfoPanel* info = nullptr;
    // The info panel is found by its type among the direct children. It is there even while
    // folded; whether it takes part in the layout is told by isEnabled.
    for (engine::Widget* child : panel->widgetChildren()) {
        if (auto* found = dynamic_cast<BuildingQueueInfoPanel*>(child)) info = found;
    }
    ASSERT_NE(info, nullptr);
    // A row's parent is the inner container of the scroll view, and the parent of that is the
    // scroll view itself. The lambda looks it up afresh each time because the rows change with the
    // category. It needs at least one row, since front() on an empty list is undefined.
    const auto list = [this] { return panel->rows().front()->parentWidget()->parentWidget(); };  // not its inside

    EXPECT_EQ(strip->position(), engine::Vec2(0, 0)) << "folded, the strip stands at the foot";
    tapOn(panel, "pnl_bar/btn_btm_construct_progress");
    EXPECT_THAT(shownIds(), ElementsAre(5));
    ASSERT_TRUE(info->isEnabled());
    // The parts are stacked from the foot upwards: the list at 0, the info panel at the height of
    // the list, and the strip at the sum of both heights. A change to any one height must move all
    // that stands above it.
    const float rows = list()->size().height;
    EXPECT_EQ(list()->position(), engine::Vec2(0, 0));
    EXPECT_EQ(info->position(), engine::Vec2(0, rows));
    EXPECT_EQ(strip->position(), engine::Vec2(0, rows + info->size().height));
    tapOn(panel, "pnl_bar/btn_btm_construct_progress");
    EXPECT_FALSE(panel->isShown()) << "the second tap, where the strip now stands, folds";
    EXPECT_FALSE(info->isEnabled());
    EXPECT_EQ(strip->position(), engine::Vec2(0, 0));

    // A long list scrolls in 592 points, the strip right on it.
    tapOn(panel, "pnl_bar/btn_btm_research_progress");
    // Nine rows are taller than the limit, so the view stops at 592 while its inside keeps the
    // full height. The info panel belongs to buildings and takes no space here, so the strip
    // stands at 592 exactly.
    ASSERT_EQ(panel->rows().size(), 9u);
    EXPECT_FLOAT_EQ(list()->size().height, 592);
    EXPECT_GT(dynamic_cast<engine::ScrollView*>(list())->innerSize().height, 592);
    EXPECT_EQ(strip->position(), engine::Vec2(0, 592));

    // The empty row takes the rows' place.
    tapOn(panel, "pnl_bar/btn_btm_troop_progress");
    ASSERT_NE(panel->emptyItem(), nullptr);
    EXPECT_EQ(strip->position(), engine::Vec2(0, panel->emptyItem()->size().height));
}

TEST_F(MainProgressPanelTest, AReloadRebuildsTheListFromTheStore) {
    queues.refreshBuildingQueue(building(5), true);
    // Building 6 is in the store but unannounced, so only the rebuild after the reload event can
    // bring it into the list.
    writableQueues().buildingQueues.put(building(6));
    trigger<LogicTriggerEvent::QueuesReloaded>();
    EXPECT_THAT(shownIds(), ElementsAre(6, 5));
}

// ---- Rows

class QueueRowTest : public MainProgressPanelTest {};

TEST_F(QueueRowTest, ABuildingRowSaysWhatIsBuiltAndAsksForHelpWhileItMay) {
    // The alliance id is set before the queue arrives, so the row already finds it when it chooses
    // between the help and the speed-up label.
    writablePlayer().user.unionId = 3;
    queues.refreshBuildingQueue(building(5, 1, 2), true);
    auto* row = dynamic_cast<MainBuildingProgressItem*>(panel->rows().at(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->find<engine::Label>("imageview_progress_back/text_progress_name")->text(),
              tr("progress_building_in_upgrade"));
    // A building carries its present level, so level 2 is written as 2 to 3. The button shows help
    // until the request has been answered.
    EXPECT_THAT(row->find<engine::Label>("imageview_progress_back/text_extra_info")->text(), EndsWith("(Lv.2->Lv.3)"));
    EXPECT_EQ(row->find<engine::Label>("btn_speedup/lbl_speedup")->text(), tr("progress_btn_help"));

    tapOn(row, "btn_speedup");
    EXPECT_THAT(requests, ElementsAre("Union/askUnionHelp"));
    EXPECT_EQ(lastRequest["helpType"].asInt(), 1);
    EXPECT_EQ(lastRequest["queueId"].asInt(), 5);
    // The button is locked as soon as the request is out, so a second tap cannot ask twice.
    EXPECT_FALSE(row->find<engine::Button>("btn_speedup")->isTouchEnabled());

    // The alliance answers: the help is asked for, and the button speeds up from now on.
    receive("Union/askUnionHelp", R"({"helpType": 1, "queueId": 5, "helpId": 77})");
    step();
    EXPECT_TRUE(row->find<engine::Button>("btn_speedup")->isTouchEnabled());
    EXPECT_EQ(row->find<engine::Label>("btn_speedup/lbl_speedup")->text(), tr("progress_btn_speedup"));
}

TEST_F(QueueRowTest, TheHelpButtonComesBackWhenTheAllianceRefusesOrIsSilent) {
    writablePlayer().user.unionId = 3;
    queues.refreshBuildingQueue(building(5), true);
    auto* row = panel->rows().at(0);
    tapOn(row, "btn_speedup");
    ASSERT_FALSE(row->find<engine::Button>("btn_speedup")->isTouchEnabled());
    receive("Union/askUnionHelp", R"({"ret": 4001, "msg": "Your alliance cannot help now."})");
    EXPECT_TRUE(row->find<engine::Button>("btn_speedup")->isTouchEnabled());
    EXPECT_TRUE(row->find<engine::Button>("btn_speedup")->isBright());
    EXPECT_EQ(row->find<engine::Label>("btn_speedup/lbl_speedup")->text(), tr("progress_btn_help"));

    // And when the server says nothing at all.
    tapOn(row, "btn_speedup");
    // The lock has its own time limit: it still holds after 10 seconds and has ended after 21.
    // Without it an unanswered request would leave the button dead for good.
    advance(10);
    ASSERT_FALSE(row->find<engine::Button>("btn_speedup")->isTouchEnabled());
    advance(11);
    EXPECT_TRUE(row->find<engine::Button>("btn_speedup")->isTouchEnabled());
}

TEST_F(QueueRowTest, TheBarOnlyEverMovesForward) {
    MemBuilding work = building(5);
    work.stateStarttime = static_cast<int>(now() - 600);
    work.stateEndtime = work.originalEndtime = static_cast<int>(now() + 600);
    queues.refreshBuildingQueue(work, true);
    auto* row = panel->rows().at(0);
    step();
    // The bar measures what is left against the original length. Start and original end are 1200
    // seconds apart and 600 are left, which gives 50.
    EXPECT_EQ(row->progressBarPercent(), 50);

    // A speed-up brings the end forward and the bar jumps; a later end leaves it until the time catches up.
    work.stateEndtime = static_cast<int>(now() + 300);
    queues.refreshBuildingQueue(work, false);
    step();
    // With 300 of the original 1200 seconds left the bar stands at 75. Measured against the
    // shortened length of 900 it would be about 67, so the original end must stay in the sum.
    EXPECT_EQ(row->progressBarPercent(), 75);
    const std::string time = row->find<engine::Label>("imageview_progress_back/text_time")->text();
    work.stateEndtime = static_cast<int>(now() + 900);
    queues.refreshBuildingQueue(work, false);
    step();
    // An end 900 seconds away would put the bar back to 25. It keeps 75, and the written time
    // stays with it so that the two agree.
    EXPECT_EQ(row->progressBarPercent(), 75);
    EXPECT_EQ(row->find<engine::Label>("imageview_progress_back/text_time")->text(), time);
}

TEST_F(QueueRowTest, AnEndLongPastFillsTheBar) {
    MemBuilding work = building(5);
    work.stateStarttime = static_cast<int>(now());
    work.originalEndtime = work.stateStarttime + 1;
    // The smallest int minus the present time does not fit an int, so the remaining time needs a
    // wider type. With an original length of one second the quotient is huge as well and has to be
    // capped at 100.
    work.stateEndtime = std::numeric_limits<int>::min();
    queues.refreshBuildingQueue(work, true);
    step();
    EXPECT_EQ(panel->rows().at(0)->progressBarPercent(), 100);
}

TEST_F(QueueRowTest, TheTrainingAndResearchRowsWriteWhatTheyMakeWithoutABlank) {
    // The first row is fetched anew on each call, as each new queue takes that place: 41 goes
    // before 40, and the research then replaces the whole list.
    const auto extra = [this] {
        return panel->rows().at(0)->find<engine::Label>("imageview_progress_back/text_extra_info")->text();
    };
    queues.refreshBarrackQueue({.count = 1200, .qid = 40, .sname = "Archer", .stateEndTime = now() + 60}, true);
    EXPECT_EQ(extra(), "Archer(1,200)");
    queues.refreshDefenceQueue({.count = 3, .dname = "Trap", .qid = 41, .stateEndTime = now() + 60}, true);
    EXPECT_EQ(extra(), "Trap(3)");
    // A research carries the level it leads to, so level 4 is written as 3 to 4. A building does
    // the opposite and carries the level it starts from.
    queues.refreshTechnicQueue({.id = 2, .level = 4, .stateEndtime = now() + 90, .name = "Weaponry"}, true);
    EXPECT_EQ(extra(), "Weaponry(Lv.3->Lv.4)");
}

TEST_F(QueueRowTest, HealingIsFinishedForItsPriceAtOnce) {
    queues.refreshWoundedQueue(
        {.qid = 4, .soldiers = "2,4,20,6,30", .stateStartTime = now(), .stateEndTime = now() + 620}, true);
    auto* row = panel->rows().at(0);
    step();
    // The soldiers are read as a number of kinds followed by pairs of kind and amount. Here there
    // are 2 kinds, 4 with 20 and 6 with 30, and the row shows the sum, 50.
    EXPECT_EQ(row->find<engine::Label>("imageview_progress_back/text_extra_info")->text(), "50");
    EXPECT_EQ(row->find<engine::Label>("btn_wounded_boost/lbl_cost")->text(), "30");
    tapOn(row, "btn_wounded_boost");
    EXPECT_THAT(requests, ElementsAre("Ground/cureWoundedSoldierImmediately"));
    EXPECT_EQ(lastRequest["qid"].asInt(), 4);
    // The request carries the price that the button shows, so the label and the sum sent must come
    // from the same calculation.
    EXPECT_EQ(lastRequest["money"].asInt(), 30);
}

TEST_F(QueueRowTest, ATroopShowsWhatItDoesByItsState) {
    MemReportTroop march = troop(71, kCityId);
    march.task = StartTroopOrder::Monster;
    // The target id packs both coordinates: 12034 divided by 1000 gives 12, the remainder is 34,
    // and the row writes the remainder first.
    march.targetcid = 12'034;
    queues.refreshTroopQueue(march, true);
    auto* row = panel->rows().at(0);
    step();
    EXPECT_THAT(row->find<engine::Label>("imageview_progress_back/text_extra_info")->text(),
                EndsWith(tr("world_queue_info_name_attack_monster") + " (34, 12)"));
    EXPECT_TRUE(row->find<engine::Button>("btn_speedup")->isEnabled());

    march.state = TroopState::InBattle;
    march.battleOperation = true;
    // Passing false updates the row in place, so the pointer taken above remains usable for the
    // rest of the test.
    queues.refreshTroopQueue(march, false);
    step();
    EXPECT_FALSE(row->find<engine::Button>("btn_speedup")->isEnabled());
    EXPECT_EQ(row->find<engine::Button>("btn_view")->titleText(), tr("progress_btn_command"));

    // Gathering for half a day fills half the bar, whatever its end.
    march.state = TroopState::Guard;
    march.isGather = 1;
    march.gatherStartTime = static_cast<int>(now() - 12 * 3600);
    // An original end equal to the start leaves the march without length, so the 50 can only come
    // from the gathering: 12 hours out of 24.
    march.originalEndtime = march.starttime;
    queues.refreshTroopQueue(march, false);
    step();
    EXPECT_EQ(row->progressBarPercent(), 50);
    EXPECT_EQ(row->find<engine::Label>("imageview_progress_back/text_progress_name")->text(),
              tr("progress_troop_in_gather"));
}

TEST_F(QueueRowTest, AMarchUnderAnOrderThatThePanelDoesNotKnowKeepsItsLines) {
    constexpr auto kUnlistedOrder = static_cast<StartTroopOrder>(7);
    MemReportTroop march = troop(72, kCityId);
    march.state = TroopState::Back;
    march.task = kUnlistedOrder;
    queues.refreshTroopQueue(march, true);
    auto* row = panel->rows().at(0);
    step();
    auto* extra = row->find<engine::Label>("imageview_progress_back/text_extra_info");
    const std::string returning = extra->text();
    ASSERT_THAT(returning, EndsWith("(0, 0)")) << "a returning march is described under any order";

    // The new target would be written as (34, 12). The line still ending in (0, 0) shows that an
    // unknown order leaves the old text alone, while the name line follows the state.
    march.state = TroopState::March;
    march.targetcid = 12'034;
    queues.refreshTroopQueue(march, false);
    step();
    EXPECT_EQ(row->find<engine::Label>("imageview_progress_back/text_progress_name")->text(),
              StringUtil::getTroopStateString(TroopState::March));
    EXPECT_EQ(extra->text(), returning);
}

}  // namespace
