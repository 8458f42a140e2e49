/*
 * Checks the buff rules first as plain functions over goods, end times and a given clock value,
 * then the dialog built on them through the game's own screens. The dialog tests share one rhythm:
 * open it by its route, answer the pending request with receive, let time pass with advance, then
 * read widgets, requests and toasts. A reply has to come before the widgets it fills are looked
 * up, and end times are built from serverSeconds so they stay relative to the clock the dialog
 * reads.
 */
#include <fmt/format.h>

#include "app/events/City.h"
#include "app/events/Troops.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/troops/buffs/BuffRules.h"
#include "features/troops/buffs/BufferDialog.h"
#include "features/troops/buffs/BufferTrickPanel.h"
#include "routes/Troops.h"
#include "support/game/HandlerTest.h"
#include "ui/widgets/GeneralTitleBar.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace buffRules;
using testing::ElementsAre;

namespace {

// Groups hold positions in the goods list, not gids. Goods 21 and 23 share subType 3 and become
// {0, 2}; goods 22 and 24 name no subType, and that missing kind doesn't join them, so each gets a
// row of its own.
TEST(BuffRulesTest, GoodsOfAKindShareARowWhoseBuffIsTheFirstStillRunning) {
    const std::vector<MemGood> goods{{.gid = 21, .subType = 3}, {.gid = 22}, {.gid = 23, .subType = 3}, {.gid = 24}};
    EXPECT_THAT(groupGoods(goods), ElementsAre(Group{0, 2}, Group{1}, Group{3}));

    constexpr std::int64_t kNow = 1000;
    // Keyed by gid. Against a clock of 1000 the first ends at 1060 and still runs, the second
    // ended at 999.
    Buffs buffs{{23, {.endtime = kNow + 60, .gid = 23}}, {24, {.endtime = kNow - 1, .gid = 24}}};
    // The answer is a gid, with 0 for none. Position 0 is goods 21, which has no entry, so the
    // search goes on to position 2 and finds 23.
    EXPECT_EQ(runningBuffOf(buffs, goods, {0, 2}, kNow), 23) << "the second goods' buff stands for the row";
    EXPECT_EQ(runningBuffOf(buffs, goods, {3}, kNow), 0) << "a buff that ran out counts no more";
    EXPECT_EQ(runningBuffOf(buffs, goods, {7}, kNow), 0) << "an index past the goods is passed over";

    // A use of goods 21 lengthens the buff of its kind, which goods 23 gave; one of a kind without a running buff
    // starts its own.
    EXPECT_EQ(applyUse(buffs, goods, {.endtime = 5000, .gid = 21, .subType = 3}, kNow), 23);
    // The entry under 23 moves from 1060 to 5000, although the use named goods 21; the returned
    // gid tells which entry was changed.
    EXPECT_EQ(buffs.at(23).endtime, 5000);
    // The entry of goods 24 ran out at 999, so it can't be lengthened and is started again under
    // its own gid with the new end.
    EXPECT_EQ(applyUse(buffs, goods, {.endtime = 7000, .gid = 24, .id = 4}, kNow), 24);
    EXPECT_EQ(buffs.at(24).endtime, 7000);
}

TEST(BuffRulesTest, TheIconFollowsTheKind) {
    struct Case {
        int subType;
        int goodsId;
        std::string picture;
    };
    // Three outcomes: kinds 3 and 24 have a picture and goods id 0, kinds 10 and 12 show a fixed
    // goods whatever was passed, and the others fall back to the goods passed in.
    const Case cases[] = {{0, 40, ""},   {11, 40, ""}, {3, 0, "KarthaneUI/buffer_ui/buffer_icon_subtype_3.jpg"},
                          {10, 117, ""}, {12, 12, ""}, {24, 0, "KarthaneUI/buffer_ui/buffer_icon_subtype_24.jpg"},
                          {30, 0, ""}};
    for (const Case& one : cases) {
        // The same 40 goes in for each case, so a 40 coming back proves the fallback was taken.
        const Icon icon = iconOf(one.subType, 40);
        EXPECT_EQ(icon.goodsId, one.goodsId) << one.subType;
        EXPECT_EQ(icon.picture, one.picture) << one.subType;
    }
}

/// The descendants of a kind, in drawing order.
template <class T>
std::vector<T*> all(Widget* root) {
    // A match comes before the matches inside it, and the root itself is never included. The
    // pointers are borrowed from the widget tree, so search again after a step that may remove
    // widgets.
    std::vector<T*> found;
    for (Widget* child : root->widgetChildren()) {
        if (auto* one = dynamic_cast<T*>(child)) found.push_back(one);
        for (T* deeper : all<T>(child)) found.push_back(deeper);
    }
    return found;
}

class BuffsTest : public HandlerTest {
protected:
    // The flag picks the tab and with it the first request: Buffer/getCityBuffer for true,
    // Buffer/getUserBuffer for false. The result is null when no such dialog is up, hence the
    // ASSERT_NE in each test.
    BufferDialog* open(bool tricks) {
        routes::showBuffs(tricks);
        advance(0.6f);
        return view().getDialog<BufferDialog>();
    }

