/*
 * Drives the windows that train, queue, speed up and dissolve soldiers, and the wall's variant of
 * them, against a fake server. The fixture puts two barracks and a known stock of resources into
 * the city store; a test then opens a window, answers its request with JSON, taps widgets and
 * checks texts, positions and the requests sent. Order matters throughout: a window has no armies
 * or queues until its information is received, and time must be advanced before animated dialogs
 * or list rows are looked up. `forget()` comes before a tap whose requests are matched exactly.
 */
#include <map>

#include <fmt/format.h>

#include "app/events/Queues.h"
#include "app/settings/Settings.h"
#include "data/ConfigManager.h"
#include "data/stores/CityStore.h"
#include "data/stores/KindStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Slider.h"
#include "features/city/windows/BarrackDialog.h"
#include "features/city/windows/WallDialog.h"
#include "features/shop/gems/NoEnoughGoldDialog.h"
#include "features/troops/AddDraftPopulationDialog.h"
#include "features/troops/ArmyDetailDialog.h"
#include "features/troops/ArmyItem.h"
#include "features/troops/DissolveArmyDialog.h"
#include "features/troops/DraftArmyDialog.h"
#include "features/troops/DraftPanel.h"
#include "features/troops/QueuePanel.h"
#include "features/troops/VipDraftDialog.h"
#include "routes/City.h"
#include "support/game/HandlerTest.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/DynamicVListView.h"
#include "ui/widgets/troops/ArmyAvatar.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"
#include "util/json/Parse.h"

using namespace engine;
using namespace LogicTriggerEvent;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The window under test is opened for this building, and the replies of `receiveInfo` name it. The
// other one exists so that foreign queues and stepping between barracks can be checked.
constexpr int kBarracks = 5;
constexpr int kOtherBarracks = 6;
// The places of the two barracks, 1-2-3 and 1-4-5, give their queues' codes.
constexpr int kOurQueues = 123;
constexpr int kOtherQueues = 145;

class BarracksTest : public HandlerTest {
protected:
    // The numbers are picked for the sums in the tests: ten militia are covered by 5000 of each
    // resource, while 400 of them, at 60 food each, are not.
    BarracksTest() {
        writableCity().addBuilding(
            {.bid = BuildingKind::Barrack, .cid = kCityId, .id = kBarracks, .level = 5, .inner = 1, .x = 2, .y = 3});
        writableCity().addBuilding({.bid = BuildingKind::Barrack,
                                    .cid = kCityId,
                                    .id = kOtherBarracks,
                                    .level = 5,
                                    .inner = 1,
                                    .x = 4,
                                    .y = 5});
        writableCity().cityResource = {.cid = kCityId, .food = 5000, .iron = 5000, .people = 1000, .wood = 5000};
    }

    // The wait covers the slide-in. The result is null if the window did not open, which is why
    // callers assert it before use.
    BarrackDialog* open() {
        routes::showBuildingWindow(kBarracks);
        advance(0.6f);
        return view().getDialog<BarrackDialog>();
    }

    // State 1 is the running queue and 0 a waiting one. The original time is fixed at 600 s, so a
    // bar's progress follows from `timeLeft` alone: 540 left would be 10%. The doubled braces are
    // fmt's way to write a literal one.
    static std::string queue(int qid, int xy, int state, int timeLeft) {
        return fmt::format(R"({{"qid": {}, "sid": 2, "sname": "Militia", "count": 10, "xy": {}, "state": {},
                               "timeLeft": {}, "originalTimeLeft": 600}})",
                           qid, xy, state, timeLeft);
    }

    /// The window's information, with one kind of soldier and these queues.
    static void receiveInfo(const std::string& queues) {
        // The queues are pasted in as they are, so several must be joined with commas, and an
        // empty string gives an empty list. The reply describes `kBarracks` and no other building;
        // a test that steps to another barracks has to write its own.
        receive("Building/getBuildingInfo",
                fmt::format(R"({{"building": {{"id": {}, "bid": 9, "level": 5, "cid": {}, "xy": 123}},
                                "currBuilding": {{"bid": 9, "level": 5}}, "nextBuilding": {{"bid": 9, "level": 6}},
                                "armys": [{{"sid": 2, "sname": "Militia", "count": 40, "canDraft": true,
                                            "foodNeed": 60, "woodNeed": 50, "ironNeed": 30, "peopleNeed": 1,
                                            "draftTime": 30}}],
                                "queues": [{}]}})",
                            kBarracks, kCityId, queues));
    }
};

TEST_F(BarracksTest, TheWindowKeepsOnlyItsOwnQueuesAndFollowsOnlyTheirSpeedUps) {
    BarrackDialog* window = open();
    ASSERT_NE(window, nullptr);
    // Two queues carry this barracks' code and one the other's. The foreign one stands between
    // them and has the longest time, so taking it in would change both the list and the countdown.
    receiveInfo(queue(1, kOurQueues, 1, 300) + "," + queue(2, kOtherQueues, 1, 900) + "," +
                queue(3, kOurQueues, 0, 600));
    EXPECT_EQ(window->currentPanel(), BarrackDialog::Panel::Build) << "a barracks of level 5 opens on its soldiers";
    ASSERT_EQ(window->draftQueues().size(), 2u);
    // Index 1 is qid 3: the foreign queue in the middle is dropped and the order of the rest is
    // kept.
    EXPECT_EQ(window->draftQueues()[1].qid, 3);
    EXPECT_FLOAT_EQ(window->secondsLeft(), 300);

    MemBarrackQueue other{.qid = 2, .state = 1, .timeLeft = 10, .xy = kOtherQueues};
    trigger<BarrackQueueSpedUp>(other);
    EXPECT_FLOAT_EQ(window->secondsLeft(), 300) << "another barracks' goods leave this countdown";
    // The event carries the queue's new remaining time, which replaces the old one: 300 becomes
    // 60. Ten seconds later 50 are left, so the countdown goes on from the new value.
    MemBarrackQueue ours{.qid = 1, .state = 1, .timeLeft = 60, .xy = kOurQueues};
    trigger<BarrackQueueSpedUp>(ours);
    EXPECT_FLOAT_EQ(window->secondsLeft(), 60);
    advance(10);
    EXPECT_NEAR(window->secondsLeft(), 50, 0.01);
}

TEST_F(BarracksTest, AQueueThatStopsRunningLeavesNoRowWhoseCancelNamesIt) {
    BarrackDialog* window = open();
    receiveInfo(queue(1, kOurQueues, 1, 300) + "," + queue(3, kOurQueues, 0, 600));
    window->switchToPanel(BarrackDialog::Panel::Queue);
    // The tab pointer is fetched once and used again after the next reply, so a refresh must
    // update this tab in place and not build another.
    auto* tab = dynamic_cast<QueuePanel*>(window->currentTab());
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->runningRow(), nullptr);
    EXPECT_EQ(tab->runningRow()->queue().qid, 1);
    const auto avatars = tab->runningRow()->find<Widget>("pnl_avatar_pos")->widgetChildren();
    ASSERT_EQ(avatars.size(), 1u);
    EXPECT_FALSE(avatars.front()->find<Widget>("img_lock_back")->isEnabled())
        << "a soldier in training is no locked kind";

    // The running queue is done, and the window asks again.
    trigger<BarrackQueueCompleted>();
    receiveInfo(queue(3, kOurQueues, 0, 600));
    EXPECT_EQ(tab->runningRow(), nullptr);

    // Gives the list time to create its rows. The refresh's own request is then forgotten, so that
    // the cancel request below stands alone.
    advance(0.6f);
    forget();
    auto* waiting = tab->find<DynamicVListView>("img_wait_title_back/list_back");
    ASSERT_NE(waiting, nullptr);
    ASSERT_EQ(waiting->getItemCount(), 1);
    // The cancel button only opens a question; the request goes out on its OK. It must name qid 3,
    // the queue left over, and not the finished qid 1 that the tab showed before.
    tapOn(waiting->getCreatedWidgetAt(0), "btn_cancel");
    advance(0.6f);
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Army/stopDraftQueue"));
    EXPECT_EQ(lastRequest["qid"].asInt(), 3);
    // The server finds the barracks by its place, so x and y are those the fixture gave
    // `kBarracks`.
    EXPECT_EQ(lastRequest["x"].asInt(), 2);
    EXPECT_EQ(lastRequest["y"].asInt(), 3);

    // The window, not the tab, applies the reply.
    receive("Army/stopDraftQueue", R"({"stopedQid": 3, "armys": [], "queues": []})");
    EXPECT_THAT(window->draftQueues(), IsEmpty());
}

