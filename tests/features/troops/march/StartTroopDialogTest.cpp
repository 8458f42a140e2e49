/*
 * Drives the march dialog from outside: a test opens it through the route, feeds it JSON answers,
 * types counts or taps buttons, then reads its errors, labels and the last request sent. Control
 * runs in a fixed order, because the dialog sends its opening requests after sliding in, fills its
 * panels from the two answers, and recomputes its figures a moment after a change. Tests therefore
 * advance the clock between steps, and clear the recorded requests before the tap whose request
 * they check. The settings, the player, the config and the server clock are shared state that
 * tests set up for themselves.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/GameController.h"
#include "app/events/World.h"
#include "app/settings/Settings.h"
#include "data/ConfigManager.h"
#include "data/stores/KindStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/troops/march/MarchExtras.h"
#include "features/troops/march/StartTroopDialog.h"
#include "net/NetMessageController.h"
#include "routes/Troops.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"
#include "util/json/Parse.h"

using namespace engine;
using marchRules::MarchError;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// (120, 105), some 87 tiles from the city at (34, 120).
constexpr int kTarget = 105'120;
// These ids must match the sids in the soldierList of info(), since carry, food use and speed are
// looked up from the kinds registered under them.
constexpr int kMilitia = 1;
constexpr int kScout = 3;

// Supplies two soldier kinds, one city and one target, so the march figures are the same from test
// to test: 500 militia need 5238 seconds and 8,730 food. Changing a kind, the target or the stock
// in info() shifts the expected numbers in many tests at once.
class StartTroopDialogTest : public HandlerTest {
protected:
    // The militia figures feed the worked numbers below: a carry of 20 gives 500 militia a load of
    // 10,000, and a speed of 200 sets the march time. The tips setting is put back to false
    // because one test ticks it to true and others expect the info button to be there.
    StartTroopDialogTest() {
        writableKinds().cfgSoldiers.put({.carry = 20, .foodUse = 6, .name = "Militia", .sid = kMilitia, .speed = 200});
        writableKinds().cfgSoldiers.put({.carry = 5, .foodUse = 3, .name = "Scout", .sid = kScout, .speed = 600});
        Settings::kHideStartTroopTips.set(false);
    }

    // Waits 0.6 seconds because the dialog sends its two requests only once it has slid in; at 0.3
    // seconds nothing has been asked yet. On return both requests are recorded and unanswered, so
    // a test can still choose its own answers and their order.
    StartTroopDialog* open(StartTroopOrder order) {
        routes::startTroop(kCityId, order, kTarget);
        advance(0.6f);
        return view().getDialog<StartTroopDialog>();
    }

    /// Open, with the march's figures and its target's ground answered as most cases want them.
    StartTroopDialog* openAnswered(StartTroopOrder order) {
        // Both answers are needed before the panels can be relied on. The figures are not worked
        // out yet on return, so callers go on with settle(), except the test that starts in that
        // very moment.
        StartTroopDialog* dialog = open(order);
        receive("Ground/getStartTroopInfo", info());
        receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1})");
        return dialog;
    }

    // The buffs text goes into the JSON as it stands, so it must be a whole array. The school
    // level sets the troop limit: level 1 allows 10,000 and level 0 allows none. The brand is the
    // id of the second hero. Oswin has the highest level but a state of 2, which keeps him from
    // being offered, and the wood of 999.7 checks that a fraction is cut off.
    static std::string info(std::string_view buffs = "[]", int food = 100'000, int school = 1,
                            std::int64_t brand = 12) {
        return fmt::format(R"({{"soldierList": [{{"sid": 1, "count": 500}}, {{"sid": 3, "count": 40}}],
            "heroList": [{{"hid": 11, "name": "Edda", "level": 3, "state": 0}},
                         {{"hid": {}, "name": "Brand", "level": 9, "state": 0}},
                         {{"hid": 13, "name": "Oswin", "level": 20, "state": 2}}],
            "goodsList": [], "technics": [], "bufferList": {},
            "cityRes": {{"cid": {}, "food": {}, "wood": 999.7, "gold": 5000}},
            "groundBuildLevel": {}, "dakBuildLevel": 0}})",
                           brand, buffs, kCityId, food, school);
    }

    /// Lets the dialog recompute its figures.
    void settle() { advance(0.4f); }

    // The index counts the rows that the order lists, not the soldiers of the city: row 0 is
    // militia for a dispatch but scouts for a scouting order. The cast gives null if the row is
    // missing or of another type, so call this after the answers and a settle().
    static ChooseSoldierItem* soldierRow(StartTroopDialog& dialog, int index) {
        return dynamic_cast<ChooseSoldierItem*>(dialog.soldierPanel()->list()->getCreatedWidgetAt(index));
    }
};

// The dialog opens as a plunder, and the ground answer with hasMonster set turns it into a hunt.
// The resource panel is then scaled to 0 and the soldier panel gains 180 in height.
TEST_F(StartTroopDialogTest, AMonsterOnTheTargetTurnsTheOrderBeforeThePanelsAreFilled) {
    auto* dialog = open(StartTroopOrder::Plunder);
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, ElementsAre("Ground/getStartTroopInfo", "Ground/getStartTroopInfoByXY"));
    // Read before the answers arrive, because the change of order alters the height and the later
    // check compares against the old one.
    const float height = dialog->soldierPanel()->contentSize().height;
    receive("Ground/getStartTroopInfo", info());
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 4, "gridLevel": 3, "hasMonster": true})");
    EXPECT_EQ(dialog->order(), StartTroopOrder::Monster);
    EXPECT_FLOAT_EQ(dialog->find<Widget>("pml_resource")->scale(), 0);
    EXPECT_FLOAT_EQ(dialog->soldierPanel()->contentSize().height, height + 180);
    // The hunt needs a hero, so the highest idle one is chosen; the one away is not offered.
    ASSERT_NE(dialog->heroPanel()->getSelectHero(), nullptr);
    // Brand at level 9 beats Edda at level 3. Oswin at level 20 would win if heroes with state 2
    // were counted, so this id also shows that he was left out.
    EXPECT_EQ(dialog->heroPanel()->getSelectHero()->hid, 12);
    EXPECT_EQ(dialog->heroPanel()->heroes().size(), 2u);

    // The first settle() lets the soldier rows and figures come up before typing, and the second
    // lets the typed 50 reach the errors. Without the second, the errors could still describe an
    // empty march.
    settle();
    soldierRow(*dialog, 0)->choice().type("50");
    settle();
    EXPECT_THAT(dialog->errors(), IsEmpty());
    // Drops the two opening requests from the record, so the exact match below sees the start
    // alone.
    forget();
    tapOn(dialog, "btn_start_troop");
    ASSERT_THAT(requests, ElementsAre("Ground/startAttackMonster"));
    // A hunt has a request of its own and task 100, where a dispatch sends task 1 and a scouting
    // order task 2 through Ground/startTroop.
    EXPECT_EQ(lastRequest["task"].asInt(), 100);
    EXPECT_EQ(lastRequest["hid"].asInt(), 12);
    EXPECT_EQ(lastRequest["takeSoldiers"].asString(), "1,1,50");
}

// Cut to 32 bits, 2^33 + 12 would become 12, which is the id Brand has in the other tests. The id
// is therefore checked twice, once as the dialog holds it and once as it is sent.
TEST_F(StartTroopDialogTest, AHeroIdBeyond32BitsMarchesOutWhole) {
    constexpr std::int64_t kWide = 8'589'934'604;  // 2^33 + 12
    auto* dialog = open(StartTroopOrder::Plunder);
    ASSERT_NE(dialog, nullptr);
    receive("Ground/getStartTroopInfo", info("[]", 100'000, 1, kWide));
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 4, "gridLevel": 3})");
    ASSERT_NE(dialog->heroPanel()->getSelectHero(), nullptr);
    EXPECT_EQ(dialog->heroPanel()->getSelectHero()->hid, kWide);
    settle();
    soldierRow(*dialog, 0)->choice().type("50");
    settle();
    forget();
    tapOn(dialog, "btn_start_troop");
    ASSERT_EQ(requests.size(), 1u);
    // Read as 64 bits, because asInt() in the other tests is too narrow for this value.
    EXPECT_EQ(lastRequest["hid"].asInt64(), kWide);
}

TEST_F(StartTroopDialogTest, AScoutListsOnlyScoutsAndTypedCountsStopAtWhatTheCityHas) {
    auto* dialog = open(StartTroopOrder::Scout);
    // The two answers come in the reverse of the usual order here, so the list of scouts must not
    // depend on which arrives first.
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1, "hasMonster": false})");
    receive("Ground/getStartTroopInfo", info());
    settle();
    ASSERT_EQ(dialog->soldierPanel()->soldiers().size(), 1u);
    EXPECT_EQ(dialog->soldierPanel()->soldiers().front().sid, kScout);
    // With no count typed both rules fail, and the errors come in a fixed order with the one about
    // scouts first. That first error is also the message shown after the tap.
    EXPECT_THAT(dialog->errors(), ElementsAre(MarchError::ScoutWithoutScouts, MarchError::NoSoldiers));
    forget();
    tapOn(dialog, "btn_start_troop");
    EXPECT_THAT(requests, IsEmpty());
    // The error panel comes up after a refused tap and goes away by itself: it is there after 0.6
    // seconds and gone 2 seconds later.
    advance(0.6f);
    EXPECT_TRUE(dialog->errorPanel()->isEnabled());
    EXPECT_EQ(dialog->errorPanel()->find<Label>("img_back/lbl_msg")->text(), "Scouting needs at least one scout.");
    advance(2);
    EXPECT_FALSE(dialog->errorPanel()->isEnabled());
    // A hundred nines are the 40 scouts there are, not an overflow.
    soldierRow(*dialog, 0)->choice().type(std::string(100, '9'));
    settle();
    EXPECT_EQ(dialog->soldierPanel()->getChoseSoldierCountBySid(kScout), 40);
    EXPECT_THAT(dialog->errors(), IsEmpty());
    // The city has 999.7 wood, and the slider offers whole units only, so its maximum is rounded
    // down to 999.
    EXPECT_EQ(dialog->resourcePanel()->row(ResourceType::Wood)->choice().maximum(), 999);
}

// Covers the two ways a start can end without success. The button is locked from the tap until an
// answer or a time-out, so each path must unlock it again or the player could not retry.
TEST_F(StartTroopDialogTest, ARefusalOrASilenceGivesTheStartBackAndAGoneMonsterLeavesTheMap) {
    // Must be registered before the start, since it collects the events that the refusal will
    // raise.
    record<LogicTriggerEvent::MonsterKilled>();
    auto* dialog = openAnswered(StartTroopOrder::Dispatch);
    settle();
    soldierRow(*dialog, 0)->choice().toMost();
    settle();
    ASSERT_THAT(dialog->errors(), IsEmpty());
    auto* start = dialog->find<Widget>("btn_start_troop");

    tapOn(dialog, "btn_start_troop");
    // The lock takes hold with the tap itself, before time advances, which keeps a second tap from
    // sending the march twice.
    EXPECT_FALSE(start->isTouchEnabled());
    receive("Ground/startTroop", R"({"ret": 1047})");
    EXPECT_TRUE(start->isTouchEnabled());
    EXPECT_THAT(events, Are<LogicTriggerEvent::MonsterKilled>());

    forget();
    tapOn(dialog, "btn_start_troop");
    ASSERT_THAT(requests, ElementsAre("Ground/startTroop"));
    // A dispatch with no resources chosen still sends a figure for each of the five places, as
    // zeros, rather than an empty text.
    EXPECT_EQ(lastRequest["takeResouces"].asString(), "0,0,0,0,0");
    EXPECT_EQ(lastRequest["takeSoldiers"].asString(), "1,1,500");
    EXPECT_FALSE(start->isTouchEnabled());
    // What a time-out does to the waits, without twenty seconds of the wall clock.
    GameController::getInstance().messages().clearResponseEventListener();
    EXPECT_TRUE(start->isTouchEnabled()) << "after the time-out";
}

// The buff of type 24 ended ten seconds ago and must count for nothing, while type 5 has ten
// minutes left and gives its 10 percent attack. School level 0 makes the limit 0, so a single
// soldier would already be over it.
TEST_F(StartTroopDialogTest, AnExpiredTroopBuffNeitherRaisesTheLimitNorHidesTheWayToBuyOne) {
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    auto* dialog = open(StartTroopOrder::Dispatch);
    receive(
        "Ground/getStartTroopInfo",
        info(fmt::format(R"([{{"buftype": 24, "endtime": {}}}, {{"buftype": 5, "endtime": {}}}])", now - 10, now + 600),
             100'000, 0));
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1})");
    settle();
    EXPECT_EQ(dialog->buffs().capacity, 0);
    EXPECT_EQ(dialog->buffs().attack, 10);
    EXPECT_EQ(dialog->troopLimit(), 0) << "a school of level 0";
    // Takes all 500 militia against a limit of 0. Going over the limit is also what makes the plus
    // button next to the soldier count touchable.
    soldierRow(*dialog, 0)->choice().toMost();
    settle();
    EXPECT_THAT(dialog->errors(), ElementsAre(MarchError::OverLimit));
    EXPECT_TRUE(dialog->find<Widget>("img_data_back/btn_add_ppl")->isTouchEnabled());
}

// The city has 10 food against the 8,730 needed, so the march starts out short. The test then
// follows one pack through the food dialog back to the march dialog, and ends with the tick in the
// tips.
TEST_F(StartTroopDialogTest, AFoodPackEndsTheShortageAtOnceAndTheTipsTickHidesTheInfoButton) {
    auto* dialog = open(StartTroopOrder::Dispatch);
    receive("Ground/getStartTroopInfo", info("[]", 10));
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1})");
    settle();
    soldierRow(*dialog, 0)->choice().toMost();
    settle();
    ASSERT_THAT(dialog->errors(), ElementsAre(MarchError::ShortOfFood));

    // The march eats 8,730; a pack of 10 brings 10,000.
    EXPECT_EQ(dialog->marchFood(), 8730);
    tapOn(dialog, "img_data_back/btn_add_food");
    advance(0.6f);
    auto* food = view().getDialog<StartTroopAddFoodDialog>();
    ASSERT_NE(food, nullptr);
    // Two goods come back but one pack is expected: the good with subType 2003 is filtered out and
    // the one with 2002 stays.
    receive("Goods/getResourcePackList",
            R"({"goodsList": [{"gid": 201, "subType": 2002, "count": 1, "value": 10, "name": "Sack"},
                              {"gid": 202, "subType": 2003, "count": 4}], "shopList": []})");
    ASSERT_EQ(food->packs().size(), 1u);
    forget();
    tapOn(food->list()->getCreatedWidgetAt(0), "btn_use");
    ASSERT_THAT(requests, ElementsAre("Goods/useGoods"));
    receive("Goods/useGoods", R"({"goods": {"gid": 201, "value": 10}})");
    // The pack value counts in thousands: 10 in the city plus 10 × 1,000 makes 10,010, which
    // covers the 8,730.
    EXPECT_FLOAT_EQ(food->food(), 10'010);
    EXPECT_THAT(dialog->errors(), IsEmpty()) << "without waiting for the next recomputation";

    food->hideDialog();
    advance(0.6f);
    tapOn(dialog, "btn_info");
    advance(0.6f);
    auto* tips = view().getDialog<StartTroopsTipsDialog>();
    ASSERT_NE(tips, nullptr);
    tips->find<CheckBox>("img_back/chk_not_show")->setSelected(true);
    tapOn(tips, "img_back/btn_close");
    // No time is advanced between the close and this check, so the button must be switched off as
    // the tips close and not at the next recomputation.
    EXPECT_FALSE(dialog->find<Widget>("btn_info")->isTouchEnabled());
    EXPECT_TRUE(Settings::kHideStartTroopTips.get());
}

}  // namespace

namespace {

// Follows a bought limit from the panel back to the march. The second buff has no matching good,
// which must not stop the panel from opening with it in the list.
TEST_F(StartTroopDialogTest, ABuffWithoutGoodsStillListsAndAUsedGoodRaisesTheLimitOfTheMarch) {
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    auto* dialog = open(StartTroopOrder::Dispatch);
    receive("Ground/getStartTroopInfo",
            info(R"([{"buftype": 24, "gid": 534, "endtime": 0}, {"buftype": 77, "gid": 999, "endtime": 0}])"));
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1})");
    settle();
    // Taken while both buffs have an end time of 0 and so are inactive. It serves as the base for
    // the raised limit: 10,000 at school level 1.
    const int limit = dialog->troopLimit();

    // The panel is opened directly with its own lists instead of by a tap. It also gets the march
    // dialog itself, and through that a used good reaches the limit of the march.
    auto* buffs = openChildDialog<StartTroopAddBufferPanel>(
        dialog, *dialog,
        std::vector<MemBuffer>{{.buftype = 24, .endtime = 0, .gid = 534}, {.buftype = 77, .endtime = 0, .gid = 999}},
        std::vector<MemGood>{{.gid = 534, .count = 2, .subType = 24}}, CityType::Player);
    advance(0.6f);
    // A buff with an end time of 0 is not running, so the summary has no lines yet. Using the good
    // below gives one of them an hour and brings the first line.
    EXPECT_EQ(buffs->info()->lineCount(), 0);
    buffs->showDetail(buffs->buffers().front());
    advance(0.6f);
    // The goods of a buff are shown with shop prices, so this answer comes before the tap on the
    // row.
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 534, "gid": 534, "oriPrice": 80}]})");
    forget();
    tapOn(buffs->detail()->list()->getCreatedWidgetAt(0), "btn_use");
    ASSERT_THAT(requests, ElementsAre("Goods/useGoods"));
    receive("Goods/useGoods", fmt::format(R"({{"goods": {{"gid": 534, "endtime": {}}}}})", now + 3600));
    EXPECT_EQ(buffs->buffers().front().endtime, now + 3600);
    EXPECT_EQ(buffs->info()->lineCount(), 1);
    settle();
    EXPECT_EQ(dialog->buffs().capacity, 20);
    // A capacity of 20 means 20 percent more, written as a fifth: 10,000 + 10,000 / 5 = 12,000.
    EXPECT_EQ(dialog->troopLimit(), limit + limit / 5);
}

}  // namespace

namespace {

// A warning is not an error: the march has no errors and could go, yet the tap brings up a
// question first. Both ways out are tried in turn on the same open dialog.
TEST_F(StartTroopDialogTest, ANewcomerIsWarnedBeforeAStrongFieldAndCancellingSendsNothing) {
    writablePlayer().user.state = UserState::NewcomerProtection;
    auto* dialog = open(StartTroopOrder::Plunder);
    receive("Ground/getStartTroopInfo", info());
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 4, "gridLevel": 7})");
    settle();
    soldierRow(*dialog, 0)->choice().type("10");  // 10 militia are no match for a field of level 7
    settle();
    ASSERT_THAT(dialog->errors(), IsEmpty());

    forget();
    tapOn(dialog, "btn_start_troop");
    advance(0.6f);
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    tapOn(warning, "img_back/btn_cancel");
    advance(0.6f);
    // Nothing was sent on opening the warning or on cancelling it. The record is still empty after
    // this, so the second round needs no forget() of its own.
    EXPECT_THAT(requests, IsEmpty());

    tapOn(dialog, "btn_start_troop");
    advance(0.6f);
    tapOn(view().getDialog<CommonWarningDialog>(), "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Ground/startTroop"));
}

}  // namespace

namespace {

// The tap has to work out the errors itself. If it trusted the figures of the last recomputation,
// a change made just before it would go out unchecked, here a march without soldiers.
TEST_F(StartTroopDialogTest, AStartInTheMomentAfterAChangeChecksTheChangeFirst) {
    auto* dialog = openAnswered(StartTroopOrder::Dispatch);
    forget();
    tapOn(dialog, "btn_start_troop");  // before the figures were first worked out
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(dialog->errors(), ElementsAre(MarchError::NoSoldiers));
}

}  // namespace

namespace {

// Tells whether the shared mask over the running scene shows that a request is pending. The mask
// belongs to the scene and not to the dialog, so it is read from there.
bool marchBusy() {
    return ViewController::getInstance().getRunningScene()->globalMask()->isRequestingShown();
}

// The first half pins the opening: nothing is asked during the slide, and both requests follow
// once it is done. The second half pins how the figures look for a full march of 500 militia that
// breaks no rule.
TEST_F(StartTroopDialogTest, TheOpeningAsksOnlyOnceInPlaceAndTheFiguresKeepTheirForms) {
    routes::startTroop(kCityId, StartTroopOrder::Dispatch, kTarget);
    advance(0.3f);
    EXPECT_THAT(requests, IsEmpty()) << "still sliding in";
    advance(0.3f);
    auto* dialog = view().getDialog<StartTroopDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_THAT(requests, ElementsAre("Ground/getStartTroopInfo", "Ground/getStartTroopInfoByXY"));
    // The target 105'120 is split into its coordinates: 105'120 / 1000 = 105 is y, and the
    // remainder 120 is x. The last request recorded is the one about the ground.
    EXPECT_EQ(lastRequest["posx"].asInt(), 120);
    EXPECT_EQ(lastRequest["posy"].asInt(), 105);
    EXPECT_TRUE(marchBusy());
    receive("Ground/getStartTroopInfo", info());
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1})");
    // The mask goes once both answers are in, and not before they have been asked for and
    // received.
    EXPECT_FALSE(marchBusy());
    settle();
    soldierRow(*dialog, 0)->choice().toMost();
    settle();

    // 87.3 tiles at 200: ceil(87.298 × 60000 / 5 / 200) = 5238 s; 500 militia eat 6 × 2 an hour each.
    EXPECT_EQ(dialog->marchSeconds(), 5238);
    EXPECT_EQ(text(dialog, "btn_start_troop/img_time_back/lbl_time"), TimeUtil::formatTimeSecondsToHMS(5238));
    EXPECT_EQ(text(dialog, "img_data_back/lbl_food"), "8,730");
    // The food for the way counts as load, so the 8,730 appear here again against what 500 militia
    // carry at 20 each.
    EXPECT_EQ(text(dialog, "img_data_back/lbl_load"), "8,730/10,000");
    EXPECT_EQ(text(dialog, "img_data_back/lbl_soldier"), "500/10,000");
    for (const auto* path : {"img_data_back/lbl_food", "img_data_back/lbl_load", "img_data_back/lbl_soldier"}) {
        EXPECT_EQ(dialog->find<Label>(path)->color(), Color3(255, 255, 255)) << path;
    }
    // Measured on the unscaled boxes: the layout draws the plus buttons smaller.
    const auto rightOf = [&](const char* label, const char* button) {
        // The gap runs from the right edge of the label to the left edge of the button. A position
        // refers to the anchor, so a box 100 wide at x 50 with anchor 0.5 reaches from 0 to 100.
        // Both paths share a parent, which makes their positions comparable.
        const auto& left = *dialog->find<Widget>(label);
        const auto& right = *dialog->find<Widget>(button);
        return right.position().x - right.contentSize().width * right.anchorPoint().x -
               (left.position().x + left.contentSize().width * (1 - left.anchorPoint().x));
    };
    EXPECT_FLOAT_EQ(rightOf("img_data_back/lbl_food", "img_data_back/btn_add_food"), 20);
    EXPECT_FLOAT_EQ(rightOf("img_data_back/lbl_soldier", "img_data_back/btn_add_ppl"), 20);
    EXPECT_EQ(dialog->errorPanel()->zOrder(), 4);
}

// The loop keeps the march the same and changes the school level alone, so the colour can depend
// on nothing but the limit. The load is then exceeded in a separate march, since that takes
// resources.
TEST_F(StartTroopDialogTest, OverTheLimitOrTheLoadTheFigureTurnsRed) {
    struct Case {
        int school;
        const char* count;
        const char* soldier;
        const char* load;
        bool overLimit;
        bool overLoad;
    };
    // Ten militia carry 200 and eat ceil(10 × 12 / 3600 × 5238) = 175 on the way.
    for (const Case& c :
         {Case{1, "10", "10/10,000", "175/200", false, false}, Case{0, "10", "10/0", "175/200", true, false}}) {
        SCOPED_TRACE(c.soldier);
        // Each case opens a new dialog, because the school level comes with the opening answer and
        // cannot be changed afterwards.
        auto* dialog = open(StartTroopOrder::Dispatch);
        receive("Ground/getStartTroopInfo", info("[]", 100'000, c.school));
        receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1})");
        settle();
        soldierRow(*dialog, 0)->choice().type(c.count);
        settle();
        EXPECT_EQ(text(dialog, "img_data_back/lbl_soldier"), c.soldier);
        EXPECT_EQ(text(dialog, "img_data_back/lbl_load"), c.load);
        EXPECT_EQ(dialog->find<Label>("img_data_back/lbl_soldier")->color(),
                  c.overLimit ? Color3(255, 0, 0) : Color3(255, 255, 255));
        EXPECT_EQ(dialog->find<Widget>("img_data_back/btn_add_ppl")->isTouchEnabled(), c.overLimit);
        // The old dialog has to be gone before the next case, or the lookup by type could find it
        // in place of the new one.
        dialog->hideDialog();
        advance(0.6f);
    }
    // Carrying wood beyond what the soldiers can take.
    auto* dialog = openAnswered(StartTroopOrder::Transport);
    settle();
    soldierRow(*dialog, 0)->choice().type("10");
    // 900 is within the 999 wood of the city, so the typed value stands. With the 175 food it
    // makes 1,075 against the 200 that ten militia carry.
    dialog->resourcePanel()->row(ResourceType::Wood)->choice().type("900");
    settle();
    EXPECT_EQ(text(dialog, "img_data_back/lbl_load"), "1,075/200");
    EXPECT_EQ(dialog->find<Label>("img_data_back/lbl_load")->color(), Color3(255, 0, 0));
    EXPECT_THAT(dialog->errors(), ElementsAre(MarchError::Overload));
}

// Two marches are compared: one that lacks soldiers, which the player can mend by typing and which
// keeps the button bright, and one with nobody to lead it, which dims the button.
TEST_F(StartTroopDialogTest, OnlyAMissingHeroDimsTheStartAndTheBonusesShowInGreen) {
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    auto* dialog = open(StartTroopOrder::Dispatch);
    receive("Ground/getStartTroopInfo",
            info(fmt::format(R"([{{"buftype": 5, "endtime": {0}}}, {{"buftype": 9, "endtime": {0}}}])", now + 600)));
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1})");
    settle();
    EXPECT_THAT(dialog->errors(), ElementsAre(MarchError::NoSoldiers));
    EXPECT_TRUE(dialog->find<Widget>("btn_start_troop")->isBright());
    // Buff type 5 shows as the attack bonus and type 9 as the wound bonus. Neither is the troop
    // buff of type 24, so the limit is not involved.
    EXPECT_EQ(text(dialog, "img_buf_back/pnl_buf/lbl_atk"), "+10%");
    EXPECT_EQ(text(dialog, "img_buf_back/pnl_buf/lbl_wound"), "+20%");
    EXPECT_EQ(dialog->find<Label>("img_buf_back/pnl_buf/lbl_atk")->color(), Color3(54, 255, 0));
    EXPECT_TRUE(dialog->find<Widget>("img_buf_back/pnl_buf")->isEnabled());
    EXPECT_FALSE(dialog->find<Widget>("img_buf_back/lbl_nobuf")->isEnabled());
    dialog->hideDialog();
    advance(0.6f);

    // Nobody idle to lead a plunder.
    dialog = open(StartTroopOrder::Plunder);
    // The one hero is away with state 2, so a plunder finds no leader. This answer also leaves out
    // the goods and the city resources, and the errors name just the missing hero and soldiers.
    receive("Ground/getStartTroopInfo", R"({"soldierList": [{"sid": 1, "count": 500}],
        "heroList": [{"hid": 11, "name": "Edda", "level": 3, "state": 2}], "bufferList": [], "groundBuildLevel": 1})");
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 4, "gridLevel": 1})");
    settle();
    EXPECT_THAT(dialog->errors(), ElementsAre(MarchError::NoHero, MarchError::NoSoldiers));
    EXPECT_FALSE(dialog->find<Widget>("btn_start_troop")->isBright());
    // The panel of bonuses and the label saying there are none take turns: without a running buff
    // the label is enabled instead of the panel.
    EXPECT_FALSE(dialog->find<Widget>("img_buf_back/pnl_buf")->isEnabled());
    EXPECT_TRUE(dialog->find<Widget>("img_buf_back/lbl_nobuf")->isEnabled());
}

// The first start is refused with 1050 and the second succeeds, both from the same dialog. A
// refusal must leave the dialog open and the chosen soldiers in place, or the second tap could not
// send the march.
TEST_F(StartTroopDialogTest, AGoneMonsterIsToldWithItsPlaceAndASuccessClosesTheDialog) {
    std::vector<int> places;
    listener.listen<LogicTriggerEvent::MonsterKilled>([&](int place) { places.push_back(place); });
    auto* dialog = openAnswered(StartTroopOrder::Dispatch);
    settle();
    soldierRow(*dialog, 0)->choice().type("10");
    settle();
    tapOn(dialog, "btn_start_troop");
    receive("Ground/startTroop", R"({"ret": 1050})");
    // (120, 105): 10 × 10000 + 12 × 100 + 5 × 10 + 0.
    EXPECT_THAT(places, ElementsAre(101'250));
    forget();
    tapOn(dialog, "btn_start_troop");
    ASSERT_THAT(requests, ElementsAre("Ground/startTroop"));
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    EXPECT_EQ(lastRequest["targetCid"].asInt(), kTarget);
    EXPECT_EQ(lastRequest["task"].asInt(), 1);
    EXPECT_EQ(lastRequest["secondAdd"].asInt(), 0);
    EXPECT_TRUE(marchBusy());
    // An answer without a ret counts as a success. The dialog then needs the time of its closing
    // slide before it is gone from the view.
    receive("Ground/startTroop", "{}");
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_message_start_troop_success")));
    advance(0.6f);
    EXPECT_EQ(view().getDialog<StartTroopDialog>(), nullptr);
}

}  // namespace

namespace {

/// The bonus lines of the summary, top first.
std::vector<TroopBufferInfoItem*> bonusLines(engine::Node& root) {
    // Searches the whole tree, since the lines lie somewhere below the summary and not directly in
    // it. They are sorted by falling y because the order of the children need not be the order on
    // screen, and the checks address lines by index.
    std::vector<TroopBufferInfoItem*> lines;
    std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
        for (const auto& child : node.children()) {
            if (auto* line = dynamic_cast<TroopBufferInfoItem*>(child.get())) lines.push_back(line);
            walk(*child);
        }
    };
    walk(root);
    std::ranges::sort(lines, [](auto* a, auto* b) { return a->position().y > b->position().y; });
    return lines;
}

// Runs the summary through four mixes of goods and VIP bonuses and checks its height, titles and
// lines. Each case sets the player first and then opens a new panel, since the panel reads both
// when it is built.
TEST_F(StartTroopDialogTest, TheBonusSummaryGrowsByThirtyALineUnderItsTwoTitles) {
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    // VIP level 2 gets a bonus of type 6 and two that depend on the target: type 21 with 3 percent
    // shows against a county, type 22 with 4 percent against a shire. That is why the VIP cases
    // have two lines and not three.
    ConfigManager::getInstance().refresh(*json::parse(R"({"cfgBuilding": [], "cfgTrick": [], "cfgHeroLevel": [],
        "cfgVipPrivilegeList": [{"level": 2, "type": 6, "effectValue": 5}, {"level": 2, "type": 21, "effectValue": 3},
                                {"level": 2, "type": 22, "effectValue": 4}]})"));
    auto* dialog = openAnswered(StartTroopOrder::Dispatch);
    settle();
    // The third buff has an end time of 0 and is not running, so three buffs give two lines.
    const std::vector<MemBuffer> goodsBuffs{{.buftype = 5, .endtime = now + 600, .gid = 501},
                                            {.buftype = 24, .endtime = now + 600, .gid = 534},
                                            {.buftype = 6, .endtime = 0, .gid = 502}};
    struct Case {
        const char* name;
        std::vector<MemBuffer> buffs;
        int vipLevel;
        CityType target;
        float height;      // 0: hidden
        float goodsTitle;  // below 0: hidden
        float vipTitle;    // below 0: hidden
        std::vector<float> lines;
    };
    // Inside a group the first line stands 40 below its title and the next one 30 lower: with both
    // groups the goods title is at 205, its lines at 165 and 135, and the VIP title follows at 105
    // with 65 and 35. A group without lines loses its title too, and the other takes the top
    // place.
    const std::vector<Case> cases{
        {"goods only", goodsBuffs, 0, CityType::County, 180, 115, -1, {75, 45}},
        {"VIP only, against a county", {}, 2, CityType::County, 180, -1, 115, {75, 45}},
        {"both, against a shire", goodsBuffs, 2, CityType::Shire, 270, 205, 105, {165, 135, 65, 35}},
        {"nothing", {}, 0, CityType::County, 0, -1, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writablePlayer().vipLevel = c.vipLevel;
        // The VIP time is always in the future here, so the level alone decides whether VIP lines
        // appear.
        writablePlayer().vipEndTime = now + 3600;
        auto* buffs =
            openChildDialog<StartTroopAddBufferPanel>(dialog, *dialog, c.buffs, std::vector<MemGood>{}, c.target);
        advance(0.6f);
        auto* info = buffs->info();
        EXPECT_EQ(info->isVisible(), c.height > 0);
        EXPECT_FLOAT_EQ(info->contentSize().height, c.height);
        if (c.height > 0) {
            auto* back = info->find<Widget>("img_info_back");
            EXPECT_FLOAT_EQ(back->contentSize().height, c.height);
            EXPECT_EQ(back->position(), Vec2(12, 0));
            EXPECT_FLOAT_EQ(info->find<Widget>("img_info_back/lbl_buf_pnl")->position().y, c.height - 27);
            // The summary hangs from a fixed top at 1180 and grows downwards, and the list below
            // gives way with a gap of 10. At a height of 270 the summary starts at 910 and the
            // list is 900 high.
            EXPECT_EQ(info->position(), Vec2(0, 1180 - c.height));
            EXPECT_FLOAT_EQ(buffs->find<Widget>("pnl_buffer")->contentSize().height, 1180 - c.height - 10);
        }
        for (const auto& [path, y] : {std::pair{"img_info_back/lbl_good_buf_title", c.goodsTitle},
                                      std::pair{"img_info_back/lbl_vip_buf_title", c.vipTitle}}) {
            // A hidden summary has no titles worth checking, so both are passed over.
            if (c.height == 0) break;
            EXPECT_EQ(info->find<Widget>(path)->isShown(), y >= 0) << path;
            if (y >= 0) EXPECT_FLOAT_EQ(info->find<Widget>(path)->position().y, y) << path;
        }
        const auto lines = bonusLines(*info);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_FLOAT_EQ(lines[i]->position().y, c.lines[i]) << i;
        if (c.vipLevel > 0) {
            // VIP lines come below the goods lines, so they are the last two whether or not there
            // are goods. Counting from the end works for both cases.
            const auto& vip = lines[lines.size() - 2];
            EXPECT_EQ(text(vip, "lbl_title"),
                      LocalizationManager::getInstance().getString("vip_item_detail_content", 6));
            EXPECT_EQ(text(vip, "lbl_value"), "+5%");
            EXPECT_EQ(text(lines.back(), "lbl_value"), c.target == CityType::Shire ? "+4%" : "+3%");
        }
        if (!c.buffs.empty()) {
            EXPECT_EQ(text(lines[0], "lbl_title"), tr("school_ui_start_troop_buf_detail_good_attack"));
            EXPECT_EQ(text(lines[0], "lbl_value"), "+10%");
            EXPECT_EQ(text(lines[1], "lbl_value"), "+20%");
        }
        buffs->hideDialog();
        advance(0.6f);
    }
    // The config is shared by the whole process, so the VIP table would stay behind for later
    // tests if it were not cleared.
    ConfigManager::getInstance().clear();
}

}  // namespace

namespace {

// Checks the closed panel first, then opens and closes it. The slide takes about a third of a
// second, so the waits are chosen to fall once inside it and otherwise just past it.
TEST_F(StartTroopDialogTest, TheResourceListSlidesUpInAThirdOfASecondAndItsRowsStandAHundredAndSixtyApart) {
    auto* dialog = openAnswered(StartTroopOrder::Transport);
    settle();
    StartTroopChooseResourcePanel& panel = *dialog->resourcePanel();
    auto* top = panel.find<Widget>("img_top");
    EXPECT_FLOAT_EQ(top->position().y, 150);
    EXPECT_FALSE(panel.find<Widget>("img_top/pnl_back")->isVisible());
    // The rows go downwards in the order of the resource types: type 0 stands at 638, type 1 at
    // 478, type 2 at 318.
    for (int type = 0; type < StartTroopChooseResourcePanel::kKinds; ++type) {
        EXPECT_EQ(panel.row(static_cast<ResourceType>(type))->position(), Vec2(0, 638 - type * 160)) << type;
    }
    auto& gold = *panel.row(ResourceType::Gold);
    const auto& title = *gold.find<Label>("img_seek_bar_back/lvl_count_title");
    // The maximum is placed by the measured width of the title, 5 beyond its end, so it follows
    // along when a translation is longer or shorter.
    EXPECT_FLOAT_EQ(gold.find<Widget>("img_seek_bar_back/lbl_value_max")->position().x,
                    title.position().x + title.textSize().width + 5);
    EXPECT_EQ(text(gold, "img_seek_bar_back/lbl_value_max"), "5,000");
    gold.choice().type("4500");
    // The amount in the closed bar changes with the typing, without waiting for the figures of the
    // march.
    EXPECT_EQ(text(panel, "img_resource/img_back/img_gold/lbl_gold"), StringUtil::intToFormatString(4500, 1));
    EXPECT_EQ(panel.find<Button>("img_top/btn_show")->normalPictureName(),
              "KarthaneUI/troop_ui/troop_ui_resource_btn_up.png");

    panel.toggle();
    advance(0.15f);
    // If this toggle counted, it would turn the panel back and it would end up closed. The 0.15
    // and 0.2 seconds together outlast the slide, so the checks below see it at rest.
    panel.toggle();  // in the middle of the slide: nothing
    advance(0.2f);
    EXPECT_TRUE(panel.isShown());
    EXPECT_EQ(top->position(), Vec2(360, 828));
    EXPECT_TRUE(panel.find<Widget>("img_top/pnl_back")->isVisible());
    EXPECT_EQ(panel.find<Button>("img_top/btn_show")->normalPictureName(),
              "KarthaneUI/troop_ui/troop_ui_resource_btn_down.png");
    panel.toggle();
    advance(0.35f);
    EXPECT_FALSE(panel.isShown());
    EXPECT_EQ(top->position(), Vec2(360, 150));
}

// The avatar moves up by 77 while the list is open and returns when it closes. A dispatch starts
// without a hero, so the choice is made by id, and the name must then appear in two places.
TEST_F(StartTroopDialogTest, TheHeroAvatarRisesOverTheOpenListAndTheChosenHeroShowsItsLevel) {
    auto* dialog = openAnswered(StartTroopOrder::Dispatch);
    settle();
    StartTroopChooseHeroPanel& heroes = *dialog->heroPanel();
    auto* avatar = heroes.find<Widget>("pnl_avatar");
    EXPECT_EQ(avatar->position(), Vec2(21, 0));
    EXPECT_EQ(heroes.getSelectHero(), nullptr) << "a dispatch may go without a hero";
    EXPECT_EQ(text(heroes, "img_back/img_choosed/lbl_name"), tr("start_troop_choose_hero_cancel_choose"));
    heroes.toggle();
    advance(0.6f);
    EXPECT_TRUE(heroes.isOpen());
    EXPECT_EQ(avatar->position(), Vec2(21, 77));
    heroes.setSelect(12);
    heroes.close();
    advance(0.6f);
    EXPECT_EQ(avatar->position(), Vec2(21, 0));
    EXPECT_EQ(text(heroes, "img_back/img_choosed/lbl_name"), "Brand");
    // The panel of the chosen hero is created in code and has no path to look it up by here, so it
    // is found by its type among the children.
    StartTroopChoosedHeroPanel* chosen = nullptr;
    for (Widget* child : dialog->find<Widget>("pnl_hero_attr")->widgetChildren()) {
        if (auto* found = dynamic_cast<StartTroopChoosedHeroPanel*>(child)) chosen = found;
    }
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(text(chosen, "pnl_attr/lbl_name"), "Brand(Lv.9)");
}

}  // namespace

namespace {

// Buys a pack the city does not own, where the earlier food test uses one it has. A value of 5
// adds 5,000 to the 4,340, and the 9,340 cover the 8,730 the march eats.
TEST_F(StartTroopDialogTest, AFoodPackBoughtAndUsedAddsItsThousandsToTheShownFood) {
    auto* dialog = open(StartTroopOrder::Dispatch);
    receive("Ground/getStartTroopInfo", info("[]", 4'340));
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1})");
    settle();
    soldierRow(*dialog, 0)->choice().toMost();
    settle();
    forget();
    tapOn(dialog, "img_data_back/btn_add_food");
    // The food dialog asks for its packs with the tap itself, unlike the march dialog, which waits
    // for the end of its slide.
    ASSERT_THAT(requests, ElementsAre("Goods/getResourcePackList"));
    advance(0.6f);
    auto* food = view().getDialog<StartTroopAddFoodDialog>();
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(text(food, "imageview_detail/imageview_money_count_bg/text_gold_count"), "4,340");
    receive("Goods/getResourcePackList",
            R"({"goodsList": [{"gid": 205, "subType": 2002, "count": 0, "value": 5, "name": "Cart"},
                              {"gid": 206, "subType": 2002, "count": 0, "value": 50, "name": "Wagon"}],
                "shopList": [{"id": 77, "gid": 205, "oriPrice": 40}]})");
    // Gives the list a moment to create its rows from the answer before they are fetched by index.
    advance(0.1f);
    auto* cart = food->list()->getCreatedWidgetAt(0);
    auto* wagon = food->list()->getCreatedWidgetAt(1);
    ASSERT_TRUE(cart && wagon);
    EXPECT_EQ(text(cart, "btn_buy/imageview_cost/text_cost"), "40");
    // A pack with a count of 0 cannot be used, so buying is offered if the shop has it. The wagon
    // is in neither stock nor shop and gets no button.
    EXPECT_TRUE(cart->find<Widget>("btn_buy")->isEnabled());
    EXPECT_FALSE(cart->find<Widget>("btn_use")->isEnabled());
    EXPECT_FALSE(wagon->find<Widget>("btn_buy")->isEnabled()) << "no offer, none owned";
    EXPECT_FALSE(wagon->find<Widget>("btn_use")->isEnabled());

    forget();
    tapOn(cart, "btn_buy");
    ASSERT_THAT(requests, ElementsAre("Shop/buyGoodsAndUse"));
    // This is the id of the shop offer, not the gid 205 of the pack; the two are matched through
    // the gid in the shop list.
    EXPECT_EQ(lastRequest["id"].asInt(), 77);
    EXPECT_EQ(lastRequest["count"].asInt(), 1);
    EXPECT_EQ(lastRequest["buyType"].asInt(), 1);
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    EXPECT_EQ(lastRequest["hid"].asInt(), 0);
    receive("Shop/buyGoodsAndUse", R"({"goods": {"gid": 205, "value": 5}})");
    EXPECT_EQ(text(food, "imageview_detail/imageview_money_count_bg/text_gold_count"), "9,340");
    EXPECT_EQ(dialog->marchFood(), 8730);
    EXPECT_THAT(dialog->errors(), IsEmpty()) << "9,340 feed the march";
}

}  // namespace

namespace {

// The warning comes for a scouting march too, not just for an attack, when the player is shielded
// and the ground is of type 0. As with the newcomer, the march itself has no errors.
TEST_F(StartTroopDialogTest, AShieldedLordIsAskedBeforeMarchingOnACityAndAScoutHasItsOwnPicture) {
    writablePlayer().user.state = UserState::Shield;
    auto* dialog = open(StartTroopOrder::Scout);
    // The picture and the place of the soldier panel follow from the order alone, so they are
    // right before any answer has arrived.
    EXPECT_EQ(dialog->find<ImageView>("img_troop_img")->pictureName(),
              "KarthaneUI/troop_ui/troop_ui_top_img_partrol.jpg");
    EXPECT_FLOAT_EQ(dialog->find<Widget>("pnl_soldiers")->position().y, 180);
    receive("Ground/getStartTroopInfo", info());
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1})");
    settle();
    // Row 0 holds the scouts here, because a scouting order lists no other soldiers.
    soldierRow(*dialog, 0)->choice().type("5");
    settle();
    ASSERT_THAT(dialog->errors(), IsEmpty());
    forget();
    tapOn(dialog, "btn_start_troop");
    advance(0.6f);
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(text(warning, "img_back/lbl_title"), tr("start_troop_under_protect_good_title"));
    EXPECT_THAT(requests, IsEmpty());
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Ground/startTroop"));
    EXPECT_EQ(lastRequest["task"].asInt(), 2);
}

// The list and the goods move together by a screen width of 720: the goods come from 720 to 0
// while the list leaves from 0 to -720. Hiding plays this backwards and then drops the goods
// panel.
TEST_F(StartTroopDialogTest, ABuffsGoodsSlideInFromTheRightOverTheList) {
    auto* dialog = openAnswered(StartTroopOrder::Dispatch);
    settle();
    auto* buffs = openChildDialog<StartTroopAddBufferPanel>(
        dialog, *dialog, std::vector<MemBuffer>{{.buftype = 5, .endtime = 0, .gid = 501}},
        std::vector<MemGood>{{.gid = 501, .count = 1, .subType = 5}}, CityType::Player);
    advance(0.6f);
    auto* list = buffs->find<Widget>("pnl_buffer");
    // Both heights are kept because the slide must change x alone.
    const float y = list->position().y;
    buffs->showDetail(buffs->buffers().front());
    TroopBufferDetailPanel* detail = buffs->detail();
    ASSERT_NE(detail, nullptr);
    // Read before time advances, so this is the starting place of the slide.
    EXPECT_FLOAT_EQ(detail->position().x, 720);
    EXPECT_EQ(detail->zOrder(), 100);
    const float detailY = detail->position().y;
    advance(0.6f);
    EXPECT_EQ(detail->position(), Vec2(0, detailY));
    EXPECT_EQ(list->position(), Vec2(-720, y));
    buffs->hideDetail();
    advance(0.6f);
    EXPECT_EQ(list->position(), Vec2(0, y));
    EXPECT_EQ(buffs->detail(), nullptr);
}

}  // namespace

namespace {

// The hero has one figure raised by a percentage, one raised by an addition and a percentage, and
// two left as they are. Green marks a figure that stands above its base, white one that equals it.
TEST_F(StartTroopDialogTest, AHerosRaisedFiguresShowInGreenAndItsLevelAfterLv) {
    auto* dialog = open(StartTroopOrder::Plunder);
    receive("Ground/getStartTroopInfo", R"({"soldierList": [{"sid": 1, "count": 500}], "groundBuildLevel": 1,
        "heroList": [{"hid": 21, "name": "Maud", "level": 14, "state": 0, "braveryBase": 100,
                      "braveryGoodsAddPercent": 15, "wisdomBase": 60, "commandBase": 40, "commandAdd": 10,
                      "leadSkillAddPercent": 10, "affairsBase": 30}]})");
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 4, "gridLevel": 1})");
    settle();
    ASSERT_NE(dialog->heroPanel()->getSelectHero(), nullptr) << "a plunder takes the first idle hero";
    StartTroopChoosedHeroPanel* chosen = nullptr;
    for (Widget* child : dialog->find<Widget>("pnl_hero_attr")->widgetChildren()) {
        if (auto* found = dynamic_cast<StartTroopChoosedHeroPanel*>(child)) chosen = found;
    }
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(text(chosen, "pnl_attr/lbl_name"), "Maud(Lv.14)");
    struct Figure {
        const char* path;
        const char* shown;
        Color3 colour;
    };
    // Bravery is 100 raised by 15 percent, so 115. Leadership is (40 + 10) raised by 10 percent,
    // so 55; taking the percentage of the base alone would give 54, so the order of the two steps
    // matters.
    for (const Figure& f : {Figure{"pnl_attr/img_bravery/lbl_bravery", "115", Color3(54, 255, 0)},
                            Figure{"pnl_attr/lbl_wisdom/lbl_wisdom", "60", Color3(255, 255, 255)},
                            Figure{"pnl_attr/img_leadership/lbl_leadership", "55", Color3(54, 255, 0)},
                            Figure{"pnl_attr/img_affair/lbl_affair", "30", Color3(255, 255, 255)}}) {
        EXPECT_EQ(text(chosen, f.path), f.shown) << f.path;
        EXPECT_EQ(chosen->find<Label>(f.path)->color(), f.colour) << f.path;
    }
    dialog->heroPanel()->toggle();
    advance(0.6f);
    ChooseHeroItem* row = nullptr;
    // The rows may sit directly under the list or one level deeper, so both levels are searched.
    // There is a single hero, which makes whichever row is found the right one.
    for (Widget* child : dialog->heroPanel()->find<Widget>("img_back/list_back")->widgetChildren()) {
        if (auto* found = dynamic_cast<ChooseHeroItem*>(child)) row = found;
        for (Widget* deeper : child->widgetChildren()) {
            if (auto* found = dynamic_cast<ChooseHeroItem*>(deeper)) row = found;
        }
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row, "img_back/img_level_back/lbl_level"), "Lv.14");
    EXPECT_EQ(text(row, "img_back/img_attr_back/img_bravery/lbl_bravery"), "115");
}

}  // namespace

namespace {

// The buff has 2 seconds left when the clock is first read. The steps up to the check of the bar
// take 0.6 + 0.4 + 0.6 = 1.6 seconds, so longer waits there would let it run out too early.
TEST_F(StartTroopDialogTest, ATroopBuffThatRunsOutMeanwhileLowersTheLimitWithinASecond) {
    const auto now = static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds());
    auto* dialog = open(StartTroopOrder::Dispatch);
    receive("Ground/getStartTroopInfo",
            info(fmt::format(R"([{{"buftype": 24, "gid": 534, "endtime": {}}}])", now + 2)));
    receive("Ground/getStartTroopInfoByXY", R"({"gridType": 0, "gridLevel": 1})");
    settle();
    // School level 1 allows 10,000, and the running buff adds a fifth of it.
    EXPECT_EQ(dialog->troopLimit(), 12'000);
    EXPECT_EQ(text(dialog, "img_data_back/lbl_soldier"), "0/12,000");

    auto* buffs = openChildDialog<StartTroopAddBufferPanel>(
        dialog, *dialog, std::vector<MemBuffer>{{.buftype = 24, .endtime = now + 2, .gid = 534}},
        std::vector<MemGood>{{.gid = 534, .count = 1, .subType = 24}}, CityType::Player);
    advance(0.6f);
    TroopBufferItem* row = nullptr;
    for (Widget* child : buffs->find<Widget>("pnl_buffer")->widgetChildren()) {
        if (auto* found = dynamic_cast<TroopBufferItem*>(child)) row = found;
        for (Widget* deeper : child->widgetChildren()) {
            if (auto* found = dynamic_cast<TroopBufferItem*>(deeper)) row = found;
        }
    }
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->find<Widget>("img_bar_back")->isEnabled());
    // Computed from the clock at this moment, because part of the 2 seconds has gone by since the
    // first reading.
    EXPECT_EQ(text(row, "img_bar_back/lbl_bar_time"),
              TimeUtil::getDurationFullStringSeconds(
                  now + 2 - static_cast<std::int64_t>(ServerClock::getInstance().getCurrentTimeSeconds())));
    // Goes well past the end of the buff, with time for the row and the dialog to notice. No
    // answer arrives meanwhile, so both must watch the end time themselves.
    advance(3.5f);
    EXPECT_FALSE(row->find<Widget>("img_bar_back")->isEnabled()) << "no second left";
    buffs->hideDialog();
    advance(0.6f);
    // The limit falls back to the plain 10,000, and the label with it, although nothing was typed
    // or tapped in the march dialog.
    EXPECT_EQ(dialog->troopLimit(), 10'000) << "the buff ran out while the dialog was open";
    EXPECT_EQ(text(dialog, "img_data_back/lbl_soldier"), "0/10,000");
}

}  // namespace

namespace {

// The counterpart of the ticked case: closing alone must neither hide the button nor store the
// setting. It relies on the fixture having put the setting back to false, since a stored true
// would hide the button from the start.
TEST_F(StartTroopDialogTest, TheTipsClosedWithoutTheTickKeepTheInfoButton) {
    auto* dialog = openAnswered(StartTroopOrder::Dispatch);
    settle();
    EXPECT_TRUE(dialog->find<Widget>("btn_info")->isTouchEnabled());
    tapOn(dialog, "btn_info");
    advance(0.6f);
    auto* tips = view().getDialog<StartTroopsTipsDialog>();
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->find<CheckBox>("img_back/chk_not_show")->isSelected());
    tapOn(tips, "img_back/btn_close");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<StartTroopsTipsDialog>(), nullptr);
    EXPECT_TRUE(dialog->find<Widget>("btn_info")->isTouchEnabled());
    EXPECT_FALSE(Settings::kHideStartTroopTips.get());
}

}  // namespace