    // Serves list rows and the detail panel alike, since both hold an img_bar_back; the widget
    // must exist, as the lookup isn't checked.
    static bool barShown(GameWidget& row) { return row.find<Widget>("img_bar_back")->isEnabled(); }
};

TEST_F(BuffsTest, RowsShowTheTimeOfTheirRunningBuffUntilItEnds) {
    BufferDialog* dialog = open(false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, ElementsAre("Buffer/getUserBuffer"));
    const std::int64_t now = serverSeconds();
    // Three goods make two rows, because 601 and 602 share subType 1. The running buff belongs to
    // 602, the second of them, and only 601 carries the text for the row.
    receive("Buffer/getUserBuffer", fmt::format(R"({{"bufferList": [{{"gid": 602, "endtime": {}}},
                                                                   {{"gid": 12, "endtime": {}}}],
        "goodsList": [{{"gid": 601, "subType": 1, "subTypeDes": "Food", "count": 0}},
                      {{"gid": 12, "name": "Peace Treaty", "subType": 12}},
                      {{"gid": 602, "subType": 1, "count": 2}}]}})",
                                                now + 5, now - 10));
    auto* panel = dynamic_cast<BufferPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->groups().size(), 2u);
    advance(0.1f);
    auto rows = all<BufferItem>(panel->find<Widget>("list_buffer"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->find<Label>("lbl_intro")->text(), "Food");
    EXPECT_TRUE(barShown(*rows[0])) << "the second goods of the kind runs";
    EXPECT_FALSE(barShown(*rows[1])) << "the peace ran out ten seconds ago";
    // The food boost had five seconds when the reply was built, so six more carry the clock past
    // its end with no further reply.
    advance(6);
    EXPECT_FALSE(barShown(*rows[0])) << "and the food boost has now";

    // The peace is bought only when its cool-down allows.
    panel->showDetail(1);
    advance(0.6f);
    ASSERT_NE(panel->detail(), nullptr);
    auto goods = all<BufferGoodItem>(panel->detail());
    ASSERT_EQ(goods.size(), 1u);
    // Empties the recorded requests, so the checks below see only what the taps cause.
    forget();
    tapOn(goods[0], "btn_buy");
    EXPECT_TRUE(requests.empty()) << "nothing is bought before the offer";
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 12, "gid": 12, "oriPrice": 150}]})");
    tapOn(goods[0], "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Goods/getGoodsCdTime"));
    // With 600 seconds left the purchase stops here, and a toast is shown in its place.
    receive("Goods/getGoodsCdTime", R"({"cdTime": 600})");
    EXPECT_THAT(requests, ElementsAre("Goods/getGoodsCdTime")) << "no purchase while the cool-down runs";
    EXPECT_EQ(toasts().size(), 1u);
}