TEST_F(BarracksTest, FinishingAtOnceForMuchGoldAsksFirstUnlessToldNeverAndBuysWhatIsShort) {
    BarrackDialog* window = open();
    receiveInfo("");
    // The setting outlives a dialog, and once it is true the question is skipped. It is therefore
    // set here and not assumed.
    Settings::kNeverShowDraftWarning.set(false);
    MemBarrackArmy militia = window->armies().front();
    // Raises the time from the reply's 30 s to 600 s per soldier. For 400 soldiers that is 240,000
    // s, which makes the price high enough for the question about gold.
    militia.draftTime = 600;
    auto* dialog = openDialog<DraftArmyDialogWithAdd>(kBarracks, militia, 400, false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->count(), 10) << "cautious until ten queues have been started";
    advance(0.6f);
    // Ten presses take the count from the cautious 10 to the maximum of 400.
    for (int press = 0; press < 10; ++press) tapOn(dialog, "img_back/btn_add");
    ASSERT_EQ(dialog->count(), 400);
    // 400 militia need 24,000 food of the 5,000 held, and 400 people of the 1,000.
    EXPECT_TRUE(dialog->isLackRes());
    const int price = dialog->nowGold();
    EXPECT_GE(price, 1000);

    // One gold short of the price, so that a single unit separates refusal from purchase. The
    // question about spending still comes first, and the shortage is noticed after it.
    writablePlayer().user.money = price - 1;
    forget();
    tapOn(dialog, "img_back/btn_build_now");
    advance(0.6f);
    auto* warning = view().getDialog<BarrackDraftGoldWarningDialog>();
    ASSERT_NE(warning, nullptr);
    // Ticks the box and then cancels. The choice must be stored although the purchase was refused,
    // which the next tap shows by skipping the question.
    tapOn(warning, "img_back/chk_never_show");
    tapOn(warning, "img_back/btn_cancel");
    advance(0.6f);
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_TRUE(Settings::kNeverShowDraftWarning.get()) << "the box counts whichever button closed the question";

    tapOn(dialog, "img_back/btn_build_now");
    EXPECT_THAT(requests, IsEmpty()) << "short of gold, nothing is sent";
    auto* gold = view().getDialog<NoEnoughGoldDialog>();
    ASSERT_NE(gold, nullptr) << "short of gold, the gems are offered";
    // The offer of gems has to be gone before the draft dialog behind it is tapped again.
    gold->hideDialog();
    advance(0.6f);

    // Gold equal to the price is enough. The two taps follow each other with no reply between
    // them, so the dialog itself must hold back the second request.
    writablePlayer().user.money = price;
    tapOn(dialog, "img_back/btn_build_now");
    tapOn(dialog, "img_back/btn_build_now");
    // This request differs from a plain draft: it also pays for the missing resources, so it
    // carries the gold cost next to the soldier count.
    EXPECT_THAT(requests, ElementsAre("Army/draftQueueImmediatelyByGoldWhenLackRes")) << "a double tap buys once";
    EXPECT_EQ(lastRequest["moneyCost"].asInt(), price);
    EXPECT_EQ(lastRequest["soldierCount"].asInt(), 400);
}

TEST_F(BarracksTest, PeopleAreBoughtOnlyWithAnOfferAndTheDialogClosesOnceTheyCome) {
    auto* dialog = openDialog<AddDraftPopulationDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, IsEmpty()) << "the goods are asked for once the dialog has slid in";
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("Goods/getGoodsByGids"));
    EXPECT_EQ(lastRequest["gids"].asString(), "59,57");
    // The stock reply comes first and leads to the shop request that the second reply answers.
    // With both counts at 0, buying is the one way left to get people.
    receive("Goods/getGoodsByGids", R"({"goodsList": [{"gid": 57, "count": 0}, {"gid": 59, "count": 0}]})");
    // The shop sells 57 only, and names an offer of 59 with no id.
    receive("Shop/getShopInfoByGids",
            R"({"goodsList": [{"id": 0, "gid": 59, "oriPrice": 10}, {"id": 41, "gid": 57, "oriPrice": 30}]})");
    advance(0.6f);
    auto* list = dialog->find<DynamicVListView>("img_back/list_back");
    ASSERT_EQ(list->getItemCount(), 2);
    // Rows stand in the order of the stock reply, so index 0 is gid 57 with offer 41, and index 1
    // is gid 59, whose offer has id 0.
    auto* charter = list->getCreatedWidgetAt(0);
    auto* drum = list->getCreatedWidgetAt(1);
    EXPECT_FALSE(drum->find<Widget>("btn_buy")->isEnabled()) << "an offer without an id would buy nothing";
    forget();
    tapOn(charter, "btn_buy");
    tapOn(charter, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoodsAndUse")) << "a double tap buys once";
    EXPECT_EQ(lastRequest["id"].asInt(), 41);

    // People arrive with this reply, and it is the reply, not the tap, that closes the dialog. The
    // wait lets it slide out before the lookup expects null.
    receive("Shop/buyGoodsAndUse", R"({"gid": 57, "count": 1, "addPeople": 500})");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<AddDraftPopulationDialog>(), nullptr);
}

TEST_F(BarracksTest, TheLastOwnedGoodsIsUsedTheNewCountShownAndTheDialogCloses) {
    auto* dialog = openDialog<AddDraftPopulationDialog>();
    ASSERT_NE(dialog, nullptr);
    advance(0.6f);
    // The order is turned round against the test above: gid 59 comes first and is owned, gid 57 is
    // not. Each row must therefore offer one button, "use" for the first and "buy" for the second.
    receive("Goods/getGoodsByGids",
            R"({"goodsList": [{"gid": 59, "count": 1, "name": "Charter"}, {"gid": 57, "count": 0}]})");
    // The last request is now the one to the shop. It writes the ids as "57,59" although the reply
    // lists 59 first.
    EXPECT_EQ(lastRequest["gids"].asString(), "57,59") << "the shop is asked for the goods of the reply";
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 41, "gid": 57, "oriPrice": 30}]})");
    advance(0.1f);
    auto* list = dialog->find<DynamicVListView>("img_back/list_back");
    ASSERT_EQ(list->getItemCount(), 2);
    Widget* charter = list->getCreatedWidgetAt(0);
    Widget* drum = list->getCreatedWidgetAt(1);
    EXPECT_TRUE(usable(*charter, "btn_use"));
    EXPECT_FALSE(usable(*charter, "btn_buy"));
    EXPECT_FALSE(usable(*drum, "btn_use"));
    EXPECT_TRUE(usable(*drum, "btn_buy"));
    EXPECT_EQ(text(*drum, "btn_buy/imageview_cost/text_cost"), "30");

    forget();
    // Recording has to start before the tap, because the event is raised while the reply is
    // handled.
    record<NeedsChanged>();
    tapOn(charter, "btn_use");
    EXPECT_THAT(requests, ElementsAre("Goods/useGoods"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 59);
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    // The reply holds the new count, here 0, and not the amount used. The row shows it at once,
    // even though the dialog is already on its way out.
    receive("Goods/useGoods", R"({"goods": {"gid": 59, "count": 0}})");
    EXPECT_EQ(text(*charter, "imageview_own_count/text_count"), "0");
    EXPECT_THAT(events, Are<NeedsChanged>());
    EXPECT_THAT(requests, testing::Contains(std::string(kSyncResources)));
    // Checked without advancing time: the dialog is still there and hiding. After the slide it
    // would be gone and the pointer with it.
    EXPECT_EQ(dialog->getDialogShowState(), DialogShowState::Hiding);
}

