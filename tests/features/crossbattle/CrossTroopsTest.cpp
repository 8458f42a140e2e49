/*
 * Feeds made-up server replies to the cross-battle troop screens through receive and reads back
 * the requests, events, toasts and widget texts that follow. A typical case opens a dialog or adds
 * a widget, runs its frames with advance, hands in a reply, then taps or calls something and
 * checks the request that went out. Two clocks matter: advance runs the frames, while
 * ServerClock::advance moves the server time in milliseconds, and the order in which a test moves
 * them decides which troop is due. forget drops what was recorded so far, so it stands just before
 * the action to be checked.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/AccountManager.h"
#include "app/events/CrossBattle.h"
#include "data/CrossBattleMyTroopManager.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/WorldStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "features/crossbattle/troops/CrossShareDialogs.h"
#include "features/crossbattle/troops/CrossStartTroopDialog.h"
#include "features/crossbattle/troops/CrossTileDialogs.h"
#include "features/crossbattle/troops/CrossTroopDetailDialog.h"
#include "features/crossbattle/troops/CrossTroopPicker.h"
#include "features/crossbattle/troops/CrossTroopProgress.h"
#include "features/crossbattle/troops/CrossTroopRules.h"
#include "support/game/HandlerTest.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/input/EditText.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace testing;
using namespace LogicTriggerEvent;

namespace {

// Helpers shared by the tests below. They are static and keep no state of their own; the times
// they write are read from the ServerClock singleton at the moment of the call, so move the clock
// before building a troop.
class CrossTroopsTest : public HandlerTest {
protected:
    static int now() { return static_cast<int>(ServerClock::getInstance().getCurrentTimeSeconds()); }

    // Throws on an unknown path instead of returning null, so a renamed widget fails the test with
    // the path in the message rather than crashing it.
    static Widget& at(Widget& root, std::string_view path) {
        Widget* found = root.find<Widget>(path);
        if (!found) throw std::runtime_error("no " + std::string(path));
        return *found;
    }
    // The cast to a reference throws std::bad_cast if the widget is no Label. The result is a
    // reference, so copy it if the text must outlive a redraw.
    static const std::string& textAt(Widget& root, std::string_view path) {
        return dynamic_cast<Label&>(at(root, path)).text();
    }
    /// A troop of the store's list: its state, order and times from now.
    static std::string troop(int id, int state, int task, int startedAgo, int endsIn, std::string_view more = "") {
        // An endsIn of 0 writes endtime 0, not the present second, while originalEndtime still
        // becomes now. A negative endsIn makes a troop that is already due. The text in more is
        // pasted right before the closing brace, so it must begin with its own comma; doubled
        // braces are how fmt prints a single one.
        return fmt::format(R"({{"id": {}, "hid": 3, "state": {}, "task": {}, "targetcid": 45012, "targetcity": "",
                                "starttime": {}, "endtime": {}, "originalEndtime": {} {}}})",
                           id, state, task, now() - startedAgo, endsIn == 0 ? 0 : now() + endsIn, now() + endsIn, more);
    }
    // Sends the whole list as one reply, so troops left out of it are gone from the store
    // afterwards. An empty vector gives "troopQueueList": [], which is a valid reply and not a
    // missing key.
    static void receiveTroops(const std::vector<std::string>& troops) {
        std::string list;
        for (const std::string& one : troops) list += (list.empty() ? "" : ",") + one;
        receive("CrossBattle/getAllTroopQueue", fmt::format(R"({{"troopQueueList": [{}]}})", list));
    }
    // Dereferences the item without a check, so assert the item count first when the list may be
    // shorter than the index.
    static CrossBattleTroopProgressItem& rowOf(CrossBattleTroopProgressPanel& panel, int index) {
        return dynamic_cast<CrossBattleTroopProgressItem&>(*panel.list()->itemAt(index));
    }
    // State 0 is an idle hero who can be chosen; the tests use 2 for one who cannot. percent
    // raises only the bravery, so the affairs value stays at its base of 50.
    static std::string hero(std::int64_t hid, int state, int percent = 0) {
        return fmt::format(R"({{"hid": {}, "name": "Osric", "level": 15, "state": {}, "affairsBase": 50,
                                "braveryBase": 40, "braveryGoodsAddPercent": {}}})",
                           hid, state, percent);
    }
};

TEST_F(CrossTroopsTest, TheRulesPlaceTilesFillBarsAndNumberServers) {
    // A grid number interleaves the digits of row and column: in 20315 the 2 and the 1 make row
    // 21, the 3 and the 5 make column 35, and the tile is 21 * 1000 + 35.
    EXPECT_EQ(crossTroops::tileOfGrid(20315), 21035);
    // A tile holds its row in the thousands, but the text puts the column first: 45012 is row 45,
    // column 12.
    EXPECT_EQ(crossTroops::positionText(45012), "(12, 45)");
    EXPECT_EQ(crossTroops::placeText("", 45012), tr("common_text_city") + " (12, 45)");
    // The arguments are start, end, original end and present time. The length runs from the start
    // to the original end, here 100 to 100, so the later end of 150 does not count and no division
    // by zero may happen.
    EXPECT_EQ(crossTroops::legPercent(100, 150, 100, 120), 100) << "a leg without length is done";
    EXPECT_EQ(crossTroops::legPercent(100, 200, 200, 150), 50);
    EXPECT_EQ(crossTroops::legPercent(100, 200, 200, 50), 0) << "never below 0";
    EXPECT_EQ(crossTroops::legPercent(100, 200, 200, 150.7), 50) << "the whole part, not the nearest";
    const MemCrossBattleTroopInfo marching{.hid = 3,
                                           .task = StartTroopOrder{3},
                                           .state = TroopState::March,
                                           .starttime = 100,
                                           .endtime = 200,
                                           .originalEndtime = 200};
    // At 150.7 there are 49.3 seconds left, shown as 49, and 50.7 percent done, shown as 50. Both
    // are cut, so rounding either one to the nearest would break this test for the percentage.
    const crossTroops::RowTexts row = crossTroops::rowTexts(marching, 150.7);
    EXPECT_EQ(row.time, TimeUtil::getDurationStringSeconds(49)) << "the seconds left, cut";
    EXPECT_EQ(row.percent, 50);
    // The number on the card is the tail of the server id: 10003 shows as 3 and 20015 as 15.
    EXPECT_EQ(crossTroops::cardName(10003, "Ysolde"), "#3 Ysolde");
    EXPECT_EQ(crossTroops::cardName(20015, "Ysolde"), "#15 Ysolde");
    EXPECT_EQ(crossTroops::soldierRows(4), 2);
    EXPECT_EQ(crossTroops::soldierRows(0), 0);
}

TEST_F(CrossTroopsTest, AnEmptyListEmptiesThePanelAndATroopWithoutHeroIsNeverStored) {
    // Both kinds are recorded so that a stray CrossTroopChanged would show up in the checks that
    // expect CrossTroopsRefreshed alone.
    record<CrossTroopsRefreshed, CrossTroopChanged>();
    auto* panel = addWidget<CrossBattleTroopProgressPanel>();
    ASSERT_TRUE(panel);
    // The third entry has hid 0 and is dropped on arrival, so three entries give two rows.
    receiveTroops({troop(1, 0, 3, 10, 50), troop(2, 4, 1, 10, 0), R"({"id": 3, "hid": 0})"});
    ASSERT_EQ(panel->list()->itemCount(), 2);
    const float rowHeight = rowOf(*panel, 0).size().height;
    // Below its limit the list is exactly as tall as its rows, with no gap between them.
    EXPECT_FLOAT_EQ(panel->list()->size().height, 2 * rowHeight);
    EXPECT_THAT(events, Are<CrossTroopsRefreshed>());

    forget();
    receiveTroops({});
    EXPECT_THAT(events, Are<CrossTroopsRefreshed>()) << "the store was emptied, and says so";
    EXPECT_EQ(panel->list()->itemCount(), 0);
    EXPECT_EQ(writableWorld().crossTroops().getAllMyTroops().size(), 0u);
}

TEST_F(CrossTroopsTest, AChangedStateRedrawsTheOldLegsTilesAndTheListStopsAt350) {
    auto* panel = addWidget<CrossBattleTroopProgressPanel>();
    receiveTroops({troop(1, 0, 3, 10, 50, R"(, "cid": 21035)")});
    std::vector<std::pair<int, int>> redrawn;
    // record keeps only which events came, so this listener is needed to see the two tiles that
    // the event carries.
    listener.listen<CrossTroopChanged>([&](int from, int target) { redrawn.emplace_back(from, target); });
    record<CrossTroopsRefreshed>();
    const auto recalled = [&](int state, int cid) {
        receive("CrossBattle/callBackTroop",
                fmt::format(R"({{"troopQueue": {{"id": 1, "hid": 3, "state": {}, "cid": {}, "targetcid": 33033}}}})",
                            state, cid));
    };
    // State 0 stays 0, so no tiles are redrawn, yet the reply is stored: the troop now stands at
    // 22022 and heads for 33033. The next step relies on these values.
    recalled(0, 22022);
    EXPECT_THAT(redrawn, IsEmpty()) << "the same state";
    EXPECT_THAT(events, Contains(CrossTroopsRefreshed::kNumber));
    // The state goes from 0 to 1 and the reply brings tile 23023, but the event must name 22022.
    // The old leg therefore has to be read before the new values overwrite it.
    recalled(1, 23023);
    EXPECT_THAT(redrawn, ElementsAre(std::pair(22022, 33033))) << "the tiles of the leg as it was";

    receiveTroops({troop(1, 0, 3, 10, 50), troop(2, 0, 3, 10, 50), troop(3, 0, 3, 10, 50), troop(4, 0, 3, 10, 50),
                   troop(5, 0, 3, 10, 50)});
    ASSERT_EQ(panel->list()->itemCount(), 5);
    const float rowHeight = rowOf(*panel, 0).size().height;
    // The list grows with its rows up to 350 and scrolls beyond that. Written with std::min, the
    // check holds whatever height the row layout has.
    EXPECT_FLOAT_EQ(panel->list()->size().height, std::min(5 * rowHeight, 350.0f));
    // Going back to one troop proves that the height is worked out anew from the count and does
    // not stay at its largest.
    receiveTroops({troop(1, 0, 3, 10, 50)});
    EXPECT_FLOAT_EQ(panel->list()->size().height, rowHeight);
}

TEST_F(CrossTroopsTest, ARowReusedForAnotherTroopSetsEveryLabelByItsState) {
    auto* panel = addWidget<CrossBattleTroopProgressPanel>();
    receiveTroops({troop(1, 0, 3, 10, 50)});
    CrossBattleTroopProgressItem& row = rowOf(*panel, 0);
    EXPECT_THAT(textAt(row, "imageview_progress_back/text_extra_info"),
                StartsWith(tr("troop_task_attack_monster") + " "));
    // A copy on purpose: the loop below rewrites this same label, and a reference would then
    // compare the text with itself.
    const std::string marching = textAt(row, "imageview_progress_back/text_time");
    EXPECT_NE(marching.find("s"), std::string::npos) << marching;
    EXPECT_TRUE(at(row, "btn_speedup").isEnabled());

    // One troop and what its row must show. countsDown false means that the time label holds a
    // single blank; speedUp tells whether the button can be used.
    struct Case {
        int state;
        int task;
        int endsIn;
        std::string extra;
        bool countsDown;
        bool speedUp;
    };
    const std::string place = tr("common_text_city") + " (12, 45)";
    // The three cases that count down end in 30, 20 and 5 seconds, all different from the 50 of
    // the first troop, so an equal time text can only be a leftover. In state 2 the time still
    // runs but can no longer be sped up.
    for (const Case& shown : {
             Case{0, 1, 30, tr("cross_troop_task_move") + " " + place, true, true},
             Case{1, 100, 20, tr("world_queue_info_name_attack_monster") + " " + place, true, true},
             Case{2, 4, 5, tr("progress_text_waiting_battle"), true, false},
             Case{3, 4, 0, place, false, false},
             Case{4, 1, 0, place, false, false},
         }) {
        receiveTroops({troop(7, shown.state, shown.task, 10, shown.endsIn)});
        // Without this the loop would prove nothing: a fresh row has no old texts to leave behind.
        ASSERT_EQ(&rowOf(*panel, 0), &row) << "the row is reused";
        EXPECT_EQ(textAt(row, "imageview_progress_back/text_extra_info"), shown.extra) << shown.state;
        const std::string& time = textAt(row, "imageview_progress_back/text_time");
        EXPECT_NE(time, marching) << "another troop's time stays behind, in state " << shown.state;
        // True on both sides or false on both: the label is one blank exactly when the case does
        // not count down.
        EXPECT_EQ(time == " ", !shown.countsDown) << shown.state;
        EXPECT_EQ(at(row, "btn_speedup").isEnabled(), shown.speedUp) << shown.state;
    }
    // Looks at what the last case left, a troop in state 4, so a case added after it would change
    // what is tested here.
    EXPECT_EQ(row.progressBarPercent(), 100) << "a stationed troop's bar is full";

    // State 3 alone does not change the button; this troop also has battleOperation 1 and a
    // battleid, and its view button then reads as the command button.
    receiveTroops({troop(7, 3, 4, 10, 30, R"(, "battleOperation": 1, "battleid": 5)")});
    EXPECT_EQ(dynamic_cast<Button&>(at(row, "btn_view")).titleText(), tr("progress_btn_command"));
}

TEST_F(CrossTroopsTest, ADueRowAsksTheServerAtOnceAndThenOnlyAfterTwoSeconds) {
    ASSERT_TRUE(addWidget<CrossBattleTroopProgressPanel>());
    // Done before the list arrives, because troop() counts from this clock. The same jump
    // afterwards would carry the troop far past its end of one second.
    ServerClock::getInstance().advance(5000);
    receiveTroops({troop(11, 0, 1, 60, 1)});
    forget();
    // 1.5 seconds on, the troop that ends in 1 second is due, but the list came less than two
    // seconds ago, so the row holds its question back.
    ServerClock::getInstance().advance(1500);
    advance(0.25f);
    EXPECT_THAT(requests, IsEmpty()) << "refreshed a moment ago";
    // Now 2.5 seconds have passed since the list, which is beyond the two seconds, and the next
    // frames send one request for this troop.
    ServerClock::getInstance().advance(1000);
    advance(0.25f);
    ASSERT_THAT(requests, ElementsAre("CrossBattle/checkTroopQueue"));
    EXPECT_EQ(lastRequest["queueId"], 11);

    forget();
    // needTry false lifts the wait: the server clock is not moved here, and still the next frames
    // ask again.
    receive("CrossBattle/checkTroopQueue", R"({"queueId": 11, "needTry": false})");
    advance(0.25f);
    EXPECT_THAT(requests, ElementsAre("CrossBattle/checkTroopQueue")) << "no retry asked: again at once";
}

TEST_F(CrossTroopsTest, ARetryAskedForWaitsTwoSecondsFromTheAnswerAndAnAnswerWithoutTroopKeepsIt) {
    ASSERT_TRUE(addWidget<CrossBattleTroopProgressPanel>());
    receiveTroops({troop(12, 0, 1, 60, 1)});
    ServerClock::getInstance().advance(2500);
    advance(0.25f);
    // The reply names the queue but has no troopQueue. That must not be read as a troop that is
    // gone; only the retry is noted.
    receive("CrossBattle/checkTroopQueue", R"({"queueId": 12, "needTry": true})");
    ASSERT_EQ(writableWorld().crossTroops().getAllMyTroops().size(), 1u) << "no troop in the answer: kept";
    ASSERT_NE(writableWorld().crossTroops().getTroopInfoMyTroopId(12), nullptr);
    EXPECT_EQ(writableWorld().crossTroops().getTroopInfoMyTroopId(12)->task, StartTroopOrder{1});

    // The answer brings the troop, still due: its time counts from the answer.
    const int at = now();
    // The local variable at hides the helper of the same name from here to the end of this test,
    // so widgets cannot be looked up with it below.
    ServerClock::getInstance().calibrateTimeOffset(at, at);
    forget();
    // An end one second in the past makes the troop due at once, so only the two seconds counted
    // from this reply can keep the row silent: quiet at 1.5, asking at 2.5.
    receive("CrossBattle/checkTroopQueue",
            fmt::format(R"({{"queueId": 12, "needTry": true, "troopQueue": {}}})", troop(12, 0, 1, 60, -1)));
    ServerClock::getInstance().advance(1500);
    advance(0.25f);
    EXPECT_THAT(requests, IsEmpty()) << "a retry waits";
    ServerClock::getInstance().advance(1000);
    advance(0.25f);
    EXPECT_THAT(requests, ElementsAre("CrossBattle/checkTroopQueue"));

    // Each listener writes its own mark, so the vector shows the order in which the two events
    // were sent.
    std::vector<int> heard;
    listener.listen<CrossTroopCommandAnswered>([&] { heard.push_back(205); });
    listener.listen<CrossTroopsRefreshed>([&] { heard.push_back(206); });
    receive("CrossBattle/callBackTroop", R"({"troopQueue": {"id": 12, "hid": 3, "state": 1}})");
    EXPECT_THAT(heard, ElementsAre(205, 206)) << "the map hears of the order before the store changes";
}

TEST_F(CrossTroopsTest, ThePickerShowsTwoTroopsAndSendsTheOrderOfItsTile) {
    auto* picker =
        openDialog<CrossServerStartTroopDialog>(CrossBattleTroopOrderType::Move, MemCrossGridInfo{.wid = 20315});
    // Runs the dialog's opening to its end; what it asked for on the way is then forgotten.
    advance(0.6f);
    forget();
    // Soldiers are written as the number of kinds followed by pairs of kind and count:
    // "4,1,10,2,20,4,30,7,40" is 10 of kind 1, 20 of 2, 30 of 4 and 40 of 7, while "0" is none.
    // The third troop is there to show that only two get a panel.
    const std::string troops =
        R"({"troopList": [{"id": 4, "hero": {"hid": 2, "name": "Wynne", "level": 9}, "soldiers": "4,1,10,2,20,4,30,7,40"},
                          {"id": 5, "hero": {"hid": 3, "name": "Osric"}, "soldiers": "0"},
                          {"id": 6, "hero": {"hid": 4}, "soldiers": "1,1,1"}]})";
    receive("CrossBattle/myInfo", troops);
    ASSERT_EQ(picker->panels().size(), 2u);
    // Four kinds take two rows by crossTroops::soldierRows, and the sizes checked here belong to a
    // panel of that height.
    CrossServerStartTroopItemPanel& full = *picker->panels()[0];
    EXPECT_EQ(full.size(), (Size{720, 576}));
    EXPECT_EQ(at(full, "img_soldier_back").size(), (Size{654, 352}));
    CrossServerStartTroopItemPanel& empty = *picker->panels()[1];
    EXPECT_TRUE(at(empty, "img_soldier_back/lbl_none").isEnabled());
    EXPECT_EQ(textAt(empty.hero(), "pnl_hero_state/pnl_hero_detail/lbl_soldier_count"), "0/100,000");
    // A troop without soldiers is still listed, but its start button takes no touch, so it cannot
    // be sent.
    EXPECT_FALSE(at(empty.hero(), "pnl_hero_state/btn_start_troop").isTouchEnabled());

    // Id 0 stands for no troop and must end before a request is made.
    picker->startTroop(0);
    EXPECT_THAT(requests, IsEmpty());
    picker->startTroop(4);
    ASSERT_THAT(requests, ElementsAre("CrossBattle/moveTroop"));
    // The order carries the tile 21035, not the grid number 20315 that the dialog was opened with.
    EXPECT_EQ(lastRequest["targetCid"], 21035);
    receive("CrossBattle/moveTroop", R"({"ret": 102, "msg": "No"})");
    EXPECT_EQ(view().getDialogCount(), 1) << "a refusal leaves the picker open";
    // After a refusal the same troop can be sent again from the same dialog; only the reply that
    // accepts it closes the picker, once the closing has run.
    picker->startTroop(4);
    receive("CrossBattle/moveTroop");
    advance(0.6f);
    EXPECT_EQ(view().getDialogCount(), 0);
}

TEST_F(CrossTroopsTest, ASlotOfTheStrongPointInvadesByItsPlaceAndTellsWhoseItIs) {
    // A slot is the player's own only if both uid and server match. The login holds the server as
    // text, "1", while the replies carry it as a number.
    writablePlayer().user.uid = 8;
    AccountManager::getInstance().getLoginInfo().serverId = "1";
    auto* point =
        openDialog<CrossBattleStrongPointInfoDialog>(MemCrossMapStrongPointInfo{.name = "Keep", .cid = 30030});
    advance(0.6f);
    ASSERT_THAT(requests, Contains("CrossBattle/getStrongPointInfo"));
    // The id is also written as the position, so slot 2 has 2 for both. Without a hero the key is
    // left out altogether instead of being sent as null.
    const auto slot = [](int id, int uid, int server, bool hero) {
        return fmt::format(R"({{"id": {}, "uid": {}, "serverId": {}, "cid": 30030, "positon": {}, "score": 1234 {}}})",
                           id, uid, server, id, hero ? R"(, "hero": {"hid": 1, "name": "Garrick"})" : "");
    };
    EXPECT_THAT(textAt(*point, "pnl_position/lbl_position"), Not(HasSubstr("(30, 30)")))
        << "the place is written with the reply";
    receive("CrossBattle/getStrongPointInfo",
            fmt::format(R"({{"currentScore": 1500, "troopsInfoList": [{}, {}, {}, {}]}})", slot(1, 8, 1, true),
                        slot(2, 8, 10002, true), slot(3, 9, 10003, false), slot(4, 0, 0, false)));
    EXPECT_EQ(textAt(*point, "pnl_position/lbl_position"), "(30, 30)");
    auto* list = point->find<ListView>("list_troops");
    ASSERT_EQ(list->itemCount(), 4);
    using Kind = StrongPointTroopItem::Kind;
    std::vector<Kind> kinds;
    for (int index = 0; index < 4; ++index)
        kinds.push_back(dynamic_cast<StrongPointTroopItem&>(*list->itemAt(index)).kind());
    // Slot 3 has a uid and a server but no hero and still counts as empty: the hero decides that a
    // slot is taken, and the owner matters only after that.
    EXPECT_THAT(kinds, ElementsAre(Kind::Mine, Kind::Enemy, Kind::Empty, Kind::Empty))
        << "the player's uid on another server is a foreign slot";

    forget();
    auto& enemy = dynamic_cast<StrongPointTroopItem&>(*list->itemAt(1));
    // Invading does not send anything yet. It opens the troop picker, which keeps the slot's data
    // until a troop is chosen.
    tapOn(&enemy, "pnl_enemy/btn_invade");
    auto* picker = view().getDialog<CrossServerStartTroopDialog>();
    ASSERT_TRUE(picker);
    advance(0.6f);
    receive("CrossBattle/myInfo", R"({"troopList": [{"id": 4, "hero": {"hid": 2}, "soldiers": "1,1,10"}]})");
    forget();
    picker->startTroop(4);
    ASSERT_THAT(requests, ElementsAre("CrossBattle/invadeStroingPoint"));
    // Both come from the invaded slot, whereas the 4 given to startTroop is the player's own
    // troop.
    EXPECT_EQ(lastRequest["targetTroopId"], 2);
    EXPECT_EQ(lastRequest["targetPosition"], 2);
    EXPECT_EQ(lastRequest["targetCid"], 30030);
}

TEST_F(CrossTroopsTest, TheRecallForgetsThePanelOfATroopCalledHome) {
    auto* recall = openDialog<CallBackCrossServerTroopDialog>();
    advance(0.6f);
    // This reply calls the id troopId, not id as CrossBattle/myInfo does. With a single troop the
    // second panel exists but is hidden.
    receive("CrossBattle/getCrossBattleBackTroops",
            R"({"crossBackTroopList": [{"troopId": 4, "hero": {"hid": 2}, "soldiers": "1,1,10"}]})");
    ASSERT_TRUE(recall->first());
    EXPECT_FALSE(recall->second()->isVisible());
    forget();
    tapOn(&recall->first()->hero(), "pnl_hero_state/btn_callback");
    ASSERT_THAT(requests, ElementsAre("CrossBattle/callBackCrossBattleTroop"));
    EXPECT_EQ(lastRequest["cityId"], kCityId);
    receive("CrossBattle/callBackCrossBattleTroop", R"({"troopId": 4})");
    // The panel is dropped with the reply, so first() gives null and a pointer taken before it
    // must not be used any more.
    EXPECT_EQ(recall->first(), nullptr);
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_call_back_crossserver_troop_success")));
}

TEST_F(CrossTroopsTest, AStationedTroopNeedsAHeroWhileSoldiersAreOnlyAdded) {
    // true opens the dialog for stationing a new troop, which has no id yet, hence the 0. With
    // false, as further down, the id names the troop that gets more soldiers.
    auto* march = openDialog<CrossBattleStartTroopDialog>(kCityId, true, 0, std::string("Highgarth"));
    advance(0.6f);
    ASSERT_THAT(requests, ElementsAre("Ground/getStartTroopInfo", "CrossBattle/myInfo"));
    receive(
        "Ground/getStartTroopInfo",
        fmt::format(R"({{"heroList": [{}], "soldierList": [{{"sid": 4, "count": 0}}, {{"sid": 6, "count": 500}}]}})",
                    hero(5, 2)));
    EXPECT_EQ(march->step(), CrossBattleStartTroopStep::ChooseHero);
    // The only hero is in state 2 and is not offered, so the button shows a toast and the step
    // stays where it was.
    tapOn(march, "btn_start_troop");
    EXPECT_THAT(toasts(), ElementsAre(tr("cross_battle_not_choose_hero_error")));
    EXPECT_EQ(march->step(), CrossBattleStartTroopStep::ChooseHero) << "no idle hero";

    // Starts the same dialog over, and it waits for a new reply. This time hero 6 is idle, is the
    // only one listed and is selected without a tap.
    march->prepareShow(kCityId, "Highgarth");
    receive("Ground/getStartTroopInfo",
            fmt::format(
                R"({{"heroList": [{}, {}], "soldierList": [{{"sid": 4, "count": 0}}, {{"sid": 6, "count": 500}}]}})",
                hero(5, 2), hero(6, 0, 25)));
    EXPECT_EQ(march->getSelectedHero().hid, 6);
    ASSERT_EQ(march->heroes().heroes().size(), 1u);
    tapOn(march, "btn_start_troop");
    EXPECT_EQ(march->step(), CrossBattleStartTroopStep::ChooseSoldiers);
    EXPECT_EQ(march->soldiers().soldiers().size(), 1u) << "kinds that the city lacks are left out";
    // Choosing a kind again replaces its count: 120, then 0, then 200 must end as a single entry,
    // "1,6,200", with neither a sum nor a second pair.
    march->soldiers().setSelect(6, 120);
    march->soldiers().setSelect(6, 0);
    march->soldiers().setSelect(6, 200);
    forget();
    tapOn(march, "btn_start_troop");
    ASSERT_THAT(requests, ElementsAre("CrossBattle/stayNewTroop"));
    EXPECT_EQ(lastRequest["hid"], 6);
    EXPECT_EQ(lastRequest["takeSoldiers"], "1,6,200");

    auto* adding = openDialog<CrossBattleStartTroopDialog>(kCityId, false, 9, std::string("Highgarth"));
    // There is no hero list in this reply and no soldier either; the dialog still goes straight to
    // the soldiers.
    receive("Ground/getStartTroopInfo", R"({"soldierList": []})");
    EXPECT_EQ(adding->step(), CrossBattleStartTroopStep::ChooseSoldiers) << "never the heroes";
    forget();
    adding->startTroop();
    ASSERT_THAT(requests, ElementsAre("CrossBattle/addSoldier2Troop"));
    EXPECT_EQ(lastRequest["troopId"], 9);
    // The same soldier text as elsewhere with zero kinds, so it is just the leading count.
    EXPECT_EQ(lastRequest["addSoldiers"], "0") << "an empty choice goes as it is";
}

TEST_F(CrossTroopsTest, TheDetailAddsTheSoldiersThatArriveAndFollowsTheLegOfItsTroop) {
    auto* detail = openDialog<CrossBattleTroopDetailDialog>(12);
    advance(0.6f);
    receive(
        "CrossBattle/getTroopQueue",
        R"({"troopQueue": {"id": 12, "state": 4, "soldiers": "1,4,10", "hero": {"hid": 3, "name": "Osric", "level": 15}}})");
    EXPECT_EQ(textAt(*detail, "pnl_hero/lbl_name"), "Osric (Lv.15)");
    // Counts are added per kind: 10 and 100 make 110 of kind 4, and kind 7, not there before,
    // starts at 50. Replacing the map would lose the first 10.
    receive("CrossBattle/addSoldier2Troop", R"({"addSoldiers": "2,4,100,7,50"})");
    EXPECT_EQ(detail->troop().soldiers.at(4), 110);
    EXPECT_EQ(detail->troop().soldiers.at(7), 50);
    EXPECT_FALSE(at(*detail, "pnl_btm").isEnabled());

    // The open dialog is not given this reply itself; it finds troop 12 in the updated list when
    // its next frames run. In state 4 the bottom panel was off, in state 1 it comes on.
    receiveTroops({troop(12, 1, 1, 10, 10)});
    advance(0.1f);
    EXPECT_TRUE(at(*detail, "pnl_btm").isEnabled()) << "a returning troop shows its leg";
    // Ten seconds gone and ten to go is about 50 percent. The range leaves room for the clock
    // moving on while the test runs.
    EXPECT_THAT(dynamic_cast<LoadingBar&>(at(*detail, "pnl_btm/img_back/bar_time")).percent(), AllOf(Gt(40), Lt(70)));
}

TEST_F(CrossTroopsTest, TheCardCountsWithCommasAndASharedCommentIsEscaped) {
    auto* card = openDialog<CrossBattleUserInfoDialog>(8003);
    ASSERT_THAT(requests, ElementsAre("CrossBattle/getUserInfoShow"));
    EXPECT_EQ(lastRequest["cuid"], 8003);
    receive("CrossBattle/getUserInfoShow",
            R"({"userInfo": {"name": "Bea", "server_id": 10003, "battleScore": 1234567, "myRank": 1234}})");
    EXPECT_EQ(textAt(*card, "img_back/lbl_name"), "#3 Bea");
    EXPECT_EQ(textAt(*card, "img_back/lbl_score"), "1,234,567");
    // Only the score gets commas; the rank is written as a plain number.
    EXPECT_EQ(textAt(*card, "img_back/lbl_rank"), "1234");

    auto* share = openDialog<CrossBattleShareDialog>(ChatShareType::Position, 21035, std::string("Here <3"));
    advance(0.6f);
    forget();
    tapOn(share, "img_back/btn_share");
    ASSERT_THAT(requests, ElementsAre("CrossBattle/crossServerShareSth"));
    // The comment is escaped when it is sent, so the < typed by the player leaves as &lt; and the
    // rest stays as it was.
    EXPECT_EQ(lastRequest["inviteContent"], "Here &lt;3");
    EXPECT_EQ(lastRequest["shareType"], 4);
    EXPECT_EQ(lastRequest["channel"], 4);
}

TEST_F(CrossTroopsTest, TheMarchNamesItsCityByItsTileAndAHeroRowRaisesItsValuesInGreen) {
    auto* march = openDialog<CrossBattleStartTroopDialog>(kCityId, true, 0, std::string("Highgarth"));
    ASSERT_NE(march, nullptr);
    // The city is known only by its id here; the place behind the name is worked out from kCityId,
    // column first, before any reply has come.
    EXPECT_EQ(textAt(*march, "img_title_back/lbl_city_name"), "Highgarth(34, 120)");
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("Ground/getStartTroopInfo", fmt::format(R"({{"heroList": [{}]}})", hero(5, 0, 25)));
    // CrossBattle/myInfo has not been answered at this point. If it held the mask too, the dialog
    // would stay blocked until that reply.
    EXPECT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown()) << "the second request has no wait";
    // One button serves both steps, so setStep has to change its title as well: next while
    // choosing the hero, start while choosing the soldiers.
    EXPECT_EQ(dynamic_cast<Button&>(at(*march, "btn_start_troop")).titleText(), tr("army_starttroop_btn_next"));
    march->setStep(CrossBattleStartTroopStep::ChooseSoldiers);
    EXPECT_EQ(dynamic_cast<Button&>(at(*march, "btn_start_troop")).titleText(), tr("btn_title_start_troops"));

    auto* row = addWidget<CrossBattleChooseHeroItem>();
    // The empty braces matter: a bonus not set below has to count as none, or the politics value
    // would not stay black.
    MemHero osric{};
    osric.hid = 5;
    osric.name = "Osric";
    osric.level = 15;
    osric.braveryBase = 40;
    osric.braveryAdd = 3;
    osric.braveryGoodsAddPercent = 25;
    osric.affairsBase = 50;
    osric.wisdomBase = 33;
    osric.wisdomGoodsAddPercent = 10;
    // The 5 is the hero already chosen. It equals osric.hid, so the row comes up with its box
    // ticked.
    row->prepareShow(
        osric, [](const MemHero&) {}, 5);
    // Base and added points are summed before the percentage: 40 + 3 = 43, times 1.25 is 53.75,
    // shown as 53. Raising only the base would give 50 + 3, also 53, so the wisdom below does not
    // tell the two apart either.
    EXPECT_EQ(textAt(*row, "txt_hero_strength"), "53") << "43 raised by a quarter, cut to a whole";
    EXPECT_EQ(dynamic_cast<Label&>(at(*row, "txt_hero_strength")).color(), (Color3{0, 129, 6}));
    EXPECT_EQ(textAt(*row, "txt_hero_politic"), "50");
    EXPECT_EQ(dynamic_cast<Label&>(at(*row, "txt_hero_politic")).color(), (Color3{0, 0, 0}));
    // 33 raised by 10 percent is 36.3, cut to 36.
    EXPECT_EQ(textAt(*row, "txt_hero_intelligence"), "36");
    EXPECT_EQ(textAt(*row, "txt_hero_level"), "Lv.15");
    const Rect name = at(*row, "label_hero_name").boundingBox();
    // The level follows the name's right edge by 10, so it has to be placed after the name has
    // been set and measured.
    EXPECT_FLOAT_EQ(at(*row, "txt_hero_level").boundingBox().minX(), name.maxX() + 10);
    EXPECT_TRUE(dynamic_cast<CheckBox&>(at(*row, "chk_select")).isSelected());
}

TEST_F(CrossTroopsTest, TheCitiesToMarchFromNameTheirTiles) {
    auto* march = openDialog<CrossBattleStartTroopDialog>(kCityId, true, 0, std::string("Highgarth"));
    // The chooser is handed the march dialog itself, so that dialog has to stay open as long as
    // the chooser.
    auto* chooser = openDialog<CrossBattleStartTroopChooseCityDialog>(kCityId, *march);
    ASSERT_NE(chooser, nullptr);
    forget();
    advance(0.6f);
    receive("City/getCityList", R"({"citys": [{"cid": 200204, "name": "Thornwick"}]})");
    auto* list = chooser->find<ListView>("img_back/lsit_city");
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->items().empty());
    auto* city = dynamic_cast<CrossBattleStartTroopChooseCityItem*>(list->items()[0]);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(textAt(*city, "img_back/lbl_name"), "Thornwick");
    // 200204 is row 200 and column 204, again shown with the column first.
    EXPECT_EQ(textAt(*city, "img_back/lbl_position"), "(204, 200)");
}

TEST_F(CrossTroopsTest, TheStrongPointAsksOnceItHasSlidInAndWritesItsScoresPlain) {
    writablePlayer().user.uid = 8;
    AccountManager::getInstance().getLoginInfo().serverId = "1";
    auto* point =
        openDialog<CrossBattleStrongPointInfoDialog>(MemCrossMapStrongPointInfo{.name = "Keep", .cid = 30030});
    EXPECT_THAT(requests, Not(Contains("CrossBattle/getStrongPointInfo"))) << "asked once the slide has ended";
    advance(0.6f);
    ASSERT_THAT(requests, Contains("CrossBattle/getStrongPointInfo"));
    EXPECT_EQ(lastRequest["targetCid"], 30030);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("CrossBattle/getStrongPointInfo", R"({"currentScore": 15000, "reqAttackScore": 12345,
        "reqAttackSoldier": 100000, "troopsInfoList": [{"id": 7, "uid": 9, "serverId": 10003, "cid": 30030,
        "positon": 1, "soldiers": "1,4,250", "hero": {"hid": 2, "name": "Garrick"}}]})");
    // These three figures have no commas, unlike the score on the player's card.
    EXPECT_EQ(textAt(*point, "lbl_point"), "15000");
    EXPECT_EQ(textAt(*point, "lbl_point_need"), "12345");
    EXPECT_EQ(textAt(*point, "lbl_soldier_need"), "100000");

    auto& enemy = dynamic_cast<StrongPointTroopItem&>(*point->find<ListView>("list_troops")->itemAt(0));
    forget();
    tapOn(&enemy, "pnl_enemy/btn_scout");
    // The toast joins the place, the troop id and the soldiers in the text form of the replies,
    // one to a line: kind 4, 250 of them.
    EXPECT_THAT(toasts(), ElementsAre("(30, 30)\nTroopId: 7\n1,4,250"));
}

TEST_F(CrossTroopsTest, AWildTileNamesItsPlaceFromItsGridDigits) {
    auto* wild = openDialog<CrossBattleWildInfoDialog>(MemCrossGridInfo{.wid = 20315});
    ASSERT_NE(wild, nullptr);
    // The grid number goes through the digit rule first: 20315 becomes tile 21035, shown as (35,
    // 21). The camp below already has a tile, so its 45012 is split directly.
    EXPECT_EQ(textAt(*wild, "img_back/lbl_position"), "(35, 21)");
    auto* camp = openDialog<CrossBattleCampInfoDialog>(MemPvpCampInfo{.cid = 45012});
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(textAt(*camp, "img_back/lbl_position"), "(12, 45)");
}

TEST_F(CrossTroopsTest, TheCrossCardSetsItsFiguresAfterTheirCaptionsAndTheShareTakesACommentOf140) {
    auto* card = openDialog<CrossBattleUserInfoDialog>(15'020);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("CrossBattle/getUserInfoShow",
            R"({"userInfo": {"name": "Bea", "server_id": 20015, "battleScore": 1234567, "myRank": 12345}})");
    // The #15 comes from server_id 20015 in the reply, not from the id 15020 that the card was
    // opened with.
    EXPECT_EQ(textAt(*card, "img_back/lbl_name"), "#15 Bea");
    EXPECT_EQ(textAt(*card, "img_back/lbl_rank"), "12345");
    // Spelling out std::pair once gives the braced list its element type; the second entry can
    // then be bare braces.
    for (const auto& [caption, value] : {std::pair{"img_back/lbl_score_title", "img_back/lbl_score"},
                                         {"img_back/lbl_rank_title", "img_back/lbl_rank"}}) {
        const Widget& title = at(*card, caption);
        EXPECT_FLOAT_EQ(at(*card, value).position().x, title.position().x + title.contentSize().width + 5) << value;
    }

    auto* share = openDialog<CrossBattleShareDialog>(ChatShareType::Position, 21035, std::string());
    ASSERT_NE(share, nullptr);
    EditText* input = nullptr;
    // Looks for the input by its type among the direct children, since it may have no name there;
    // the lookup by path is only the second try.
    for (const auto& child : at(*share, "img_back/img_input/pnl_input").children())
        if (auto* found = dynamic_cast<EditText*>(child.get())) input = found;
    if (input == nullptr) input = share->find<EditText>("img_back/img_input/pnl_input/edit");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->editStyle().maxLength, 140);
    EXPECT_EQ(input->editStyle().fontSize, 25);
    EXPECT_TRUE(input->editStyle().multiLine);
}

TEST_F(CrossTroopsTest, ASoldierRowTakesAHundredCharactersInBlackAndCutsATypedCountToThoseOwned) {
    auto* row = addWidget<CrossBattleChooseSoldierItem>();
    std::vector<std::pair<int, int>> chosen;
    // The row is for kind 4, of which 1234 are owned, and starts with 0 chosen. The callback notes
    // each choice that the row reports.
    row->prepareShow({.count = 1234, .sid = 4}, 0, [&](int sid, int count) { chosen.emplace_back(sid, count); });
    EXPECT_EQ(textAt(*row, "lbl_count"), "1,234");
    EditText* field = nullptr;
    for (const auto& child : at(*row, "img_seek_bar_back/img_current_back/pnl_input_size").children())
        if (auto* found = dynamic_cast<EditText*>(child.get())) field = found;
    ASSERT_NE(field, nullptr);
    const auto style = field->editStyle();
    EXPECT_EQ(style.maxLength, 100);
    EXPECT_EQ(style.fontSize, 25);
    EXPECT_EQ(style.fontColor, 0);
    EXPECT_EQ(style.filter, 2);
    EXPECT_FALSE(style.multiLine);
    // Drops whatever was reported while the row was set up, so the check below sees only what the
    // typing caused.
    chosen.clear();
    // 99999 passes the field's limit of 100 characters, so the length does not stop it; the cut to
    // 1234 happens in the choice, and the callback hears the cut count once.
    row->choice().type("99999");
    EXPECT_THAT(chosen, ElementsAre(std::pair{4, 1234})) << "a count beyond those owned is cut to them";
}

}  // namespace
