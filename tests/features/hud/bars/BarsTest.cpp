/*
 * Drives the HUD bars and their dialogs through pushes, replies, triggered events, taps and moved
 * time, and checks what widgets, stores, settings and recorded requests show afterwards. A typical
 * test fills the stores, adds a bar, calls prepareShow() or load(), feeds it a message and reads
 * the bar by widget path. Checks made with no advance() in between prove that a bar reacts to the
 * message itself; checks after advance() cover what the second's tick or the clock brings. Stores,
 * settings and the news manager are shared state, so what a test needs has to be set before the
 * bar is shown. Requests recorded earlier are dropped with forget() where a later check needs an
 * exact list.
 */
#include <array>
#include <functional>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "app/events/App.h"
#include "app/events/Chat.h"
#include "app/events/City.h"
#include "app/events/Queues.h"
#include "app/events/Troops.h"
#include "app/events/World.h"
#include "app/settings/Settings.h"
#include "data/ScrollNewsManager.h"
#include "data/stores/AllianceStore.h"
#include "data/stores/ChatStore.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/QueueStore.h"
#include "data/stores/Writable.h"
#include "engine/base/Clock.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/cityadmin/cities/SwitchCityDialog.h"
#include "features/crossbattle/CrossBattleBars.h"
#include "features/hud/bars/CityTopBar.h"
#include "features/hud/bars/EnemyInfoEntryPanel.h"
#include "features/hud/bars/GuideScaleEffect.h"
#include "features/hud/bars/MainBottomBar.h"
#include "features/hud/bars/PromoteSpineManager.h"
#include "features/hud/bars/ScrollNewsDialog.h"
#include "features/hud/bars/ScrollNewsTopBar.h"
#include "features/hud/bars/TopBarDialogs.h"
#include "features/hud/bars/WorldTopBar.h"
#include "features/player/profile/RenameDialogs.h"
#include "features/player/settings/BindDialogs.h"
#include "features/shop/gems/CityTopBarPromoteDialog.h"
#include "features/troops/buffs/BufferDialog.h"
#include "features/troops/overview/TroopInfoDialog.h"
#include "features/world/places/FavoriteDialog.h"
#include "features/world/places/WorldMapDialog.h"
#include "features/world/places/WorldSearchDialog.h"
#include "features/world/tiles/FindMonsterDialog.h"
#include "features/world/tiles/ManageUserPhDialog.h"
#include "handlers/Changes.h"
#include "handlers/HandlerSupport.h"
#include "handlers/asks/Player.h"
#include "support/game/HandlerTest.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "ui/widgets/SpineButton.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using namespace LogicTriggerEvent;
using namespace testing;

namespace {

// Numbers of the pushes that several tests send through receivePush(). Tests that need another
// push declare its number locally or pass it directly.
constexpr int kEnemyComing = 2006;
constexpr int kEnemyTurnedBack = 20061;
constexpr int kAnnouncements = 1008;
constexpr int kWarOnThePlayer = 2022;
constexpr int kMoneyChanged = 2051;
constexpr int kVipChanged = 2070;

// The news manager is a singleton that outlives a test, so it is emptied on both sides:
// announcements left queued would scroll in the next test, and would raise the history size that
// one test counts exactly.
class BarsTest : public HandlerTest {
protected:
    BarsTest() { ScrollNewsManager::getInstance().clear(); }
    ~BarsTest() override { ScrollNewsManager::getInstance().clear(); }
};

// The alarm has an order of precedence: a march under way beats a war, a war beats quiet. Reading
// the enemy information silences the war and records that in the player store, so later events do
// not light it again.
TEST_F(BarsTest, AnEnemyMarchLightsTheAlarmAndItsReturnPutsItOut) {
    auto* alarm = addWidget<EnemyInfoEntryPanel>();
    ASSERT_NE(alarm, nullptr);
    alarm->prepareShow();
    EXPECT_EQ(alarm->look(), bars::EnemyAlarmLook::Quiet);

    // The troopId links the two pushes: the turned-back push names 5 as well, which takes this
    // march off the list and leaves the war as the highest remaining cause.
    receivePush(kEnemyComing, R"({"troopId": 5, "endtime": 900, "soldierCount": 800, "task": 3, "cityId": 120034})");
    EXPECT_EQ(alarm->look(), bars::EnemyAlarmLook::Enemy);
    trigger<WarDeclared>(1, kUserId, 1);
    EXPECT_EQ(alarm->look(), bars::EnemyAlarmLook::Enemy) << "marches outweigh the war";

    receivePush(kEnemyTurnedBack, R"({"troopId": 5, "endtime": 900})");
    EXPECT_EQ(alarm->look(), bars::EnemyAlarmLook::War);
    trigger<EnemyInfoRead>();
    EXPECT_EQ(alarm->look(), bars::EnemyAlarmLook::Quiet);
    EXPECT_TRUE(writablePlayer().warAlertDismissed);
    // The event makes the alarm choose its look again with no march left. The war is still on at
    // this point, so it is the dismissed flag that keeps the look Quiet.
    trigger<EnemyTroopsChanged>(0);
    EXPECT_EQ(alarm->look(), bars::EnemyAlarmLook::Quiet) << "a war that was looked at stays quiet";
}

// The order comes from priority, but a running announcement is not interrupted, and one with no
// rounds to run is passed over. Here priority 9 has 0 rounds, so priority 5 goes first.
TEST_F(BarsTest, TheNewsLineScrollsTheAnnouncementsByPriorityAndSkipsEmptyOnes) {
    auto* news = addWidget<ScrollNewsTopBar>();
    ASSERT_NE(news, nullptr);
    // Asking for the next news with an empty queue must leave the line hidden instead of showing a
    // blank one.
    news->showNextScrollNews();
    EXPECT_FALSE(news->isShowing());

    receivePush(kAnnouncements, R"({"announceList": [{"content": "none", "round": 0, "priority": 9},
                                                      {"content": "low", "round": 1, "priority": 1},
                                                      {"content": "high", "round": 2, "priority": 5}]})");
    ASSERT_TRUE(news->isShowing());
    EXPECT_EQ(news->shownNews()->content, "high") << "the empty one of priority 9 is skipped";
    // A round counts from the moment it starts: "high" has 2 rounds, and the first is counted as
    // soon as the text appears.
    EXPECT_EQ(news->shownNews()->roundsDone, 1);

    receivePush(kAnnouncements, R"({"announceList": [{"content": "urgent", "round": 1, "priority": 99}]})");
    EXPECT_EQ(news->shownNews()->content, "high") << "a running announcement finishes its rounds first";
    // Starting with "high" keeps back() valid on the first pass and lets the loop record changes
    // of text alone, so the two rounds of "high" make one entry.
    std::vector<std::string> shown{"high"};
    // Steps of one second are fine enough to see each text on the line, and sixty of them leave
    // time for the four rounds still involved: the two of "high", one of "urgent" and one of
    // "low".
    for (int second = 0; second < 60; ++second) {
        advance(1);
        if (news->shownNews() && news->shownNews()->content != shown.back())
            shown.push_back(news->shownNews()->content);
    }
    EXPECT_THAT(shown, ElementsAre("high", "urgent", "low"));
    EXPECT_FALSE(news->isShowing()) << "the line falls quiet once every round is run";
    // The history keeps what the line skipped: three announcements from the first push and one
    // from the second make 4, the one with 0 rounds included.
    EXPECT_EQ(ScrollNewsManager::getInstance().getHistorySysAnnounces().size(), 4U);
}

// The news text is markup, so names have to be escaped before they are put into the sentence.
// Otherwise a player could colour the line, or break it, by choosing a name.
TEST_F(BarsTest, PlayersNamesReachTheNewsLineAsTextNotMarkup) {
    constexpr int kWarNews = 1001;
    auto* news = addWidget<ScrollNewsTopBar>();
    ASSERT_NE(news, nullptr);
    receivePush(kWarNews, R"({"user": "<font color='#ff0000'>Ivo</font>", "targetUser": "A&B"})");
    news->showNextScrollNews();
    ASSERT_TRUE(news->isShowing());
    // Each special character becomes its entity, the apostrophe included, and the ampersand is
    // escaped once: "A&B" turns into "A&amp;B", not into a doubly escaped form.
    EXPECT_EQ(news->shownNews()->content,
              "&lt;font color=&apos;#ff0000&apos;&gt;Ivo&lt;/font&gt; has declared war on A&amp;B!");
    // News built from a war push is marked as the player's own, which sets it apart from the
    // server's announcements.
    EXPECT_TRUE(news->shownNews()->own);
}