TEST_F(BarracksTest, DissolvingGivesBackAThirdOfTheCostsAndThePeopleAtTheNextRefresh) {
    // `woodNeed` is left at 0, and a cost of zero gets no line. That leaves food, iron and people,
    // in this order.
    const MemBarrackArmy pikes{
        .count = 1000, .foodNeed = 100, .ironNeed = 7, .peopleNeed = 2, .sid = 2, .sname = "Pike"};
    auto* dissolve = openDialog<DissolveArmyDialog>(kBarracks, pikes, false);
    ASSERT_NE(dissolve, nullptr);
    advance(0.6f);
    Widget& back = *dissolve->find<Widget>("img_back/img_need_back");
    const Widget& place = *dissolve->find<Widget>("img_back/img_need_back/pnl_need_pos");
    std::vector<ArmyDraftNeedItem*> lines;
    // The same parent also holds other widgets, such as the place marker, so the cast picks out
    // the cost lines.
    for (Widget* child : back.widgetChildren())
        if (auto* line = dynamic_cast<ArmyDraftNeedItem*>(child)) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    const NeedKind kinds[] = {NeedKind::Food, NeedKind::Iron, NeedKind::FreePeople};
    // Food and iron return 33% per soldier, people in full: 1000 * 2 = 2000. The products are
    // written in this float order and cut to int because a different grouping could end one lower.
    const int perThousand[] = {static_cast<int>(1000.f * (100 * 0.33f)), static_cast<int>(1000.f * (7 * 0.33f)), 2000};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->kind(), kinds[i]);
        // Here the marker is as wide as one line, so line i stands i marker widths to the right.
        // In the draft dialog the marker spans the whole row and is divided instead.
        EXPECT_FLOAT_EQ(lines[i]->position().x, place.position().x + static_cast<float>(i) * place.contentSize().width);
        EXPECT_FLOAT_EQ(lines[i]->position().y, place.position().y);
    }
    // The slider moves at once, but the amounts are written by a periodic refresh. The first line
    // thus still shows zero, and half a second later all three show the figures for 1000 soldiers.
    tapOn(dissolve, "img_back/btn_add");
    EXPECT_EQ(dissolve->find<Slider>("img_back/img_bar_back/bar_count")->percent(), 100.f);
    EXPECT_EQ(text(*lines[0], "lbl_count"), StringUtil::intToFormatString(0, 1)) << "until the next refresh";
    advance(0.5f);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(text(*lines[i], "lbl_count"), StringUtil::intToFormatString(perThousand[i], 1)) << i;
}

}  // namespace

// Stands outside the unnamed namespace. The fixture declared inside is still visible here, since
// both belong to the same translation unit.
TEST_F(BarracksTest, CountsOfSoldiersAndPeopleAreWrittenAsPlainNumbers) {
    // With 12500 a thousands separator or a shortened form would show at once, whereas a small
    // count would look the same in every format.
    const MemBarrackArmy militia{.count = 12500, .peopleNeed = 1, .sid = 2, .sname = "Militia"};
    const auto label = [](Widget* root, const char* path) { return root->find<Label>(path)->text(); };
    auto* item = addWidget<ArmyItem>();
    ASSERT_NE(item, nullptr);
    // `addWidget` puts the item up without a window around it, so the soldier has to be handed
    // over by `prepareShow`.
    item->prepareShow(militia, false);
    EXPECT_EQ(label(item, "img_count_back/lbl_own_count"), "12500");
    auto* detail = addWidget<ArmyDetailDialog>(kBarracks, militia, false);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(label(detail, "pnl_container/img_intro_back/lbl_count_owned_title/lbl_count_owned"), "12500");
    auto* queue = addWidget<QueueItem>();
    ASSERT_NE(queue, nullptr);
    queue->prepareShow(kBarracks, MemBarrackQueue{.count = 12500, .qid = 1, .sname = "Militia"}, false);
    EXPECT_EQ(label(queue, "lbl_count"), "12500");

    auto* dissolve = openDialog<DissolveArmyDialog>(kBarracks, militia, false);
    ASSERT_NE(dissolve, nullptr);
    EXPECT_EQ(label(dissolve, "img_back/lbl_max"), "12500");
    EXPECT_EQ(label(dissolve, "img_back/lbl_name"), " Militia");
    dissolve->hideDialog();
    advance(0.6f);

    // Ten to start with, of 200 people each, where 1000 are idle.
    MemBarrackArmy heavy = militia;
    // Ten soldiers at 200 people need 2000 where 1000 are idle. The held figure then turns red,
    // while the needed one stays plain.
    heavy.peopleNeed = 200;
    auto* draft = openDialog<DraftArmyDialogWithAdd>(kBarracks, heavy, 4000, false);
    ASSERT_NE(draft, nullptr);
    ASSERT_EQ(draft->count(), 10);
    EXPECT_EQ(label(draft, "img_back/lbl_max"), "4000");
    EXPECT_EQ(label(draft, "img_back/img_need_back/lbl_idle"), "2000 / <font color='#ff0000'>1000</font>");
}

TEST_F(BarracksTest, TheBatchDraftPutsEachFigureJustAfterItsTitle) {
    MemBarrackArmy militia{.draftTime = 10, .peopleNeed = 1, .sid = 2, .sname = "Militia"};
    // Both barracks are of level 1. Two used queues fill the second one, so a single barracks with
    // two free queues is left. Ten soldiers fit into one queue, which gives "1/2" on both lines.
    militia.armyBuildings = {{.level = 1, .usedQueue = 0, .xy = 123}, {.level = 1, .usedQueue = 2, .xy = 145}};
    auto* batch = openDialog<VipDraftDialog>(kBarracks, militia, 0, false);
    ASSERT_NE(batch, nullptr);
    ASSERT_EQ(batch->count(), 10);
    const std::string info = "img_back/img_queue_info/";
    // A position refers to the anchor point, so the left edge is x minus the anchor's share of the
    // width. With an anchor of 0.5 and a width of 80, x 100 gives a left edge of 60.
    const auto left = [](const Label& label) {
        return label.position().x - label.anchorPoint().x * label.size().width;
    };
    for (const char* name : {"lbl_barrack_count", "lbl_queue", "lbl_total_time", "lbl_real_time"}) {
        const auto& title = *batch->find<Label>(info + name + "_title");
        const auto& value = *batch->find<Label>(info + name);
        // The gap of 5 is measured from the end of the written text, not from the label's box,
        // which may be wider than its letters.
        EXPECT_FLOAT_EQ(left(value), left(title) + title.textSize().width + 5) << name;
        EXPECT_FLOAT_EQ(value.position().y, title.position().y) << name;
    }
    EXPECT_EQ(batch->find<Label>(info + "lbl_barrack_count")->text(), "1/2") << "the full barracks takes none";
    EXPECT_EQ(batch->find<Label>(info + "lbl_queue")->text(), "1/2");
}

