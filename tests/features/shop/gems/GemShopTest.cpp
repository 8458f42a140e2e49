/*
 * These tests drive the gem shop's dialogs and cards inside a headless game: canned server answers
 * and pushes go in, time is moved on by hand, and the requests sent, the store calls made and the
 * widgets' texts and places come out. A typical test opens a dialog, advances past its opening
 * animation, feeds it packs and then taps or reads. Requests and store calls pile up between
 * checks, so a test clears them before the step it wants to judge. Other tests skip the server and
 * build a pack in code, to check how one card or pop-up lays itself out.
 */
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "features/shop/gems/CardStyles.h"
#include "features/shop/gems/CityTopBarPromoteDialog.h"
#include "features/shop/gems/GemsRules.h"
#include "features/shop/gems/MoneyShopDialog.h"
#include "features/shop/gems/NoEnoughGoldDialog.h"
#include "features/shop/gems/PackCards.h"
#include "routes/Shop.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/ServerClock.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// Each pack plays a part: 1 has no goods and makes a low card, 2 has a countdown and one goods and
// makes a two-reward card, 3 makes a high card. Pack 4 resembles pack 1 but names a country, and
// is the one expected to be left out. The reward's 250 of 1000 feeds the progress label.
constexpr std::string_view kPacks = R"({"moneyShopList": [
    {"id": 1, "price": 499, "count": 500, "uiType": 0, "googleKey": "gold_1", "unionGiftType": 1},
    {"id": 2, "price": 999, "count": 1200, "uiType": 9, "googleKey": "gold_2", "countdownTime": 600,
     "extraGoodsList": [{"gid": 41, "name": "Gem box", "count": 2}]},
    {"id": 3, "price": 1999, "count": 12500, "uiType": 2, "trigType": 5, "googleKey": "gold_3",
     "extraGoodsList": [{"gid": 42, "name": "Silver box", "count": 1}]},
    {"id": 4, "price": 999, "count": 900, "uiType": 0, "country": "XX", "googleKey": "gold_4"}],
 "nextReward": {"currentMoney": 250, "totalMoney": 1000, "goodsList": [{"gid": 43, "count": 1}]}})";

class GemShopTest : public HandlerTest {
protected:
    // The 0.6 seconds carry the dialog past its slide-in, which is when it asks for its packs. The
    // shop comes back still without cards: a test has to receive "User/getPayInfo" itself before
    // it reads them. The result is null if the dialog did not open, so callers assert it first.
    MoneyShopDialog* openShop() {
        routes::showMoneyShop();
        advance(0.6f);
        return view().getDialog<MoneyShopDialog>();
    }

    // A missing label throws with its path, so a renamed widget ends the test with a message
    // instead of a null dereference.
    static std::string textAt(engine::Widget& root, std::string_view path) {
        auto* label = root.find<engine::Label>(path);
        if (!label) throw std::runtime_error("no " + std::string(path));
        return label->text();
    }
};

TEST_F(GemShopTest, ARefusalForWantOfGemsOpensTheGoldDialogAndItLeadsToTheShop) {
    receive("Building/upgrade", R"({"ret": 900001, "msg": "No"})");
    receive("Troops/draft", R"({"ret": 900001, "msg": "No"})");
    // Two different requests were refused with the same code, and the count of two shows that the
    // second refusal is not merged with the first.
    EXPECT_EQ(view().getDialogCount(), 2);
    advance(0.6f);
    auto* gold = view().getDialog<NoEnoughGoldDialog>();
    ASSERT_NE(gold, nullptr);
    tapOn(gold, "btn_buy");
    advance(0.6f);
    EXPECT_NE(view().getDialog<MoneyShopDialog>(), nullptr);
    EXPECT_THAT(requests, Contains("User/getPayInfo"));
}

