#include <fmt/format.h>

#include "app/events/Troops.h"
#include "engine/widgets/Label.h"
#include "features/troops/buffs/BuffRules.h"
#include "features/troops/buffs/BufferDialog.h"
#include "features/troops/buffs/BufferTrickPanel.h"
#include "routes/Troops.h"
#include "support/game/HandlerTest.h"
#include "util/ServerClock.h"

using namespace engine;
using namespace buffRules;
using testing::ElementsAre;

namespace {

TEST(BuffRulesTest, GoodsOfAKindShareARowWhoseBuffIsTheFirstStillRunning) {
    const std::vector<MemGood> goods{{.gid = 21, .subType = 3}, {.gid = 22}, {.gid = 23, .subType = 3}, {.gid = 24}};
    EXPECT_THAT(groupGoods(goods), ElementsAre(Group{0, 2}, Group{1}, Group{3}));

    constexpr std::int64_t kNow = 1000;
    Buffs buffs{{23, {.endtime = kNow + 60, .gid = 23}}, {24, {.endtime = kNow - 1, .gid = 24}}};
    EXPECT_EQ(runningBuffOf(buffs, goods, {0, 2}, kNow), 23) << "the second goods' buff stands for the row";
    EXPECT_EQ(runningBuffOf(buffs, goods, {3}, kNow), 0) << "a buff that ran out counts no more";
    EXPECT_EQ(runningBuffOf(buffs, goods, {7}, kNow), 0) << "an index past the goods is passed over";

    // A use of goods 21 lengthens the buff of its kind, which goods 23 gave; one of a kind without a running buff
    // starts its own.
    EXPECT_EQ(applyUse(buffs, goods, {.endtime = 5000, .gid = 21, .subType = 3}, kNow), 23);
    EXPECT_EQ(buffs.at(23).endtime, 5000);
    EXPECT_EQ(applyUse(buffs, goods, {.endtime = 7000, .gid = 24, .id = 4}, kNow), 24);
    EXPECT_EQ(buffs.at(24).endtime, 7000);
}

TEST(BuffRulesTest, TheIconFollowsTheKind) {
    struct Case {
        int subType;
        int goodsId;
        std::string picture;
    };
    const Case cases[] = {{0, 40, ""},   {11, 40, ""}, {3, 0, "KarthaneUI/buffer_ui/buffer_icon_subtype_3.jpg"},
                          {10, 117, ""}, {12, 12, ""}, {24, 0, "KarthaneUI/buffer_ui/buffer_icon_subtype_24.jpg"},
                          {30, 0, ""}};
    for (const Case& one : cases) {
        const Icon icon = iconOf(one.subType, 40);
        EXPECT_EQ(icon.goodsId, one.goodsId) << one.subType;
        EXPECT_EQ(icon.picture, one.picture) << one.subType;
    }
}

/// The descendants of a kind, in drawing order.
template <class T>
std::vector<T*> all(Widget* root) {
    std::vector<T*> found;
    for (Widget* child : root->widgetChildren()) {
        if (auto* one = dynamic_cast<T*>(child)) found.push_back(one);
        for (T* deeper : all<T>(child)) found.push_back(deeper);
    }
    return found;
}

class BuffsTest : public HandlerTest {
protected:
    BufferDialog* open(bool tricks) {
        routes::showBuffs(tricks);
        advance(0.6f);
        return view().getDialog<BufferDialog>();
    }

    static bool barShown(GameWidget& row) { return row.find<Widget>("img_bar_back")->isEnabled(); }
};

TEST_F(BuffsTest, RowsShowTheTimeOfTheirRunningBuffUntilItEnds) {
    BufferDialog* dialog = open(false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_THAT(requests, ElementsAre("Buffer/getUserBuffer"));
    const std::int64_t now = serverSeconds();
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
    advance(6);
    EXPECT_FALSE(barShown(*rows[0])) << "and the food boost has now";

    // The peace is bought only when its cool-down allows.
    panel->showDetail(1);
    advance(0.6f);
    ASSERT_NE(panel->detail(), nullptr);
    auto goods = all<BufferGoodItem>(panel->detail());
    ASSERT_EQ(goods.size(), 1u);
    forget();
    tapOn(goods[0], "btn_buy");
    EXPECT_TRUE(requests.empty()) << "nothing is bought before the offer";
    receive("Shop/getShopInfoByGids", R"({"goodsList": [{"id": 12, "gid": 12, "oriPrice": 150}]})");
    tapOn(goods[0], "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Goods/getGoodsCdTime"));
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
    trigger<LogicTriggerEvent::TrickApplied>();
    EXPECT_THAT(requests, ElementsAre("Buffer/getCityBuffer"));
    receive("Buffer/getCityBuffer", R"({"bufferList": []})");
    ASSERT_EQ(panel->rows().size(), 2u) << "the two titles stand over empty sections";
    EXPECT_GT(panel->rows()[0]->position().y, panel->rows()[1]->position().y) << "hanging from the top";
}

}  // namespace
