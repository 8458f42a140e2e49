/*
 * Checks the list of troops under way, stationed and sent by allies, together with the helpers
 * that choose its pictures and place names. Tests for the player's own troops put records into the
 * queue store before opening the dialog, while the union tab is filled from a server reply handed
 * in by the test. Opening or changing a tab sends requests of its own, so recorded requests are
 * cleared before a tap is judged. Rows are found by index in the same order as the panel's troops.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/events/Queues.h"
#include "app/events/World.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/troops/overview/TroopInfoDialog.h"
#include "features/troops/overview/TroopInfoUtil.h"
#include "routes/Troops.h"
#include "support/game/HandlerTest.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The tiles (12, 34) and (15, 34), both in the block of grid 301.
constexpr int kTroopField = 34'012;
constexpr int kOtherField = 34'015;

// The end time lies 90 seconds after the moment of the call. Tests that need a late or a stationed
// troop overwrite it with a time in the past.
MemReportTroop troop(int id, TroopState state, int target, int isGather = 0) {
    MemReportTroop made;
    made.id = id;
    made.state = state;
    made.task = StartTroopOrder::Plunder;
    made.targetcid = target;
    made.targetcity = "Ravenmoor";
    made.fromcity = "Ashford";
    made.isGather = isGather;
    made.endtime = serverSeconds() + 90;
    return made;
}

// Values outside the known ones must still give a picture: order 77 falls back to the occupy icon
// and state 9 to the waiting one. The flag matters for Guard, where it parts gathering from
// standing guard.
TEST(TroopInfoUtilTest, PicturesFollowTheOrderAndTheState) {
    using TroopInfoUtil::getTroopStateImage;
    using TroopInfoUtil::getTroopTypeImage;
    const std::string folder = "KarthaneUI/troopinfo_ui/troopinfo_ui_";
    EXPECT_EQ(getTroopTypeImage(StartTroopOrder::Convene), folder + "type_dispatch.png");
    EXPECT_EQ(getTroopTypeImage(StartTroopOrder::Boss), folder + "type_occupy.png");
    EXPECT_EQ(getTroopTypeImage(static_cast<StartTroopOrder>(77)), folder + "type_occupy.png");
    EXPECT_EQ(getTroopStateImage(TroopState::Guard, true), folder + "state_gather.png");
    EXPECT_EQ(getTroopStateImage(TroopState::Guard, false), folder + "state_guard.png");
    EXPECT_EQ(getTroopStateImage(static_cast<TroopState>(9), false), folder + "state_wait.png");
}

// The jump form is rich text, so the name is escaped and the coordinates are coloured; the other
// form is plain text. Both put the coordinates on a second line and, unlike the detail window,
// leave no space after the comma.
TEST(TroopInfoUtilTest, APlaceNameCannotBreakTheMarkup) {
    EXPECT_EQ(TroopInfoUtil::getTroopLocationJumpStr("<b>Ash</b>", kTroopField),
              "&lt;b&gt;Ash&lt;/b&gt;\n<font color='#4762a7'>(12,34)</font>");
    EXPECT_EQ(TroopInfoUtil::getTroopLocationStr("Ash", kTroopField), "Ash\n(12,34)");
}

// The flag picks the fields of gathering troops or those of the others. Troops 2 and 3 share a
// field, which is named once, and 30142 comes first although its troops come second. Tile (12, 34)
// gives block 301 from the tens, 3 * 100 + 1, followed by the units 4 and 2; tile (50, 50) gives
// 505 and 00.
TEST(TroopInfoUtilTest, EachFieldIsNamedOnceInAscendingOrder) {
    const std::vector<MemReportTroop> troops{
        troop(1, TroopState::Guard, kOtherField), troop(2, TroopState::Guard, kTroopField),
        troop(3, TroopState::Guard, kTroopField), troop(4, TroopState::Guard, 50'050, 1)};
    EXPECT_EQ(TroopInfoUtil::fieldGridIds(troops, false), (std::vector<int>{30'142, 30'145}));
    EXPECT_EQ(TroopInfoUtil::fieldGridIds(troops, true), (std::vector<int>{50'500}));
    EXPECT_THAT(TroopInfoUtil::fieldGridIds({}, true), IsEmpty());
}

class TroopInfoTest : public HandlerTest {
protected:
    TroopInfoDialog* open() {
        routes::showTroopInfo();
        advance(0.6f);
        return view().getDialog<TroopInfoDialog>();
    }

    // Fetches the row anew each time, since a queue change or a new tab rebuilds the rows and an
    // earlier pointer may no longer be valid. Null means that no row of this type exists at the
    // index.
    static TroopInfoItem* row(TroopInfoDialog& dialog, int index) {
        auto* list = dialog.panel()->find<DynamicAnimateVListView>("list_troops");
        return dynamic_cast<TroopInfoItem*>(list->getCreatedWidgetAt(index));
    }
};

// The stationed troop 2 is left out, so two of the three queued troops are listed. A battle has no
// countdown, and its button offers command in place of view.
TEST_F(TroopInfoTest, TheMarchesTabShowsWhatIsUnderWayAndCommandsABattle) {
    writableQueues().troopQueues.put(troop(1, TroopState::March, kTroopField));
    writableQueues().troopQueues.put(troop(2, TroopState::Guard, kTroopField));
    MemReportTroop battle = troop(3, TroopState::InBattle, kOtherField);
    battle.task = StartTroopOrder::Boss;
    writableQueues().troopQueues.put(battle);
    EXPECT_FALSE(writablePlayer().troopOverviewSeen);
    TroopInfoDialog* dialog = open();
    ASSERT_TRUE(dialog && dialog->panel());
    EXPECT_TRUE(writablePlayer().troopOverviewSeen) << "the overview has been seen";
    EXPECT_THAT(requests, testing::Contains("City/getGlobalSetting"));

    ASSERT_EQ(dialog->panel()->troops().size(), 2u);
    TroopInfoItem* marching = row(*dialog, 0);
    TroopInfoItem* fighting = row(*dialog, 1);
    ASSERT_TRUE(marching && fighting);
    EXPECT_TRUE(marching->find<Widget>("text_duration")->isEnabled());
    EXPECT_FALSE(fighting->find<Widget>("text_duration")->isEnabled());
    EXPECT_EQ(fighting->find<Button>("btn_view")->titleText(), tr("troopinfo_btn_command"));
    EXPECT_THAT(fighting->find<Label>("text_target")->text(),
                testing::StartsWith(tr("world_queue_info_name_attack_boss")));

    // The battle ends and the troop turns home: the row is rebuilt from the queue, and the settings, which block the
    // screen while they are asked for, are not asked again.
    battle.state = TroopState::Back;
    // The queue is updated before the event is sent, because the row is rebuilt from the queue;
    // the other way round it would still show the battle.
    writableQueues().troopQueues.put(battle);
    forget();
    trigger<LogicTriggerEvent::TroopQueueChanged>(battle);
    EXPECT_EQ(row(*dialog, 1)->find<Button>("btn_view")->titleText(), tr("troopinfo_btn_view"));
    EXPECT_THAT(requests, IsEmpty());
}

// Both settings travel in one request, so the one that was not tapped must be sent back with its
// known value. That is why a tap before the reply sends nothing. Here the tap turns autoGather
// from 0 to 1, whatever the checkbox is called, and autoDiscardField stays at 1.
TEST_F(TroopInfoTest, TheSwitchWaitsForTheSettingsAndKeepsTheOther) {
    TroopInfoDialog* dialog = open();
    ASSERT_TRUE(dialog && dialog->panel());
    forget();
    tapOn(dialog->panel(), "img_setting/checkbox_auto_giveup");
    EXPECT_THAT(requests, IsEmpty());

    receive("City/getGlobalSetting", R"({"autoDiscardField": 1, "autoGather": 0})");
    tapOn(dialog->panel(), "img_setting/checkbox_auto_giveup");
    EXPECT_THAT(requests, ElementsAre("City/setGlobalSetting"));
    EXPECT_EQ(lastRequest["autoGather"].asInt(), 1);
    EXPECT_EQ(lastRequest["autoDiscardField"].asInt(), 1);
}

TEST_F(TroopInfoTest, TheStationedTabGathersAndCollectsByField) {
    writableQueues().troopQueues.put(troop(1, TroopState::Guard, kTroopField));
    writableQueues().troopQueues.put(troop(2, TroopState::Guard, kTroopField));
    writableQueues().troopQueues.put(troop(3, TroopState::March, kOtherField));
    TroopInfoDialog* dialog = open();
    ASSERT_TRUE(dialog && dialog->panel());
    dialog->switchTo(TroopInfoTabIndex::Guards);
    EXPECT_EQ(dialog->panel()->troops().size(), 2u);
    // The settings request blocks the screen until it is answered, so the reply has to come before
    // the next tap.
    receive("City/getGlobalSetting", R"({"autoDiscardField": 0, "autoGather": 0})");

    forget();
    tapOn(dialog->panel(), "btn_gather_all");
    EXPECT_THAT(requests, ElementsAre("City/gatherAllFieldsStart"));
    // Both stationed troops stand on the same field, so its grid id is sent once.
    EXPECT_EQ(lastRequest["wids"].asString(), "30142");
    // The reply reloads the tab, which asks for the settings again.
    receive("City/gatherAllFieldsStart", R"({"gatherList": []})");
    receive("City/getGlobalSetting", R"({"autoDiscardField": 0, "autoGather": 0})");
    forget();
    // Neither queued troop has isGather set and the reply listed none, so there is no field to
    // name; the request goes out all the same.
    tapOn(dialog->panel(), "btn_collect_all");
    EXPECT_THAT(requests, ElementsAre("City/gatherAllFieldsEnd"));
    EXPECT_EQ(lastRequest["wids"].asString(), "");
}

// The dialog opens on the Attacks tab, so switching to it again must not load anything. Union
// troops are not in the player's queues, so that tab has to ask the server and shows its row once
// the reply is in.
TEST_F(TroopInfoTest, OnlyANewTabIsReloaded) {
    TroopInfoDialog* dialog = open();
    ASSERT_TRUE(dialog && dialog->panel());
    forget();
    dialog->switchTo(TroopInfoTabIndex::Attacks);
    EXPECT_THAT(requests, IsEmpty());
    dialog->switchTo(TroopInfoTabIndex::Union);
    EXPECT_THAT(requests, ElementsAre("Report/getUnionTroops"));
    receive("Report/getUnionTroops",
            R"({"troops": [{"id": 9, "state": 4, "username": "Godric", "targetcid": 120034}]})");
    ASSERT_EQ(dialog->panel()->troops().size(), 1u);
    advance(0.1f);
    ASSERT_NE(row(*dialog, 0), nullptr);
    EXPECT_EQ(row(*dialog, 0)->find<Label>("text_user_name")->text(), "Godric");
}

}  // namespace

namespace {

TEST_F(TroopInfoTest, TheRowsCountTheirTimesInWholeSecondsAndTheirPlacesLeadToTheMap) {
    writablePlayer().user.uid = 7;
    // Read once, so that the expected durations below are all measured from the same second.
    const auto now = static_cast<std::int64_t>(serverSeconds());
    writableQueues().troopQueues.put(troop(1, TroopState::March, kTroopField));
    MemReportTroop late = troop(2, TroopState::Back, kOtherField);
    late.endtime = now - 30;
    writableQueues().troopQueues.put(late);
    MemReportTroop stationed = troop(3, TroopState::Guard, kTroopField);
    stationed.endtime = now - 75;
    writableQueues().troopQueues.put(stationed);
    MemReportTroop gathering = troop(4, TroopState::Guard, kOtherField, 1);
    gathering.gatherStartTime = now - 4000;
    writableQueues().troopQueues.put(gathering);

    routes::showTroopInfo();
    EXPECT_THAT(requests, testing::Contains("User/getUnionTroopCountWithMe"));
    advance(0.6f);
    TroopInfoDialog* dialog = view().getDialog<TroopInfoDialog>();
    ASSERT_TRUE(dialog && dialog->panel());
    // The route has already asked for the count, and the dialog must not ask a second time while
    // it opens.
    EXPECT_EQ(std::ranges::count(requests, "User/getUnionTroopCountWithMe"), 1);

    ASSERT_EQ(dialog->panel()->troops().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const MemReportTroop& shown = dialog->panel()->troops()[i];
        TroopInfoItem* item = row(*dialog, i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(text(item, "text_duration"),
                  TimeUtil::getDurationFullStringSeconds(std::max<std::int64_t>(0, shown.endtime - now)))
            << i;
        EXPECT_EQ(
            item->find<ImageView>("imageview_bg")->pictureName(),
            i % 2 ? "KarthaneUI/world_ui/world_ui_item_bg_dark.png" : "KarthaneUI/world_ui/world_ui_item_bg_light.png");
    }
    // Picks the row of troop 2 without relying on the order of the list. Its end time passed 30
    // seconds ago, and the countdown stops at 0 instead of going negative.
    EXPECT_EQ(text(row(*dialog, dialog->panel()->troops()[0].id == 1 ? 1 : 0), "text_duration"),
              TimeUtil::getDurationFullStringSeconds(0));

    dialog->switchTo(TroopInfoTabIndex::Guards);
    advance(0.1f);
    ASSERT_EQ(dialog->panel()->troops().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const MemReportTroop& shown = dialog->panel()->troops()[i];
        // A stationed troop counts from its arrival, which is its end time, and a gathering one
        // from the start of the gathering: 75 seconds for troop 3 and 4000 for troop 4.
        const std::int64_t since = shown.isGather ? now - shown.gatherStartTime : now - shown.endtime;
        ASSERT_NE(row(*dialog, i), nullptr) << i;
        EXPECT_EQ(text(row(*dialog, i), "text_duration"), TimeUtil::getDurationFullStringSeconds(since))
            << "stationed rows count up";
    }

    dialog->switchTo(TroopInfoTabIndex::Union);
    // Doubled braces come out of fmt as single ones, and the lone pair takes now + 20. A start 20
    // seconds ahead makes the stay -20, which is shown as it is, unlike the countdown of the
    // player's own troops.
    receive("Report/getUnionTroops", fmt::format(R"({{"troops": [{{"id": 9, "state": 4, "starttime": {},
        "targetcid": 120034, "targetcity": "Home", "fromcity": "Ashford", "cid": 56078}}]}})",
                                                 now + 20));
    advance(0.1f);
    ASSERT_NE(row(*dialog, 0), nullptr);
    EXPECT_EQ(row(*dialog, 0)->find<Label>("text_duration")->text(), TimeUtil::getDurationFullStringSeconds(-20))
        << "an ally's stay is not bounded below";

    std::vector<int> tiles;
    listener.listen<LogicTriggerEvent::WorldMovedToTile>([&](int tile) { tiles.push_back(tile); });
    forget();
    tapOn(row(*dialog, 0), "text_origin");
    // The origin leads to the record's cid, not to its targetcid of 120034.
    EXPECT_THAT(tiles, ElementsAre(56'078));
    advance(0.6f);
    EXPECT_EQ(view().getDialog<TroopInfoDialog>(), nullptr);
    ASSERT_THAT(requests, testing::Contains("User/getUnionTroopCountWithMe")) << "asked again on leaving";
}

}  // namespace