TEST_F(BuffsTest, TheStratagemTabListsTheOwnFirstAndReadsAgainAfterAUse) {
    BufferDialog* dialog = open(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, ElementsAre("Buffer/getCityBuffer"));
    receive("Buffer/getCityBuffer", R"({"bufferList": [{"trickId": 2, "name": "Drums"}, {"trickId": 7, "name": "Wells"},
                                                       {"trickId": 5, "name": "Gates"}]})");
    auto* panel = dynamic_cast<BufferTrickPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(panel, nullptr);
    // Flattening the rows to strings lets one comparison cover section, order and colour. The
    // reply's order 2, 7, 5 becomes 2, 5 under the first title and 7 under the second.
    std::vector<std::string> rows;
    for (GameWidget* row : panel->rows()) {
        if (dynamic_cast<BufferTrickTitleMy*>(row)) rows.push_back("mine");
        if (dynamic_cast<BufferTrickTitleOther*>(row)) rows.push_back("others");
        if (auto* item = dynamic_cast<BufferTrickItem*>(row)) {
            const bool red = item->find<Widget>("img_back_red")->isEnabled();
            rows.push_back(fmt::format("{}{}", item->buff().trickId, red ? " red" : ""));
        }
    }
    EXPECT_THAT(rows, ElementsAre("mine", "2", "5", "others", "7 red"));

    forget();
    // The open panel listens for this event and asks for the whole list again instead of patching
    // its rows.
    trigger<LogicTriggerEvent::TrickApplied>();
    EXPECT_THAT(requests, ElementsAre("Buffer/getCityBuffer"));
    receive("Buffer/getCityBuffer", R"({"bufferList": []})");
    ASSERT_EQ(panel->rows().size(), 2u) << "the two titles stand over empty sections";
    // The y axis points up, so the first title has the larger value.
    EXPECT_GT(panel->rows()[0]->position().y, panel->rows()[1]->position().y) << "hanging from the top";
}

}  // namespace

namespace {

TEST_F(BuffsTest, TheDetailComesInFromTheRightAndItsGoodsWaitForTheirOffers) {
    // Recording has to start before the dialog opens, as the event is sent on the way.
    record<LogicTriggerEvent::BufferDialogOpened>();
    BufferDialog* dialog = open(false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(events, Are<LogicTriggerEvent::BufferDialogOpened>());
    const auto bars = all<GeneralTitleBar>(dialog);
    ASSERT_FALSE(bars.empty());
    GeneralTitleBar* bar = bars.front();
    EXPECT_EQ(bar->zOrder(), 2);
    EXPECT_FLOAT_EQ(bar->position().y, 962) << "220 below the top of the page";
    EXPECT_EQ(text(*bar, "txt_title"), tr("buffer_dialog_title"));

    const std::int64_t now = serverSeconds();
    receive("Buffer/getUserBuffer", fmt::format(R"({{"bufferList": [{{"gid": 601, "endtime": {}}}],
        "goodsList": [{{"gid": 601, "name": "Harvest", "subType": 1, "subTypeDes": "Food", "count": 12500}},
                      {{"gid": 603, "name": "Feast", "subType": 1, "count": 0}}]}})",
                                                now + 3725));
    auto* panel = dynamic_cast<BufferPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(panel, nullptr);
    advance(0.1f);
    auto rows = all<BufferItem>(panel->find<Widget>("list_buffer"));
    ASSERT_EQ(rows.size(), 1u);
    // The expected text is worked out from the clock as it stands now, since advance has moved it
    // on from the moment the reply was built.
    EXPECT_EQ(text(rows[0], "img_bar_back/lbl_bar_time"),
              TimeUtil::getDurationFullStringSeconds(now + 3725 - serverSeconds()));

    const float x = panel->position().x;
    forget();
    panel->showDetail(0);
    BufferDetailPanel* detail = panel->detail();
    ASSERT_NE(detail, nullptr);
    // The detail sits inside the panel, 720 to the right. Sliding the panel left by 720 therefore
    // brings it to where the list was.
    EXPECT_EQ(detail->position(), Vec2(720, 0));
    EXPECT_EQ(detail->zOrder(), 100);
    // One offer request goes out for each goods of the group, here 601 and 603.
    EXPECT_THAT(requests, ElementsAre("Shop/getShopInfoByGids", "Shop/getShopInfoByGids"));
    advance(0.6f);
    EXPECT_FLOAT_EQ(panel->position().x, x - 720);
    auto goods = all<BufferGoodItem>(detail);
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_FALSE(goods[0]->isShown()) << "until its offer is known";
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 70, "gid": 601, "oriPrice": 1500}]})");
    EXPECT_TRUE(goods[0]->isShown());
    EXPECT_EQ(text(goods[0], "imageview_own_count/text_count"), "12,500");
    EXPECT_EQ(text(goods[0], "btn_buy/imageview_cost/text_cost"), "1,500");
    // This second reply answers for goods 603. With a count of 0 and no offer there is nothing to
    // use or buy, so its row leaves the tree and the rows are searched anew.
    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    EXPECT_EQ(all<BufferGoodItem>(detail).size(), 1u) << "none owned and none for sale";

    panel->hideDetail();
    // The pointer is cleared at once, while the widget's absence from the tree is checked only
    // after the slide back.
    EXPECT_EQ(panel->detail(), nullptr);
    advance(0.6f);
    EXPECT_FLOAT_EQ(panel->position().x, x);
    EXPECT_TRUE(all<BufferDetailPanel>(panel).empty());
}

