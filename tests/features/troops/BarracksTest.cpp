#include <map>

#include <fmt/format.h>

#include "app/events/Queues.h"
#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "features/city/windows/BarrackDialog.h"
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
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kBarracks = 5;
constexpr int kOtherBarracks = 6;
// The places of the two barracks, 1-2-3 and 1-4-5, give their queues' codes.
constexpr int kOurQueues = 123;
constexpr int kOtherQueues = 145;

class BarracksTest : public HandlerTest {
protected:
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

    BarrackDialog* open() {
        routes::showBuildingWindow(kBarracks);
        advance(0.6f);
        return view().getDialog<BarrackDialog>();
    }

    static std::string queue(int qid, int xy, int state, int timeLeft) {
        return fmt::format(R"({{"qid": {}, "sid": 2, "sname": "Militia", "count": 10, "xy": {}, "state": {},
                               "timeLeft": {}, "originalTimeLeft": 600}})",
                           qid, xy, state, timeLeft);
    }

    /// The window's information, with one kind of soldier and these queues.
    static void receiveInfo(const std::string& queues) {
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
    receiveInfo(queue(1, kOurQueues, 1, 300) + "," + queue(2, kOtherQueues, 1, 900) + "," +
                queue(3, kOurQueues, 0, 600));
    EXPECT_EQ(window->currentPanel(), BarrackDialog::Panel::Build) << "a barracks of level 5 opens on its soldiers";
    ASSERT_EQ(window->draftQueues().size(), 2u);
    EXPECT_EQ(window->draftQueues()[1].qid, 3);
    EXPECT_FLOAT_EQ(window->secondsLeft(), 300);

    MemBarrackQueue other{.qid = 2, .state = 1, .timeLeft = 10, .xy = kOtherQueues};
    trigger<BarrackQueueSpedUp>(other);
    EXPECT_FLOAT_EQ(window->secondsLeft(), 300) << "another barracks' goods leave this countdown";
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

    advance(0.6f);
    forget();
    auto* waiting = tab->find<DynamicVListView>("img_wait_title_back/list_back");
    ASSERT_NE(waiting, nullptr);
    ASSERT_EQ(waiting->getItemCount(), 1);
    tapOn(waiting->getCreatedWidgetAt(0), "btn_cancel");
    advance(0.6f);
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Army/stopDraftQueue"));
    EXPECT_EQ(lastRequest["qid"].asInt(), 3);
    EXPECT_EQ(lastRequest["x"].asInt(), 2);
    EXPECT_EQ(lastRequest["y"].asInt(), 3);

    // The window, not the tab, applies the reply.
    receive("Army/stopDraftQueue", R"({"stopedQid": 3, "armys": [], "queues": []})");
    EXPECT_THAT(window->draftQueues(), IsEmpty());
}