TEST_F(GemShopTest, TheShopShowsTheCountrysPacksInOrderAndBuysOne) {
    auto* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_THAT(requests, ElementsAre("User/getPayInfo"));
    // The indicator is a plain node found by its tag, not by a path. It must exist and be hidden,
    // hence the assertion before the visibility check.
    const engine::Node* sider = shop->find<engine::ScrollView>("pnl_normal")->nodeByTag(100);
    ASSERT_NE(sider, nullptr);
    EXPECT_FALSE(sider->isVisible()) << "the cards' column shows no scroll indicator";
    receive("User/getPayInfo", kPacks);
    std::vector<int> shown;
    for (const CfgMoneyShop& pack : shop->shownPacks()) shown.push_back(pack.id);
    // Pack 3 comes first although the answer lists it third, 1 and 2 keep their order, and 4 is
    // absent. The checks below rely on this: the front card is pack 3's and the back card is pack
    // 2's.
    EXPECT_THAT(shown, ElementsAre(3, 1, 2));
    EXPECT_EQ(textAt(*shop, "img_loading_bar/img_loading_bar_back/lbl_percent"), "250/1000");

    ASSERT_EQ(shop->cards().size(), 3U);
    for (int place = 0; place < 3; ++place) {
        EXPECT_EQ(shop->find<engine::ScrollView>("pnl_normal")->childByTag(place),
                  shop->cards()[static_cast<std::size_t>(place)])
            << "a card is tagged with its place";
    }
    // The cast doubles as a check that uiType 2 made the high kind of card.
    auto* card = dynamic_cast<MoneyHighPurchaseItem*>(shop->cards().front());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(textAt(*card, "lbl_count"), "12,500");
    // A purchase has to replace the expected goods, not add to them. With this leftover in place,
    // appending would give two entries, whereas the test wants just pack 3's goods, gid 42.
    writablePlayer().purchaseGoods = {MemGood{.name = "left from a cancelled pack"}};
    shell.takeCalls();
    tapOn(card, "btn_buy");
    ASSERT_EQ(writablePlayer().purchaseGoods.size(), 1U);
    EXPECT_EQ(writablePlayer().purchaseGoods.front().gid, 42);
    EXPECT_THAT(shell.takeCalls(), Contains(testing::HasSubstr("startPurchase(gold_3")));
    // No push has confirmed the first purchase yet, so this tap falls while it is still pending
    // and must not reach the store.
    tapOn(card, "btn_buy");
    EXPECT_THAT(shell.takeCalls(), Not(Contains(testing::HasSubstr("startPurchase")))) << "a double tap buys once";

    // Earlier requests are dropped here, so that the list checked next holds only what the push
    // itself causes: one fresh request for the packs.
    forget();
    receivePush(4004, R"({"user": {"uid": 7, "money": 13500}, "dollar": 1999})");
    EXPECT_THAT(requests, ElementsAre("User/getPayInfo"));
    EXPECT_TRUE(writablePlayer().purchaseGoods.empty());
    advance(0.6f);
    // The purchase is started directly and not through `card`, so no card pointer from before the
    // push is used. What is checked is that the confirmation lifted the block on buying the same
    // pack again.
    startPackPurchase(shop->shownPacks().front());
    EXPECT_THAT(shell.takeCalls(), Contains(testing::HasSubstr("startPurchase(gold_3"))) << "paid, it sells again";
}

TEST_F(GemShopTest, CountdownsAreWrittenByTheirSecondsTickFromTheTimeLeftWhenFilled) {
    auto* shop = openShop();
    ASSERT_NE(shop, nullptr);
    receive("User/getPayInfo", kPacks);
    ASSERT_EQ(shop->cards().size(), 3U);
    // The last card is pack 2's, the one with a countdownTime of 600.
    engine::Widget* normal = shop->cards().back();
    const std::string before = textAt(*normal, "pnl_time_back/lbl_time");
    EXPECT_NE(before, gems::cardCountdown(600)) << "nothing is written before the first tick";
    // The extra 0.05 takes the clock just past a whole second, so exactly one tick falls in the
    // step. That tick is also the pack's first sight, so the label starts at the full 600; the
    // next second gives 599.
    advance(1.05f);
    EXPECT_EQ(textAt(*normal, "pnl_time_back/lbl_time"), gems::cardCountdown(600)) << "seen now for the first time";
    advance(1);
    EXPECT_EQ(textAt(*normal, "pnl_time_back/lbl_time"), gems::cardCountdown(599));

    // The shop is closed and given time to leave, so that the pop-up is tested without it.
    view().removeAllDialogs();
    advance(0.6f);
    CfgMoneyShop pack{.id = 6, .price = 2999, .count = 3300, .trigType = 1, .googleKey = "gold_6", .uiType = 12};
    // The end lies 100 seconds ahead when the pop-up is filled. The first tick comes a second
    // later and still writes 100, not 99, because it starts from the time left at filling and does
    // not read the clock again.
    pack.expireTime = static_cast<int>(serverSeconds()) + 100;
    routes::showPromotedPack(pack, {});
    auto* promoted = view().getDialog<CityTopBarPromoteDialog>();
    ASSERT_NE(promoted, nullptr);
    EXPECT_NE(textAt(*promoted, kLargePackTime), gems::cardCountdown(100));
    advance(1.05f);
    EXPECT_EQ(textAt(*promoted, kLargePackTime), gems::cardCountdown(100));
}