TEST_F(BuffsTest, APeaceInItsCoolDownTellsHowLongItStillRuns) {
    BufferDialog* dialog = open(false);
    ASSERT_NE(dialog, nullptr);
    receive("Buffer/getUserBuffer",
            R"({"bufferList": [], "goodsList": [{"gid": 12, "name": "Peace", "subType": 12}]})");
    auto* panel = dynamic_cast<BufferPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(panel, nullptr);
    panel->showDetail(0);
    advance(0.6f);
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 12, "gid": 12, "oriPrice": 150}]})");
    auto goods = all<BufferGoodItem>(panel->detail());
    ASSERT_EQ(goods.size(), 1u);
    forget();
    tapOn(goods[0], "btn_buy");
    ASSERT_THAT(requests, ElementsAre("Goods/getGoodsCdTime"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 12);
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    // A cool-down of 3700 seconds is 1 hour, 1 minute and 40 seconds; the toast joins the prefix
    // and that duration.
    receive("Goods/getGoodsCdTime", R"({"cdTime": 3700})");
    EXPECT_THAT(toasts(), ElementsAre(tr("toast_item_cd_time") + TimeUtil::getDurationStringSeconds(3700)));
    forget();
    tapOn(goods[0], "btn_buy");
    receive("Goods/getGoodsCdTime", R"({"cdTime": 0})");
    // A cool-down of 0 lets the purchase follow directly, without a second tap.
    EXPECT_THAT(requests, ElementsAre("Goods/getGoodsCdTime", "Shop/buyGoodsAndUse"));
    EXPECT_EQ(lastRequest["id"].asInt(), 12);
    EXPECT_EQ(lastRequest["count"].asInt(), 1);
    EXPECT_EQ(lastRequest["buyType"].asInt(), 1);
}

}  // namespace