TEST_F(BarracksTest, TheDetailListsEqualConditionsOnceInTheirColoursAndPutsAWideValueUnderItsTitle) {
    // Level 3 of this technology adds 15% to the attack, which the +15 on a base of 100 below
    // shows.
    writableCity().refreshSysTech({{.level = 3, .tid = 9}});
    const MemBarrackArmy archer{
        .ap = 100,
        .canDraft = false,
        .range = 40,
        .sid = 6,
        .sname = "Archer <b>",
        .conditions = {{.canUpgrade = false, .upgradeNeedLevel = 3, .upgradeNeedName = "Forge"},
                       {.canUpgrade = true, .upgradeNeedLevel = 2, .upgradeNeedName = "<Hall>"},
                       {.canUpgrade = false, .upgradeNeedLevel = 3, .upgradeNeedName = "Forge"}}};
    auto* detail = addWidget<ArmyDetailDialog>(kBarracks, archer, false);
    ASSERT_NE(detail, nullptr);
    auto* list = detail->find<ListView>("pnl_container/img_option_back/pnl_contion/list_contion");
    ASSERT_NE(list, nullptr);
    // The count is checked on the list itself, because the map built next would swallow a
    // duplicate line. The two Forge conditions are equal and must already be one row here.
    ASSERT_EQ(list->itemCount(), 2);
    std::map<std::string, Color3> lines;
    for (Widget* row : list->items()) {
        auto* label = dynamic_cast<Label*>(row);
        ASSERT_NE(label, nullptr);
        lines.emplace(label->text(), label->color());
    }
    // Each line is the translated word for "need", the name and the level. Unmet conditions are
    // red and met ones green; the angle brackets of the Hall must come through as text and not be
    // read as markup.
    const std::string need = LocalizationManager::getInstance().getString("army_tab_need");
    EXPECT_EQ(lines.at(need + " Forge Lv.3"), Color3(255, 0, 0));
    EXPECT_EQ(lines.at(need + " <Hall> Lv.2"), Color3(0, 255, 0)) << "a name stays plain text";
    // `canDraft` is false, so the panel with the train and dissolve buttons is switched off.
    EXPECT_FALSE(detail->find<Widget>("pnl_container/img_option_back/pnl_option")->isEnabled());

    constexpr auto kAttack = "pnl_container/img_attr_back/img_attr_icon_atk/";
    EXPECT_EQ(detail->find<Label>(std::string(kAttack) + "lbl_attr_atk")->text(),
              "100<font color='#18ff00'>+15</font>");
    EXPECT_FLOAT_EQ(detail->find<Widget>("pnl_container/img_attr_back/img_attr_icon_rng")->position().y,
                    detail->find<Widget>("pnl_container/img_attr_back/img_attr_icon_atk")->position().y)
        << "the range stands level with the attack";

    // A title and value that reach 175 points even at the smaller size: the value goes under the title, 30 in.
    auto* title = detail->find<Label>(std::string(kAttack) + "lbl_atk_title");
    auto* value = detail->find<Label>(std::string(kAttack) + "lbl_attr_atk");
    title->setText("A very long title for the attack of this kind");
    // Layout depends on the title's text, so it has to be worked out again after each `setText`.
    detail->dealAttrPosition(*title, *value);
    EXPECT_FLOAT_EQ(title->fontSize(), 20);
    EXPECT_FLOAT_EQ(value->position().x, title->position().x + 30);
    EXPECT_LT(value->position().y, title->position().y);
    // The same two labels are laid out again with a short title. The value must leave the place
    // under the title and return to its line, 3 points after the text, so nothing of the wrapped
    // layout may stick.
    title->setText("Atk");
    detail->dealAttrPosition(*title, *value);
    EXPECT_FLOAT_EQ(value->position().x, title->position().x + title->textSize().width + 3);
    EXPECT_FLOAT_EQ(value->position().y, title->position().y);
}

namespace {

TEST_F(BarracksTest, TheDraftSpreadsItsNeedsEvenlyAndWritesThemShortAgainstWhatIsHeld) {
    BarrackDialog* window = open();
    receiveInfo("");
    const MemBarrackArmy militia = window->armies().front();  // food 60, wood 50, iron 30, one person, 30 s
    auto* dialog = openDialog<DraftArmyDialogWithAdd>(kBarracks, militia, 400, false);
    ASSERT_NE(dialog, nullptr);
    advance(0.6f);
    ASSERT_EQ(dialog->count(), 10);
    EXPECT_EQ(text(dialog, "img_back/lbl_max"), "400");
    EXPECT_EQ(text(dialog, "img_back/lbl_name"), " Militia");
    // 10 of 400 is 2.5%. The time next to it is 10 * 30 = 300 s, the five minutes from which the
    // gold price is worked out.
    EXPECT_FLOAT_EQ(dialog->find<Slider>("img_back/img_bar_back/bar_count")->percent(), 2.5f);
    EXPECT_EQ(text(dialog, "img_back/btn_build/lbl_build_time"), TimeUtil::getDurationStringSeconds(300));
    EXPECT_EQ(text(dialog, "img_back/btn_build_now/lbl_cost"), "20") << "five minutes cost 4 × 5";
    EXPECT_TRUE(usable(dialog, "img_back/btn_build"));

    std::vector<ArmyDraftNeedItem*> lines;
    for (const auto& child : dialog->find<Widget>("img_back/img_need_back")->children()) {
        if (auto* line = dynamic_cast<ArmyDraftNeedItem*>(child.get())) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 3u);
    // Children need not come in the order in which they are seen. Sorting by x makes index i the
    // i-th slot from the left.
    std::ranges::sort(lines, [](auto* a, auto* b) { return a->position().x < b->position().x; });
    const auto* place = dialog->find<Widget>("img_back/img_need_back/pnl_need_pos");
    // Ten times the cost of one soldier. People are needed too but get no line here; they are
    // written in the idle label below.
    const std::pair<NeedKind, int> needs[] = {{NeedKind::Food, 600}, {NeedKind::Wood, 500}, {NeedKind::Iron, 300}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]->kind(), needs[i].first);
        // The layout's place is the whole row, which the lines share in equal slots.
        const float slot = place->contentSize().width / 3;
        // Each line is centred in its slot: the first at 1/6 of the row's width, the second at 3/6
        // and the third at 5/6. The tolerance allows for float rounding in the division.
        EXPECT_NEAR(lines[i]->position().x + lines[i]->contentSize().width / 2,
                    place->position().x + slot * (static_cast<float>(i) + 0.5f), 0.01);
        EXPECT_FLOAT_EQ(lines[i]->position().y, place->position().y);
        EXPECT_EQ(text(lines[i], "lbl_count"),
                  StringUtil::intToFormatString(needs[i].second, 1) + " / " + StringUtil::intToFormatString(5000, 1));
        // The way to get more of a resource is hidden as long as enough is held.
        EXPECT_FALSE(lines[i]->find<Widget>("pnl_res")->isShown());
    }

    // The idle people follow their title, and the way to more people follows them.
    const auto left = [](const Widget& widget) {
        return widget.position().x - widget.anchorPoint().x * widget.size().width;
    };
    const auto& title = *dialog->find<Label>("img_back/img_need_back/lbl_idle_title");
    const auto& icon = *dialog->find<Widget>("img_back/img_need_back/img_idle_icon");
    const auto& idle = *dialog->find<Label>("img_back/img_need_back/lbl_idle");
    // Each widget in this chain is placed from the right end of the one before it. A longer title
    // or number must push all that follows, so the distances are compared and not fixed
    // coordinates.
    EXPECT_FLOAT_EQ(left(icon), left(title) + title.textSize().width + 30);
    EXPECT_FLOAT_EQ(left(idle), left(icon) + icon.size().width + 30);
    EXPECT_EQ(idle.text(), "10 / 1000");
    const auto& add = *dialog->find<Widget>("img_back/img_need_back/btn_add_idle");
    EXPECT_FLOAT_EQ(left(add), left(idle) + idle.textSize().width + 40);
    EXPECT_FLOAT_EQ(dialog->find<Widget>("img_back/img_need_back/pnl_add_idle")->position().x, add.position().x + 15);

    for (int press = 0; press < 10; ++press) tapOn(dialog, "img_back/btn_add");
    ASSERT_EQ(dialog->count(), 400);
    // 400 * 60 = 24,000 food against 5000 held leaves 19,000 short. The held amount turns red and
    // the button for more food appears.
    EXPECT_EQ(text(lines[0], "lbl_count"), StringUtil::intToFormatString(24'000, 1) + " / <font color='#ff0000'>" +
                                               StringUtil::intToFormatString(5000, 1) + "</font>");
    EXPECT_TRUE(lines[0]->find<Widget>("pnl_res")->isShown());
    EXPECT_EQ(lines[0]->shortage(), 19'000);
    EXPECT_FALSE(usable(dialog, "img_back/btn_build")) << "the queue needs everything held";
}

}  // namespace