// A normal card has one row for each goods plus one for the gift, 88 apart with the last at 0. Two
// goods therefore make three rows, at 176, 88 and 0.
TEST_F(GemShopTest, ANormalCardGivesEachGoodsAndItsGiftARowWithNoneEmptyAndAllAboveItsButton) {
    const struct {
        int goods;
        std::vector<float> tops;
    } cases[] = {{3, {264, 176, 88, 0}}, {2, {176, 88, 0}}, {1, {88, 0}}};
    // The well, the rows and the button have different parents, so their rectangles can only be
    // compared in world coordinates.
    const auto area = [](const engine::Node& node) { return node.toWorld().bounds(node.localBounds()); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goods);
        CfgMoneyShop pack{.id = 9, .price = 999, .count = 1200, .googleKey = "gold_2", .uiType = 9};
        for (int i = 0; i < c.goods; ++i) pack.extraGoodsList.push_back({.name = "Gem box", .gid = 41 + i, .count = 1});
        MoneyPurchaseItem* card = createPackCard(pack);
        ASSERT_NE(card, nullptr);
        // The card is put into the scene before it is measured, so that its world transform runs
        // through real parents.
        view().getCurrentSubScene()->getUILayer()->addChild(card);
        std::vector<float> tops;
        // Hidden rows are counted too, so a card that kept an unused row would fail here even if
        // nobody could see it.
        for (const engine::Widget* row : card->find<engine::Widget>("img_reward/pnl_reward")->widgetChildren()) {
            tops.push_back(row->position().y);
        }
        EXPECT_EQ(tops, c.tops);
        // The well holds its rows, and the price button lies under it.
        const engine::Rect well = area(*card->find<engine::Widget>("img_reward"));
        const engine::Rect rows = area(*card->find<engine::Widget>("img_reward/pnl_reward"));
        EXPECT_TRUE(well.contains(rows.origin()) && well.contains({rows.maxX(), rows.maxY()}))
            << "rows (" << rows.x << ", " << rows.y << ", " << rows.width << ", " << rows.height
            << ") outside the well (" << well.x << ", " << well.y << ", " << well.width << ", " << well.height << ")";
        EXPECT_NEAR(rows.height, static_cast<float>(c.goods + 1) * MoneyRewardGoodsItem::kRowHeight, 0.5f);
        EXPECT_FALSE(area(*card->find<engine::Widget>("btn_buy")).intersects(well));
        card->removeFromParent();
    }
}

// A uiType is looked up by its id, and an unknown one such as 99 falls back to the entry with id
// 1. The card's image names are built from that entry: "chunji" gives "chunji_high" and the back
// name "low" gives "low_reward_back".
TEST_F(GemShopTest, LargeCardsTakeABuiltInLookOrOneOfTheTable) {
    const MemHighPurchaseConfig dragon = HighPurchaseManager::getInstance().getConfigByPurchaseId(5);
    EXPECT_EQ(dragon.name, "dragon");
    const MemHighPurchaseConfig none = HighPurchaseManager::getInstance().getConfigByPurchaseId(99);
    EXPECT_EQ(none.id, 1);
    EXPECT_EQ(none.name, "chunji");
    EXPECT_EQ(none.backName, "low");

    EXPECT_EQ(cardLookOf(99).top, "chunji_high");
    EXPECT_EQ(cardLookOf(99).rewardBack, "low_reward_back");
    EXPECT_EQ(cardLookOf(5).button, "btn_high_dragon");
    EXPECT_EQ(cardLookOf(13).button, "btn_high_dragon");
    // The badge has three states. An empty optional means that the look says nothing about it,
    // which is not the same as a look that hides it with false.
    EXPECT_EQ(cardLookOf(4).badgeShown, std::nullopt);
    EXPECT_EQ(cardLookOf(2).badgeShown, false);
    EXPECT_FALSE(cardLookOf(1).nameBack);
    EXPECT_TRUE(cardLookOf(16).description.has_value());
    EXPECT_FALSE(cardLookOf(12).description.has_value());
}