// Replies carry the tab they belong to, since a reply can arrive after the player has changed
// tabs. The dialog takes a reply for the tab now open and drops one for another tab.
TEST_F(BarsTest, TheNewsHistoryShowsOnlyTheRepliesOfItsTabAndReloadsATabAfresh) {
    // Builds a reply for one tab with ids running from 1 to count. The doubled braces are fmt's
    // escapes for literal ones in the JSON.
    const auto news = [](int tab, int count) {
        std::vector<std::string> items;
        for (int id = 1; id <= count; ++id) {
            items.push_back(fmt::format(R"({{"id": {}, "title": "Decree", "content": "The tax is lowered."}})", id));
        }
        return fmt::format(R"({{"newsType": {}, "newsList": [{}]}})", tab, fmt::join(items, ", "));
    };
    auto* dialog = openDialog<ScrollNewsDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_THAT(requests, ElementsAre("Event/getGameNews"));
    // Opening the dialog asks for the first page straight away, with both ends of the range given:
    // entries 0 to 9.
    EXPECT_EQ(lastRequest["startIndex"].asInt(), 0);
    EXPECT_EQ(lastRequest["endIndex"].asInt(), 9);

    // The request of the System tab is still unanswered here, so the reply that follows arrives
    // for a tab the player has left.
    dialog->switchToTab(ScrollNewsDialog::Own);
    receive("Event/getGameNews", news(ScrollNewsDialog::System, 4));
    EXPECT_EQ(dialog->rowCount(ScrollNewsDialog::System), 0) << "the player has moved on to the own tab";
    receive("Event/getGameNews", news(ScrollNewsDialog::Own, 3));
    EXPECT_EQ(dialog->rowCount(ScrollNewsDialog::Own), 3);

    // Choosing the open tab again has to clear its rows before the new page arrives. If the rows
    // were kept, the count below would be 3 + 2 = 5 instead of 2.
    dialog->switchToTab(ScrollNewsDialog::Own);
    receive("Event/getGameNews", news(ScrollNewsDialog::Own, 2));
    EXPECT_EQ(dialog->rowCount(ScrollNewsDialog::Own), 2) << "a tab chosen again starts from its first page";
}

// A tap is matched against the linked words and not against the whole label, so the same row gives
// different results depending on where it is touched.
TEST_F(BarsTest, ALinkInTheServersNewsOpensInTheBrowser) {
    auto* row = addWidget<ScrollNewsItem>();
    ASSERT_NE(row, nullptr);
    row->prepareShow({.content = "<a href='https://valtorre.example/fair'>The harvest fair</a> and more besides"});
    auto* content = row->find<engine::Label>("lbl_content");
    const engine::Rect area = content->localBounds();
    // Turns a distance from the label's left edge into a world point at half its height, because
    // taps are given in world coordinates.
    const auto at = [&](float x) { return content->convertToWorldSpace({area.x + x, area.y + area.height / 2}); };

    // Four units from the right edge lies on "and more besides", the plain text after the link.
    // The second tap, 20 units from the left edge, lies on the linked words.
    tap(at(area.width - 4));
    EXPECT_THAT(shell.takeCalls(), IsEmpty()) << "past the link";
    tap(at(20));
    EXPECT_THAT(shell.takeCalls(), ElementsAre("openLinkInBrowser(https://valtorre.example/fair)"));
}

TEST_F(BarsTest, TheCityTopBarShowsTheCityAndFollowsItsResources) {
    // The city id holds its place: 120034 splits into 120 thousands and a rest of 34, and the bar
    // writes the rest first, as "(34, 120)".
    writableCity().city.cid = 120'034;
    // 1500 and 999 stand on either side of the point where amounts are shortened: from a thousand
    // on they read "1.5k", below it they stay in full. The gems are not shortened but grouped with
    // commas.
    writableCity().cityResource.wood = 1500;
    writableCity().cityResource.food = 999;
    writablePlayer().user.money = 5'000;
    auto* bar = addWidget<CityTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();
    EXPECT_EQ(text(bar, "imageview_top/btn_purchase/text_money_count"), "5,000") << "from the start, not a second on";
    EXPECT_EQ(text(bar, "panel_resource_detail/lbl_res_wood"), "1.5k");
    EXPECT_EQ(text(bar, "panel_resource_detail/lbl_res_food"), "999");
    EXPECT_EQ(text(bar, "imageview_top/btn_switchcity/text_citylocation"), "(34, 120)");
    EXPECT_EQ(text(bar, "imageview_top/btn_rankinfo/text_username"), "Aldric");
    EXPECT_THAT(requests, Contains("Event/getLoginShowInfo"));
    EXPECT_FALSE(shown(bar, "img_resource_back"));

    // These amounts go straight into the store with no message sent, so the bar learns of them on
    // its next tick. The gems come by push and must be right before any time passes.
    writableCity().cityResource.wood = 2'600'000;
    writableCity().cityResource.foodAdd = 100;
    writableCity().cityResource.foodArmyUse = 300;
    // The rate is a percentage applied to the army's use: 300 * 50 / 100 = 150, more than the 100
    // made, so the warning picture appears. Without the rate applied it would compare 300 instead.
    writableCity().cityResource.foodArmyUseRate = 50;
    receivePush(kMoneyChanged, R"({"money": 12345})");
    EXPECT_EQ(text(bar, "imageview_top/btn_purchase/text_money_count"), "12,345") << "at once";
    // A little more than a second makes sure that the one-second tick has run once, without
    // resting on the exact moment it falls due.
    advance(1.1f);
    EXPECT_EQ(text(bar, "panel_resource_detail/lbl_res_wood"), "2.6m") << "the resources grow on the second's tick";
    EXPECT_TRUE(shown(bar, "img_resource_back")) << "the army eats 150 of the 100 made";
}

// Gems, VIP level, war and city name each reach the bar by their own message and are checked with
// no time passed. The VIP's end is the exception: no message tells of it, so the bar has to count.
TEST_F(BarsTest, TheCityTopBarFollowsTheGemsVipWarAndNameAsTheyAreToldAndTheVipTimeByItsClock) {
    constexpr std::string_view kGems = "imageview_top/btn_purchase/text_money_count";
    constexpr std::string_view kName = "imageview_top/btn_switchcity/text_cityname";
    // The pictures are compared by file name, since active and inactive VIP differ in the image
    // used and not in any text.
    const auto picture = [](CityTopBar* bar, std::string_view path) {
        return bar->find<engine::ImageView>(std::string("img_vip_back/") + std::string(path))->pictureName();
    };
    // Read before the bar is added, in the server's seconds, because the VIP end time sent below
    // is an absolute moment on that clock.
    const auto now = static_cast<int>(serverSeconds());
    auto* bar = addWidget<CityTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();
    EXPECT_FALSE(shown(bar, "pnl_enemy"));
    EXPECT_THAT(picture(bar, "img_vip_title"), HasSubstr("unactive"));

    receivePush(kMoneyChanged, R"({"money": 777})");
    EXPECT_EQ(text(bar, kGems), "777");
    // Spending takes the price off the amount the push has just set: 777 - 700 = 77. It goes
    // through the handlers, so the bar must follow this path as well as the push.
    handlers::spendMoney(700);
    EXPECT_EQ(text(bar, kGems), "77") << "a price paid from a reply";
    receivePush(kVipChanged, fmt::format(R"({{"vipLevel": 3, "endTime": {}}})", now + 2));
    EXPECT_THAT(picture(bar, "img_vip_title"), EndsWith("title_active.png"));
    EXPECT_THAT(picture(bar, "img_vip_level"), EndsWith("city_top_vip_active_3.png"));
    receivePush(kWarOnThePlayer, R"({"war": {"uid": 1, "targetuid": 7, "state": 0}})");
    EXPECT_TRUE(shown(bar, "pnl_enemy")) << "a war declared shows the enemy's alarm at once";
    receive("City/changeCityName", R"({"newName": "Brightwater"})");
    EXPECT_EQ(text(bar, kName), "Brightwater");

    // The VIP time ends 2 s after the moment read above, so 3 s is past it. The level picture
    // turns inactive but keeps its 3, as losing the time does not lose the level.
    advance(3);
    EXPECT_THAT(picture(bar, "img_vip_title"), HasSubstr("unactive")) << "the VIP time ran out";
    EXPECT_THAT(picture(bar, "img_vip_level"), EndsWith("city_top_vip_unactive_3.png"));
    EXPECT_FALSE(bar->isScheduled("vip")) << "with no VIP time left there is nothing to count";
}

