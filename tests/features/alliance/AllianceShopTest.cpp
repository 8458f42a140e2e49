/*
 * Drives the alliance shop with simulated taps and canned server replies, then reads the requests,
 * toasts and labels that result. For the shop tests openShop runs the opening sequence: it sets
 * the player's position, shows the alliance window, answers that window's request, taps the shop
 * tab and answers with the goods. The log test opens its own dialog instead. Requests gather in
 * the base fixture until forget() drops them, so the tests call it just before the step they
 * measure. Replies are handed in by hand with receive(), and the panel's state is checked after
 * them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/UnionUtil.h"
#include "data/stores/PlayerStore.h"
#include "data/stores/Writable.h"
#include "engine/text/Markup.h"
#include "features/alliance/AllianceTest.h"
#include "features/alliance/UnionDialog.h"
#include "features/alliance/UnionShopPanel.h"
#include "routes/Alliance.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/lists/RecyclingListView.h"
#include "ui/widgets/tabs/TabGroup.h"
#include "util/LocalizationManager.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class AllianceShopTest : public AllianceTest {
protected:
    /// The shop tab of the alliance window, for a player at `position`, with these goods and scores.
    UnionShopPanel* openShop(UnionPosition position, std::string_view goods, int myScore = 100, int unionScore = 150) {
        // The position is written to the store before the window opens and sent again in the
        // reply, so the two sources agree whichever one the window reads.
        writablePlayer().user.unionPos = position;
        routes::showUnion();
        receive("Union/loadUnionInfo", fmt::format(R"({{"union": {{"id": 3, "name": "Wolves"}}, "unionPos": {}}})",
                                                   static_cast<int>(position)));
        advance(0.6f);
        auto* window = view().getDialog<UnionDialog>();
        if (!window) return nullptr;
        // Drops the request made for the window itself. Without this the first test would find
        // more than "Union/getUnionShop" in its list.
        forget();
        tapOn(window->tabs()->getButtonAt(3));
        // A null return says that the window or its shop panel did not come up. Callers assert on
        // it before they touch the panel.
        auto* shop = dynamic_cast<UnionShopPanel*>(window->getCurrentPanel());
        if (!shop) return nullptr;
        // The goods go in between the brackets as they are, so a caller with several items joins
        // them with commas. The limit of 5 reservations is what makes an item built with
        // `reserved` 5 a full one.
        receive("Union/getUnionShop",
                fmt::format(R"({{"goodsList": [{}], "myHelpScore": {}, "totalHelpScore": {}, "maxReserve": 5}})", goods,
                            myScore, unionScore));
        return shop;
    }
    static std::string item(int gid, int type, int score, int stock, int reserved) {
        // Doubled braces are literal ones to fmt. The gid is passed twice, so item 201 is also
        // named "Item 201".
        return fmt::format(R"({{"gid": {}, "name": "Item {}", "description": "Good", "type": {}, "score": {},
                              "stockCount": {}, "reserveCount": {}}})",
                           gid, gid, type, score, stock, reserved);
    }
    static engine::Widget* row(UnionShopPanel& shop, int index) {
        // Gives the widget the list has made for that row, which may be none. The first test
        // asserts on it before reading its buttons.
        return shop.find<RecyclingListView>("list_back/list_goods")->getCreatedWidgetAt(index);
    }
};

TEST_F(AllianceShopTest, EachPositionSeesTheButtonsItsRightsAllow) {
    // Two goods of type 1 and one of type 2. The shop opens on the Speedups tab, which is why the
    // list below holds 2 items and not 3.
    const std::string goods = item(201, 1, 50, 2, 1) + "," + item(202, 1, 50, 2, 5) + "," + item(301, 2, 20, 0, 0);
    struct Case {
        UnionPosition position;
        // `stocks` also decides the reserve button, which shows exactly when the stock button does
        // not. `clears` decides both the row's clear button and the one in the title bar.
        bool stocks, buys, clears;
    } const cases[] = {{UnionPosition::Member, false, false, false},
                       {UnionPosition::Officer, false, true, false},
                       {UnionPosition::Elder, true, true, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.position));
        // From the second position on, the window of the one before is still open. It is taken
        // away, with time to go, so that openShop finds the new window and not the old one.
        if (view().getDialogCount() > 0) {
            view().removeAllDialogs();
            advance(0.6f);
        }
        UnionShopPanel* shop = openShop(each.position, goods);
        ASSERT_NE(shop, nullptr);
        advance(0.6f);
        EXPECT_THAT(requests, ElementsAre("Union/getUnionShop"));
        EXPECT_EQ(shop->tab(), alliance::UnionShopGoodType::Speedups);
        EXPECT_EQ(shop->find<RecyclingListView>("list_back/list_goods")->getItemCount(), 2);
        engine::Widget* first = row(*shop, 0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(shown(*first, "img_back/btn_stock"), each.stocks);
        EXPECT_EQ(shown(*first, "img_back/btn_book"), !each.stocks);
        // The buy button is dimmed rather than hidden for a member, so it can still be tapped and
        // answer with the reason, as the next test does.
        EXPECT_EQ(first->find<engine::Widget>("img_back/btn_buy")->isBright(), each.buys);
        EXPECT_EQ(shown(*first, "img_back/btn_clear"), each.clears);
        EXPECT_EQ(shown(*shop, "img_title_back/btn_info"), each.clears);
        EXPECT_EQ(text(*first, "img_back/lbl_stock"), tr("union_ui_shop_stock_number_title", "2"));
    }
}

TEST_F(AllianceShopTest, RefusalsComeBeforeSendingInTheirOrder) {
    // A plain member may not buy even what is in stock; a full reservation is refused.
    UnionShopPanel* shop = openShop(UnionPosition::Member, item(201, 1, 50, 2, 1) + "," + item(202, 1, 50, 2, 5));
    ASSERT_NE(shop, nullptr);
    advance(0.6f);
    forget();
    // Row 0 has 2 in stock, so only the member's lack of the right can refuse the purchase. Row 1
    // already holds 5 of 5 reservations.
    tapOn(row(*shop, 0), "img_back/btn_buy");
    tapOn(row(*shop, 1), "img_back/btn_book");
    EXPECT_THAT(toasts(), ElementsAre(tr("union_ui_shop_buy_right_limit"), tr("union_ui_shop_book_max_error")));
    EXPECT_FALSE(row(*shop, 1)->find<engine::Widget>("img_back/btn_book")->isBright());
    EXPECT_THAT(requests, IsEmpty());
    // With 1 of 5 reserved the same member may reserve row 0. The reply is given no new count
    // here, yet the label goes from 1 to 2, so the panel counts up by itself.
    tapOn(row(*shop, 0), "img_back/btn_book");
    EXPECT_THAT(requests, ElementsAre("Union/reserveUnionShopGoods"));
    receive("Union/reserveUnionShopGoods");
    EXPECT_EQ(text(*row(*shop, 0), "img_back/lbl_book"), tr("union_ui_shop_book_number_title", "2"));

    // Out of stock is told before the score is looked at.
    EXPECT_EQ(alliance::buyRefusal(UnionPosition::Officer, 0, 0, 50), "union_ui_shop_stocks_limit");
    // The arguments run position, stock, score, price. A score of 49 against a price of 50 is
    // refused, exactly 50 is enough, and nullopt stands for no refusal.
    EXPECT_EQ(alliance::buyRefusal(UnionPosition::Officer, 1, 49, 50), "union_ui_shop_my_score_limit");
    EXPECT_EQ(alliance::buyRefusal(UnionPosition::Officer, 1, 50, 50), std::nullopt);
}

TEST_F(AllianceShopTest, BothScoresAreShownAsPlainNumbers) {
    UnionShopPanel* shop = openShop(UnionPosition::Elder, item(201, 1, 50, 2, 1), 12'500, 1'234'567);
    ASSERT_NE(shop, nullptr);
    advance(0.6f);
    EXPECT_EQ(text(*shop, "img_title_back/lbl_my_score"), "12500");
    EXPECT_EQ(text(*shop, "img_title_back/lbl_total_score"), "1234567");
}

TEST_F(AllianceShopTest, StockingIsPaidFromTheAlliancesScoreAndBuyingFromThePlayers) {
    // One piece costs 50, the player has 100 and the alliance 120. The two scores differ so that
    // taking from the wrong one would show.
    UnionShopPanel* shop = openShop(UnionPosition::Elder, item(201, 1, 50, 2, 1), 100, 120);
    ASSERT_NE(shop, nullptr);
    advance(0.6f);
    forget();
    tapOn(row(*shop, 0), "img_back/btn_stock");
    advance(0.6f);
    auto* stock = view().getDialog<StockMultiGoodsDialog>();
    ASSERT_NE(stock, nullptr);
    // Three pieces cost 3 × 50 = 150, more than the alliance's 120. The refusal sends nothing and
    // leaves the dialog open, so the count can be corrected in place.
    stock->find<EditText>("panel_count/txt_count")->setText("3");
    advance(0.1f);
    EXPECT_EQ(text(*stock, "btn_buy/imageview_cost/text_cost"), "150");
    tapOn(stock, "btn_buy");
    EXPECT_THAT(toasts(), ElementsAre(tr("union_ui_shop_union_score_limit")));
    EXPECT_THAT(requests, IsEmpty());
    stock->find<EditText>("panel_count/txt_count")->setText("2");
    tapOn(stock, "btn_buy");
    EXPECT_THAT(requests, ElementsAre("Union/stockUnionShopGoods"));
    EXPECT_EQ(lastRequest["count"], 2);
    // Two pieces cost 100, which leaves the alliance 120 - 100 = 20 and raises the stock from 2 to
    // 4. The dialog closes after the reply.
    receive("Union/stockUnionShopGoods");
    advance(0.6f);
    EXPECT_EQ(view().getDialog<StockMultiGoodsDialog>(), nullptr);
    EXPECT_EQ(shop->unionScore(), 20);
    EXPECT_EQ(text(*shop, "img_title_back/lbl_total_score"), "20");
    EXPECT_EQ(shop->records()[0].stockCount, 4);

    forget();
    // Buying sends its request straight from the row, with no dialog between. It takes one piece,
    // so the player's score falls from 100 to 50 and the stock from 4 to 3.
    tapOn(row(*shop, 0), "img_back/btn_buy");
    EXPECT_THAT(requests, ElementsAre("Union/buyUnionShopGoods"));
    receive("Union/buyUnionShopGoods");
    EXPECT_EQ(text(*shop, "img_title_back/lbl_my_score"), "50");
    EXPECT_EQ(shop->records()[0].stockCount, 3);

    // Clearing every reservation needs no new look at the shop.
    forget();
    // For an elder this button asks to clear the reservations. The request goes out after the
    // warning is confirmed.
    tapOn(shop, "img_title_back/btn_info");
    advance(0.6f);
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    tapOn(warning, "img_back/btn_ok");
    EXPECT_THAT(requests, ElementsAre("Union/clearAllUnionShopReserve"));
    receive("Union/clearAllUnionShopReserve");
    EXPECT_EQ(shop->records()[0].reserveCount, 0);
    EXPECT_EQ(text(*row(*shop, 0), "img_back/lbl_book"), tr("union_ui_shop_book_number_title", "0"));
}

TEST_F(AllianceShopTest, TheLogPagesByTenAndKeepsNamesOutOfTheMarkup) {
    openDialog<UnionShopLogDialog>();
    advance(0.6f);
    auto* log = view().getDialog<UnionShopLogDialog>();
    ASSERT_NE(log, nullptr);
    EXPECT_THAT(requests, ElementsAre("Union/getUnionShopLogList"));
    // Both ends are included, so 0 to 9 asks for ten lines.
    EXPECT_EQ(lastRequest["startIndex"], 0);
    EXPECT_EQ(lastRequest["endIndex"], 9);
    std::string lines;
    for (int i = 0; i < 10; ++i) {
        // Entry 0 alone has type 1, and it is the one whose text is checked as a purchase below.
        lines += fmt::format(R"({}{{"id": {}, "name": "<b>Ulf</b>", "goodsName": "Axe", "type": {}, "count": 3,
                               "time": 1700000000}})",
                             i ? "," : "", i, i == 0 ? 1 : 2);
    }
    forget();
    receive("Union/getUnionShopLogList", R"({"lastItemIndex": 9, "logList": [)" + lines + "]}");
    advance(0.1f);
    EXPECT_THAT(requests, IsEmpty());
    auto* list = log->find<RecyclingListView>("img_log_back/pnl_label_back/list_log");
    // Having the first page asks for nothing more. Reaching its last row asks for the next page,
    // which starts one past the reported last index: 9 + 1 = 10.
    list->scrollToItem(9);
    advance(0.1f);
    EXPECT_THAT(requests, ElementsAre("Union/getUnionShopLogList"));
    EXPECT_EQ(lastRequest["startIndex"], 10);
    receive("Union/getUnionShopLogList", R"({"lastItemIndex": -1, "logList": []})");
    EXPECT_EQ(log->lines().size(), 10u);
    // A recycling list need not keep a widget for a row out of sight, so row 0 is brought back
    // before it is read.
    list->scrollToItem(0);
    advance(0.1f);
    auto* first = list->getCreatedWidgetAt(0);
    ASSERT_NE(first, nullptr);
    const std::string content = text(*first, "lbl_content");
    EXPECT_EQ(content, tr("union_ui_shop_log_item_buy_content", engine::escapeMarkup("<b>Ulf</b>"), "Axe"));
    // Checked apart from the line above, since that one would also pass if escapeMarkup left the
    // tags as they were.
    EXPECT_THAT(content, Not(HasSubstr("<b>")));
}

}  // namespace