TEST_F(GemShopTest, EachLookPlacesTheTopBarsPartsFromTheBarsTopCentreAndKeepsWhatItDoesNotName) {
    // Builds a card of the given look and answers the places of three parts of its top bar. The
    // order is fixed and the checks index by it: 0 is the time panel, 1 the name, 2 the name's
    // back.
    const auto partsOf = [](int uiType) {
        CfgMoneyShop pack{
            .id = 4, .price = 4999, .count = 9900, .trigType = 1, .googleKey = "gold_4", .uiType = uiType};
        MoneyPurchaseItem* card = createPackCard(pack);
        if (!card) throw std::runtime_error("no card");
        // The origin below turns the bar's anchor into its top centre. With an anchor of (0.5,
        // 0.5) it is half the height straight up; with (0, 0) it is half the width across and the
        // full height up. The expected numbers thus hold whatever anchor the layout gives the bar.
        engine::Widget* bar = card->find<engine::Widget>("img_top_redbar");
        // From the bar's top centre, whatever its anchor.
        const engine::Vec2 origin{bar->size().width * (0.5f - bar->anchorPoint().x),
                                  bar->size().height * (1 - bar->anchorPoint().y)};
        std::vector<engine::Vec2> places;
        for (const char* part : {"pnl_time_back", "lbl_name", "img_name_back"}) {
            const engine::Vec2 at = bar->find<engine::Widget>(part)->position();
            places.push_back({at.x - origin.x, at.y - origin.y});
        }
        return places;
    };
    const std::vector<engine::Vec2> hero = partsOf(10);
    EXPECT_EQ(hero[0], (engine::Vec2{105, -76}));
    EXPECT_EQ(hero[1], (engine::Vec2{-323, -54}));
    EXPECT_EQ(hero[2], (engine::Vec2{-15, -54}));
    const std::vector<engine::Vec2> table = partsOf(5);
    EXPECT_EQ(table[1], (engine::Vec2{-323, -38}));
    // The plain look moves only the name, and only upright.
    const std::vector<engine::Vec2> plain = partsOf(2);
    // Looks 2 and 4 are compared with each other because the values they leave alone come from the
    // layout and are not written here. An equal x shows that neither touched it, and a different
    // time place shows that only look 4 moves that panel.
    const std::vector<engine::Vec2> summer = partsOf(4);
    EXPECT_EQ(plain[1].y, -34);
    EXPECT_EQ(plain[1].x, summer[1].x) << "neither names the name's x";
    EXPECT_EQ(summer[0], (engine::Vec2{105, -86}));
    EXPECT_NE(plain[0], summer[0]);
}

TEST_F(GemShopTest, ThePromotedPackListsEveryRewardAboveItsGiftAndClosesOnAConfirmedPurchase) {
    // Answers the height of the scrolled column and each row's y in child order, so the first
    // entry is the top row.
    const auto rowTops = [](CityTopBarPromoteDialog& dialog) {
        std::vector<float> tops;
        auto* column = dialog.find<engine::ScrollView>("img_reward/pnl_reward");
        for (const engine::Widget* row : column->container().widgetChildren()) tops.push_back(row->position().y);
        return std::pair{column->innerSize().height, tops};
    };
    CfgMoneyShop pack{.id = 6, .price = 2999, .count = 3300, .trigType = 5, .googleKey = "gold_6", .uiType = 12};
    routes::showPromotedPack(pack, {});
    auto* alone = view().getDialog<CityTopBarPromoteDialog>();
    ASSERT_NE(alone, nullptr);
    // A pack without goods still shows its gift. The column keeps room for seven rows, 7 * 88 =
    // 616, and the single row sits at its top, 616 - 88 = 528.
    EXPECT_EQ(rowTops(*alone), (std::pair{616.0f, std::vector<float>{528}}));

    // Nine goods and the gift make ten rows, so the column grows to 880, with the first row at 792
    // and the last at 0.
    pack.extraGoodsList.resize(9);
    routes::showPromotedPack(pack, {});
    // Showing a second pack replaces the pop-up instead of stacking another. The test looks the
    // dialog up again and does not use `alone` any more.
    EXPECT_EQ(view().getDialogCount(), 1);
    auto* full = view().getDialog<CityTopBarPromoteDialog>();
    const auto [height, tops] = rowTops(*full);
    EXPECT_EQ(height, 880);
    EXPECT_EQ(tops.front(), 792);
    EXPECT_EQ(tops.back(), 0);

    advance(0.6f);
    shell.takeCalls();
    tapOn(full, "btn_buy");
    EXPECT_THAT(shell.takeCalls(), Contains(testing::HasSubstr("startPurchase(gold_6")));
    // The gift has a row but is not among the expected goods, so nine goods give nine entries and
    // not ten.
    EXPECT_EQ(writablePlayer().purchaseGoods.size(), 9U);
    receivePush(4004, R"({"user": {"uid": 7, "money": 4300}, "dollar": 2999})");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<CityTopBarPromoteDialog>(), nullptr);
}