namespace {

TEST_F(BuffsTest, StratagemRowsStackFromTheBottomAndHangFromTheTopOfTheView) {
    BufferDialog* dialog = open(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(lastRequest["cityId"].asInt(), kCityId);
    const std::int64_t now = serverSeconds();
    // Four rows result: a title, Drums, a title, Wells. That's why Drums is rows[1] and Wells
    // rows[3] below. The longer time, 90,061 seconds, is one day, one hour, one minute and one
    // second.
    receive("Buffer/getCityBuffer", fmt::format(R"({{"bufferList": [{{"trickId": 2, "name": "Drums", "endtime": {}}},
                                                                   {{"trickId": 7, "name": "Wells", "endtime": {}}}]}})",
                                                now + 2, now + 90'061));
    auto* panel = dynamic_cast<BufferTrickPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(panel, nullptr);
    const auto& rows = panel->rows();
    ASSERT_EQ(rows.size(), 4u);
    // Sums the heights of the rows already passed. Walking from the last row up, each must start
    // exactly where the one beneath it ends, the last at 0.
    float below = 0;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        EXPECT_FLOAT_EQ((*row)->position().y, below);
        below += (*row)->contentSize().height;
    }
    auto* scroll = panel->find<ScrollView>("scr_list");
    const float height = scroll->contentSize().height;
    // The placement checked next is that of a list shorter than the view, so this must hold first.
    ASSERT_LT(below, height);
    EXPECT_EQ(scroll->innerContainer()->contentSize(), scroll->contentSize());
    // The rows' parent is lifted by the unused height. In a view 800 high with rows adding up to
    // 300 it would stand at 500, so the top row touches the upper edge.
    EXPECT_EQ(rows.front()->parent()->position(), Vec2(0, height - below));

    advance(0.1f);
    auto* drums = dynamic_cast<BufferTrickItem*>(rows[1]);
    ASSERT_NE(drums, nullptr);
    EXPECT_EQ(text(rows[3], "img_bar_back/lbl_bar_time"),
              TimeUtil::getDurationFullStringSeconds(now + 90'061 - serverSeconds()));
    const std::string last = TimeUtil::getDurationFullStringSeconds(0);
    // Drums had two seconds left, so it has ended by now, and its text must rest at the zero
    // duration.
    advance(4);
    EXPECT_EQ(text(drums, "img_bar_back/lbl_bar_time"), last) << "an ended stratagem keeps its last time";
}

}  // namespace

namespace {

TEST_F(BuffsTest, AUsedGoodsStartsItsKindsBuffInTheListAndTheDetail) {
    BufferDialog* dialog = open(false);
    ASSERT_NE(dialog, nullptr);
    receive("Buffer/getUserBuffer", R"({"bufferList": [],
        "goodsList": [{"gid": 601, "name": "Harvest", "subType": 1, "subTypeDes": "Food", "count": 2}]})");
    auto* panel = dynamic_cast<BufferPanel*>(dialog->getCurrentPanel());
    ASSERT_NE(panel, nullptr);
    advance(0.1f);
    auto rows = all<BufferItem>(panel->find<Widget>("list_buffer"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(barShown(*rows[0])) << "nothing runs yet";
    panel->showDetail(0);
    advance(0.6f);
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 70, "gid": 601, "oriPrice": 15}]})");
    auto goods = all<BufferGoodItem>(panel->detail());
    ASSERT_EQ(goods.size(), 1u);
    forget();
    tapOn(goods[0], "btn_use");
    ASSERT_THAT(requests, ElementsAre("Goods/useGoods"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 601);
    // Using owned goods sends city 0, unlike the cool-down request, which names the current city.
    EXPECT_EQ(lastRequest["cityId"].asInt(), 0);
    const std::int64_t now = serverSeconds();
    receive("Goods/useGoods",
            fmt::format(R"({{"goods": {{"gid": 601, "id": 9, "subType": 1, "endtime": {}}}}})", now + 7200));
    // The count drops from 2 to 1 on the reply to the use alone; the list isn't loaded again.
    EXPECT_EQ(text(goods[0], "imageview_own_count/text_count"), "1");
    advance(0.1f);
    // One reply must reach both places: the row in the list behind and the open detail each show
    // the bar.
    EXPECT_TRUE(barShown(*rows[0]));
    EXPECT_TRUE(barShown(*panel->detail()));
    EXPECT_EQ(text(rows[0], "img_bar_back/lbl_bar_time"),
              TimeUtil::getDurationFullStringSeconds(now + 7200 - serverSeconds()));
}

}  // namespace
