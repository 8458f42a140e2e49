/*
 * Checks what a player is told about marches on the way and wars under way, first through the pure
 * rules that choose words, order and thresholds, then through the dialogs that show them. The
 * dialog tests open a tab, feed it a server reply and move the clock on to see countdowns run out,
 * rows refill and events fire. March data comes from a shared builder or a small JSON template.
 * Both tabs write flags into the player store, and the beacon dialog writes its thresholds there.
 * Countdowns in the tabs are set against the server clock, while the sentence rules take a fixed
 * time as an argument.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/events/Troops.h"
#include "app/events/World.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/troops/enemy/EnemyInfoDialog.h"
#include "features/troops/enemy/EnemyRules.h"
#include "routes/Troops.h"
#include "support/game/HandlerTest.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// A fixed present for rules that are handed the time. Rows that count down read the server clock
// instead, so their tests start from serverSeconds().
constexpr int kNow = 1'000'000;
constexpr const char* kU = enemyRules::kUnknown;

// Builds a march about which all is filled in, whatever the watch level, so that a placeholder in
// the result comes from the rule and not from missing data. A place is held as y x 1000 + x:
// 212'213 is shown as (213,212) and 200'204 as (204,200).
MemEnemyReportTroop march(StartTroopOrder task, int level, std::int64_t endtime) {
    MemEnemyReportTroop made;
    made.fromCid = 212'213;
    made.targetCid = 200'204;
    made.targetCityName = "Highgarth";
    made.enemyUser = "Morcant";
    made.targetViewLevel = level;
    made.enemyTroop = {.id = 9, .task = task, .endtime = endtime};
    return made;
}

using Arguments = std::vector<std::string>;

TEST(EnemyRulesTest, WarsUnderWayComeFirstAndTheOtherSideIsNamed) {
    // With uid 7 as the reader, this war was declared by the reader, so the other side is
    // anotherName. The war of uid 8 was declared by someone else, and there the other side is
    // found under myName.
    const MemDeclareWar declared{.anotherName = "Aldous", .myName = "Edmund", .state = 0, .uid = 7};
    const MemDeclareWar fought{
        .myName = "Morcant", .myUnion = "Black Crows", .myUnionTag = "CRW", .state = 1, .uid = 8};
    // State 2 is dropped from the list. Of the rest, state 1 goes before state 0, although the war
    // with state 1 is passed in last.
    const MemDeclareWar other{.state = 2};
    const std::vector<MemDeclareWar> listed = enemyRules::listedWars({declared, other, fought});
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].myName, "Morcant");
    EXPECT_EQ(listed[1].anotherName, "Aldous");
    EXPECT_EQ(enemyRules::otherSide(declared, 7).user, "Aldous");
    // Without an alliance the name becomes two dashes; with one, the tag goes before it in square
    // brackets.
    EXPECT_EQ(enemyRules::otherSide(declared, 7).alliance, "--");
    EXPECT_EQ(enemyRules::otherSide(fought, 7).alliance, "[CRW] Black Crows");
}

TEST(EnemyRulesTest, AThresholdIsTheNumberItBeginsWith) {
    // Leading blanks and a plus sign are accepted, and reading stops at the first character that
    // is no digit. A negative number and a text without a number both give 0, and a number too
    // large for 32 bits stops at the maximum.
    const std::pair<const char*, int> cases[] = {{"12abc", 12}, {"  +40", 40}, {"-5", 0},
                                                 {"abc", 0},    {"", 0},       {"99999999999999999999", 2'147'483'647}};
    for (const auto& [typed, value] : cases) EXPECT_EQ(enemyRules::readThreshold(typed), value) << typed;
}

class EnemyInfoTest : public HandlerTest {
protected:
    // True opens the tab of marches and false the tab of wars. The result is null when the dialog
    // did not come up, so callers check it together with the panel they need.
    MainEnemyInfoDialog* open(bool marches) {
        routes::showEnemyInfo(marches);
        advance(0.6f);
        return view().getDialog<MainEnemyInfoDialog>();
    }

    // Only the end time varies. The march keeps id 9, and a later event about the same march has
    // to carry that id to be matched with it.
    static std::string marchJson(std::int64_t endtime) {
        return fmt::format(R"({{"troops": [{{"targetCid": 200204, "targetCityName": "Highgarth", "targetViewLevel": 3,
            "enemyTroop": {{"id": 9, "task": 3, "endtime": {}}}}}]}})",
                           endtime);
    }
};

TEST_F(EnemyInfoTest, TheSentenceTellsAsMuchAsTheWatchLevel) {
    struct Case {
        StartTroopOrder task;
        int level;
        // Seconds from kNow to the arrival. Zero or less means that the march has already arrived.
        std::int64_t left;
        const char* key;
        Arguments arguments;
    };
    const std::string city = "the city Highgarth";
    // Taken from the same formatter that the rule is compared against, so the table does not
    // depend on how a minute is worded.
    const std::string minute = TimeUtil::getDurationFullStringSeconds(60);
    // Each watch level reveals more: by level 2 the target is known, from 3 the time left, from 4
    // the attacker's name and from 5 where the march set out. A scout's arguments are target x,
    // target y, time and place; other orders put the attacker and the origin's x and y before
    // these. Once arrived, a plunder or occupation switches to a sentence without the time, while
    // a scout keeps its sentence and gets an empty time.
    const Case cases[] = {
        {StartTroopOrder::Scout, 0, 60, "enemyinfo_troop_scout_message", {kU, kU, kU, kU}},
        {StartTroopOrder::Scout, 2, 60, "enemyinfo_troop_scout_message", {"204", "200", kU, city}},
        {StartTroopOrder::Scout, 3, 60, "enemyinfo_troop_scout_message", {"204", "200", minute, city}},
        {StartTroopOrder::Scout, 3, -5, "enemyinfo_troop_scout_message", {"204", "200", "", city}},
        {StartTroopOrder::Plunder, -1, 60, "enemyinfo_troop_info_message", {kU, kU, kU, kU, kU, kU, kU}},
        {StartTroopOrder::Plunder, 2, 60, "enemyinfo_troop_info_message", {kU, kU, kU, "204", "200", kU, city}},
        {StartTroopOrder::Plunder,
         4,
         60,
         "enemyinfo_troop_info_message",
         {"Morcant", kU, kU, "204", "200", minute, city}},
        {StartTroopOrder::Occupy,
         5,
         60,
         "enemyinfo_troop_info_message",
         {"Morcant", "213", "212", "204", "200", minute, city}},
        {StartTroopOrder::Plunder, 3, 0, "enemyinfo_troop_info_arrived_message", {kU, kU, kU, "204", "200", city}},
        {StartTroopOrder::Plunder,
         5,
         -9,
         "enemyinfo_troop_info_arrived_message",
         {"Morcant", "213", "212", "204", "200", city}},
    };
    for (const Case& c : cases) {
        const enemyRules::Message message =
            enemyRules::troopMessage(march(c.task, c.level, kNow + c.left), kNow, "the city");
        EXPECT_EQ(message.key, c.key) << c.level << " " << c.left;
        EXPECT_EQ(message.arguments, c.arguments) << c.level << " " << c.left;
    }
    // With targetType 1 the target is a field, so its name stands alone without "the city" before
    // it. Level 1 is already enough to learn the place.
    MemEnemyReportTroop field = march(StartTroopOrder::Scout, 1, kNow + 60);
    field.targetType = 1;
    field.targetCityName = "Iron hills";
    EXPECT_EQ(enemyRules::troopMessage(field, kNow, "the city").arguments.back(), "Iron hills");
}

TEST_F(EnemyInfoTest, AnEmptyListCancelsTheAlertAndAnArrivalIsAnnouncedOnce) {
    MainEnemyInfoDialog* dialog = open(true);
    ASSERT_TRUE(dialog && dialog->troopsPanel());
    EXPECT_TRUE(writablePlayer().warAlertDismissed);
    EXPECT_THAT(requests, testing::Contains("Report/getEnemyTroops"));
    int read = 0;
    int arrived = 0;
    Subscriber subscriber;
    // Counts the two events separately: one tells that the list came back empty, the other that a
    // march has reached its end.
    subscriber.listen<LogicTriggerEvent::EnemyInfoRead>([&] { ++read; });
    subscriber.listen<LogicTriggerEvent::EnemyTroopRefreshed>([&] { ++arrived; });
    receive("Report/getEnemyTroops", R"({"troops": []})");
    EXPECT_EQ(read, 1);

    // A march whose count passes its end between two seconds, never reading exactly 0.
    trigger<LogicTriggerEvent::EnemyTroopsChanged>(1);
    // The end is 1 s ahead. After 0.1 s nothing may be announced yet, and after 2.7 s in all the
    // end is well past, with exactly one arrival counted.
    receive("Report/getEnemyTroops", marchJson(serverSeconds() + 1));
    advance(0.1f);
    EXPECT_EQ(arrived, 0);
    advance(2.6f);
    EXPECT_EQ(arrived, 1);
    // The march stays past its end for another two seconds of ticking, which must not announce it
    // again.
    advance(2.0f);
    EXPECT_EQ(arrived, 1);

    // A stratagem delays it: it comes again, and arrives once more.
    MemReportTroop delayed;
    // The same id as the march in marchJson, which ties the delay to the march that has just
    // arrived.
    delayed.id = 9;
    delayed.endtime = serverSeconds() + 30;
    trigger<LogicTriggerEvent::EnemyTroopTricked>(delayed);
    EXPECT_EQ(dialog->troopsPanel()->page().marches().size(), 1u);
    auto* row = dynamic_cast<EnemyInfoTroopItem*>(dialog->troopsPanel()->page().list().getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getData().enemyTroop.endtime, delayed.endtime);
    // The new end is 30 s away, so putting the march back must not count as an arrival in itself.
    EXPECT_EQ(arrived, 1);
}

TEST_F(EnemyInfoTest, AWarThatRunsOutReloadsTheTabOnceAndARefilledRowCountsAgain) {
    MainEnemyInfoDialog* dialog = open(false);
    ASSERT_TRUE(dialog && dialog->warsPanel());
    // Both wars share the end time, but the one with state 2 is not listed. That leaves a single
    // row whose countdown can ask for a reload.
    const auto wars = [](std::int64_t end) {
        return fmt::format(R"({{"warList": [{{"myName": "Morcant", "state": 0, "endtime": {}}},
                                           {{"myName": "Aldous", "state": 2, "endtime": {}}}]}})",
                           end, end);
    };
    receive("Report/getUserInWar", wars(serverSeconds() + 1));
    EXPECT_TRUE(writablePlayer().isWar);
    ASSERT_EQ(dialog->warsPanel()->wars().size(), 1u);
    forget();
    // About two seconds go by after the end, time for several ticks, yet only one request may go
    // out. A row that asked again on each tick would fail the exact match.
    advance(3.1f);
    EXPECT_THAT(requests, ElementsAre("Report/getUserInWar"));
    // The reply refills the row that has just fired with a new end 1 s ahead. If the row kept its
    // mark of having fired, the second reload would never come.
    receive("Report/getUserInWar", wars(serverSeconds() + 1));
    forget();
    advance(3.1f);
    EXPECT_THAT(requests, ElementsAre("Report/getUserInWar")) << "the row that fired keeps counting after a refill";
    // An empty list clears the war flag that the first reply had set.
    receive("Report/getUserInWar", R"({"warList": []})");
    EXPECT_FALSE(writablePlayer().isWar);
}

TEST_F(EnemyInfoTest, TheBeaconSendsTheTypedThresholdsAndKeepsThemOnlyOnSuccess) {
    writablePlayer().plunderAlertThreshold = 300;
    auto* beacon = openDialog<EnemyInfoWarsPassInfoDialog>();
    ASSERT_NE(beacon, nullptr);
    advance(0.6f);
    auto* occupy = beacon->find<EditText>("img_back/panel_occupy_number/input");
    auto* plunder = beacon->find<EditText>("img_back/panel_plunder_number/input");
    ASSERT_TRUE(occupy && plunder);
    EXPECT_EQ(plunder->getStringValue(), "300");
    // Typing has to be ended for the text to be tidied: only then does "12abc" become "12",
    // following the same rule as readThreshold.
    occupy->showEdit();
    occupy->onTyped("12abc");
    occupy->setTypeEnd();
    EXPECT_EQ(occupy->getStringValue(), "12");
    forget();
    tapOn(beacon, "img_back/btn_confirm");
    EXPECT_THAT(requests, ElementsAre("City/setBaleFireAlert"));
    // Both thresholds go out together, the typed 12 and the 300 that was only read from the store.
    // A player who changes one must not lose the other.
    EXPECT_EQ(lastRequest["invadeAlertThreshold"].asInt(), 12);
    EXPECT_EQ(lastRequest["plunderAlertThreshold"].asInt(), 300);
    // The store still holds the old value while the request is on its way. It takes the new one
    // only when the server has agreed, so a refusal would leave nothing to undo.
    EXPECT_EQ(writablePlayer().invadeAlertThreshold, 0);
    receive("City/setBaleFireAlert");
    EXPECT_EQ(writablePlayer().invadeAlertThreshold, 12);
    EXPECT_THAT(toasts(), ElementsAre(testing::HasSubstr("saved")));
}

}  // namespace

namespace {

TEST_F(EnemyInfoTest, TheDetailTellsWhatIsKnownAndPutsTheSoldiersThreeToALine) {
    MemEnemyReportTroop shown = march(StartTroopOrder::Plunder, 3, kNow + 600);
    shown.enemyHeroName = "Gawen";
    shown.enemyHeroLevel = 12;
    shown.enemyUnionName = "Black Crows";
    shown.enemyUnionTag = "CRW";
    // Given out of order on purpose: the rows are sorted by technology id, so id 2 with level 11
    // comes before id 5 with level 3.
    shown.technis = {{5, 3}, {2, 11}};
    // The counts are texts such as "100+" and "700+", and the page has to show them as they come.
    for (int sid = 1; sid <= 7; ++sid)
        shown.soldierList.push_back({.sid = sid, .countDesc = fmt::format("{}00+", sid)});
    auto* detail = openDialog<EnemyInfoTroopsPanelDetailPage>(shown);
    ASSERT_NE(detail, nullptr);
    advance(0.6f);

    EXPECT_EQ(text(detail, "img_back/pnl_detail/lbl_level"), "12");
    EXPECT_EQ(text(detail, "img_back/pnl_detail/lbl_union"), "[CRW] Black Crows");
    EXPECT_EQ(text(detail, "img_back/pnl_detail/lbl_hero"), "Gawen");
    EXPECT_EQ(text(detail, "img_back/pnl_detail/lbl_user"), "Morcant");
    EXPECT_EQ(text(detail, "img_back/pnl_detail/lbl_method"), tr("world_city_txt_rob"));
    EXPECT_EQ(text(detail, "img_back/pnl_detail/lbl_time"), TimeUtil::formatTimeSecondsToDataTime(kNow + 600));
    std::vector<Widget*> icons, counts;
    for (const auto& child : detail->find<Widget>("img_back/pnl_detail/pnl_army")->children()) {
        // The soldiers' icons and counts are told from the panel's other children by their z-order
        // of 10. Without this filter the label for an unknown army could slip in among the counts.
        if (child->zOrder() != 10) continue;
        if (auto* label = dynamic_cast<Label*>(child.get()))
            counts.push_back(label);
        else if (auto* icon = dynamic_cast<ImageView*>(child.get()))
            icons.push_back(icon);
    }
    ASSERT_EQ(icons.size(), 7u);
    ASSERT_EQ(counts.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Columns are 182 wide and rows 42 high, filled from the top down. The seventh soldier,
        // index 6, is column 0 of row 2 and stands at (80, 142 - 84) = (80, 58).
        const Vec2 at(80 + (i % 3) * 182, 142 - (i / 3) * 42);
        EXPECT_EQ(icons[i]->position(), at);
        // The count is centred half a column, 91, to the right of its icon and is as wide as the
        // column less the icon, so the two share a cell.
        EXPECT_EQ(counts[i]->position(), Vec2(at.x + 91, at.y));
        EXPECT_EQ(counts[i]->anchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(counts[i]->contentSize(), Size(182 - icons[i]->contentSize().width, 42));
        EXPECT_EQ(dynamic_cast<Label*>(counts[i])->text(), fmt::format("{}00+", i + 1));
    }
    // The labels that say nothing is known are off as soon as there are soldiers or technologies
    // to show.
    EXPECT_FALSE(detail->find<Widget>("img_back/pnl_detail/pnl_army/lbl_army_noknow")->isEnabled());

    auto* techs = detail->find<DynamicAnimateVListView>("img_back/pnl_detail/pnl_tenic/list_tenic");
    ASSERT_NE(techs, nullptr);
    advance(0.1f);
    const std::pair<int, int> levels[] = {{0, 11}, {1, 3}};  // ids 2 and 5, in that order
    for (const auto& [index, level] : levels) {
        auto* row = techs->getCreatedWidgetAt(index);
        ASSERT_NE(row, nullptr) << index;
        EXPECT_EQ(text(row, "text_count"), fmt::format("Level {}", level));
        // Rows alternate by index, beginning with the light picture at 0.
        EXPECT_EQ(row->find<ImageView>("imageview_bg")->pictureName(),
                  index % 2 ? "KarthaneUI/world_ui/world_ui_item_bg_dark.png"
                            : "KarthaneUI/world_ui/world_ui_item_bg_light.png");
    }
    EXPECT_FALSE(detail->find<Widget>("img_back/pnl_detail/lbl_tenic_noknow")->isEnabled());
}

TEST_F(EnemyInfoTest, TheListIsAskedForBehindNoOverlayAndARowTellsWhenTheMarchSetOut) {
    MainEnemyInfoDialog* dialog = open(true);
    ASSERT_TRUE(dialog && dialog->troopsPanel());
    // The march list loads without blocking the screen, unlike the wars, whose request puts the
    // busy overlay up.
    EXPECT_FALSE(ViewController::getInstance().getRunningScene()->globalMask()->isRequestingShown());
    const std::int64_t now = serverSeconds();
    receive("Report/getEnemyTroops",
            fmt::format(R"({{"troops": [{{"targetCid": 200204, "targetCityName": "Highgarth", "targetViewLevel": 3,
                "enemyTroop": {{"id": 9, "task": 3, "starttime": {}, "endtime": {}}}}}]}})",
                        now - 100, now + 500));
    advance(0.1f);
    auto* row = dynamic_cast<EnemyInfoTroopItem*>(dialog->troopsPanel()->page().list().getCreatedWidgetAt(0));
    ASSERT_NE(row, nullptr);
    // The start lies 100 s back and the end 500 s ahead, so the two can't be mixed up: the row
    // shows when the march set out, not when it arrives.
    EXPECT_EQ(text(row, "text_time"), TimeUtil::formatTimeSecondsToDataTime(now - 100));
}

}  // namespace

namespace {

TEST_F(EnemyInfoTest, AWarRowNamesTheOtherSideAndCountsDownInItsShortForm) {
    // Set before the dialog opens, since the rows compare each war's uid with the player's own to
    // decide which side to name.
    writablePlayer().user.uid = 7;
    MainEnemyInfoDialog* dialog = open(false);
    ASSERT_TRUE(dialog && dialog->warsPanel());
    EXPECT_TRUE(ViewController::getInstance().getRunningScene()->globalMask()->isRequestingShown())
        << "the wars are asked for behind the busy overlay";
    const std::int64_t now = serverSeconds();
    // The war with state 0 is sent first but belongs in the second row, because a war with state 1
    // goes ahead of it. Its alliance is an empty text, which has to show as two dashes.
    receive("Report/getUserInWar", fmt::format(R"({{"warList": [
                {{"uid": 7, "anotherName": "Aldous", "anotherUnion": "", "state": 0, "endtime": {}}},
                {{"uid": 9, "myName": "Morcant", "myUnion": "Black Crows", "myUnionTag": "CRW", "state": 1,
                  "endtime": {}}}]}})",
                                               now + 3700, now + 90'000));
    ASSERT_EQ(dialog->warsPanel()->wars().size(), 2u);
    advance(0.1f);
    // The list is taken as the last child of its panel, so a widget added behind it would break
    // this lookup.
    auto& list = *dynamic_cast<DynamicAnimateVListView*>(
        dialog->warsPanel()->find<Widget>("panel_wars")->widgetChildren().back());
    auto* fighting = list.getCreatedWidgetAt(0);
    auto* declaring = list.getCreatedWidgetAt(1);
    ASSERT_TRUE(fighting && declaring);
    EXPECT_EQ(text(fighting, "lbl_user"), "Morcant");
    EXPECT_EQ(text(fighting, "lbl_union"), "[CRW] Black Crows");
    EXPECT_EQ(text(fighting, "lbl_state"), tr("enemyinfo_war_state_inwar"));
    EXPECT_TRUE(fighting->find<Widget>("img_red_back")->isShown());
    EXPECT_EQ(text(declaring, "lbl_user"), "Aldous");
    EXPECT_EQ(text(declaring, "lbl_union"), "--");
    EXPECT_EQ(text(declaring, "lbl_state"), tr("enemyinfo_war_state_declaringwar"));
    EXPECT_FALSE(declaring->find<Widget>("img_red_back")->isShown());
    // The time left is worked out again from the present server time, as the clock may have moved
    // on since the reply was written.
    EXPECT_EQ(text(declaring, "lbl_time"), TimeUtil::getDurationStringSeconds(now + 3700 - serverSeconds()));
}

}  // namespace

namespace {

TEST_F(EnemyInfoTest, TheAttackersPlaceTakesTheMapToItsTile) {
    std::vector<int> tiles;
    Subscriber watcher;
    // Listens before the tap so that the move to the tile is caught. The number it receives is the
    // raw 212'213, while the label shows the same place as (213,212).
    watcher.listen<LogicTriggerEvent::WorldMovedToTile>([&](int tile) { tiles.push_back(tile); });
    // At level 5 the origin of the march is known, so there is a place to tap.
    MemEnemyReportTroop shown = march(StartTroopOrder::Plunder, 5, kNow + 600);
    shown.fromCityName = "Blackmoor";
    auto* detail = openDialog<EnemyInfoTroopsPanelDetailPage>(shown);
    ASSERT_NE(detail, nullptr);
    advance(0.6f);
    EXPECT_EQ(text(detail, "img_back/pnl_detail/lbl_start_point"), "(213,212)");
    tapOn(detail, "img_back/pnl_detail/lbl_start_point");
    EXPECT_THAT(tiles, ElementsAre(212'213));
    advance(0.6f);
    // Moving the map also closes the page, which would otherwise stay open over the tile.
    EXPECT_EQ(view().getDialog<EnemyInfoTroopsPanelDetailPage>(), nullptr);
}

}  // namespace

namespace {

TEST_F(EnemyInfoTest, ACounterToAScoutIsOfferedOnlyOverTheCityItWatches) {
    struct Case {
        const char* name;
        int targetType;
        int targetCid;
        // The key of the refusal; an empty text marks the one case in which the counter is
        // allowed.
        const char* toast;
    };
    // The field carries the own city's id and is still refused, so the type of the target counts
    // apart from its id. The second case has the right type but another city, and only the third
    // meets both conditions.
    for (const Case& c : {Case{"a field", 3, kCityId, "toast_scout_wild"},
                          Case{"another city", 0, 200'204, "toast_scout_not_thiscity"}, Case{"here", 0, kCityId, ""}}) {
        SCOPED_TRACE(c.name);
        // The end is set on the server clock, so the scout is still on its way when the button is
        // tapped.
        MemEnemyReportTroop scout = march(StartTroopOrder::Scout, 3, serverSeconds() + 600);
        scout.targetType = c.targetType;
        scout.targetCid = c.targetCid;
        auto* detail = openDialog<EnemyInfoTroopsPanelDetailPage>(scout);
        ASSERT_NE(detail, nullptr);
        advance(0.6f);
        EXPECT_EQ(detail->find<Button>("img_back/btn_strategy")->titleText(), tr("troopinfo_txt_anti_scout"));
        EXPECT_EQ(detail->find<Button>("img_back/btn_strategy")->normalPictureName(),
                  "KarthaneUI/common_ui/common_ui_button_scale9_orange.png");
        forget();
        tapOn(detail, "img_back/btn_strategy");
        if (*c.toast) {
            EXPECT_THAT(toasts(), ElementsAre(tr(c.toast)));
            EXPECT_THAT(requests, testing::IsEmpty());
        } else {
            EXPECT_THAT(toasts(), testing::IsEmpty());
            // Only the presence of this request is checked, because the stratagem dialog sends
            // others as it opens.
            EXPECT_THAT(requests, testing::Contains("Trick/getTrickList")) << "the stratagems on the own city";
        }
        // The allowed case opens a further dialog on top of the page, so all are removed and not
        // just the page.
        view().removeAllDialogs();
        advance(0.6f);
    }
}

}  // namespace