TEST_F(GemShopTest, ThePacksAreAskedForOnceTheShopHasSlidInAndTheCardsStackFromTheTop) {
    writablePlayer().user.money = 1234567;
    routes::showMoneyShop();
    auto* shop = view().getDialog<MoneyShopDialog>();
    ASSERT_NE(shop, nullptr);
    EXPECT_THAT(requests, testing::IsEmpty()) << "nothing is asked while it slides in";
    advance(0.6f);
    EXPECT_THAT(requests, ElementsAre("User/getPayInfo"));
    // The waiting mask must be up between the request and its answer, which has not been received
    // yet.
    EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown());
    receive("User/getPayInfo", kPacks);
    advance(1.05f);
    // The player's own count is written plainly, without the commas that the cards put into their
    // counts.
    EXPECT_EQ(textAt(*shop, "img_title_back/lbl_own_count"), "1234567");

    // High 1000, low 383, two-reward 592: each card's lower edge, from the top of the column.
    auto* column = shop->find<engine::ScrollView>("pnl_normal");
    ASSERT_EQ(shop->cards().size(), 3U);
    // The column is as tall as its cards together: 1000 + 383 + 592 = 1975.
    EXPECT_FLOAT_EQ(column->innerContainer()->contentSize().height, 1975);
    // Each edge is what remains after taking off the cards above it and the card itself: 1975 -
    // 1000 = 975, 975 - 383 = 592, 592 - 592 = 0.
    const float lowerEdges[] = {975, 592, 0};
    for (std::size_t place = 0; place < 3; ++place) {
        SCOPED_TRACE(place);
        EXPECT_EQ(shop->cards()[place]->position(), (engine::Vec2{0, lowerEdges[place]}));
    }

    // A run-out countdown asks again at once, then not before thirty seconds have passed.
    forget();
    // This asks at once although the shop's opening request went out only about a second ago, so
    // the opening does not count towards the thirty seconds.
    shop->refreshAllItems();
    EXPECT_THAT(requests, ElementsAre("User/getPayInfo"));
    // The answer is delivered first, so that the silence checked below comes from the waiting time
    // and not from a request still open.
    receive("User/getPayInfo", kPacks);
    forget();
    advance(29.0f);
    shop->refreshAllItems();
    EXPECT_THAT(requests, testing::IsEmpty());
    // 29 + 1.05 = 30.05 seconds after the last refresh, just past the limit.
    advance(1.05f);
    shop->refreshAllItems();
    EXPECT_THAT(requests, ElementsAre("User/getPayInfo"));
}