// The button has two faces, chosen by the task icon. With icon 0 it shows the recommended task and
// the number to hand in; with icon 1 both are hidden, though the number is still followed
// underneath.
TEST_F(BarsTest, TheCityTopBarsTaskButtonFollowsTheCountTheListAndTheIconAsTheyAreTold) {
    constexpr int kTaskCount = 2001;
    constexpr std::string_view kCount = "btn_task/text_task_complete_count";
    constexpr std::string_view kPanel = "btn_task/img_recommend_back";
    constexpr std::string_view kSummary = "btn_task/img_recommend_back/lbl_content";
    writablePlayer().taskCompleteCount = 2;
    auto* bar = addWidget<CityTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();
    EXPECT_EQ(text(bar, kCount), "2") << "from the start, not a second on";
    EXPECT_FALSE(shown(bar, kPanel)) << "no list, no recommended task";

    receivePush(kTaskCount, R"({"taskComplete": 3})");
    EXPECT_EQ(text(bar, kCount), "3") << "at once";
    // A list replaces the pushed count with its own: its single task has state 0 and is not ready,
    // so the 3 told a moment ago gives way to a hidden count, while the task itself is
    // recommended.
    receive("Task/getTaskInfoList", R"({"taskInfos": [{"taskGroup": {"id": 0}, "taskDetailList": [
        {"tid": 12, "summary": "Build a farm", "score": 3, "state": 0}]}]})");
    EXPECT_TRUE(shown(bar, kPanel)) << "the list's recommended task, at once";
    EXPECT_EQ(text(bar, kSummary), "Build a farm");
    EXPECT_FALSE(shown(bar, kCount)) << "nothing in the list to hand in";

    receive("Event/setTaskIcon", R"({"taskIcon": 1})");
    EXPECT_FALSE(shown(bar, kPanel)) << "the button shows the food use";
    // A count told while the other icon is up must be kept without being shown. The 1 stays hidden
    // here and appears once the icon returns to 0.
    receivePush(kTaskCount, R"({"taskComplete": 1})");
    EXPECT_FALSE(shown(bar, kCount));
    receive("Event/setTaskIcon", R"({"taskIcon": 0})");
    EXPECT_TRUE(shown(bar, kPanel)) << "back to the tasks, the recommended one and the count come back";
    EXPECT_EQ(text(bar, kCount), "1");
    EXPECT_TRUE(shown(bar, kCount));
}

// No time is advanced anywhere in this test, so a bar that looked at the marches or the war on its
// tick alone would fail. March and war are checked one after the other, each lighting the panel by
// itself.
TEST_F(BarsTest, TheWorldTopBarsAlarmFollowsTheMarchesAndTheWarAsTheyAreTold) {
    auto* bar = addWidget<WorldTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();
    EXPECT_FALSE(shown(bar, "pnl_enemy"));
    receivePush(kEnemyComing, R"({"troopId": 5, "endtime": 900, "soldierCount": 800, "task": 3, "cityId": 120034})");
    EXPECT_TRUE(shown(bar, "pnl_enemy")) << "at once, not a second on";
    receivePush(kEnemyTurnedBack, R"({"troopId": 5, "endtime": 900})");
    EXPECT_FALSE(shown(bar, "pnl_enemy"));
    receivePush(kWarOnThePlayer, R"({"war": {"uid": 1, "targetuid": 7, "state": 0}})");
    EXPECT_TRUE(shown(bar, "pnl_enemy")) << "a war declared on the player";
}

// A login replaces the player's state under bars that are already open. They have to redraw from
// the new state at once, both for figures the reply contains and for those it merely resets.
TEST_F(BarsTest, BarsOpenAcrossALoginShowItsFiguresAtOnce) {
    constexpr std::string_view kTasks = "imageview_bg/sll_bottom_option/pnl_options/btn_btm_task/img_new_back";
    constexpr std::string_view kMail = "imageview_bg/sll_bottom_option/pnl_options/btn_btm_mail/img_new_back";
    // Both badges start with a count above zero and are asserted as shown before the login.
    // Without that, finding them hidden afterwards would prove nothing.
    writableChat().unreadMailCount = 4;
    writablePlayer().taskCompleteCount = 2;
    auto* top = addWidget<CityTopBar>();
    auto* bottom = addWidget<MainBottomBar>();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    top->prepareShow();
    bottom->load();
    ASSERT_TRUE(shown(bottom, kMail));
    ASSERT_TRUE(shown(bottom, kTasks));

    // The login's reply holds no count of mail, which comes with a request of its own, and no finished task.
    receive("User/doLogin", R"({"user": {"uid": 7, "money": 4321}, "city": {"cid": 120034}, "myRank": 12,
                                "userTaskList": {"taskInfos": []},
                                "attackTroopList": [{"troopId": 5, "endtime": 99999999, "soldierCount": 800, "task": 3}]})");
    // Gems, rank and alarm come from fields of the reply, while the mail badge goes out because
    // the login clears a count the reply does not mention.
    EXPECT_EQ(text(top, "imageview_top/btn_purchase/text_money_count"), "4,321");
    EXPECT_EQ(text(top, "imageview_top/btn_rankinfo/text_rank_no"), tr("main_top_header_rank") + " 12");
    EXPECT_TRUE(shown(top, "pnl_enemy")) << "the marches the login tells of";
    EXPECT_FALSE(shown(bottom, kMail)) << "the login set the unread mail back";
    EXPECT_FALSE(shown(bottom, kTasks));
}

TEST_F(BarsTest, TheHelpBadgeFollowsTheAlliancesRequestsAsTheyAreTold) {
    writablePlayer().user.unionId = 3;
    // Set before the bar exists, so the first check covers the bar reading the store as it is
    // shown, and the later ones cover its following of changes.
    handlers::setUnionHelpCount(2);
    auto* bar = addWidget<CityTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();
    EXPECT_TRUE(shown(bar, "btn_union_help")) << "from the start, not a second on";
    EXPECT_EQ(text(bar, "btn_union_help/lbl_help_count"), "2");

    // This push has no body: it means one more request, and the bar's count goes from 2 to 3
    // without a number being sent.
    receivePush(2060);
    EXPECT_EQ(text(bar, "btn_union_help/lbl_help_count"), "3") << "at once";
    handlers::setUnionHelpCount(0);
    EXPECT_FALSE(shown(bar, "btn_union_help"));
    // Raised again because the badge is already hidden at 0. Only with requests waiting does
    // leaving the alliance show that it clears them.
    handlers::setUnionHelpCount(5);
    handlers::forgetUnion();
    EXPECT_FALSE(shown(bar, "btn_union_help")) << "leaving the alliance takes its requests away";
}

// The tap disables the button until its reply comes. An error reply has to enable it again, or the
// reminder would stay dead for as long as the bar is open.
TEST_F(BarsTest, TheHeroReminderTakesTapsAgainWhenItsRequestFails) {
    writablePlayer().pointHeroIdList = {42};
    auto* bar = addWidget<CityTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();
    ASSERT_THAT(requests, Contains("Office/getHeroDetail"));
    // The bar asks for the hero by itself when shown. The reminder appears only after this reply,
    // since the hero's state decides whether it is offered.
    receive("Office/getHeroDetail", R"({"hero": {"hid": 42, "state": 0, "level": 3}})");
    ASSERT_TRUE(shown(bar, "img_hero_back"));

    engine::Widget* button = bar->childByPath("img_hero_back/btn_remind_hero");
    // Drops the requests made while the bar was opening, so the exact match below sees nothing but
    // the one sent by the tap.
    forget();
    tapOn(bar, "img_hero_back/btn_remind_hero");
    ASSERT_THAT(requests, ElementsAre("Office/getHeroDetail"));
    EXPECT_FALSE(button->isTouchEnabled()) << "no second tap while the first waits";
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown()) << "the tap waits behind the overlay";
    // A reply with a ret and a message stands for a refusal by the server. Both touch and the
    // bright look must come back, as a button that works but looks grey would still seem dead.
    receive("Office/getHeroDetail", R"({"ret": 3, "msg": "The hero is away."})");
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_TRUE(button->isBright());

    // Tapping once more proves that the button does send again, which the two flags alone would
    // not show.
    forget();
    tapOn(bar, "img_hero_back/btn_remind_hero");
    EXPECT_THAT(requests, ElementsAre("Office/getHeroDetail"));
}