namespace {

/// The first descendant that passes `test`, depth first.
Widget* findWhere(Widget& root, const std::function<bool(Widget&)>& test) {
    // A child is tested before its own descendants, and the root itself is not tested. The result
    // is null if nothing passes, so callers assert it before use.
    for (Widget* child : root.widgetChildren()) {
        if (test(*child)) return child;
        if (Widget* deeper = findWhere(*child, test)) return deeper;
    }
    return nullptr;
}

TEST_F(BarracksTest, TheWindowPlacesItsBadgeAndCountsIdlePeopleWithSeparators) {
    // Idle people are all people less those at work: 12,345 - 300 = 12,045. The number is large
    // enough to show the separator that the label must write.
    writableCity().cityResource.people = 12'345;
    writableCity().cityResource.peopleWorking = 300;
    BarrackDialog* window = open();
    ASSERT_NE(window, nullptr);
    receiveInfo(queue(1, kOurQueues, 1, 60));
    // The badge is found by its picture.
    Widget* badge = findWhere(*window, [](Widget& widget) {
        auto* image = dynamic_cast<ImageView*>(&widget);
        return image && image->pictureName() == "KarthaneUI/common_ui/common_badge_back.png";
    });
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->position(), Vec2(667, 942));
    EXPECT_TRUE(badge->isEnabled());
    // The bar between barracks is recognised by having a child `btn_pre`. It counts this barracks
    // as the first of the fixture's two.
    Widget* bar = findWhere(*window, [](Widget& widget) { return widget.childByName("btn_pre") != nullptr; });
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(text(bar, "lbl_count"), "1/2");

    window->switchToPanel(BarrackDialog::Panel::Build);
    advance(0.1f);
    auto* panel = dynamic_cast<DraftPanel*>(window->currentTab());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel, "img_intro_back/img_people_back/lbl_people"), tr("barrack_draft_txt_idlepop") + " 12,045");
    // The cast's pointer serves as the test: it converts to true where the widget is an
    // `ArmyItem`.
    auto* row =
        dynamic_cast<ArmyItem*>(findWhere(*panel, [](Widget& widget) { return dynamic_cast<ArmyItem*>(&widget); }));
    ASSERT_NE(row, nullptr);
    auto* avatar = dynamic_cast<ArmyAvatar*>(
        findWhere(*row, [](Widget& widget) { return dynamic_cast<ArmyAvatar*>(&widget) != nullptr; }));
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->position(), Vec2(5, 6));
    EXPECT_EQ(avatar->zOrder(), 2);
    EXPECT_EQ(avatar->find<Widget>("img_avatar")->position(), Vec2(77, 86));
    // The picture's name contains the soldier's sid, here 2.
    EXPECT_EQ(avatar->find<ImageView>("img_avatar")->pictureName(), "KarthaneUI/barrack_ui/army_2_big.png");
}

}  // namespace