// A high card has seven places of 88, from 528 down to 0. Without goods the gift takes the top
// place. Six goods and the gift fill all seven; with seven goods the first six are shown and the
// last place tells that there are more.
TEST_F(GemShopTest, AHighCardStacksItsRewardRowsEightyEightApartFromTheTop) {
    const struct {
        int goods;
        std::vector<float> rows;
    } cases[] = {
        {0, {528}},
        {6, {528, 440, 352, 264, 176, 88, 0}},
        {7, {528, 440, 352, 264, 176, 88, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goods);
        CfgMoneyShop pack{.id = 9, .price = 4999, .count = 1000000, .trigType = 1, .googleKey = "gold_9", .uiType = 2};
        pack.expireTime = static_cast<int>(serverSeconds()) + 100;
        for (int i = 0; i < c.goods; ++i) pack.extraGoodsList.push_back({.name = "Gem box", .gid = 41 + i, .count = 1});
        MoneyPurchaseItem* card = createPackCard(pack);
        ASSERT_NE(card, nullptr);
        view().getCurrentSubScene()->getUILayer()->addChild(card);
        EXPECT_EQ(textAt(*card, "lbl_count"), "1,000,000");
        std::vector<float> rows;
        for (const engine::Widget* row : card->find<engine::Widget>("img_reward/pnl_reward")->widgetChildren()) {
            // Unused rows may stay in the panel hidden, so only the visible ones count.
            if (row->isVisible()) rows.push_back(row->position().y);
        }
        EXPECT_EQ(rows, c.rows);
        card->removeFromParent();
    }
}

TEST_F(GemShopTest, ThePromotedPopUpPlacesItsTopBarByLookAndCountsItsLargeNumbersWithCommas) {
    // What one look is expected to do to the pop-up's top bar. The offsets belong to the pop-up
    // and differ from the shop card's: look 10 puts the time at -66 here and at -76 there.
    struct Case {
        int uiType;
        std::optional<engine::Vec2> time;  // none: where the layout has it
        std::optional<engine::Vec2> name;
        std::optional<engine::Vec2> nameBack;
        bool nameBackShown;
        bool badgeShown;
    };
    const Case cases[] = {
        {2, std::nullopt, std::nullopt, std::nullopt, false, false},
        {4, engine::Vec2{105, -70}, std::nullopt, std::nullopt, true, false},
        {10, engine::Vec2{105, -66}, engine::Vec2{-323, -28}, engine::Vec2{-16, -28}, true, true},
        {12, engine::Vec2{105, -56}, engine::Vec2{-323, -28}, engine::Vec2{-16, -28}, true, true},
        {16, engine::Vec2{105, -56}, engine::Vec2{-323, -28}, engine::Vec2{-16, -28}, true, true},
        {5, std::nullopt, engine::Vec2{-323, -28}, engine::Vec2{-16, -28}, true, true},
    };
    // Filled by the first case and used by the later ones as the untouched places. Look 2
    // therefore has to stay first, as it moves none of the three parts; with another look in
    // front, its moved places would pass for the layout's.
    std::optional<std::vector<engine::Vec2>> layout;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uiType);
        CfgMoneyShop pack{
            .id = 6, .price = 2999, .count = 1000000, .trigType = 1, .googleKey = "gold_6", .uiType = c.uiType};
        pack.expireTime = static_cast<int>(serverSeconds()) + 100;
        routes::showPromotedPack(pack, {});
        auto* dialog = view().getDialog<CityTopBarPromoteDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(textAt(*dialog, "lbl_count"), "1,000,000");
        engine::Widget* bar = dialog->find<engine::Widget>("img_top_redbar");
        ASSERT_NE(bar, nullptr);
        // From the bar's top centre, as on the shop's cards.
        const engine::Vec2 origin{bar->size().width * (0.5f - bar->anchorPoint().x),
                                  bar->size().height * (1 - bar->anchorPoint().y)};
        std::vector<engine::Vec2> places;
        for (const char* part : {"pnl_time_back", "lbl_name", "img_name_back"}) {
            const engine::Vec2 at = bar->find<engine::Widget>(part)->position();
            places.push_back({at.x - origin.x, at.y - origin.y});
        }
        if (!layout) layout = places;  // the first look keeps the layout's places
        // A part that the case leaves empty is compared with the layout's own place, so a look
        // that moves something it does not name fails too.
        EXPECT_EQ(places[0], c.time.value_or((*layout)[0]));
        EXPECT_EQ(places[1], c.name.value_or((*layout)[1]));
        // For the name's back, a place is checked only where the case gives one.
        if (c.nameBack) EXPECT_EQ(places[2], *c.nameBack);
        EXPECT_EQ(shown(*dialog, "img_top_redbar/img_name_back"), c.nameBackShown);
        EXPECT_EQ(shown(*dialog, "img_best_value"), c.badgeShown);
        // Each pop-up is closed and given time to leave, so the next round's lookup finds the new
        // one.
        view().removeAllDialogs();
        advance(0.6f);
    }
}

}  // namespace