// Two kinds of waiting are compared: requests the bar makes unasked have no time limit and raise
// no event, while a request behind the overlay, started by a tap, runs out and gives the button
// back.
TEST_F(BarsTest, TheBarsWaitInTheBackgroundForAsLongAsItTakesAndTheHeroReminderComesBackAfterSilence) {
    // Ties the wall clock to the director's time, in milliseconds, so that advance() moves it.
    // Timeouts measured by the wall clock would otherwise not run out however far the test
    // advances.
    engine::setWallClock([this] { return static_cast<std::int64_t>(director.time() * 1000); });
    record<RequestTimedOut>();
    writablePlayer().pointHeroIdList = {42};
    auto* bar = addWidget<CityTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();
    ASSERT_THAT(requests, IsSupersetOf({"Office/getHeroDetail", "Event/getLoginShowInfo"}));
    // The requests sent by prepareShow() are still unanswered after 61 s and must not have timed
    // out. The tap's request further down is given up within 21 s.
    advance(61);
    EXPECT_THAT(events, IsEmpty()) << "a wait in the background timed out";

    // The background request is still open after its long wait: its reply is accepted and brings
    // the reminder up.
    receive("Office/getHeroDetail", R"({"hero": {"hid": 42, "state": 0, "level": 3}})");
    engine::Widget* button = bar->childByPath("img_hero_back/btn_remind_hero");
    tapOn(bar, "img_hero_back/btn_remind_hero");
    ASSERT_FALSE(button->isTouchEnabled());
    advance(21);
    EXPECT_TRUE(button->isTouchEnabled()) << "the reminder stays dead after a reply that never came";
    EXPECT_THAT(events, ElementsAre(RequestTimedOut::kNumber)) << "the tap's wait, behind the overlay, ran out";
    forget();
    // The tap's wait is over, so this reply must not open anything or raise a notice. The player
    // may be doing something else by now.
    receive("Office/getHeroDetail", R"({"hero": {"hid": 42, "state": 0, "level": 3}})");
    EXPECT_EQ(notices(), 0) << "a late reply opens the hero that the player no longer waits for";
}

// What the bar does by itself has to stay silent when it cannot be carried out, so no notice may
// appear during the two logins. The same pack opens its dialog when the player taps it.
TEST_F(BarsTest, AScreenThatIsNotThereNeverSpeaksUnaskedAndThePackOpensOnATap) {
    // A day ahead on the server's clock, so the shop offer cannot expire while the test advances
    // its time.
    const std::string farAway =
        fmt::format(R"({{"goldShopExpireTime": {}}})", ServerClock::getInstance().getCurrentTimeSeconds() + 86'400);
    const std::string packs = R"({"moneyShopList": [{"id": 3, "price": 999, "trigType": 5, "uiType": 1}]})";
    Settings::kGuideStep.set(28);
    auto* bar = addWidget<CityTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();

    // The first login offers the renaming, and a later one the promoted pack, both unasked.
    receive("Event/getLoginShowInfo", farAway);
    EXPECT_TRUE(Settings::kRenameOffered.get());
    auto* naming = view().getDialog<ChangeUserNameDialog>();
    ASSERT_NE(naming, nullptr) << "the first login offers the free renaming";
    naming->hideDialog();
    // Gives the renaming dialog time to finish hiding before the next login information is
    // handled.
    advance(0.6f);
    // Marks the login information as due again, and refreshShowLogin() then asks for it as a later
    // login would. The renaming was already offered, so this time it is the pack's turn.
    writablePlayer().showLoginPending = true;
    bar->refreshShowLogin();
    // Two requests for the pay information are waiting, which is why two replies follow. The
    // wildcard stands for a request that does not matter to this test.
    ASSERT_THAT(requests, ElementsAre("Event/getLoginShowInfo", _, "User/getPayInfo", "User/getPayInfo"));
    receive("User/getPayInfo", packs);
    receive("User/getPayInfo", packs);
    advance(1);
    EXPECT_EQ(notices(), 0);

    // The pack's button is found by its type among the children of the shop panel, because the
    // panel also holds widgets of other kinds. If several matched, the last one would be used.
    SpineButton* pack = nullptr;
    for (const auto& node : bar->childByPath("pnl_shop_scale_pnl/pnl_shop")->children()) {
        if (auto* spine = dynamic_cast<SpineButton*>(node.get())) pack = spine;
    }
    ASSERT_NE(pack, nullptr);
    // The tap asks for the pay information anew instead of using the replies above, so the list is
    // emptied first to match that request alone.
    forget();
    tapOn(pack);
    ASSERT_THAT(requests, ElementsAre("User/getPayInfo"));
    receive("User/getPayInfo", packs);
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_NE(view().getDialog<CityTopBarPromoteDialog>(), nullptr) << "the tap opens the pack";
}

// The reply's state decides: with 0, as in the tests above, the reminder appears, and with 2 it
// stays hidden although the hero is on the player's list.
TEST_F(BarsTest, ABusyHeroTakesTheReminderAway) {
    writablePlayer().pointHeroIdList = {42};
    auto* bar = addWidget<CityTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();
    receive("Office/getHeroDetail", R"({"hero": {"hid": 42, "state": 2}})");
    EXPECT_FALSE(shown(bar, "img_hero_back"));
}

// The column never shows the entry of the binding prompt; should it come, it opens the prompt.
TEST_F(BarsTest, TheBindingEntryOpensTheBindingPrompt) {
    auto* bar = addWidget<CityTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();
    auto* entry = bar->find<engine::Widget>("pnl_left_btns/btn_bind_benefit");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(shown(bar, "pnl_left_btns/btn_bind_benefit"));
    // The entry is switched on by hand because it starts hidden, and a tap would not reach it in
    // that state.
    entry->setEnabled(true);
    tapOn(bar, "pnl_left_btns/btn_bind_benefit");
    EXPECT_NE(view().getDialog<MainBindBenefitDialog>(), nullptr);
}

// Ticking the box and closing the dialog work together: the box says never again, and closing the
// dialog leaves the choice in force, after which the column drops the button.
TEST_F(BarsTest, TheHelpButtonLeavesTheColumnOnceThePlayerSaysSo) {
    auto* bar = addWidget<CityTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();
    receive("Event/getLoginShowInfo", R"({"isSignToday": true, "nextOnlineRewardTime": -1})");
    // The column is laid out on the tick, so a little over a second has to pass before the help
    // button can be expected, and again after the dialog closes.
    advance(1.1f);
    ASSERT_TRUE(shown(bar, "pnl_left_btns/btn_help"));

    tapOn(bar, "pnl_left_btns/btn_help");
    auto* help = view().getDialog<MainCityTopHelpDialog>();
    ASSERT_NE(help, nullptr);
    // Lets the dialog finish opening before its widgets are tapped.
    advance(1);
    tapOn(help, "btn_checkbox");
    tapOn(help, "btn_close");
    advance(1.1f);
    EXPECT_FALSE(shown(bar, "pnl_left_btns/btn_help"));
}

// Entries of the column appear and go by what messages, handlers and settings say, at once. The
// boss event's end is announced by nothing, so that one is left to the clock.
TEST_F(BarsTest, TheCityColumnFollowsWhatItIsToldAndClosesAnEntryAsItsTimePasses) {
    constexpr std::string_view kSign = "pnl_left_btns/pnl_sign_scale_pnl";
    constexpr std::string_view kBoss = "pnl_left_btns/pnl_boss_event_scale_pnl";
    constexpr std::string_view kCard = "pnl_left_btns/pnl_scale_month_card";
    constexpr std::string_view kTopup = "pnl_left_btns/pnl_scale_first_topup";
    constexpr std::string_view kHelp = "pnl_left_btns/btn_help";
    const auto now = static_cast<int>(serverSeconds());
    auto* bar = addWidget<CityTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();
    // The values choose the column: not yet signed today shows the sign entry, a payment made
    // hides the first top-up, and a boss event from a minute ago until 2 s ahead is running.
    receive("Event/getLoginShowInfo", fmt::format(R"({{"isSignToday": false, "hasPay": true, "nextOnlineRewardTime": -1,
                                                     "bossEventTime": {{"starttime": {}, "endtime": {}}}}})",
                                                  now - 60, now + 2));
    EXPECT_TRUE(shown(bar, kSign)) << "from the show information, not a second on";
    EXPECT_TRUE(shown(bar, kBoss));
    EXPECT_FALSE(shown(bar, kCard));
    EXPECT_FALSE(shown(bar, kTopup));
    auto* help = bar->find<engine::Widget>(std::string(kHelp));
    // Measured in world coordinates with y growing upwards, so a larger value means the entry has
    // moved up. The help button serves as a marker for the gap the sign entry leaves.
    const auto helpHeight = [help] { return help->convertToWorldSpace(help->localBounds().center()).y; };
    const float helpWithSign = helpHeight();

    receive("Event/signToday", "{}");
    EXPECT_FALSE(bar->find<engine::Widget>(std::string(kSign))->isEnabled()) << "signed in: at once";
    EXPECT_GT(helpHeight(), helpWithSign) << "and the column closes up towards its top";
    handlers::setMonthCard(false, false, true);
    EXPECT_TRUE(shown(bar, kCard)) << "the card on sale, at once";
    handlers::setShowFirstTopup(true);
    EXPECT_TRUE(shown(bar, kTopup));
    asks::hideTopBarHelp();
    EXPECT_FALSE(shown(bar, kHelp)) << "the player's never again, at once";

    // Kept to compare with the text a tick later. After 1.1 s the event still has time left and
    // the text must differ; after 2 s more, 3.1 s in all, its end at 2 s has passed.
    const std::string countdown = text(bar, std::string(kBoss) + "/lbl_time");
    advance(1.1f);
    EXPECT_TRUE(shown(bar, kBoss));
    EXPECT_NE(text(bar, std::string(kBoss) + "/lbl_time"), countdown) << "the boss event counts down by the second";
    advance(2);
    EXPECT_FALSE(shown(bar, kBoss)) << "the boss event's end passed, which only the clock tells";
    EXPECT_TRUE(shown(bar, kCard));

    constexpr std::string_view kEventTime = "pnl_event_scale_pnl/lbl_time";
    EXPECT_EQ(text(bar, kEventTime), "No events");
    // The event starts 100 s from now, which is neither running nor over, so the text changes from
    // "No events" to "Coming soon" on the next tick.
    receivePush(1100, fmt::format(R"({{"eventList": [{{"starttime": {}, "endtime": {}}}]}})", now + 100, now + 200));
    advance(1.1f);
    EXPECT_EQ(text(bar, kEventTime), "Coming soon") << "the events' times as the push tells them";

    ASSERT_TRUE(shown(bar, "pnl_left_btns/btn_goal"));
    // The reply's target step takes the goal entry away. It is checked with no time passed, so the
    // column has to be laid out by the login itself.
    receive("User/doLogin", R"({"user": {"uid": 7}, "city": {"cid": 120034}, "targetStep": 30})");
    EXPECT_FALSE(shown(bar, "pnl_left_btns/btn_goal")) << "a bar open across a login shows its column at once";
}