namespace {

TEST_F(BarracksTest, ASoldiersWellAndFaceAreWrittenButForTheirRimsAndNeedNoneOfTheIconsAtlas) {
    auto* avatar = addWidget<ArmyAvatar>();
    avatar->setPosition({100, 400});
    avatar->prepareShow(2, false, false);
    // The statistics describe a drawn frame, so the avatar must be drawn before they are read.
    draw();
    const RenderStats& stats = director.renderer().stats();
    const Vec2 scale = director.renderer().pixelsPerPoint();
    // Pixels per point along both axes multiply to an area factor, for instance 2 * 2 = 4. The
    // limits below are in square points and so hold at each display scale.
    const double pixelsPerPoint = scale.x * scale.y;
    // A well of 154 by 172 points with a face of 140 by 140 over it: blended, they cost some 50,000.
    EXPECT_GE(stats.writtenPixels, 20'000 * pixelsPerPoint);
    // The inner areas are to be written without blending, which leaves the rims for the blended
    // count. The upper limit fails if either large picture goes back to being blended as a whole.
    EXPECT_LT(stats.blendedPixels, 8'000 * pixelsPerPoint);
    // That atlas alone would keep some 16 MB resident in the barracks' window.
    EXPECT_EQ(director.textures().find("atlas/icons-0.png"), nullptr);
}

TEST_F(BarracksTest, TheDetailBreaksTheTimeDownInHoursMinutesAndSecondsAfterEachTitle) {
    // The same tid links the player's level to the name "Drill". At level 3 the line shows a bonus
    // of 30, and the title is the configured name with a colon.
    writableCity().refreshSysTech({{.level = 3, .tid = 8}});
    writableKinds().cfgTechnics.put({.tid = 8, .name = "Drill"});
    writableKinds().cfgSoldiers.put({.name = "Militia", .sid = 2, .timeNeed = 3725});
    // The time now is a fraction: 3661.8 s must be cut to 3661, which is 1 h 1 min 1 s. The base
    // time of 3725 s is read from the soldier's configuration and not from this record.
    const MemBarrackArmy militia{.canDraft = true, .draftTime = 3661.8f, .sid = 2, .sname = "Militia"};
    auto* detail = addWidget<ArmyDetailDialog>(kBarracks, militia, false);
    ASSERT_NE(detail, nullptr);
    const std::string times = "pnl_container/img_buf_v/";
    EXPECT_EQ(text(detail, times + "lbl_base"), TimeUtil::formatTimeSecondsToHMS(3725));
    EXPECT_EQ(text(detail, times + "lbl_now"), TimeUtil::formatTimeSecondsToHMS(3661));
    EXPECT_EQ(text(detail, times + "lbl_tech_title"), "Drill: ");
    EXPECT_EQ(text(detail, times + "lbl_tech_level"), "Lv.3");
    EXPECT_EQ(text(detail, times + "lbl_tech_buf"), tr("barrack_buf_title", 30));
    // No chief is set, so the hero line falls back to its own text and leaves a blank as the
    // value.
    EXPECT_EQ(text(detail, times + "lbl_hero_title"), tr("recruithall_hero_no_chief"));
    EXPECT_EQ(text(detail, times + "lbl_hero_affair"), " ");
    EXPECT_EQ(text(detail, times + "lbl_vip_title"), "VIP");
    EXPECT_EQ(text(detail, times + "lbl_vip_level"), tr("barrack_vip_buf_not_active"));
    // Each value begins 5 points after its title's text, so a longer translation moves the value
    // along with it.
    for (const auto& [title, value] :
         {std::pair{"lbl_base_title", "lbl_base"}, std::pair{"lbl_tech_title", "lbl_tech_level"},
          std::pair{"lbl_hero_title", "lbl_hero_affair"}, std::pair{"lbl_now_title", "lbl_now"}}) {
        const auto& head = *detail->find<Label>(times + title);
        EXPECT_FLOAT_EQ(detail->find<Widget>(times + value)->position().x,
                        head.position().x + head.textSize().width + 5)
            << value;
    }
    const std::string options = "pnl_container/img_option_back/pnl_option/";
    // With three buttons the outer two stand at 130 and 590, each 230 from the middle of a width
    // of 720.
    EXPECT_FLOAT_EQ(detail->find<Widget>(options + "btn_dissolve")->position().x, 130);
    EXPECT_FLOAT_EQ(detail->find<Widget>(options + "btn_train")->position().x, 590);
    // The batch button stays visible but dimmed, because a tap on it still has something to say
    // about the missing privilege.
    EXPECT_FALSE(detail->find<Widget>(options + "btn_train_vip")->isBright()) << "no batch without the privilege";

    // It slides in from the right edge.
    auto* container = detail->find<Widget>("pnl_container");
    // Starts the slide by hand, since `addWidget` puts the dialog up directly. It begins one
    // screen width to the right and ends at the origin.
    detail->slideIn();
    EXPECT_EQ(container->position(), Vec2(720, 0));
    advance(0.6f);
    EXPECT_EQ(container->position(), Vec2(0, 0));
}

}  // namespace

namespace {

TEST_F(BarracksTest, TheBatchSpreadsThreeHundredAsWaterFillsAndSendsItsQueuesAsText) {
    // The limits are the most soldiers one queue may hold at each barracks level. They go into the
    // shared `ConfigManager`, and the lists this test does not need are given empty.
    ConfigManager::getInstance().refresh(*json::parse(R"({"cfgBuilding": [], "cfgTrick": [], "cfgHeroLevel": [],
        "cfgBarracksLimitList": [{"level": 1, "soldierLimit": 100}, {"level": 2, "soldierLimit": 200},
                                 {"level": 3, "soldierLimit": 300}]})"));
    writableCity().addBuilding(
        {.bid = BuildingKind::Barrack, .cid = kCityId, .id = 7, .level = 3, .inner = 1, .x = 6, .y = 7});
    BarrackDialog* window = open();
    ASSERT_NE(window, nullptr);
    receiveInfo("");
    MemBarrackArmy militia{.draftTime = 10, .peopleNeed = 0, .sid = 2, .sname = "Militia"};
    // Levels, used queues and waiting times come from this list and not from the city's buildings,
    // whose level 5 is not among the limits above. Barracks 123 is busy for another 600 s, 145 is
    // idle, and 167 has no queue left.
    militia.armyBuildings = {{.level = 2, .totalTimeLeft = 600, .usedQueue = 1, .xy = 123},
                             {.level = 1, .totalTimeLeft = 0, .usedQueue = 0, .xy = 145},
                             {.level = 3, .totalTimeLeft = 0, .usedQueue = 4, .xy = 167}};
    writablePlayer().draftSoldier = 10;  // past the cautious first openings
    auto* batch = openDialog<VipDraftDialog>(kBarracks, militia, 0, false);
    ASSERT_NE(batch, nullptr);
    advance(0.6f);
    // Two free queues of 200 in barracks 123 and two of 100 in barracks 145 make 600. The full
    // barracks 167 adds nothing, however high its limit.
    EXPECT_EQ(batch->maximum(), 600);
    auto* input = dynamic_cast<EditText*>(
        findWhere(*batch, [](Widget& widget) { return dynamic_cast<EditText*>(&widget) != nullptr; }));
    ASSERT_NE(input, nullptr);
    input->setText("300", true);
    ASSERT_EQ(batch->count(), 300);
    const std::string info = "img_back/img_queue_info/";
    EXPECT_EQ(text(batch, info + "lbl_barrack_count"), "2/3");
    // A barracks holds one queue more than its level, so (3 - 1) + (2 - 0) + (4 - 4) = 4 are free.
    // Three of them are used by this batch.
    EXPECT_EQ(text(batch, info + "lbl_queue"), "3/4");
    // The total is the work itself, 300 * 10 = 3000 s. The real time is when the last barracks is
    // done: both finish at (3000 + 600) / 2 = 1800 s, as the busy one starts 600 s later.
    EXPECT_EQ(text(batch, info + "lbl_total_time"), TimeUtil::getDurationStringSeconds(3000));
    EXPECT_EQ(text(batch, info + "lbl_real_time"), TimeUtil::getDurationStringSeconds(1800));
    EXPECT_EQ(text(batch, "img_back/btn_build/lbl_build_time"), TimeUtil::getDurationStringSeconds(1800));

    forget();
    tapOn(batch, "img_back/btn_build");
    ASSERT_THAT(requests, ElementsAre("Army/startDraftQueueBatch"));
    // The text starts with the number of queues, followed by a place and a count for each.
    // Barracks 123 gets (1800 - 600) / 10 = 120. Barracks 145 gets 180, more than its limit of 100
    // per queue, so it is split into 100 and 80.
    EXPECT_EQ(lastRequest["xyAndCount"].asString(), "3,123,120,145,100,145,80");
    EXPECT_EQ(lastRequest["curXy"].asInt(), kOurQueues);
    EXPECT_EQ(lastRequest["sid"].asInt(), 2);
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
}

TEST_F(BarracksTest, TheQueueTabCountsTheRunningQueueDownAndNeverShowsAnEmptyBar) {
    BarrackDialog* window = open();
    ASSERT_NE(window, nullptr);
    // The running queue has its whole 600 s left, the case in which the bar would be empty.
    receiveInfo(fmt::format("{},{},{}", queue(1, kOurQueues, 1, 600), queue(2, kOurQueues, 0, 600),
                            queue(3, kOurQueues, 0, 600)));
    window->switchToPanel(BarrackDialog::Panel::Queue);
    advance(0.1f);
    auto* panel = dynamic_cast<QueuePanel*>(window->currentTab());
    ASSERT_NE(panel, nullptr);
    // Two queues wait; the running one is not counted among them.
    EXPECT_EQ(text(panel, "img_wait_title_back/lbl_wait"), tr("barrack_dlg_queue_wait_title", 2, 5));
    auto* running =
        dynamic_cast<QueueItem*>(findWhere(*panel->find<Widget>("img_building_title_back/pnl_building_pos"),
                                           [](Widget& w) { return dynamic_cast<QueueItem*>(&w) != nullptr; }));
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(text(running, "lbl_count"), "10");
    const auto& title = *running->find<Label>("lbl_count_title");
    const auto& count = *running->find<Label>("lbl_count");
    // Both sides are left edges, worked out from the anchors as in the batch dialog, so the check
    // does not depend on how the labels are anchored.
    EXPECT_FLOAT_EQ(count.position().x - count.anchorPoint().x * count.size().width,
                    title.position().x - title.anchorPoint().x * title.size().width + title.textSize().width + 10)
        << "ten after the title's last letter";
    // After a tenth of a second 599.9 s are left, and the label cuts them to 599. The bar would be
    // at 0% but keeps a minimum of 1.
    EXPECT_EQ(text(running, "img_time_back/lbl_time"), TimeUtil::getDurationStringSeconds(599));
    EXPECT_EQ(running->find<LoadingBar>("img_time_back/bar_time")->percent(), 1) << "0% is shown as 1%";
    auto* avatar = dynamic_cast<ArmyAvatar*>(
        findWhere(*running, [](Widget& w) { return dynamic_cast<ArmyAvatar*>(&w) != nullptr; }));
    ASSERT_NE(avatar, nullptr);
    EXPECT_FLOAT_EQ(avatar->boundingBox().width, 150);
    // 60.1 of 600 s have then passed, and the bar shows the whole percent, 10.
    advance(60);
    EXPECT_EQ(running->find<LoadingBar>("img_time_back/bar_time")->percent(), 10);

    auto* waiting = panel->find<DynamicVListView>("img_wait_title_back/list_back");
    ASSERT_NE(waiting, nullptr);
    auto* first = waiting->getCreatedWidgetAt(0);
    auto* second = waiting->getCreatedWidgetAt(1);
    ASSERT_TRUE(first && second);
    // The minimum of 1% is for the running queue; a waiting one shows a true 0. It cannot be sped
    // up either, so its boost button is off.
    EXPECT_EQ(first->find<LoadingBar>("img_time_back/bar_time")->percent(), 0);
    EXPECT_FALSE(first->find<Widget>("btn_boost")->isEnabled());
    forget();
    // Cancelling the second row shows that a row carries its own queue: the request must name qid
    // 3, not the first waiting one.
    tapOn(second, "btn_cancel");
    advance(0.6f);
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    tapOn(warning, "img_back/btn_ok");
    ASSERT_THAT(requests, ElementsAre("Army/stopDraftQueue"));
    EXPECT_EQ(lastRequest["qid"].asInt(), 3);
    EXPECT_EQ(lastRequest["x"].asInt(), 2);
    EXPECT_EQ(lastRequest["y"].asInt(), 3);
}

}  // namespace

namespace {

TEST_F(BarracksTest, WithoutTheBatchPrivilegeTheButtonNamesTheLowestVipLevelThatHasIt) {
    // Two entries share type 24, the higher level first, and an entry of another type has the
    // lowest level of all. Taking the first match would give 5 and ignoring the type would give 1;
    // the right answer is 3.
    ConfigManager::getInstance().refresh(*json::parse(R"({"cfgBuilding": [], "cfgTrick": [], "cfgHeroLevel": [],
        "cfgVipPrivilegeList": [{"level": 5, "type": 24, "effectValue": 1}, {"level": 3, "type": 24, "effectValue": 1},
                                {"level": 1, "type": 8, "effectValue": 2}]})"));
    BarrackDialog* window = open();
    ASSERT_NE(window, nullptr);
    receiveInfo("");
    window->switchToPanel(BarrackDialog::Panel::Build);
    advance(0.1f);
    auto* panel = dynamic_cast<DraftPanel*>(window->currentTab());
    ASSERT_NE(panel, nullptr);
    // Opens the detail through the panel, as part of the window, and not as a widget by itself. It
    // slides in, hence the wait before it is searched for.
    panel->showArmyDetail(window->armies().front().sid);
    advance(0.6f);
    auto* detail = dynamic_cast<ArmyDetailDialog*>(
        findWhere(*panel, [](Widget& widget) { return dynamic_cast<ArmyDetailDialog*>(&widget) != nullptr; }));
    ASSERT_NE(detail, nullptr);
    forget();
    tapOn(detail, "pnl_container/img_option_back/pnl_option/btn_train_vip");
    // The tap ends in this message with the level to reach, and no batch dialog opens.
    EXPECT_THAT(toasts(), ElementsAre(tr("barrack_draft_batch_invalid_toast", 3)));
    EXPECT_EQ(view().getDialog<VipDraftDialog>(), nullptr);
}

}  // namespace

namespace {

TEST_F(BarracksTest, TheFirstBarracksStepsBackToTheLastAndAQueueTabGivesWayToTheDraft) {
    // A third barracks makes the direction visible: with two, stepping back and stepping forward
    // from the first would both reach the second.
    writableCity().addBuilding(
        {.bid = BuildingKind::Barrack, .cid = kCityId, .id = 7, .level = 5, .inner = 1, .x = 6, .y = 7});
    BarrackDialog* window = open();
    ASSERT_NE(window, nullptr);
    receiveInfo(queue(1, kOurQueues, 1, 60));
    Widget* bar = findWhere(*window, [](Widget& widget) { return widget.childByName("btn_pre") != nullptr; });
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(text(bar, "lbl_count"), "1/3");
    window->switchToPanel(BarrackDialog::Panel::Queue);
    advance(0.1f);
    forget();
    // Stepping back from the first wraps round to the last. The window changes its building at
    // once, before the reply for it arrives, and leaves the queue tab for the soldiers.
    tapOn(bar, "btn_pre");
    EXPECT_EQ(window->buildingId(), 7);
    EXPECT_EQ(text(bar, "lbl_count"), "3/3");
    EXPECT_EQ(window->currentPanel(), BarrackDialog::Panel::Build);
    ASSERT_THAT(requests, testing::Contains("Building/getBuildingInfo"));
    // `receiveInfo` would name the first barracks, so this reply is written out for building 7 at
    // place 1-6-7.
    receive("Building/getBuildingInfo",  // the busy overlay waits for it
            fmt::format(R"({{"building": {{"id": 7, "bid": 9, "level": 5, "cid": {}, "xy": 167}},
                            "currBuilding": {{"bid": 9, "level": 5}}, "armys": [], "queues": []}})",
                        kCityId));
    advance(0.4f);
    // The other end wraps as well: after the third comes the first again.
    tapOn(bar, "btn_next");
    EXPECT_EQ(window->buildingId(), kBarracks);
    EXPECT_EQ(text(bar, "lbl_count"), "1/3");
}

}  // namespace

