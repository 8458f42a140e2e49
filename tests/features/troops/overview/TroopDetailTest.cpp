/*
 * Checks the window that shows one troop in detail, from the plain rules behind it up to taps,
 * server replies and passing time. The rule tests at the top call functions with bare numbers and
 * flags and need no game around them. The window tests build a troop record, open the window
 * through its route, let the slide-in finish, then read widgets by path, or send an event and look
 * again. The fixture clock moves while the window opens, so a record close to a time limit has to
 * allow for that.
 */
#include <gmock/gmock.h>

#include "app/events/Queues.h"
#include "app/events/World.h"
#include "data/ConfigManager.h"
#include "data/records/Troop.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "features/troops/overview/TroopCarryItem.h"
#include "features/troops/overview/TroopDetailDialog.h"
#include "features/troops/overview/TroopDetailRules.h"
#include "routes/Troops.h"
#include "support/game/HandlerTest.h"
#include "ui/ResourceUtil.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"
#include "util/json/Parse.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The uid the fixture gives the player: a troop that carries it is the player's own, and kPlayer +
// 1 serves as an ally's.
constexpr int kPlayer = 7;
/// The tile (12, 34), whose grid id is 30142.
constexpr int kField = 34'012;

// The percentage is the share of 86400 seconds, rounded down and held between 1 and 100. One
// percent is 864 seconds, so 1728 gives 2 and 3599 gives 4 (4.17 cut down). At 863 the division
// gives 0 and the lower bound lifts it to 1, as it does for a start that lies in the future (-50).
// The enough flag turns at exactly 3600, apart from the percentage, which is 4 on both sides.
TEST(TroopDetailRulesTest, TheGatheringIsEnoughAfterAnHourAndFillsTheBarInADay) {
    struct Case {
        std::int64_t elapsed;
        int percent;
        bool enough;
    };
    for (const Case& c :
         {Case{-50, 1, false}, Case{0, 1, false}, Case{863, 1, false}, Case{1728, 2, false}, Case{3599, 4, false},
          Case{3600, 4, true}, Case{86'400, 100, true}, Case{10'000'000, 100, true}}) {
        const troopDetail::GatherView view = troopDetail::gatherView(c.elapsed);
        EXPECT_EQ(view.percent, c.percent) << c.elapsed;
        EXPECT_EQ(view.enough, c.enough) << c.elapsed;
    }
}

// Call back belongs to the player's own troop and kick back to another's. Shown and usable are
// separate answers: a returning troop keeps its call-back button but cannot use it, and a
// gathering ally shows a kick-back button that does not work.
TEST(TroopDetailRulesTest, TheOrdersFollowWhoseTroopItIsAndWhatItDoes) {
    using troopDetail::buttons;
    const auto mineMarching = buttons(true, false, TroopState::March, true);
    EXPECT_TRUE(mineMarching.callBack.shown && mineMarching.callBack.usable);
    EXPECT_FALSE(mineMarching.kickBack.shown);
    const auto mineReturning = buttons(true, false, TroopState::Back, true);
    EXPECT_TRUE(mineReturning.callBack.shown && mineReturning.callBack.returning);
    EXPECT_FALSE(mineReturning.callBack.usable);
    const auto allyGathering = buttons(false, true, TroopState::Guard, true);
    EXPECT_TRUE(allyGathering.kickBack.shown);
    EXPECT_FALSE(allyGathering.kickBack.usable || allyGathering.callBack.shown);
    const auto allyOnSomeoneElsesField = buttons(false, false, TroopState::Guard, false);
    EXPECT_FALSE(allyOnSomeoneElsesField.kickBack.shown || allyOnSomeoneElsesField.callBack.shown);

    // The second and third calls differ from the first in one argument each, so they show that
    // leaving Guard, or the troop being someone else's, is enough to hide the button.
    EXPECT_TRUE(troopDetail::gatherButtonShown(true, false, TroopState::Guard, true));
    EXPECT_FALSE(troopDetail::gatherButtonShown(true, false, TroopState::March, true));
    EXPECT_FALSE(troopDetail::gatherButtonShown(false, false, TroopState::Guard, true));
}

// Ids 10 and 13 go by the clock, and the limit itself counts as over (end 100, now 100). Ids 11
// and 12 go by the turn for home: 12 is gone in Back at 500 although its end time is 1000, and 11
// stays in March although its end time of 0 lies behind. Id 5 stays even in Back with an end time
// of 0.
TEST(TroopDetailRulesTest, TimedStratagemsEndOnTheClockAndThoseOfTheWayOutAtTheTurn) {
    const auto expired = [](int id, TroopState state, std::int64_t end, std::int64_t now) {
        return troopDetail::trickExpired(MemTroopTrick{.trickId = id, .endTime = end}, state, now);
    };
    EXPECT_FALSE(expired(10, TroopState::Back, 100, 99));
    EXPECT_TRUE(expired(13, TroopState::March, 100, 100));
    EXPECT_FALSE(expired(11, TroopState::March, 0, 500));
    EXPECT_TRUE(expired(12, TroopState::Back, 1'000, 500));
    EXPECT_FALSE(expired(5, TroopState::Back, 0, 500));
}

// Gives the window tests a player with a known uid, a ready-made troop to alter, and a way to open
// the window and wait for it.
class TroopDetailTest : public HandlerTest {
protected:
    TroopDetailTest() { writablePlayer().user.uid = kPlayer; }

    // Builds a new record on each call, so a test can change its copy freely. The end time is read
    // off the server clock at the call and so lies 600 seconds ahead of that moment. Id 41 is the
    // one that later events, requests and replies name.
    static MemReportTroop troop() {
        MemReportTroop made;
        made.id = 41;
        made.uid = kPlayer;
        made.hid = 3;
        made.heroname = "Brienne";
        made.state = TroopState::March;
        made.task = StartTroopOrder::Plunder;
        made.targetcid = kField;
        made.targetcity = "Ravenmoor";
        made.endtime = serverSeconds() + 600;
        made.soldiers = {{6, 500}, {7, 200}, {1, 0}, {2, 5}, {3, 1}};
        return made;
    }

    // Waits 0.6 seconds so that the slide-in is over before widgets are read or tapped. The result
    // is null when the window is not up, which is why callers assert on it first.
    TroopDetailDialog* open(const MemReportTroop& shown) {
        routes::showTroopDetail(shown);
        advance(0.6f);
        return view().getDialog<TroopDetailDialog>();
    }

    // Counts blank cells too: a troop without stratagems still gives 4.
    static int cells(TroopDetailDialog& dialog) {
        return dialog.panel().find<ListView>("panel_tricks/listview_tricks")->itemCount();
    }
};

// Level 3 is printed, while -1 means none and drops the bracket. The name goes into rich text, so
// its angle brackets have to be escaped or they would be read as markup. The coordinates are split
// from the tile number: 34012 is 34 * 1000 + 12.
TEST_F(TroopDetailTest, APlaceNamesItsLevelOnlyWhenItHasOneAndEscapesItsName) {
    EXPECT_EQ(troopDetail::placeText("<i>Ash</i>", kField, 3),
              "&lt;i&gt;Ash&lt;/i&gt; (Lv.3) <font color='#4762a7'>(12, 34)</font>");
    EXPECT_EQ(troopDetail::placeText("", kField, -1),
              tr("common_text_city") + " <font color='#4762a7'>(12, 34)</font>");
}

// Uses the route directly, because open() would wait out the movement that this test has to catch
// halfway. At 0.1 seconds x is still negative; at 0.7 in total it has reached 0.
TEST_F(TroopDetailTest, TheDetailComesInFromTheLeft) {
    routes::showTroopDetail(troop());
    advance(0.1f);
    auto* dialog = view().getDialog<TroopDetailDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_LT(dialog->position().x, 0) << "still on its way in from the left edge";
    advance(0.6f);
    EXPECT_EQ(dialog->position().x, 0);
}

TEST_F(TroopDetailTest, AMarchListsWhatItCarriesAndCallsBackOnlyWhenConfirmed) {
    TroopDetailDialog* dialog = open(troop());
    ASSERT_NE(dialog, nullptr);
    // A blank row, two rows for four soldiers (the one of 0 is left out), a blank row and two of resources.
    EXPECT_EQ(dialog->panel().find<ListView>("panel_top/listview_troop_detail")->itemCount(), 6);
    EXPECT_EQ(cells(*dialog), 4);
    EXPECT_TRUE(dialog->panel().find<Widget>("panel_bottom/btn_callback")->isEnabled());
    EXPECT_FALSE(dialog->panel().find<Widget>("panel_bottom/btn_kickback")->isEnabled());
    EXPECT_FALSE(dialog->panel().find<Widget>("panel_gather")->isEnabled());

    // Drops the requests recorded while opening, so that the empty check below speaks of the tap
    // alone.
    forget();
    tapOn(&dialog->panel(), "panel_bottom/btn_callback");
    EXPECT_THAT(requests, IsEmpty());
    advance(0.6f);
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("City/callBackFieldTroop"));
    EXPECT_EQ(lastRequest["troopId"].asInt(), 41);

    // The troop turns home: the button says so and is dimmed, and its removal closes the window.
    MemReportTroop back = troop();
    back.state = TroopState::Back;
    trigger<LogicTriggerEvent::TroopQueueChanged>(back);
    advance(0.1f);
    auto* button = dialog->panel().find<Button>("panel_bottom/btn_callback");
    EXPECT_EQ(button->titleText(), tr("main_troop_detail_btn_in_back"));
    EXPECT_FALSE(button->isTouchEnabled() && button->isBright());
    trigger<LogicTriggerEvent::TroopQueueRemoved>(41);
    advance(0.6f);
    EXPECT_EQ(view().getDialog<TroopDetailDialog>(), nullptr);
}

// A stratagem can leave in two ways: its time runs out while the window is open, with no event
// sent, or the troop turns home. Four cells are the least the list shows; a fifth stratagem makes
// it longer.
TEST_F(TroopDetailTest, StratagemsFillFourCellsAndLeaveWhenTheyEnd) {
    MemReportTroop tricked = troop();
    const std::int64_t now = serverSeconds();
    // One second is enough to outlast the 0.6 seconds of open(), and is over after the further
    // 1.5.
    tricked.trickList = {{.trickId = 13, .endTime = now + 1},
                         {.trickId = 11, .endTime = now + 900},
                         {.trickId = 2, .endTime = now + 900},
                         {.trickId = 10, .endTime = now + 900},
                         {.trickId = 12, .endTime = now + 900}};
    TroopDetailDialog* dialog = open(tricked);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(cells(*dialog), 5);
    advance(1.5f);
    EXPECT_EQ(dialog->panel().troop().trickList.size(), 4u);
    EXPECT_EQ(cells(*dialog), 4);

    // The panel dropped 13 from its own copy, but this local record still holds all five, so it is
    // removed here as well. The event then brings 11, 2, 10 and 12 in state Back; 11 and 12 fall
    // away, while 2 and 10 keep their order.
    tricked.trickList.erase(tricked.trickList.begin());
    tricked.state = TroopState::Back;
    trigger<LogicTriggerEvent::TroopQueueChanged>(tricked);
    advance(0.1f);
    ASSERT_EQ(dialog->panel().troop().trickList.size(), 2u);
    EXPECT_EQ(dialog->panel().troop().trickList[0].trickId, 2);
    EXPECT_EQ(cells(*dialog), 4);
}

TEST_F(TroopDetailTest, AStratagemsCellOpensItsDetailWhenTheTablesKnowItAndNothingElse) {
    ConfigManager::getInstance().refresh(*json::parse(R"({"cfgBuilding": [], "cfgHeroLevel": [], "cfgTrick": [
        {"id": 13, "name": "Thick Fog", "cost": 3, "usetype": 3, "description": "Hides your city."}]})"));
    MemReportTroop tricked = troop();
    tricked.trickList = {{.trickId = 13, .endTime = serverSeconds() + 600}, {.trickId = 12, .endTime = 0}};
    TroopDetailDialog* dialog = open(tricked);
    ASSERT_NE(dialog, nullptr);
    // Looks the list up anew on each call, so no pointer is kept across a rebuild; an item of
    // another type gives null.
    const auto cell = [&](int index) {
        auto* list = dialog->panel().find<ListView>("panel_tricks/listview_tricks");
        return dynamic_cast<TroopTrickItem*>(list->itemAt(index));
    };
    ASSERT_NE(cell(1), nullptr);

    // One that the tables lack has nothing to tell, and opens nothing rather than an empty pop-up.
    tapOn(cell(1));
    advance(0.6f);
    EXPECT_EQ(view().getDialog<TroopTrickDetailDialog>(), nullptr);

    tapOn(cell(0));
    advance(0.6f);
    auto* detail = view().getDialog<TroopTrickDetailDialog>();
    ASSERT_NE(detail, nullptr);
    const auto text = [&](const char* path) { return std::string(detail->find<Label>(path)->text()); };
    EXPECT_EQ(text("img_back/text_trick_name"), "Thick Fog");
    EXPECT_EQ(text("img_back/text_description"), "Hides your city.");
    EXPECT_THAT(text("img_back/text_paper_need"), testing::EndsWith(" X 3"));
    EXPECT_TRUE(detail->find<Widget>("img_back/text_left_time")->isEnabled());
    EXPECT_THAT(text("img_back/text_left_time"), testing::Not(testing::IsEmpty()));
}

// A troop in Guard has no arrival to show, and with hid 0 no hero, so both labels show dashes. The
// offer depends on cityType: 1 lets the troop found a city, while 3 with isGather set brings up
// the gathering panel and takes the bottom button away.
TEST_F(TroopDetailTest, AStationedTroopGathersOrFoundsACityAndAHeroLessOneUsesNoStratagem) {
    MemReportTroop stationed = troop();
    stationed.state = TroopState::Guard;
    stationed.hid = 0;
    stationed.heroname.clear();
    stationed.cityType = 1;
    TroopDetailDialog* dialog = open(stationed);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->panel().find<Label>("panel_top/text_complete_time")->text(),
              tr("main_troop_detail_txt_finishtime", "--"));
    EXPECT_EQ(dialog->panel().find<Label>("panel_top/text_heroname")->text(), tr("main_troop_detail_txt_hero", "--"));
    EXPECT_EQ(dialog->panel().find<Button>("panel_bottom/btn_gather")->titleText(), tr("world_field_btn_create"));

    forget();
    tapOn(&dialog->panel(), "panel_tricks/btn_strategy");
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_self_troop_no_hero_trick_unusable")));
    tapOn(&dialog->panel(), "panel_bottom/btn_gather");
    // The match is exact, so it also proves that the stratagem tap before it sent nothing.
    EXPECT_THAT(requests, ElementsAre("World/createCityFromLand"));
    // The request names the field by its grid id, not by the tile number 34012 that the record
    // holds.
    EXPECT_EQ(lastRequest["wid"].asInt(), 30'142);

    // Gathering on a field for just under an hour: too early to collect much, and the estimate takes the place.
    stationed.cityType = 3;
    stationed.isGather = 1;
    // One second short of the 3600 that gatherView calls enough. After 0.1 seconds the early
    // button is still up; another 1.5 carries the elapsed time over the limit, and the panel swaps
    // the buttons with no further event.
    stationed.gatherStartTime = static_cast<int>(serverSeconds() - 3599);
    trigger<LogicTriggerEvent::TroopQueueChanged>(stationed);
    advance(0.1f);
    EXPECT_TRUE(dialog->panel().find<Widget>("panel_gather/btn_gather_goods")->isEnabled());
    EXPECT_FALSE(dialog->panel().find<Widget>("panel_bottom/btn_gather")->isEnabled());
    advance(1.5f);
    EXPECT_FALSE(dialog->panel().find<Widget>("panel_gather/btn_gather_goods")->isEnabled());
    EXPECT_TRUE(dialog->panel().find<Widget>("panel_gather/btn_gather_have_goods")->isEnabled());
}

TEST_F(TroopDetailTest, AnAllysTroopIsSentAwayAndTheWindowClosesOnTheReply) {
    MemReportTroop ally = troop();
    ally.uid = kPlayer + 1;
    ally.state = TroopState::Guard;
    TroopDetailDialog* dialog = open(ally);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->panel().find<Widget>("panel_bottom/btn_callback")->isEnabled());
    EXPECT_FALSE(dialog->panel().find<Widget>("panel_bottom/btn_gather")->isEnabled());
    forget();
    tapOn(&dialog->panel(), "panel_bottom/btn_kickback");
    advance(0.6f);
    tapOn(view().getDialog<CommonWarningDialog>(), "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("City/kickBackFieldTroop"));
    // The reply names troop 41, the one on show. No queue event is sent here, so the reply alone
    // has to close the window.
    receive("City/kickBackFieldTroop", R"({"troop": {"id": 41}})");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<TroopDetailDialog>(), nullptr);
}

// Soldiers and resources share one running cell counter, so the order of the calls decides the
// place: soldier, resource, soldier land in cells 1, 2 and 3. A call on a full row changes
// nothing. 2500 is shortened to 2.5k, while 999 is written out.
TEST_F(TroopDetailTest, ACarryRowFillsItsThreeCellsInTurnWithShortCounts) {
    auto* row = addWidget<FieldTroopCarryItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getCurrCount(), 0);
    for (int cell = 1; cell <= 3; ++cell) EXPECT_FALSE(shown(*row, "panel_item_" + std::to_string(cell)));
    row->prepareShow(3);
    EXPECT_EQ(row->find<ImageView>("imageview_bg")->pictureName(), "KarthaneUI/world_ui/world_ui_item_bg_dark.png");
    row->prepareShow(2);
    EXPECT_EQ(row->find<ImageView>("imageview_bg")->pictureName(), "KarthaneUI/world_ui/world_ui_item_bg_light.png");
    row->addSoldierItem(1, 2500);
    row->addResourceItem(1, 40);
    row->addSoldierItem(3, 999);
    row->addSoldierItem(4, 7);
    EXPECT_EQ(row->getCurrCount(), 3) << "a fourth has no cell";
    EXPECT_EQ(text(*row, "panel_item_1/text_count"), "2.5k");
    EXPECT_EQ(text(*row, "panel_item_2/text_count"), "40");
    EXPECT_EQ(text(*row, "panel_item_3/text_count"), "999");
    EXPECT_EQ(row->find<ImageView>("panel_item_1/imageview_icon")->pictureName(), ResourceUtil::getSoldierIconSmall(1));
}

}  // namespace