/// Every label of a time in `root`, at any depth.
void collectTimes(engine::Widget& root, std::vector<engine::Widget*>& times) {
    // Walks the tree from the top down and collects plain pointers, which stay valid only as long
    // as the bar keeps its children. The root's own name is not tested.
    for (engine::Widget* child : root.widgetChildren()) {
        if (child->name() == "lbl_time") times.push_back(child);
        collectTimes(*child, times);
    }
}

// Siblings are drawn in their order, so the time must come last in its holder to lie above the
// picture. The check covers hidden entries too, since it goes by the tree and not by what is
// visible.
TEST_F(BarsTest, EveryEntryOfTheCityBarShowsItsTimeInFrontOfItsPicture) {
    const auto now = static_cast<int>(serverSeconds());
    auto* bar = addWidget<CityTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();
    // The online reward is due in 60 s and the boss event runs for 10 minutes more, so both have a
    // time to count down.
    receive("Event/getLoginShowInfo", fmt::format(R"({{"isSignToday": true, "nextOnlineRewardTime": {},
                                                     "bossEventTime": {{"starttime": {}, "endtime": {}}}}})",
                                                  now + 60, now - 60, now + 600));
    advance(1.1f);
    ASSERT_TRUE(shown(bar, "pnl_back_scale_pnl/lbl_time")) << "the online reward's chest counts down";
    std::vector<engine::Widget*> times;
    collectTimes(*bar, times);
    // An empty list would let the loop below pass without having checked anything.
    ASSERT_FALSE(times.empty());
    for (engine::Widget* time : times) {
        const auto siblings = time->parentWidget()->widgetChildren();
        EXPECT_EQ(siblings.back(), time) << time->parentWidget()->name() << ": its time is drawn under a picture";
    }
}

// The entry and the reminder both outlast the war, but by different spans: the reminder needs the
// city's support and goes two hours after the end, while the entry stays for almost eight hours.
TEST_F(BarsTest, TheNationalWarsEntryAndReminderFollowTheWarAsToldAndCloseByTheClock) {
    constexpr int kWarAnnounced = 2073;
    constexpr std::string_view kEntry = "pnl_left_btns/pnl_scale_national_enter";
    constexpr std::string_view kReminder = "img_national_back";
    constexpr int kReminderAfterEnd = 7200;
    // One second short of eight hours: 8 * 3600 - 1 = 28799.
    constexpr int kEntryAfterEnd = 28'799;
    const auto now = static_cast<int>(serverSeconds());
    auto* bar = addWidget<CityTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();
    receive("Event/getLoginShowInfo", R"({"isSignToday": true, "nextOnlineRewardTime": -1})");
    advance(1.1f);
    EXPECT_FALSE(shown(bar, kEntry));
    EXPECT_FALSE(shown(bar, kReminder));

    // The war ended 7198 s before the moment read above, so the reminder's 7200 s run out 2 s
    // after it, and 1.1 s of those have already passed. The entry has hours left.
    receivePush(kWarAnnounced, fmt::format(R"({{"starttime": 1, "endtime": {}}})", now - kReminderAfterEnd + 2));
    EXPECT_TRUE(shown(bar, kEntry)) << "the war announced, at once";
    // The reminder depends on which side the city supports, and the reply names the player's own
    // city. Until it arrives, the war's announcement shows the entry alone.
    receive("NationalWar/getNationalWarInfo", fmt::format(R"({{"supportCid": {}}})", kCityId));
    EXPECT_TRUE(shown(bar, kReminder)) << "the city supports the war: at once";
    advance(3);
    EXPECT_FALSE(shown(bar, kReminder)) << "two hours after the war";
    EXPECT_TRUE(shown(bar, kEntry));

    // The end is moved back so that the entry closes 5 s after the moment read above. The test has
    // advanced 1.1 + 3 = 4.1 s by now, so it is still shown, and the 3 s that follow take it past
    // the limit.
    receivePush(kWarAnnounced, fmt::format(R"({{"endtime": {}}})", now - kEntryAfterEnd + 5));
    EXPECT_TRUE(shown(bar, kEntry));
    advance(3);
    EXPECT_FALSE(shown(bar, kEntry)) << "the war's afterglow passed";
}

// The show information can come many times while a bar is open, so adding the snow must not be
// repeated with it.
TEST_F(BarsTest, SnowFallsBehindTheCityTopBarOnlyInTheFestivalSkin) {
    // Counts the particle emitters among the bar's direct children; each comparison adds 1 or 0.
    const auto snowOn = [](const engine::Widget& bar) {
        int emitters = 0;
        for (const auto& node : bar.children())
            emitters += dynamic_cast<engine::ParticleEmitter*>(node.get()) != nullptr;
        return emitters;
    };
    // The setting's value serves as the expected number too: skin 0 must give no emitter and skin
    // 1 exactly one.
    for (const int skin : {0, 1}) {
        Settings::kSpecialUi.set(skin);
        auto* bar = addWidget<CityTopBar>();
        ASSERT_NE(bar, nullptr);
        bar->prepareShow();
        receive("Event/getLoginShowInfo", R"({"isSignToday": true})");
        // Asks for the show information a second time on the same bar, which would add another
        // emitter if the bar did not notice the one it has.
        bar->refreshShowLogin();
        EXPECT_EQ(snowOn(*bar), skin) << "one snowfall in the skin, however often the show information comes";
        bar->removeFromParent();
    }
    // Settings are shared, so the skin is put back to keep the snow out of bars shown later.
    Settings::kSpecialUi.set(0);
}