namespace {

TEST_F(BarracksTest, AWallDefenceShowsItsOwnFiguresAndTwoButtonsApart) {
    // Both bonuses come to a fifth of their base: 40 on 200 hit points and 20 on a range of 100.
    writableCity().refreshSysTech({{.level = 2, .tid = 18}, {.level = 4, .tid = 14}});
    // The record below has no `sname` and uses its sid to hold the defence's id. Name and base
    // time are therefore looked up here, under `did` 3.
    writableKinds().cfgDefences.put({.did = 3, .name = "Ballista", .timeNeed = 90});
    const MemBarrackArmy ballista{
        .ap = 50, .canDraft = true, .dp = 40, .hp = 200, .peopleNeed = 4, .range = 100, .sid = 3};
    // The last argument is true for the wall. It switches titles, figures and buttons to those of
    // a defence.
    auto* detail = addWidget<ArmyDetailDialog>(kBarracks, ballista, true);
    ASSERT_NE(detail, nullptr);
    const std::string attrs = "pnl_container/img_attr_back/";
    EXPECT_EQ(text(detail, "pnl_container/img_intro_back/lbl_name"), "Ballista");
    EXPECT_EQ(text(detail, attrs + "img_attr_icon_hp/lbl_hp_title"), tr("army_attribute_value_hp_wall"));
    EXPECT_EQ(text(detail, attrs + "img_attr_icon_hp/lbl_attr_hp"), "200<font color='#18ff00'>+40</font>");
    EXPECT_EQ(text(detail, attrs + "img_attr_icon_rng/lbl_attr_rng"), "100<font color='#18ff00'>+20</font>");
    // A defence takes up room where a soldier takes people, so `peopleNeed` is shown as the area.
    EXPECT_EQ(text(detail, attrs + "img_attr_icon_area/lbl_attr_area"), "4");
    for (const char* icon : {"hp", "def", "atk", "rng", "area"}) {
        EXPECT_TRUE(detail->find<Widget>(attrs + "img_attr_icon_" + icon)->isEnabled()) << icon;
    }
    // Speed, load, people and food mean nothing for a defence, so their icons are switched off and
    // the others close up, which puts the range level with the hit points.
    for (const char* icon : {"spd", "load", "people", "food"}) {
        EXPECT_FALSE(detail->find<Widget>(attrs + "img_attr_icon_" + icon)->isEnabled()) << icon;
    }
    EXPECT_FLOAT_EQ(detail->find<Widget>(attrs + "img_attr_icon_rng")->position().y,
                    detail->find<Widget>(attrs + "img_attr_icon_hp")->position().y);
    const std::string options = "pnl_container/img_option_back/pnl_option/";
    // Without the batch button the two that are left move inwards, to 142 on either side of the
    // same middle at 360.
    EXPECT_FLOAT_EQ(detail->find<Widget>(options + "btn_dissolve")->position().x, 218);
    EXPECT_FLOAT_EQ(detail->find<Widget>(options + "btn_train")->position().x, 502);
    EXPECT_FALSE(shown(detail, options + "btn_train_vip")) << "no batches on the wall";
    EXPECT_EQ(text(detail, options + "btn_train"), tr("wall_draft_btn_build"));
    EXPECT_EQ(text(detail, "pnl_container/img_buf_v/lbl_base"), TimeUtil::formatTimeSecondsToHMS(90));
}

}  // namespace