TEST_F(BarracksTest, FinishingAtOnceForMuchGoldAsksFirstUnlessToldNeverAndBuysWhatIsShort) {
    BarrackDialog* window = open();
    receiveInfo("");
    Settings::kNeverShowDraftWarning.set(false);
    MemBarrackArmy militia = window->armies().front();
    militia.draftTime = 600;
    auto* dialog = openDialog<DraftArmyDialogWithAdd>(kBarracks, militia, 400, false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->count(), 10) << "cautious until ten queues have been started";
    advance(0.6f);
    for (int press = 0; press < 10; ++press) tapOn(dialog, "img_back/btn_add");
    ASSERT_EQ(dialog->count(), 400);
    // 400 militia need 24,000 food of the 5,000 held, and 400 people of the 1,000.
    EXPECT_TRUE(dialog->isLackRes());
    const int price = dialog->nowGold();
    EXPECT_GE(price, 1000);

    writablePlayer().user.money = price - 1;
    forget();
    tapOn(dialog, "img_back/btn_build_now");
    advance(0.6f);
    auto* warning = view().getDialog<BarrackDraftGoldWarningDialog>();
    ASSERT_NE(warning, nullptr);
    tapOn(warning, "img_back/chk_never_show");
    tapOn(warning, "img_back/btn_cancel");
    advance(0.6f);
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_TRUE(Settings::kNeverShowDraftWarning.get()) << "the box counts whichever button closed the question";

    tapOn(dialog, "img_back/btn_build_now");
    EXPECT_THAT(requests, IsEmpty()) << "short of gold, nothing is sent";
    auto* gold = view().getDialog<NoEnoughGoldDialog>();
    ASSERT_NE(gold, nullptr) << "short of gold, the gems are offered";
    gold->hideDialog();
    advance(0.6f);

    writablePlayer().user.money = price;
    tapOn(dialog, "img_back/btn_build_now");
    tapOn(dialog, "img_back/btn_build_now");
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
    receive("Goods/getGoodsByGids", R"({"goodsList": [{"gid": 57, "count": 0}, {"gid": 59, "count": 0}]})");
    // The shop sells 57 only, and names an offer of 59 with no id.
    receive("Shop/getShopInfoByGids",
            R"({"goodsList": [{"id": 0, "gid": 59, "oriPrice": 10}, {"id": 41, "gid": 57, "oriPrice": 30}]})");
    advance(0.6f);
    auto* list = dialog->find<DynamicVListView>("img_back/list_back");
    ASSERT_EQ(list->getItemCount(), 2);
    auto* charter = list->getCreatedWidgetAt(0);
    auto* drum = list->getCreatedWidgetAt(1);
    EXPECT_FALSE(drum->find<Widget>("btn_buy")->isEnabled()) << "an offer without an id would buy nothing";
    forget();
    tapOn(charter, "btn_buy");
    tapOn(charter, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Shop/buyGoodsAndUse")) << "a double tap buys once";
    EXPECT_EQ(lastRequest["id"].asInt(), 41);

    receive("Shop/buyGoodsAndUse", R"({"gid": 57, "count": 1, "addPeople": 500})");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<AddDraftPopulationDialog>(), nullptr);
}

TEST_F(BarracksTest, TheLastOwnedGoodsIsUsedTheNewCountShownAndTheDialogCloses) {
    auto* dialog = openDialog<AddDraftPopulationDialog>();
    ASSERT_NE(dialog, nullptr);
    advance(0.6f);
    receive("Goods/getGoodsByGids",
            R"({"goodsList": [{"gid": 59, "count": 1, "name": "Charter"}, {"gid": 57, "count": 0}]})");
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
    record<NeedsChanged>();
    tapOn(charter, "btn_use");
    EXPECT_THAT(requests, ElementsAre("Goods/useGoods"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 59);
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    receive("Goods/useGoods", R"({"goods": {"gid": 59, "count": 0}})");
    EXPECT_EQ(text(*charter, "imageview_own_count/text_count"), "0");
    EXPECT_THAT(events, Are<NeedsChanged>());
    EXPECT_THAT(requests, testing::Contains(std::string(kSyncResources)));
    EXPECT_EQ(dialog->getDialogShowState(), DialogShowState::Hiding);
}

TEST_F(BarracksTest, DissolvingGivesBackAThirdOfTheCostsAndThePeopleAtTheNextRefresh) {
    const MemBarrackArmy pikes{
        .count = 1000, .foodNeed = 100, .ironNeed = 7, .peopleNeed = 2, .sid = 2, .sname = "Pike"};
    auto* dissolve = openDialog<DissolveArmyDialog>(kBarracks, pikes, false);
    ASSERT_NE(dissolve, nullptr);
    advance(0.6f);
    Widget& back = *dissolve->find<Widget>("img_back/img_need_back");
    const Widget& place = *dissolve->find<Widget>("img_back/img_need_back/pnl_need_pos");
    std::vector<ArmyDraftNeedItem*> lines;
    for (Widget* child : back.widgetChildren())
        if (auto* line = dynamic_cast<ArmyDraftNeedItem*>(child)) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    const NeedKind kinds[] = {NeedKind::Food, NeedKind::Iron, NeedKind::FreePeople};
    const int perThousand[] = {static_cast<int>(1000.f * (100 * 0.33f)), static_cast<int>(1000.f * (7 * 0.33f)), 2000};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]->kind(), kinds[i]);
        EXPECT_FLOAT_EQ(lines[i]->position().x, place.position().x + static_cast<float>(i) * place.contentSize().width);
        EXPECT_FLOAT_EQ(lines[i]->position().y, place.position().y);
    }
    tapOn(dissolve, "img_back/btn_add");
    EXPECT_EQ(dissolve->find<Slider>("img_back/img_bar_back/bar_count")->percent(), 100.f);
    EXPECT_EQ(text(*lines[0], "lbl_count"), StringUtil::intToFormatString(0, 1)) << "until the next refresh";
    advance(0.5f);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(text(*lines[i], "lbl_count"), StringUtil::intToFormatString(perThousand[i], 1)) << i;
}

}  // namespace