// The shop entry waits for the pay information: the show information gives an expiry and an icon,
// but without a pack to sell the entry stays hidden.
TEST_F(BarsTest, ThePayInformationPutsAPackOnTheShopEntry) {
    auto* bar = addWidget<CityTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();
    const auto farAway = static_cast<int>(ServerClock::getInstance().getCurrentTimeSeconds()) + 86'400;
    receive("Event/getLoginShowInfo", fmt::format(R"({{"goldShopExpireTime": {}, "goldShopIcon": 24}})", farAway));
    ASSERT_THAT(requests, Contains("User/getPayInfo"));
    EXPECT_FALSE(shown(bar, "pnl_shop_scale_pnl"));

    // The two packs differ in uiType, and the one with 9 counts as hidden. It starts later and
    // costs less, yet neither makes it the choice: pack 3 at 999 is the one remembered in the
    // settings.
    receive("User/getPayInfo", R"({"moneyShopList": [
        {"id": 3, "price": 999, "trigType": 5, "uiType": 1, "startTime": 10, "icon": 24},
        {"id": 4, "price": 499, "trigType": 5, "uiType": 9, "startTime": 20, "icon": 25}]})");
    EXPECT_TRUE(shown(bar, "pnl_shop_scale_pnl"));
    EXPECT_GT(bar->promotionSecondsLeft(), 0);
    EXPECT_EQ(Settings::kGoldOfferId.get(), 3) << "the hidden pack is never promoted";
    EXPECT_EQ(Settings::kShopPromotePrice.get(), 999);
}

TEST_F(BarsTest, TheBottomBarCountsUnreadMailAndSaysWhatIsMissing) {
    auto* bar = addWidget<MainBottomBar>();
    ASSERT_NE(bar, nullptr);
    bar->load();
    constexpr std::string_view kMail = "imageview_bg/sll_bottom_option/pnl_options/btn_btm_mail/img_new_back";
    EXPECT_FALSE(shown(bar, kMail));
    // Mail and reports share one badge: 60 + 40 = 100, which is over the two digits the badge has
    // room for and reads "99+". The event carries the mail's 60 alone, so the reports have to come
    // from the store.
    writableChat().unreadMailCount = 60;
    writableChat().unreadReportCount = 40;
    trigger<UnreadMailsChanged>(60);
    EXPECT_TRUE(shown(bar, kMail));
    EXPECT_EQ(text(bar, std::string(kMail) + "/lbl_new"), "99+");

    // The options scroll sideways, and the recruit button has to be brought into view before it
    // can be tapped. The step lets the new position take effect.
    bar->find<engine::ScrollView>("imageview_bg/sll_bottom_option")->jumpToPercentHorizontal(30);
    step();
    tapOn(bar, "imageview_bg/sll_bottom_option/pnl_options/btn_btm_recruit");
    // With no tavern in the city the tap explains what is missing, and no dialog may open beside
    // the toast.
    EXPECT_THAT(toasts(), ElementsAre("Build a tavern first."));
    EXPECT_EQ(view().getDialogCount(), 0);
}

// The badge is followed from three sources: the store when the bar loads, the pushed count, and
// the task list, whose own number replaces the pushed one even when it is zero.
TEST_F(BarsTest, TheBottomBarsTaskBadgeFollowsTheCountAsItIsTold) {
    constexpr int kTaskCount = 2001;
    constexpr std::string_view kTasks = "imageview_bg/sll_bottom_option/pnl_options/btn_btm_task/img_new_back";
    writablePlayer().taskCompleteCount = 2;
    auto* bar = addWidget<MainBottomBar>();
    ASSERT_NE(bar, nullptr);
    bar->load();
    EXPECT_TRUE(shown(bar, kTasks)) << "from the start, not a second on";
    EXPECT_EQ(text(bar, std::string(kTasks) + "/lbl_new"), "2");

    receivePush(kTaskCount, R"({"taskComplete": 3})");
    EXPECT_EQ(text(bar, std::string(kTasks) + "/lbl_new"), "3") << "at once";
    receive("Task/getTaskInfoList", R"({"taskInfos": []})");
    EXPECT_FALSE(shown(bar, kTasks)) << "a list with nothing to hand in clears it";
}

TEST_F(BarsTest, TheCityBarsDrawInAFewCalls) {
    // Their labels lie between pictures of one sheet, and their bands share a sheet of their own: a label must not
    // split the sheet's run where it covers none of the pictures after it, nor a band the runs of the bars beside.
    constexpr int kMostDrawCalls = 11;
    auto* top = addWidget<CityTopBar>();
    auto* bottom = addWidget<MainBottomBar>();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    top->prepareShow();
    bottom->load();
    step();
    // An upper limit, so drawing in fewer calls still passes. A rise above it means that some
    // picture or label has split a run which was drawn in one call before.
    EXPECT_LE(draw(), kMostDrawCalls);
}

TEST_F(BarsTest, TheWorldTopBarShowsTheViewAndTheStamina) {
    auto* bar = addWidget<WorldTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();
    // The place is written as the pair given, with no tile id involved.
    bar->setDestLocation(500, 500);
    EXPECT_EQ(text(bar, "panel_loading/text_current_location"), "(500, 500)");
    ASSERT_THAT(requests, Contains("User/getUserPh"));
    receive("User/getUserPh", R"({"userPh": 7, "maxUserPh": 50, "recoverTime": 0})");
    EXPECT_EQ(text(bar, "imageview_background/btn_monster/lbl_time"), "7/50");
    // The spinner shows that map blocks are on their way: the request makes it visible and the
    // arrival hides it again.
    trigger<WorldBlocksRequested>();
    engine::Widget* spinner = bar->childByPath("panel_loading/img_loading");
    EXPECT_TRUE(spinner->isVisible());
    // Compared in world coordinates, because the spinner and the line have different local ones.
    // The centre must lie within the line and in its left half, where it does not cover the
    // coordinates.
    const engine::Widget* line = bar->childByPath("panel_loading");
    const engine::Vec2 centre = spinner->convertToWorldSpace(spinner->localBounds().center());
    EXPECT_TRUE(line->containsWorldPoint(centre)) << "the spinner turns inside the line, left of the place";
    EXPECT_LT(centre.x, line->convertToWorldSpace(line->localBounds().center()).x);
    trigger<WorldBlocksReceived>();
    EXPECT_FALSE(bar->childByPath("panel_loading/img_loading")->isVisible());
}