namespace {

TEST_F(BarracksTest, TheWallBuildsNoMoreThanItsRoomHoldsAndSaysSoInItsOwnWords) {
    constexpr int kWall = 9;
    writableCity().addBuilding(
        {.bid = BuildingKind::Wall, .cid = kCityId, .id = kWall, .level = 3, .inner = 1, .x = 9, .y = 9});
    auto* wall = openDialog<WallDialog>();
    ASSERT_NE(wall, nullptr);
    // The wall window is opened directly and not through a route, so it has to be told its
    // building. The reply must come after this, as it brings the free room that the draft dialog
    // asks for.
    wall->prepareShow(kWall, true);
    advance(0.6f);
    receive("Building/getBuildingInfo",
            fmt::format(R"({{"building": {{"id": {}, "bid": 20, "level": 3, "cid": {}, "xy": 199}},
                            "currBuilding": {{"bid": 20, "level": 3}}, "wallArea": {{"leftArea": 24, "allArea": 100}}}})",
                        kWall, kCityId));
    ASSERT_EQ(wall->freeRoom(), 24);
    writableKinds().cfgDefences.put({.did = 3, .name = "Ballista"});
    const MemBarrackArmy ballista{.canDraft = true, .draftTime = 20, .peopleNeed = 4, .sid = 3, .woodNeed = 10};
    // The caller allows 1000, but the room left on the wall is the tighter limit and wins.
    auto* draft = openDialog<DraftArmyDialog>(kWall, ballista, 1000, true);
    ASSERT_NE(draft, nullptr);
    advance(0.6f);
    EXPECT_EQ(draft->maximum(), 6) << "24 of room, 4 each";
    // The usual cautious start of ten is more than the wall can take, so the count is lowered to
    // the maximum of 6 and the slider starts full.
    EXPECT_EQ(draft->count(), 6);
    EXPECT_EQ(text(draft, "img_back/lbl_max"), "6");
    EXPECT_EQ(text(draft, "img_back/lbl_name"), " Ballista");
    EXPECT_FLOAT_EQ(draft->find<Slider>("img_back/img_bar_back/bar_count")->percent(), 100);
    EXPECT_EQ(text(draft, "img_back/lbl_info"), tr("wall_draft_cost_resource_info"));
    EXPECT_EQ(text(draft, "img_back/btn_build/lbl_build_title"), tr("wall_draft_btn_build"));
    EXPECT_FALSE(shown(draft, "img_back/img_avatar"));
    std::vector<ArmyDraftNeedItem*> lines;
    for (const auto& child : draft->find<Widget>("img_back/img_need_back")->children()) {
        if (auto* line = dynamic_cast<ArmyDraftNeedItem*>(child.get())) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 2u) << "the wood and the room";
    // Searches by the line's kind, using the member function as the projection. A miss returns the
    // end of the vector, so it is asserted before the iterator is used.
    const auto room = std::ranges::find(lines, NeedKind::WallSpace, &ArmyDraftNeedItem::kind);
    ASSERT_NE(room, lines.end());
    // Six defences at 4 each need 24, exactly what is free, and an exact fit is not marked red.
    EXPECT_EQ(text(*room, "lbl_count"),
              StringUtil::intToFormatString(24, 1) + " / " + StringUtil::intToFormatString(24, 1));
    std::vector<int> counts;
    // The counts fit a press that takes ten points off the slider and cuts the result: 90% of 6 is
    // 5.4, 80% is 4.8 and 70% is 4.2. With so small a maximum a press may therefore leave the
    // count unchanged.
    for (int press = 0; press < 3; ++press) {
        tapOn(draft, "img_back/btn_reduce");
        counts.push_back(draft->count());
    }
    EXPECT_THAT(counts, ElementsAre(5, 4, 4));
}

}  // namespace

namespace {

TEST_F(BarracksTest, TheWaitingListShrinksWithTheQueuesAndNoQueueHidesBothSections) {
    BarrackDialog* window = open();
    ASSERT_NE(window, nullptr);
    receiveInfo(fmt::format("{},{},{}", queue(1, kOurQueues, 1, 600), queue(2, kOurQueues, 0, 600),
                            queue(3, kOurQueues, 0, 600)));
    window->switchToPanel(BarrackDialog::Panel::Queue);
    advance(0.1f);
    auto* panel = dynamic_cast<QueuePanel*>(window->currentTab());
    ASSERT_NE(panel, nullptr);
    auto* waiting = panel->find<DynamicVListView>("img_wait_title_back/list_back");
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->getItemCount(), 2);

    // Two queues go at once: the running one is finished and qid 2 is no longer in the reply. The
    // list must follow the reply and not just drop one row for each event.
    trigger<BarrackQueueCompleted>();
    receiveInfo(queue(3, kOurQueues, 0, 600));
    advance(0.1f);
    EXPECT_EQ(waiting->getItemCount(), 1);
    // Nothing runs in this state, yet the upper section stays, since it is the absence of any
    // queue that hides the two sections.
    EXPECT_TRUE(shown(panel, "img_building_title_back"));
    EXPECT_TRUE(shown(panel, "img_wait_title_back")) << "the one queue left waits, and is shown";
    EXPECT_EQ(text(panel, "img_wait_title_back/lbl_wait"), tr("barrack_dlg_queue_wait_title", 1, 5));

    trigger<BarrackQueueCompleted>();
    // With no queue left both sections are hidden as soon as the reply is applied, so no time is
    // advanced before the checks.
    receiveInfo("");
    EXPECT_FALSE(shown(panel, "img_building_title_back"));
    EXPECT_FALSE(shown(panel, "img_wait_title_back"));
}

}  // namespace