TEST_F(BarracksTest, CountsOfSoldiersAndPeopleAreWrittenAsPlainNumbers) {
    const MemBarrackArmy militia{.count = 12500, .peopleNeed = 1, .sid = 2, .sname = "Militia"};
    const auto label = [](Widget* root, const char* path) { return root->find<Label>(path)->text(); };
    auto* item = addWidget<ArmyItem>();
    ASSERT_NE(item, nullptr);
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
    heavy.peopleNeed = 200;
    auto* draft = openDialog<DraftArmyDialogWithAdd>(kBarracks, heavy, 4000, false);
    ASSERT_NE(draft, nullptr);
    ASSERT_EQ(draft->count(), 10);
    EXPECT_EQ(label(draft, "img_back/lbl_max"), "4000");
    EXPECT_EQ(label(draft, "img_back/img_need_back/lbl_idle"), "2000 / <font color='#ff0000'>1000</font>");
}

TEST_F(BarracksTest, TheBatchDraftPutsEachFigureJustAfterItsTitle) {
    MemBarrackArmy militia{.draftTime = 10, .peopleNeed = 1, .sid = 2, .sname = "Militia"};
    militia.armyBuildings = {{.level = 1, .usedQueue = 0, .xy = 123}, {.level = 1, .usedQueue = 2, .xy = 145}};
    auto* batch = openDialog<VipDraftDialog>(kBarracks, militia, 0, false);
    ASSERT_NE(batch, nullptr);
    ASSERT_EQ(batch->count(), 10);
    const std::string info = "img_back/img_queue_info/";
    const auto left = [](const Label& label) {
        return label.position().x - label.anchorPoint().x * label.size().width;
    };
    for (const char* name : {"lbl_barrack_count", "lbl_queue", "lbl_total_time", "lbl_real_time"}) {
        const auto& title = *batch->find<Label>(info + name + "_title");
        const auto& value = *batch->find<Label>(info + name);
        EXPECT_FLOAT_EQ(left(value), left(title) + title.textSize().width + 5) << name;
        EXPECT_FLOAT_EQ(value.position().y, title.position().y) << name;
    }
    EXPECT_EQ(batch->find<Label>(info + "lbl_barrack_count")->text(), "1/2") << "the full barracks takes none";
    EXPECT_EQ(batch->find<Label>(info + "lbl_queue")->text(), "1/2");
}

TEST_F(BarracksTest, TheDetailListsEqualConditionsOnceInTheirColoursAndPutsAWideValueUnderItsTitle) {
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
    ASSERT_EQ(list->itemCount(), 2);
    std::map<std::string, Color3> lines;
    for (Widget* row : list->items()) {
        auto* label = dynamic_cast<Label*>(row);
        ASSERT_NE(label, nullptr);
        lines.emplace(label->text(), label->color());
    }
    const std::string need = LocalizationManager::getInstance().getString("army_tab_need");
    EXPECT_EQ(lines.at(need + " Forge Lv.3"), Color3(255, 0, 0));
    EXPECT_EQ(lines.at(need + " <Hall> Lv.2"), Color3(0, 255, 0)) << "a name stays plain text";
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
    detail->dealAttrPosition(*title, *value);
    EXPECT_FLOAT_EQ(title->fontSize(), 20);
    EXPECT_FLOAT_EQ(value->position().x, title->position().x + 30);
    EXPECT_LT(value->position().y, title->position().y);
    title->setText("Atk");
    detail->dealAttrPosition(*title, *value);
    EXPECT_FLOAT_EQ(value->position().x, title->position().x + title->textSize().width + 3);
    EXPECT_FLOAT_EQ(value->position().y, title->position().y);
}