TEST_F(BarsTest, TheWorldTopBarsButtonsOpenTheirDialogsAndItsStratagemAndRegionFollowWhatTheyAreTold) {
    // Pairs the path of a button with a test for the dialog it should open. The dialogs are of
    // different types, so each needs a lookup of its own.
    const std::vector<std::pair<std::string, std::function<bool()>>> buttons = {
        {"imageview_background/btn_search", [] { return view().getDialog<WorldSearchDialog>() != nullptr; }},
        {"imageview_background/btn_favorite", [] { return view().getDialog<FavoriteDialog>() != nullptr; }},
        {"imageview_background/btn_switch_city", [] { return view().getDialog<SwitchCityDialog>() != nullptr; }},
        {"imageview_background/btn_worldmap", [] { return view().getDialog<WorldMapDialog>() != nullptr; }},
        {"imageview_background/btn_monster", [] { return view().getDialog<ManageUserPhDialog>() != nullptr; }},
        {"imageview_background/btn_search_monster", [] { return view().getDialog<FindMonsterDialog>() != nullptr; }},
        {"btn_troop", [] { return view().getDialog<TroopInfoDialog>() != nullptr; }},
        {"btn_trick", [] { return view().getDialog<BufferDialog>() != nullptr; }},
    };
    // A fresh bar for each button, with dialogs and bar removed afterwards, keeps a dialog opened
    // by one button from covering the next or from passing for its result.
    for (const auto& [path, opened] : buttons) {
        auto* bar = addWidget<WorldTopBar>();
        ASSERT_NE(bar, nullptr);
        bar->prepareShow();
        tapOn(bar, path);
        EXPECT_TRUE(opened()) << path;
        view().removeAllDialogs();
        bar->removeFromParent();
    }

    auto* bar = addWidget<WorldTopBar>();
    ASSERT_NE(bar, nullptr);
    bar->prepareShow();
    const int me = playerStore().user.uid;
    const int city = cityStore().getCurrentCityId();
    // (usetype, city, target) of a stratagem used, and whether it lights the bar.
    const std::vector<std::tuple<int, int, int, bool>> tricks = {{9, city + 1, me, true},
                                                                 {8, city, me, true},
                                                                 {8, city + 1, me, false},
                                                                 {9, city, me + 1, false},
                                                                 {7, city, me, false}};
    for (const auto& [kind, cityId, target, lights] : tricks) {
        // Opening the stratagem dialog clears the alarm. Without it, an alarm lit by one row would
        // still be on in the next, and the rows expecting false would fail.
        trigger<BufferDialogOpened>();
        EXPECT_FALSE(bar->troops().isTrickAlarmed());
        trigger<TrickUsed>(kind, cityId, target);
        EXPECT_EQ(bar->troops().isTrickAlarmed(), lights) << kind << " on " << cityId << " against " << target;
    }

    engine::Widget* region = bar->childByPath("pnl_govern_region/btn_govern_region");
    ASSERT_NE(region, nullptr);
    EXPECT_FALSE(region->isEnabled());
    // The region button exists from the start but stays disabled until an event names a governed
    // region. Tapping it sends the hiding event and disables it again.
    trigger<GovernedRegionShown>(city, CityType::Player);
    EXPECT_TRUE(region->isEnabled());
    record<GovernedRegionHidden>();
    tapOn(region);
    EXPECT_THAT(events, Are<GovernedRegionHidden>());
    EXPECT_FALSE(region->isEnabled());
}

