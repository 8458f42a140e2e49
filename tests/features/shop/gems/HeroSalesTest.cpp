/*
 * Runs the hero sale dialogs through the game's own routes: a test opens a dialog, feeds it server
 * replies or pushes as JSON, taps its buttons, then checks the widgets, the requests sent and the
 * player store. Two layout rules are checked as plain functions first. Waits of 0.6 s between
 * steps let a dialog finish sliding in or out before it is tapped or looked up again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/shop/gems/HeroSales.h"
#include "routes/Events.h"
#include "routes/Shop.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "util/LocalizationManager.h"
#include "util/ServerClock.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The bought hero stands second and the placeholder with id 0 last, so the tests can tell the
// dialog's sorting from the reply's order. A `firstBuyInTime` of 1 makes the discount price count.
constexpr std::string_view kLegends = R"({"firstBuyInTime": 1, "heroList": [
    {"id": 999998, "name": "Berengar", "price": 3000, "discountPrice": 2000},
    {"id": 999999, "name": "Aldous", "price": 3000, "discountPrice": 2000, "hasBuy": 1,
     "talentList": [{"talentId": 101001}, {"talentId": 207001}]},
    {"id": 0, "name": "Nobody"}]})";

class HeroSalesTest : public HandlerTest {
protected:
    static std::string textAt(engine::Widget& root, std::string_view path) {
        auto* label = root.find<engine::Label>(path);
        return label ? label->text() : "<none>";
    }
};

TEST(HeroSaleRulesTest, TalentsAndMedalsStandWhereTheirCountPutsThem) {
    // Rows lie 105 apart, and each further talent lifts the top one by 55: y = 50 + 55 * (count -
    // 1) - 105 * i. For the last of four that is 50 + 165 - 315 = -100.
    const std::pair<int, std::vector<float>> talents[] = {
        {1, {50}}, {2, {105, 0}}, {3, {160, 55, -50}}, {4, {215, 110, 5, -100}}};
    for (const auto& [count, ys] : talents) {
        for (int i = 0; i < count; ++i) EXPECT_EQ(saleTalentY(i, count), ys[static_cast<std::size_t>(i)]) << count;
    }
    // Four medals fit in a row of 190, and one place is kept for the coming-soon medal. Three
    // heroes plus that medal fill one row; four heroes need a second, so index 4 drops to y 0.
    EXPECT_EQ(medalsHeight(4), 380);
    EXPECT_EQ(medalPosition(3, 380), (engine::Vec2{492, 190}));
    EXPECT_EQ(medalPosition(4, 380), (engine::Vec2{0, 0}));
    EXPECT_EQ(medalsHeight(3), 190);
    EXPECT_EQ(medalPosition(3, 190), (engine::Vec2{492, 0}));
}

TEST_F(HeroSalesTest, OnlyThePurchaseThatTheSaleStartedMarksTheHeroBought) {
    writablePlayer().heroSaleBought = false;
    // Stale goods from another purchase, which the tap on buy must clear.
    writablePlayer().purchaseGoods = {MemGood{.name = "from a pack never paid"}};
    MemSaleHero hero{.name = "Wulfric", .googleKey = "hero_sale_1", .price = 1999, .isSale = 1};
    // A sale already five seconds over must clamp its clock to zero, not count below it, and still
    // offer the button.
    hero.endtime = static_cast<int>(serverSeconds()) - 5;
    routes::showSaleHero(hero);
    advance(0.6f);
    auto* sale = view().getDialog<SaleSuperHeroDialog>();
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(textAt(*sale, "img_back/img_end_back/lbl_time"), "00:00:00");
    EXPECT_TRUE(shown(*sale, "img_back/btn_buy"));

    // A payment arrives while the dialog is open but before its button was tapped, so it must not
    // count as the hero's.
    receivePush(4004, R"({"user": {"uid": 7, "money": 1000}, "dollar": 499})");
    EXPECT_FALSE(writablePlayer().heroSaleBought);
    EXPECT_NE(view().getDialog<SaleSuperHeroDialog>(), nullptr);

    // Drops the shell calls made so far, so that the match below can come from this tap alone.
    shell.takeCalls();
    tapOn(sale, "img_back/btn_buy");
    EXPECT_THAT(shell.takeCalls(), Contains(HasSubstr("startPurchase(hero_sale_1")));
    EXPECT_TRUE(writablePlayer().purchaseGoods.empty());
    receivePush(4004, R"({"user": {"uid": 7, "money": 1000}, "dollar": 1999})");
    EXPECT_TRUE(writablePlayer().heroSaleBought);
    advance(0.6f);
    EXPECT_EQ(view().getDialog<SaleSuperHeroDialog>(), nullptr);

    // With `isSale` off the same dialog shows the hero without an offer: the description takes the
    // place of price and button.
    hero.isSale = 0;
    routes::showSaleHero(hero);
    sale = view().getDialog<SaleSuperHeroDialog>();
    EXPECT_FALSE(shown(*sale, "img_back/btn_buy"));
    EXPECT_FALSE(shown(*sale, "img_back/lbl_detail"));
    EXPECT_TRUE(shown(*sale, "Label_description"));
}

TEST_F(HeroSalesTest, TheLegendsAreListedInOrderBoughtForGemsAndReloaded) {
    routes::showOneYearSaleHero();
    advance(0.6f);
    auto* list = view().getDialog<OneYearSaleHeroDialog>();
    ASSERT_NE(list, nullptr);
    EXPECT_THAT(requests, ElementsAre("Event/getOldLegendHero"));
    receive("Event/getOldLegendHero", kLegends);
    ASSERT_EQ(list->medals().size(), 3U);
    EXPECT_EQ(list->medals()[0]->getHero().id, 999999);
    // One row of three and the coming-soon medal: all in the single row that the medals' height makes.
    EXPECT_EQ(list->medals()[0]->position(), engine::Vec2(0, 0));
    EXPECT_EQ(list->medals()[2]->position(), engine::Vec2(328, 0));
    EXPECT_EQ(list->medals()[2]->getHero().id, 0);
    EXPECT_TRUE(shown(*list->medals()[0], "img_got"));
    EXPECT_FALSE(shown(*list->medals()[1], "img_got"));

    // The placeholder with id 0 has no detail to open.
    tapOn(list->medals()[2]);
    advance(0.6f);
    EXPECT_EQ(view().getDialog<OneYearHeroDetailDialog>(), nullptr);

    tapOn(list->medals()[0]);
    advance(0.6f);
    auto* bought = view().getDialog<OneYearHeroDetailDialog>();
    ASSERT_NE(bought, nullptr);
    EXPECT_TRUE(shown(*bought, "img_back/btn_cannot_buy"));
    EXPECT_FALSE(shown(*bought, "img_back/btn_buy"));
    // One row for each of the hero's two talents.
    EXPECT_EQ(bought->find<engine::Widget>("img_back/pnl_skill")->widgetChildren().size(), 2U);
    bought->hideDialog();
    advance(0.6f);

    tapOn(list->medals()[1]);
    advance(0.6f);
    auto* detail = view().getDialog<OneYearHeroDetailDialog>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(textAt(*detail, "img_back/btn_buy/imageview_cost/lbl_cost"), "2000");
    forget();
    tapOn(detail, "img_back/btn_buy");
    EXPECT_THAT(requests, ElementsAre("Event/buyOldLegendHero"));
    EXPECT_EQ(lastRequest["heroId"], 999998);
    // Forgetting the purchase request first proves that the list request checked below was sent in
    // answer to the reply.
    forget();
    receive("Event/buyOldLegendHero", R"({"heroId": 999998, "money": 3000})");
    EXPECT_EQ(writablePlayer().user.money, 3000);
    EXPECT_TRUE(shown(*list->medals()[1], "img_got"));
    EXPECT_THAT(requests, ElementsAre("Event/getOldLegendHero"));
    EXPECT_THAT(toasts(), Contains(HasSubstr("Berengar")));

    // The reload replaces the medals, the one still to come included.
    receive("Event/getOldLegendHero", kLegends);
    EXPECT_EQ(list->medals().size(), 3U);
    // The container holds one child more than `medals()`, which leaves out the coming-soon medal.
    // Old medals left behind by the reload would raise this count.
    EXPECT_EQ(list->find<engine::ScrollView>("img_back/panel_scroll_view")->container().widgetChildren().size(), 4U);
}

TEST_F(HeroSalesTest, TheSaleWritesItsWholeUnitPriceAndTheLegendsDetailItsPlainNumbersAndTalentsInARow) {
    MemSaleHero hero{.name = "Wulfric", .googleKey = "hero_sale_1", .price = 1999, .isSale = 1};
    // 3725 s is 1 h 2 min 5 s, so the clock reads one second less once 1.6 s have been advanced.
    hero.endtime = static_cast<int>(serverSeconds()) + 3725;
    routes::showSaleHero(hero);
    advance(0.6f);
    auto* sale = view().getDialog<SaleSuperHeroDialog>();
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(textAt(*sale, "img_back/lbl_detail"), tr("sale_super_hero_buy_detail_rmb", 19))
        << "cents cut, not rounded";
    advance(1.0f);
    EXPECT_EQ(textAt(*sale, "img_back/img_end_back/lbl_time"), "01:02:04");
    view().removeAllDialogs();
    advance(0.6f);

    routes::showOneYearSaleHero();
    advance(0.6f);
    auto* list = view().getDialog<OneYearSaleHeroDialog>();
    ASSERT_NE(list, nullptr);
    // Here `firstBuyInTime` is 0, so the full price of 3000 applies although a discount price is
    // given. Talent 101001 comes twice on purpose: duplicates keep a row each.
    receive("Event/getOldLegendHero", R"({"firstBuyInTime": 0, "heroList": [
        {"id": 999998, "name": "Berengar", "price": 3000, "discountPrice": 2000, "level": 60,
         "commandBase": 12345, "affairsBase": 1001, "braveryBase": 2002, "wisdomBase": 3003,
         "talentList": [{"talentId": 101001}, {"talentId": 207001}, {"talentId": 101001}]}]})");
    ASSERT_EQ(list->medals().size(), 1U);
    tapOn(list->medals()[0]);
    advance(0.6f);
    auto* detail = view().getDialog<OneYearHeroDetailDialog>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(textAt(*detail, "img_back/btn_buy/imageview_cost/lbl_cost"), "3000") << "no discount: the price";
    EXPECT_EQ(textAt(*detail, "img_back/pnl_attri/lbl_leadership"), "12345");
    EXPECT_EQ(textAt(*detail, "img_back/pnl_attri/lbl_affair"), "1001");
    EXPECT_EQ(textAt(*detail, "img_back/pnl_attri/lbl_bravery"), "2002");
    EXPECT_EQ(textAt(*detail, "img_back/pnl_attri/lbl_wisdom"), "3003");
    EXPECT_EQ(textAt(*detail, "img_back/lbl_description"), tr("buy_hero_detail_not_captured"));
    std::vector<engine::Vec2> talents;
    for (const engine::Widget* row : detail->find<engine::Widget>("img_back/pnl_skill")->widgetChildren()) {
        talents.push_back(row->position());
    }
    // Three talents stand side by side, 325 apart, all at y 0.
    EXPECT_THAT(talents, ElementsAre(engine::Vec2(0, 0), engine::Vec2(325, 0), engine::Vec2(650, 0)));
    forget();
    tapOn(detail, "img_back/btn_buy");
    EXPECT_THAT(requests, ElementsAre("Event/buyOldLegendHero"));
    EXPECT_EQ(lastRequest["cityId"], kCityId);
}

}  // namespace