namespace {

TEST_F(TroopDetailTest, TheArrivalIsADateAndTheGatheringCountsItsWholeSecondsInColour) {
    MemReportTroop marching = troop();
    marching.username = "Rhys";
    TroopDetailDialog* dialog = open(marching);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(dialog->panel(), "panel_top/text_complete_time"),
              tr("main_troop_detail_txt_finishtime", TimeUtil::formatTimeSecondsToDataTime(marching.endtime)));
    EXPECT_EQ(text(dialog->panel(), "panel_top/text_username"), tr("main_troop_detail_txt_leader", "Rhys"));
    EXPECT_EQ(text(dialog->panel(), "panel_top/text_heroname"), tr("main_troop_detail_txt_hero", "Brienne"));
    // Closed and waited out before the loop opens the next one, so that getDialog cannot return
    // this window again.
    dialog->hideDialog();
    advance(0.6f);

    struct Case {
        std::int64_t elapsed;
        int percent;
        bool enough;
    };
    // 1800 / 864 is 2.08, cut to 2, and still under the hour; 43200 is half a day, so 50. Neither
    // is close to the next percent, so the 0.6 seconds of opening cannot change the result.
    for (const Case& c : {Case{1800, 2, false}, Case{43'200, 50, true}}) {
        SCOPED_TRACE(c.elapsed);
        MemReportTroop gathering = troop();
        gathering.state = TroopState::Guard;
        gathering.cityType = 3;
        gathering.isGather = 1;
        gathering.gatherStartTime = static_cast<int>(serverSeconds() - c.elapsed);
        dialog = open(gathering);
        ASSERT_NE(dialog, nullptr);
        // Worked out again after opening, because the clock has moved since the start time was
        // set.
        const auto elapsed = static_cast<std::int64_t>(serverSeconds()) - gathering.gatherStartTime;
        EXPECT_EQ(text(dialog->panel(), "panel_gather/imageview_progress_bg/text_gather_time"),
                  TimeUtil::getDurationStringSeconds(elapsed));
        EXPECT_EQ(dialog->panel().find<LoadingBar>("panel_gather/imageview_progress_bg/progress_collect")->percent(),
                  c.percent);
        auto* message = dialog->panel().find<Label>("panel_gather/text_gather_message");
        EXPECT_EQ(message->text(), tr(c.enough ? "main_troop_detail_txt_gather_enough_time"
                                               : "main_troop_detail_txt_gather_notenough_time"));
        EXPECT_EQ(message->color(), c.enough ? Color3(0, 129, 6) : Color3(255, 0, 0));
        dialog->hideDialog();
        advance(0.6f);
    }
}

}  // namespace

namespace {

TEST_F(TroopDetailTest, APlaceOfTheDetailTakesTheMapToItsTile) {
    std::vector<int> tiles;
    // Declared after tiles and so destroyed before it, which keeps the reference in the callback
    // valid for as long as the watcher lives.
    Subscriber watcher;
    watcher.listen<LogicTriggerEvent::WorldMovedToTile>([&](int tile) { tiles.push_back(tile); });
    MemReportTroop marching = troop();
    marching.cid = 56'078;
    TroopDetailDialog* dialog = open(marching);
    ASSERT_NE(dialog, nullptr);
    tapOn(&dialog->panel(), "panel_top/text_destination");
    EXPECT_THAT(tiles, ElementsAre(kField));
    advance(0.6f);
    EXPECT_EQ(view().getDialog<TroopDetailDialog>(), nullptr);

    // The first tap closed the window, so the second place needs a new one. The recorded tiles are
    // not cleared, hence both are expected below, in the order of the taps.
    dialog = open(marching);
    ASSERT_NE(dialog, nullptr);
    tapOn(&dialog->panel(), "panel_top/text_origin");
    EXPECT_THAT(tiles, ElementsAre(kField, 56'078));
}

}  // namespace