// Other listeners depend on the number of marches being told when a bar is shown, so both bars
// must send it, and neither may send it when there is nothing to warn of.
TEST_F(BarsTest, BothTopBarsTellHowManyEnemyMarchesTheyWarnOfAndTheEventsStandAlike) {
    std::vector<int> told;
    Subscriber counts;
    counts.listen<EnemyTroopsChanged>([&](int marches) { told.push_back(marches); });
    auto* world = addWidget<WorldTopBar>();
    world->prepareShow();
    EXPECT_THAT(told, IsEmpty()) << "no march, nothing told";

    // The end times lie far ahead, so neither march is over by the time the bars count them.
    writablePlayer().attackTroopList = {{.troopId = 1, .endtime = 2'000'000'000, .soldierCount = 800},
                                        {.troopId = 2, .endtime = 2'000'000'001, .soldierCount = 800}};
    world->prepareShow();
    addWidget<CityTopBar>()->prepareShow();
    // One message from the world bar and one from the city bar, each with the full count of 2.
    EXPECT_THAT(told, ElementsAre(2, 2));

    // The boss's and the artifact's animations stand alike in their holders.
    for (const char* holder : {"imageview_background/pnl_boss_event", "imageview_background/pnl_artifact_event"}) {
        // Names the holder in a failure message, since the same checks run for both.
        SCOPED_TRACE(holder);
        SpineButton* entry = nullptr;
        for (engine::Widget* child : world->childByPath(holder)->widgetChildren()) {
            if (auto* button = dynamic_cast<SpineButton*>(child)) entry = button;
        }
        ASSERT_NE(entry, nullptr);
        // Position and depth are the same for both holders, so a change to one entry's placing has
        // to be made to the other as well.
        EXPECT_EQ(entry->position(), engine::Vec2(54, 55));
        EXPECT_EQ(entry->zOrder(), 2);
    }
}

// Nearest sampling copies pixels as they are and works only at a picture's own size. If one
// picture of a call is scaled, the whole call loses it, so the check is made per texture layer.
TEST_F(BarsTest, TheWorldAndCrossMapsBarsAtRestShowEveryPicturePixelForPixel) {
    // Each of the maps draws the still pictures of its bars in a call or two, and one picture drawn at another size
    // than the bars show it, a nine-slice's stretched middle among them, has its whole call filtered. Without events
    // running, no entry breathes among them. The place's line comes from the bars' atlas, not a texture apart.
    const std::vector<std::function<void()>> screens{
        [this] { addWidget<WorldTopBar>()->prepareShow(); },
        [this] {
            addWidget<CrossBattleTopBar>();
            addWidget<CrossBattleBottomBar>()->prepareShow();
        },
    };
    engine::Renderer& renderer = director.renderer();
    for (std::size_t screen = 0; screen < screens.size(); ++screen) {
        SCOPED_TRACE(screen);
        // Clears the layer of the bars before, so that the pixels counted belong to the screen of
        // this pass.
        view().getCurrentSubScene()->getUILayer()->removeAllChildren();
        screens[screen]();
        step();
        // Counting is switched on after the step and around the single draw, so what is counted is
        // one frame.
        renderer.setCountingLayers(true);
        draw();
        double atlas = 0;
        for (const engine::LayerPixels& layer : renderer.layerPixels()) {
            // The alarms pulse, in a sheet of their own.
            if (layer.name.ends_with("bar_motion.png")) continue;
            // Equal numbers mean that every pixel the layer blended or wrote was taken by nearest
            // sampling. A single filtered one would make the left side smaller.
            EXPECT_DOUBLE_EQ(layer.nearest, layer.blended + layer.written) << layer.name;
            EXPECT_FALSE(layer.name.ends_with("world_top_location.png")) << "drawn apart from the atlas";
            if (layer.name.find("atlas/hud") != std::string::npos) atlas += layer.blended;
        }
        renderer.setCountingLayers(false);
        // Guards the equality above, which a blank screen would meet as well with 0 on both sides.
        EXPECT_GT(atlas, 30'000) << "the bars' pictures were drawn";
    }
}

}  // namespace

namespace {

// Lookups never fail: an unknown id gives a complete fallback that can be shown, so callers need
// no check of their own. The id 9999 stands for one missing from the tables.
TEST_F(BarsTest, TheTopBarsSkeletonsAreLookedUpByIdAndAnUnknownOneGetsTheGeneralOne) {
    const PromoteSpineManager& spines = PromoteSpineManager::getInstance();
    const MemPromoteSpineConfig general = spines.getConfigBySpineId(9999);
    EXPECT_EQ(general.id, 24);
    EXPECT_EQ(general.name, "tongyong");
    EXPECT_EQ((std::array{general.positionX, general.positionY, general.width, general.height}),
              (std::array<float, 4>{47, 64, 90, 90}));
    // The fallback hero has id 0 and no animation name, while hero 6 from the table does name one.
    // That tells a found entry from the fallback, which also bears a hero6 name.
    const MemHeroSpineConfig hero = spines.getConfigByHeroId(9999);
    EXPECT_EQ(hero.id, 0);
    EXPECT_EQ(hero.name, "hero6");
    EXPECT_EQ(hero.animation, "");
    EXPECT_EQ((std::array{hero.positionX, hero.positionY}), (std::array<float, 2>{60, 59}));
    EXPECT_EQ((std::array{hero.colorR, hero.colorG, hero.colorB}), (std::array{255, 255, 255}));
    EXPECT_EQ(spines.getConfigByHeroId(6).animation, "animation") << "a hero of the table";
}

// The world's top bar writes places as "(x, y)" from tile ids, asks for the stamina without the busy overlay, gives
// one point back a second for each recovery time passed (never past the maximum), and counts the marches by task.
TEST_F(BarsTest, TheWorldTopBarWritesPlacesAsPairsGivesStaminaBackByTheClockAndCountsTheMarchesByTask) {
    // Makes a march of the player's with just the fields that the counting needs.
    const auto troop = [](int id, StartTroopOrder task) {
        MemReportTroop march;
        march.id = id;
        march.uid = kUserId;
        march.task = task;
        return march;
    };
    // Red counts the plundering and transporting marches, 2 here, and green the occupying one.
    // Blue does not come from this queue but from the alliance's total set below.
    writableQueues().refreshTroopQueues(
        {troop(1, StartTroopOrder::Plunder), troop(2, StartTroopOrder::Transport), troop(3, StartTroopOrder::Occupy)});
    writableAlliance().totalUnionTroopCount = 12;
    auto* bar = addWidget<WorldTopBar>();
    // Keeps requests from the setup and from adding the bar out of the list, so the later check
    // sees what showing the bar asks for: the stamina, once.
    forget();
    bar->prepareShow();
    EXPECT_EQ(text(bar, "imageview_background/btn_switch_city/text_city_name"), "Highmoor");
    EXPECT_EQ(text(bar, "imageview_background/btn_switch_city/text_city_location"), "(34, 120)");
    EXPECT_EQ(text(bar, "img_red/lbl_red"), "2");
    EXPECT_EQ(text(bar, "img_green/lbl_green"), "1");
    EXPECT_EQ(text(bar, "img_blue/lbl_blue"), "12");
    for (const auto& [x, y, shownAs] : {std::tuple{0, 0, "(0, 0)"}, {7, 480, "(7, 480)"}, {500, 500, "(500, 500)"}}) {
        bar->setDestLocation(x, y);
        EXPECT_EQ(text(bar, "panel_loading/text_current_location"), shownAs);
    }
    EXPECT_THAT(requests, ElementsAre("User/getUserPh"));
    // The stamina is a background request; raising the overlay would block the map each time the
    // bar is shown.
    EXPECT_FALSE(view().getRunningScene()->globalMask()->isRequestingShown());

    // Three recovery times have passed: a point comes back each second, each moving the next 360 s later.
    receive("User/getUserPh",
            fmt::format(R"({{"userPh": 7, "maxUserPh": 50, "recoverTime": {}}})", serverSeconds() - 1000));
    // The recovery time lies 1000 s back. With 360 s between points, -1000, -640 and -280 have
    // passed and +80 has not, so three points come back: 7 + 3 = 10, and the fourth second adds
    // nothing.
    const std::string kStamina = "imageview_background/btn_monster/lbl_time";
    EXPECT_EQ(text(bar, kStamina), "7/50");
    std::vector<std::string> seen;
    for (int second = 0; second < 4; ++second) {
        advance(1.0f);
        seen.push_back(text(bar, kStamina));
    }
    EXPECT_THAT(seen, ElementsAre("8/50", "9/50", "10/50", "10/50"));
    // The points given back are written to the store as well, so other readers of the stamina
    // agree with the label.
    EXPECT_EQ(playerStore().userPh, 10);

    // At the maximum nothing grows, however long ago the recovery time was.
    receive("User/getUserPh",
            fmt::format(R"({{"userPh": 50, "maxUserPh": 50, "recoverTime": {}}})", serverSeconds() - 5000));
    // Over thirteen recovery spans lie in the 5000 s, so without the limit the label would read 52
    // after these two ticks.
    advance(2.0f);
    EXPECT_EQ(text(bar, kStamina), "50/50");

    // A new march counts at once, by its task.
    const MemReportTroop occupier = troop(4, StartTroopOrder::Occupy);
    // The march goes into the queue before the event is sent, because the bar counts the queue
    // when it hears of the change.
    writableQueues().troopQueues.add(occupier);
    trigger<TroopQueueAdded>(occupier);
    EXPECT_EQ(text(bar, "img_green/lbl_green"), "2");
    writableAlliance().totalUnionTroopCount = 13;
    trigger<UnionTroopCountChanged>();
    EXPECT_EQ(text(bar, "img_blue/lbl_blue"), "13");

    // The home button jumps to the city's own tile; the information and location toggles fire their events bare.
    std::vector<int> jumps;
    int infoToggles = 0, locationToggles = 0;
    Subscriber heard;
    heard.listen<WorldMovedToTile>([&](int tile) { jumps.push_back(tile); });
    heard.listen<WorldInfoToggled>([&] { ++infoToggles; });
    heard.listen<WorldLocationsToggled>([&] { ++locationToggles; });
    // The location toggle shows the state it turns to; the spinner waits hidden, at half its size.
    Settings::kShowWorldLocations.set(false);
    auto* toggle = bar->find<engine::Button>("panel_loading/btn_toggle_location");
    EXPECT_FALSE(bar->childByPath("panel_loading/img_loading")->isVisible());
    EXPECT_FLOAT_EQ(bar->childByPath("panel_loading/img_loading")->scale(), 0.5f);
    tapOn(bar, "imageview_background/btn_goto_original");
    tapOn(bar, "imageview_background/btn_toggle_info");
    tapOn(bar, "panel_loading/btn_toggle_location");
    EXPECT_EQ(toggle->normalPictureName(), "KarthaneUI/main_ui/main_ui_world_top_btn_location_toggle_on.png");
    // The city's id is also the id of its tile, so the jump carries it unchanged.
    EXPECT_THAT(jumps, ElementsAre(kCityId));
    EXPECT_EQ(infoToggles, 1);
    EXPECT_EQ(locationToggles, 1);

    // With the national war's entry hidden, the boss's stands in its place and the artifact's one step on.
    const int now = static_cast<int>(serverSeconds());
    // The boss event is already running and the artifact's starts in a minute, which is why the
    // latter shows its "will start" text. Written straight to the store, both wait for the next
    // tick to appear.
    writablePlayer().bossEventStartTime = now - 10;
    writablePlayer().bossEventEndTime = now + 3600;
    writablePlayer().artifactEventStartTime = now + 60;
    writablePlayer().artifactEventEndTime = now + 7200;
    advance(1.0f);
    const float nationalY = bar->childByPath("imageview_background/pnl_national_enter")->position().y;
    EXPECT_FALSE(shown(bar, "imageview_background/pnl_national_enter"));
    EXPECT_TRUE(shown(bar, "imageview_background/pnl_boss_event"));
    EXPECT_TRUE(shown(bar, "imageview_background/pnl_artifact_event"));
    EXPECT_FLOAT_EQ(bar->childByPath("imageview_background/pnl_boss_event")->position().y, nationalY);
    // Visible entries close up over hidden ones, at 120 units a step, so positions follow from how
    // many entries before them are shown.
    EXPECT_FLOAT_EQ(bar->childByPath("imageview_background/pnl_artifact_event")->position().y, nationalY + 120);
    EXPECT_EQ(text(bar, "imageview_background/pnl_artifact_event/lbl_time"), tr("main_ui_event_time_event_will_start"));
}

// Closed with its box clear, the help leaves its button on the bar; its text sets the height of what it scrolls. The
// food warning closes on its button.
TEST_F(BarsTest, TheHelpKeepsItsButtonUnlessTickedAndTheFoodWarningCloses) {
    auto* help = openDialog<MainCityTopHelpDialog>();
    // The dialog has to finish opening before its close button is tapped, and the same holds for
    // the food warning below.
    advance(1);
    auto* content = help->find<engine::Label>("scr_des/lbl_content");
    auto* scroll = help->find<engine::ScrollView>("scr_des");
    EXPECT_EQ(content->contentSize().height, content->textSize().height);
    // Taking the larger height keeps a short text from making the scrolled area smaller than its
    // view.
    EXPECT_EQ(scroll->innerContainer()->contentSize().height,
              std::max(content->contentSize().height, scroll->contentSize().height))
        << "the text, or the view if it is taller";
    tapOn(help, "btn_close");
    EXPECT_EQ(help->getDialogShowState(), DialogShowState::Hiding);
    // Closing alone must not change the setting; it takes the ticked box to remove the help button
    // for good.
    EXPECT_TRUE(Settings::kShowTopBarHelp.get());

    auto* food = openDialog<FoodWarningDialog>();
    advance(1);
    tapOn(food, "img_back/btn_close");
    EXPECT_EQ(food->getDialogShowState(), DialogShowState::Hiding);
}

// The tutorial's flash waits hidden, shows when told and takes itself away three seconds on.
TEST_F(BarsTest, TheGuideFlashShowsWhenToldAndGoesThreeSecondsOn) {
    auto* holder = addWidget<engine::Widget>();
    auto* flash = engine::create<GuideScaleEffect>();
    ASSERT_NE(flash, nullptr);
    holder->addChild(flash);
    // Adding the flash to its parent does not start it. It stays hidden until show(), and the
    // three seconds count from there.
    EXPECT_FALSE(flash->isVisible());
    flash->show();
    EXPECT_TRUE(flash->isVisible());
    advance(2.9f);
    // 2.9 s after show() the flash is still attached, and the 0.2 s that follow cross the three
    // seconds. The holder is asked rather than the flash, which may no longer exist once it has
    // removed itself.
    EXPECT_EQ(holder->children().size(), 1u);
    advance(0.2f);
    EXPECT_TRUE(holder->children().empty());
}

}  // namespace
