/*
 * Checks the building blocks of the festival event pages: the black market, the letters, the
 * festival goods and the pages' request cycles. Page tests open an event by its type number, wait
 * until it has slid in, answer its list request and then look up a block among the page's
 * components. Block tests add a single widget to the scene and call its prepareShow with made-up
 * data. Trades follow one pattern: a press sends a request, a refusal leaves the page alone, and a
 * success makes the page ask for its data again.
 */
#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "data/OneYearEventDataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/events/detail/EventFestivalDetails.h"
#include "features/events/festival/BlackExchange.h"
#include "features/events/festival/HalloweenAchievements.h"
#include "features/events/festival/LetterCollection.h"
#include "features/events/festival/TreasureGoods.h"
#include "features/events/list/EventDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/overlay/GlobalMaskLayer.h"
#include "util/LocalizationManager.h"

using namespace testing;

namespace {

class FestivalBlocksTest : public HandlerTest {
protected:
    // Detail appears only in the return type, so callers have to name it. The log is cleared
    // first, so it holds just what this opening sends, and 0.6 seconds bring the page fully in.
    // The end time lies far ahead of the start at 0, so the event spans a long period. Callers
    // check the result for null before using it.
    template <class Detail>
    Detail* open(int type) {
        forget();
        EventDialog::showDetail({.endtime = 2'000'000'000,
                                 .eventName = "The festival",
                                 .id = 1,
                                 .starttime = 0,
                                 .type = static_cast<EventType>(type)},
                                EventEntranceType::EventList);
        advance(0.6f);
        return ViewController::getInstance().getDialog<Detail>();
    }
    // Returns the first component of the wanted type, or null when the page has none, so a test
    // can tell a missing block from an empty one.
    template <class Block>
    static Block* blockOf(EventBaseDetailDialog* detail) {
        for (engine::Widget* component : detail->components()) {
            if (auto* block = dynamic_cast<Block*>(component)) return block;
        }
        return nullptr;
    }
};

// ---- The black market

std::string goodsNeed(int gid, int count, int owned) {
    // The arguments are the goods, the count an offer takes and the count the player owns, but the
    // text places them in another order. goodsNeed(507, 3, 2) means 3 of goods 507 are needed and
    // 2 are owned.
    return fmt::format(R"({{"type": 0, "count": {}, "ownerCount": {}, "object": {{"gid": {}}}}})", count, owned, gid);
}

// A limit of 0 stands for no limit; otherwise limit minus exchanged is what is left. Unless told
// otherwise the offer gives 2 of thing 9, and passing "[]" makes an offer that gives nothing.
std::string offer(int orderId, int exchanged, int limit, const std::vector<std::string>& needs,
                  std::string_view targets = R"([{"type": 1, "count": 2, "object": {"tid": 9}}])") {
    return fmt::format(R"({{"orderId": {}, "exchangeCount": {}, "limitCount": {}, "needObjectList": [{}],
                          "targetObjectList": {}}})",
                       orderId, exchanged, limit, fmt::join(needs, ","), targets);
}

TEST_F(FestivalBlocksTest, BlackMarketRowsShowTheirLimitsNeedsAndTargetAndTradeOnlyWhenBothAllow) {
    auto* detail = open<EventDetailBlackExchangeDialog>(1105);
    ASSERT_NE(detail, nullptr);
    const std::vector<std::string> offers = {
        offer(1, 0, 0, {goodsNeed(506, 2, 2)}),                       // unlimited, met
        offer(2, 3, 3, {goodsNeed(506, 1, 5), goodsNeed(43, 1, 1)}),  // used up, met
        offer(3, 1, 4, {goodsNeed(43, 1, 1), goodsNeed(507, 3, 2)}),  // a need short
        offer(4, 0, 2, {goodsNeed(43, 1, 1), goodsNeed(508, 1, 1), goodsNeed(506, 1, 1), goodsNeed(507, 5, 0)}),
        offer(5, 0, 0, {goodsNeed(43, 1, 1)}, "[]"),  // nothing to receive
    };
    receive("Event/getBlackExchangeList", fmt::format(R"({{"blackMarketList": [{}]}})", fmt::join(offers, ",")));
    auto* list = blockOf<EventComponentBlackExchangeList>(detail);
    ASSERT_NE(list, nullptr);
    const auto& rows = list->rows();
    ASSERT_EQ(rows.size(), 5u);

    // What one row should show: whether the limit badge is on, its text, whether the trade is
    // open, and how many need holders exist.
    struct Case {
        bool badge;
        const char* left;
        bool tradable;
        int needHolders;
    };
    // The second offer has used 3 of 3, so 0 are left and it is closed although its needs are met.
    // The third has 4 - 1 = 3 left but owns 2 of 3 of goods 507. The fourth has four needs and
    // three holders: its shortage is in the fourth need, which is not shown and still blocks the
    // trade.
    const Case cases[] = {{false, "", true, 1},
                          {true, "0 left", false, 2},
                          {true, "3 left", false, 2},
                          {true, "2 left", false, 3},
                          {false, "", true, 1}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Case& want = cases[i];
        auto* badge = rows[i]->find<engine::Widget>("img_back/img_limit_count");
        EXPECT_EQ(badge->isEnabled(), want.badge) << i;
        // The text matters only while the badge is on, so rows without a limit are not checked for
        // it.
        if (want.badge) EXPECT_EQ(text(rows[i], "img_back/img_limit_count/lbl_limit_count"), want.left) << i;
        EXPECT_EQ(rows[i]->tradable(), want.tradable) << i;
        EXPECT_EQ(usable(rows[i], "img_back/btn_exchange"), want.tradable) << i;
        // Looks at one holder more than a row can have, so that a fourth one for the offer with
        // four needs would be noticed.
        for (int holder = 0; holder < 4; ++holder) {
            const bool present = rows[i]->find<engine::Widget>(fmt::format("img_back/pnl_need/item{}", holder));
            EXPECT_EQ(present, holder < want.needHolders) << i << " holder " << holder;
        }
        // The first offer stands on top, one row height apart.
        EXPECT_FLOAT_EQ(rows[i]->position().y, EventComponentBlackExchangeList::kRowHeight * (4 - i)) << i;
    }
    EXPECT_EQ(text(rows[1], "img_back/pnl_need/item1/lbl_count"), "1");
    EXPECT_EQ(text(rows[0], "img_back/pnl_target/lbl_count"), "2");
    EXPECT_FALSE(rows[4]->find<engine::Widget>("img_back/pnl_target")->isEnabled()) << "no target, none shown";

    const float top = list->find<engine::Widget>("img_top")->contentSize().height;
    // Five rows of 188 make 940. The title picture and the room for the owned counts come on top
    // of that.
    EXPECT_FLOAT_EQ(list->contentSize().height, 940 + top + EventComponentBlackExchangeList::kCountRoom);

    // One owned count for each goods that offers take, in the order first met.
    std::vector<std::pair<float, std::string>> counts;
    // Goods 506 turns up with 2, 5 and 1 owned and shows 2, and goods 507 turns up with 2 and 0
    // and shows 2: the first count met is kept. The panels stand 160 apart, in the order 506, 43,
    // 507, 508.
    for (auto* panel : list->countPanels()) counts.emplace_back(panel->position().x, text(panel, "lbl_count"));
    EXPECT_THAT(counts, ElementsAre(Pair(0, "2"), Pair(160, "1"), Pair(320, "2"), Pair(480, "1")));
}

TEST_F(FestivalBlocksTest, ABlackMarketTradeIsAnsweredByTheDetailWhichAsksForTheListAgain) {
    auto* detail = open<EventDetailBlackExchangeDialog>(1105);
    ASSERT_NE(detail, nullptr);
    receive("Event/getBlackExchangeList",
            fmt::format(R"({{"blackMarketList": [{}]}})", offer(7, 0, 0, {goodsNeed(506, 1, 1)})));
    auto* list = blockOf<EventComponentBlackExchangeList>(detail);
    ASSERT_NE(list, nullptr);
    forget();
    tapOn(list->rows().front(), "img_back/btn_exchange");
    ASSERT_THAT(requests, ElementsAre("Event/doBlackExchange"));
    EXPECT_EQ(lastRequest["orderId"].asInt(), 7);

    forget();
    // A ret other than 0 marks a refusal. The block must still be the same object afterwards,
    // which shows the page was not rebuilt.
    receive("Event/doBlackExchange", R"({"ret": 5})");
    EXPECT_THAT(requests, IsEmpty()) << "a refused trade leaves the rows as they were";
    EXPECT_EQ(blockOf<EventComponentBlackExchangeList>(detail), list);

    // The button works again after the refusal. The log is cleared between press and reply, so
    // that only what the reply sets off is left to compare.
    tapOn(list->rows().front(), "img_back/btn_exchange");
    forget();
    // This reply has no ret and counts as a success, so the page asks for its list again instead
    // of changing the row itself.
    receive("Event/doBlackExchange", R"({"orderId": 7})");
    EXPECT_THAT(requests, ElementsAre("Event/getBlackExchangeList"));
    EXPECT_THAT(toasts(), Contains("Exchanged!"));
}

TEST_F(FestivalBlocksTest, TheMarketAndTheDeedsAskForTheirListsOnceGrownAndOnlyASuccessToastsAndAsksAgain) {
    // One event page: its type, the request for its list, a reply that leaves the first row ready
    // to act on, and the request its button sends.
    struct Case {
        int type;
        const char* list;
        const char* reply;
        const char* action;
    };
    // Each reply makes its first row usable: the market offer owns 1 of 1 and has no limit, and
    // the deeds are finished 2 times out of 2. Types 1107 and 1108 share the same requests.
    const Case cases[] = {
        {1105, "Event/getBlackExchangeList",
         R"({"blackMarketList": [{"orderId": 7, "limitCount": 0, "needObjectList": [{"type": 0, "count": 1,
             "ownerCount": 1, "object": {"gid": 506}}], "targetObjectList": []}]})",
         "Event/doBlackExchange"},
        {1107, "Event/getTargetList", R"({"targetList": [{"tid": 7, "name": "A", "finishCount": 2, "count": 2}]})",
         "Event/getTargetReward"},
        {1108, "Event/getTargetList", R"({"targetList": [{"tid": 7, "name": "A", "finishCount": 2, "count": 2}]})",
         "Event/getTargetReward"},
    };
    for (const Case& each : cases) {
        forget();
        // The page is opened here without the open helper, because the check below needs to look
        // at it in the middle of its slide, and because the page's class differs from case to
        // case.
        EventDialog::showDetail({.endtime = 2'000'000'000,
                                 .eventName = "The festival",
                                 .id = 1,
                                 .starttime = 0,
                                 .type = static_cast<EventType>(each.type)},
                                EventEntranceType::EventList);
        advance(0.1f);
        EXPECT_THAT(requests, IsEmpty()) << each.type << " asks only once it has slid in";
        advance(0.6f);
        ASSERT_THAT(requests, ElementsAre(each.list)) << each.type;
        EXPECT_TRUE(view().getRunningScene()->globalMask()->isRequestingShown()) << each.type;
        receive(each.list, each.reply);
        // Asking for the base class works for each of the event types, whatever their own page
        // class is.
        auto* detail = view().getDialog<EventBaseDetailDialog>();
        ASSERT_NE(detail, nullptr);
        ASSERT_EQ(detail->components().size(), 3u) << each.type;

        std::function<void()> act;
        // The press reads rows().front() anew each time but holds on to the block itself. That is
        // fine for both presses below, since a refusal does not replace the block.
        if (auto* market = blockOf<EventComponentBlackExchangeList>(detail)) {
            act = [this, market] { tapOn(market->rows().front(), "img_back/btn_exchange"); };
        } else if (auto* deeds = blockOf<EventComponentHalloweenAchieve>(detail)) {
            act = [this, deeds] { tapOn(deeds->rows().front(), "img_back/pnl_collect_reward/btn_exchange"); };
        }
        // If the page holds neither block, act stays empty, and calling it would throw; the
        // assertion stops the test first.
        ASSERT_TRUE(act) << each.type;
        act();
        EXPECT_THAT(requests, Contains(each.action)) << each.type;
        // Success toasts are compared with the number counted before the replies, so toasts left
        // over from an earlier event type cannot disturb the result.
        const auto successes = [] { return std::ranges::count(toasts(), tr("event_ui_exchange_success")); };
        const auto before = successes();
        forget();
        receive(each.action, R"({"ret": 5})");
        EXPECT_THAT(requests, IsEmpty()) << each.type << ": a refusal asks nothing again";
        EXPECT_EQ(successes(), before) << each.type;
        act();
        forget();
        receive(each.action, R"({"orderId": 7, "tid": 7})");
        EXPECT_THAT(requests, ElementsAre(each.list)) << each.type;
        EXPECT_EQ(successes(), before + 1) << each.type;
        // Closes the page and lets time pass, so the next event type starts without the old page
        // in view.
        view().removeAllDialogs();
        advance(0.6f);
    }
}

// ---- The letters

TEST_F(FestivalBlocksTest, LettersStandSideBySideAndTradesWithoutALetterCannotBeMade) {
    auto* detail = open<EventDetailColletLetterDialog>(1102);
    ASSERT_NE(detail, nullptr);
    // Six of the seven letters are in the reply. Letter 526 is left out and has to show up as a
    // count of 0 in the third place.
    receive("Goods/getGoodsByGids", R"({"goodsList": [{"gid": 525, "count": 4}, {"gid": 501, "count": 2},
        {"gid": 503, "count": 1}, {"gid": 502, "count": 1}, {"gid": 504, "count": 3}, {"gid": 505, "count": 1}]})");
    auto* letters = blockOf<EventComponentLetterPnl>(detail);
    auto* trades = blockOf<EventComponentLetterExchange>(detail);
    ASSERT_TRUE(letters && trades);

    std::vector<std::pair<float, std::string>> shown;
    for (auto* item : letters->items()) shown.emplace_back(item->position().x, text(item, "lbl_count"));
    // Seven letters share the width evenly. Multiples of the step are compared with FloatEq,
    // because the page may round them in another way.
    const float step = letters->contentSize().width / 7;
    EXPECT_THAT(shown,
                ElementsAre(Pair(0, "4"), Pair(step, "2"), Pair(FloatEq(2 * step), "0"), Pair(FloatEq(3 * step), "1"),
                            Pair(FloatEq(4 * step), "1"), Pair(FloatEq(5 * step), "3"), Pair(FloatEq(6 * step), "1")));

    // Without letter 526 only the second trade can be made; the first stands on top.
    const auto& rows = trades->rows();
    ASSERT_EQ(rows.size(), 4u);
    // The second trade needs no letter 526. Letters 503, 502, 504 and 505 are enough for it, as
    // the next test shows, and their counts of 1, 1, 3 and 1 allow it once: the scarcest letter
    // decides.
    const char* const possible[] = {"0", "1", "0", "0"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(text(rows[i], "img_back/img_count_back/lbl_count"), possible[i]) << i;
        EXPECT_EQ(usable(rows[i], "img_back/btn_exchange"), i == 1) << i;
        EXPECT_FLOAT_EQ(rows[i]->position().y, EventComponentLetterExchange::kRowHeight * (3 - i)) << i;
    }
    // The last two trades share one description, while the first two each have their own.
    EXPECT_EQ(text(rows[2], "img_back/lbl_des"), text(rows[3], "img_back/lbl_des"));
    EXPECT_NE(text(rows[0], "img_back/lbl_des"), text(rows[1], "img_back/lbl_des"));
}

TEST_F(FestivalBlocksTest, ALetterTradeIsSentOnlyOnceConfirmedAndItsReplyRefreshesThePage) {
    auto* detail = open<EventDetailColletLetterDialog>(1102);
    ASSERT_NE(detail, nullptr);
    // One each of the four letters that the second trade takes, and nothing else, so that this is
    // a trade with just enough in hand.
    receive("Goods/getGoodsByGids", R"({"goodsList": [{"gid": 503, "count": 1}, {"gid": 502, "count": 1},
        {"gid": 504, "count": 1}, {"gid": 505, "count": 1}]})");
    auto* trades = blockOf<EventComponentLetterExchange>(detail);
    ASSERT_NE(trades, nullptr);
    forget();
    tapOn(trades->rows()[1], "img_back/btn_exchange");
    // The warning needs time to open before its button can be tapped.
    advance(0.4f);
    auto* warning = view().getDialog<CommonWarningDialog>();
    ASSERT_NE(warning, nullptr);
    EXPECT_THAT(requests, IsEmpty()) << "nothing before the player confirms";
    tapOn(warning, "img_back/btn_ok");
    ASSERT_THAT(requests, ElementsAre("Event/exchangeLetter"));
    // The request names the trade by its index, 1 for the second row.
    EXPECT_EQ(lastRequest["target"].asInt(), 1);
    forget();
    receive("Event/exchangeLetter", R"({"target": 1})");
    // The page asks for its goods anew after the trade, so the letter counts come from the server
    // and are not reckoned here.
    EXPECT_THAT(requests, Contains("Goods/getGoodsByGids"));
}

// ---- The festival's goods

MemGood festivalGoods(int gid, int count) {
    // The count is what the player owns. Name and description are filled in so that a row has text
    // to show.
    MemGood goods;
    goods.gid = gid;
    goods.count = count;
    goods.name = fmt::format("Goods {}", gid);
    goods.description = "Festive.";
    return goods;
}

TEST_F(FestivalBlocksTest, EachFestivalGoodsRowOffersItsOwnActionAndSendsIt) {
    // What a row should show and send for one goods and owned count. The field and its value are
    // read only when a request is expected, so they may stay unset otherwise.
    struct Case {
        int gid, owned;
        const char* costTitle;  // null: no cost shown
        const char* cost;
        const char* buttonTitle;
        bool usable;
        const char* sent;  // null: nothing sent
        const char* field = nullptr;
        int value = 0;
    };
    // Goods 302 changes with ownership: with none it is bought for 250, with 2 it is used. Goods
    // 303 and 402 offer no purchase, so without stock their buttons are off. When the cost panel
    // is shown the button's own title is a single blank, since the panel carries the words. Goods
    // 505 can be pressed here, yet no request follows.
    const Case cases[] = {
        {302, 0, "Buy", "250", " ", true, "Shop/buyGoods", "id", 77},
        {302, 2, nullptr, "", "Use", true, nullptr},  // shares, through the chat
        {303, 0, nullptr, "", "Use", false, nullptr},
        {402, 0, nullptr, "", "Send", false, nullptr},
        {501, 1, "Exchange", "0", " ", true, "Goods/beerExchange", "exchangeType", 1},
        {506, 1, "Exchange", "0", " ", true, "Goods/beerExchange", "exchangeType", 2},
        {505, 1, "Exchange", "0", " ", true, nullptr},
        {507, 0, "Buy", "250", " ", true, "Shop/buyGoods", "count", 1},
    };
    // Each row gets this same offer, so a row that shows 250 or sends id 77 has really used it,
    // and the others show that they ignore it.
    MemShopInfo offer;
    offer.id = 77;
    offer.price = 250;
    for (const Case& each : cases) {
        auto* row = addWidget<EventComponentTreasureGoodItem>();
        ASSERT_NE(row, nullptr);
        row->prepareShow(festivalGoods(506, 0), festivalGoods(each.gid, each.owned), offer);
        auto* cost = row->find<engine::Widget>("img_back/btn_exchange/pnl_content");
        EXPECT_EQ(cost->isEnabled(), each.costTitle != nullptr) << each.gid;
        if (each.costTitle) {
            EXPECT_EQ(text(row, "img_back/btn_exchange/pnl_content/lbl_title"), each.costTitle) << each.gid;
            EXPECT_EQ(text(row, "img_back/btn_exchange/pnl_content/lbl_cost_count"), each.cost) << each.gid;
        }
        auto* button = row->find<engine::Button>("img_back/btn_exchange");
        EXPECT_EQ(button->titleText(), each.buttonTitle) << each.gid;
        EXPECT_EQ(usable(row, "img_back/btn_exchange"), each.usable) << each.gid;
        // Cleared just before the press, so the log holds only what this row sends.
        forget();
        tapOn(row, "img_back/btn_exchange");
        // The tap is made on unusable rows as well, where it has to send nothing.
        if (each.sent) {
            EXPECT_THAT(requests, ElementsAre(each.sent)) << each.gid;
            EXPECT_EQ(lastRequest[each.field].asInt(), each.value) << each.gid;
        } else {
            EXPECT_THAT(requests, IsEmpty()) << each.gid;
        }
        // A packet's use opens the chat's share dialog, which would cover the next row.
        view().removeAllDialogs();
        // Takes the row away before the next one is added, so that a tap cannot land on a
        // leftover.
        row->removeFromParent();
    }
}

TEST_F(FestivalBlocksTest, ABeerExchangeIsAnsweredByTheBeerPageWithAToastAndItsGoodsAskedAgain) {
    auto* detail = open<EventDetailBeerDialog>(1104);
    ASSERT_NE(detail, nullptr);
    // Both lists the page works with are answered before the trade, the shop's with no offers at
    // all.
    receive("Goods/getGoodsByGids", R"({"goodsList": [{"gid": 302, "count": 12}]})");
    receive("Shop/getShopInfoByGids", R"({"goodsList": []})");
    auto* row = addWidget<EventComponentTreasureGoodItem>();
    ASSERT_NE(row, nullptr);
    // Ties the row to the open page, although the row itself is added to the scene and is not one
    // of the page's own.
    row->setDetail(detail);
    row->prepareShow(festivalGoods(506, 0), festivalGoods(526, 0), {});
    // The page covers a row of the scene, which stands for one of its own, so the row is pressed through its action.
    const std::string exchanged = tr("event_oneyear_exchenge_map_success_toast");

    forget();
    // Goods 526 is traded as type 3; the rows test above has 501 as type 1 and 506 as type 2.
    row->onButtonClicked();
    ASSERT_THAT(requests, ElementsAre("Goods/beerExchange"));
    EXPECT_EQ(lastRequest["exchangeType"].asInt(), 3);
    forget();
    // A refusal must neither ask for the goods again nor show the success toast.
    receive("Goods/beerExchange", R"({"ret": 104, "msg": "Too little beer."})");
    EXPECT_THAT(requests, IsEmpty()) << "a refused trade leaves the rows as they were";
    EXPECT_THAT(toasts(), Not(Contains(exchanged)));

    // The second press comes after the refusal and has to be possible. Clearing the log after it
    // leaves only the request that the reply causes.
    row->onButtonClicked();
    forget();
    // Although the reply carries new counts, the page still asks for its goods again, and that is
    // the only request expected.
    receive("Goods/beerExchange", R"({"goodsList": [{"gid": 302, "count": 7}, {"gid": 526, "count": 1}],
        "exchangeType": 3})");
    EXPECT_THAT(requests, ElementsAre("Goods/getGoodsByGids"));
    EXPECT_THAT(toasts(), Contains(exchanged));
}

TEST_F(FestivalBlocksTest, TheTreasurePageListsItsGoodsAndOpensATreasure) {
    auto* list = addWidget<EventComponentTreasureGoods>();
    ASSERT_NE(list, nullptr);
    // The second argument holds the shop offers and is empty here, so a row that would show a
    // price has none to show and falls back to 0.
    list->prepareShow({festivalGoods(507, 1), festivalGoods(508, 0), festivalGoods(302, 0)}, {});
    ASSERT_EQ(list->rows().size(), 3u);
    // Rows are 169 tall and stack upwards from 0, so the first of three stands at 2 * 169 = 338,
    // and the list is 3 * 169 = 507 tall plus its title.
    EXPECT_FLOAT_EQ(list->rows()[0]->position().y, 338);
    const float top = list->find<engine::Widget>("img_top")->contentSize().height;
    EXPECT_FLOAT_EQ(list->contentSize().height, 507 + top);
    EXPECT_EQ(text(list->rows()[1], "img_back/btn_exchange/pnl_content/lbl_cost_count"), "0") << "no offer";

    auto* opener = addWidget<EventComponentTreasureExchange>();
    // The flag decides whether the treasure can be opened. The same widget is then prepared with
    // true, which must turn the button on again.
    opener->prepareShow(false);
    EXPECT_FALSE(usable(opener, "btn_exchange"));
    opener->prepareShow(true);
    forget();
    tapOn(opener, "btn_exchange");
    // Opening a treasure goes out as a use of goods 507, not as a trade.
    ASSERT_THAT(requests, ElementsAre("Goods/useGoods"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 507);
    EXPECT_EQ(lastRequest["cityId"].asInt(), 1);
}

TEST_F(FestivalBlocksTest, EachFestivalGoodsRowWearsItsButtonColourAndItsDescription) {
    // The descriptions take their numbers from this shared object, so it is set before a row is
    // prepared. 6 and 9 differ, so a row that used the wrong one would be caught.
    OneYearEventDataManager::getInstance().setLetterNeedBeer(6);
    OneYearEventDataManager::getInstance().setBeerExchangeTicketCount(9);
    const std::string orange = "KarthaneUI/common_ui/common_ui_button_scale9_orange.png";
    const std::string green = "KarthaneUI/common_ui/common_ui_button_scale9_green.png";
    const std::string blue = "KarthaneUI/common_ui/common_ui_button_scale9_blue.png";
    const std::string buyNow = "KarthaneUI/common_ui/common_icon_buy_now.png";
    const std::string beer = "KarthaneUI/event_ui/event_ui_one_year_beer_icon.png";
    // The button picture, cost icon and description expected for one goods and owned count.
    struct Case {
        int gid, owned;
        std::string button;
        std::string costIcon;
        std::string description;
    };
    // The button colour follows the action: orange for goods in hand that can be used, green for a
    // purchase, blue for a trade for beer. Goods 302 is orange with 2 owned and green with none.
    // The letters put the letter price 6 in their text, the ticket 506 puts 9, and the other goods
    // keep their own description.
    const Case cases[] = {
        {302, 2, orange, buyNow, "Its own."},
        {302, 0, green, buyNow, "Its own."},
        {402, 1, orange, buyNow, "Its own."},
        {501, 0, blue, beer, tr("event_oneyear_good_des_n", 6)},
        {505, 0, blue, beer, tr("event_oneyear_good_des_r", 6)},
        {526, 0, blue, beer, tr("event_oneyear_good_des_d", 6)},
        {506, 0, blue, beer, tr("event_oneyear_good_des_ticket", 9)},
        {507, 0, green, buyNow, "Its own."},
        {517, 0, green, buyNow, "Its own."},
    };
    for (const Case& each : cases) {
        auto* row = addWidget<EventComponentTreasureGoodItem>();
        ASSERT_NE(row, nullptr);
        MemGood target = festivalGoods(each.gid, each.owned);
        // Replaces the shared text, so that a row that shows the goods' own description can be
        // told from one that writes a festival text.
        target.description = "Its own.";
        row->prepareShow(festivalGoods(506, 0), target, {});
        EXPECT_EQ(row->find<engine::Button>("img_back/btn_exchange")->normalPictureName(), each.button) << each.gid;
        // The icon is checked for rows whose cost panel is hidden too, such as 302 with 2 owned;
        // those carry the buying icon.
        EXPECT_EQ(row->find<engine::ImageView>("img_back/btn_exchange/pnl_content/img_cost_back/img_cost_icon")
                      ->pictureName(),
                  each.costIcon)
            << each.gid;
        EXPECT_EQ(text(row, "img_back/lbl_des"), each.description) << each.gid;
        EXPECT_FLOAT_EQ(row->find<engine::Widget>("img_back/btn_exchange/pnl_content/lbl_cost_count")->position().x, 99)
            << each.gid;
        row->removeFromParent();
    }

    auto* list = addWidget<EventComponentTreasureGoods>();
    list->prepareShow({festivalGoods(507, 1), festivalGoods(508, 0)}, {});
    // Two rows give 2 * 169 = 338 for the content, which starts at 0. The title hangs from the
    // list's full height and the last row rests at the bottom.
    EXPECT_FLOAT_EQ(list->find<engine::Widget>("pnl_content")->contentSize().height, 2 * 169);
    EXPECT_FLOAT_EQ(list->find<engine::Widget>("pnl_content")->position().y, 0);
    EXPECT_FLOAT_EQ(list->find<engine::Widget>("img_top")->position().y, list->contentSize().height);
    EXPECT_FLOAT_EQ(list->rows()[1]->position().y, 0);
}

TEST_F(FestivalBlocksTest, LetterTradesNameTheirChestsAndTheLettersStandThreeUp) {
    // These values go into the first two descriptions. They are set before the trades are
    // prepared, since the rows write their text at that point.
    OneYearEventDataManager::getInstance().setExchangeOneValue("43,2");
    OneYearEventDataManager::getInstance().setExchangeYearValue("84,1");
    auto* letters = addWidget<EventComponentLetterPnl>();
    // The first list says which letters stand in which order, the map how many are owned. Letter
    // 501 has no entry in the map and shows 0.
    letters->prepareShow({525, 501}, {{525, 3}});
    ASSERT_EQ(letters->items().size(), 2u);
    // The spacing follows the number of letters: two of them put the second at half the width,
    // where seven would put it at a seventh. Each stands 3 above the bottom.
    EXPECT_EQ(letters->items()[1]->position(), (engine::Vec2{letters->contentSize().width / 2, 3}));
    EXPECT_EQ(text(letters->items()[1], "lbl_count"), "0");

    auto* trades = addWidget<EventComponentLetterExchange>();
    // The map gives how often each trade can be made, by the trade's index. Rows are made for
    // trades that cannot be made as well, so four are expected.
    trades->prepareShow({{0, 1}, {1, 0}, {2, 2}, {3, 0}});
    const auto& rows = trades->rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FLOAT_EQ(trades->contentSize().height,
                    4 * 169 + trades->find<engine::Widget>("img_top")->contentSize().height);
    EXPECT_FLOAT_EQ(trades->find<engine::Widget>("img_top")->position().y, trades->contentSize().height);
    EXPECT_FLOAT_EQ(trades->find<engine::Widget>("pnl_content")->contentSize().height, 4 * 169);
    EXPECT_EQ(text(trades, "img_top/lbl_title"), tr("event_oneyear_letter_exchange_pnl_title"));
    struct Case {
        const char* picture;
        std::string description;
    };
    const OneYearEventDataManager& festival = OneYearEventDataManager::getInstance();
    // Puts the value in place of the first "<0>": "Get <0> now" with "43,2" becomes "Get 43,2
    // now". A text without the mark comes back unchanged.
    const auto filled = [](std::string text, const std::string& value) {
        const std::size_t at = text.find("<0>");
        if (at != std::string::npos) text.replace(at, 3, value);
        return text;
    };
    // The first two trades have a value filled into their text. The last two share a description
    // without one and differ only in their picture.
    const Case cases[] = {
        {"KarthaneUI/event_ui/event_ui_oneyear_letter_good_2nd.jpg",
         filled(trAt("event_oneyear_exchange_des", 0), festival.getExchangeOneValue())},
        {"KarthaneUI/event_ui/event_ui_oneyear_letter_good_year.jpg",
         filled(trAt("event_oneyear_exchange_des", 1), festival.getExchangeYearValue())},
        {"KarthaneUI/event_ui/event_ui_oneyear_letter_good_oneyear.jpg", trAt("event_oneyear_exchange_des", 2)},
        {"KarthaneUI/event_ui/event_ui_oneyear_letter_good_oneyear2.jpg", trAt("event_oneyear_exchange_des", 2)},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(text(rows[i], "img_back/lbl_name"), trAt("event_oneyear_exchange_name", static_cast<int>(i))) << i;
        EXPECT_EQ(rows[i]->find<engine::ImageView>("img_back/img_icon")->pictureName(), cases[i].picture) << i;
        EXPECT_EQ(text(rows[i], "img_back/lbl_des"), cases[i].description) << i;
    }
}

TEST_F(FestivalBlocksTest, ABlackMarketIconIs130WideAndAFramedOneAShadeSmaller) {
    MemGood goods;
    goods.gid = 43;
    MemUserArmorInfo armour;
    armour.cfgId = 3102;
    armour.type = 3;
    MemStuff stuff;
    stuff.cfgId = 2012;
    stuff.type = 2;
    stuff.group = 20;
    MemThing thing;
    thing.tid = 3;
    // One kind of content for the icon: how to fill it, how wide the picture should come out, and
    // whether the frame shows.
    struct Case {
        const char* kind;
        std::function<void(EventComponentBlackExchangeIcon*)> fill;
        float width;
        bool framed;
    };
    // Each lambda passes another type, which picks the matching prepareShow. They hold references
    // to the objects above, which live as long as the cases do. Armour and stuff are framed, so
    // their picture shrinks to 130 * 0.95 = 123.5 and fits inside the frame; goods and things keep
    // the full 130.
    const Case cases[] = {
        {"goods", [&](auto* icon) { icon->prepareShow(goods); }, 130, false},
        {"thing", [&](auto* icon) { icon->prepareShow(thing); }, 130, false},
        {"armour", [&](auto* icon) { icon->prepareShow(armour); }, 130 * 0.95f, true},
        {"stuff", [&](auto* icon) { icon->prepareShow(stuff); }, 130 * 0.95f, true},
    };
    for (const Case& each : cases) {
        auto* icon = addWidget<EventComponentBlackExchangeIcon>();
        ASSERT_NE(icon, nullptr);
        auto* frame = icon->find<engine::Widget>("img_equip_side");
        // The width on screen is the picture's own width times its scale. The frame is measured
        // before the icon is filled, so its size does not depend on the content. The tolerance
        // allows for rounding in the scale.
        EXPECT_NEAR(frame->contentSize().width * frame->scaleX(), 130, 0.01f) << each.kind;
        each.fill(icon);
        auto* picture = icon->find<engine::Widget>("img_good");
        EXPECT_NEAR(picture->contentSize().width * picture->scaleX(), each.width, 0.01f) << each.kind;
        // The frame exists in each icon and is only shown or hidden, so its visibility is what has
        // to be checked.
        EXPECT_EQ(shown(icon, "img_equip_side"), each.framed) << each.kind;
        icon->removeFromParent();
    }
}

TEST_F(FestivalBlocksTest, TheBlackMarketsCountsStandAboveItsRowsUnderItsTitle) {
    auto* detail = open<EventDetailBlackExchangeDialog>(1105);
    ASSERT_NE(detail, nullptr);
    // Both offers take the same goods, which gives two rows but must lead to a single owned count.
    receive("Event/getBlackExchangeList",
            fmt::format(R"({{"blackMarketList": [{}, {}]}})", offer(1, 0, 0, {goodsNeed(506, 1, 1)}),
                        offer(2, 0, 0, {goodsNeed(506, 1, 1)})));
    auto* list = blockOf<EventComponentBlackExchangeList>(detail);
    ASSERT_NE(list, nullptr);
    // Two rows of 188 fill the content from 0 to 376. The counts start right there, and the title
    // hangs from the block's full height above them.
    EXPECT_FLOAT_EQ(list->find<engine::Widget>("pnl_content")->contentSize().height, 2 * 188);
    EXPECT_FLOAT_EQ(list->find<engine::Widget>("pnl_content")->position().y, 0);
    EXPECT_FLOAT_EQ(list->find<engine::Widget>("pnl_count")->position().y, 2 * 188);
    EXPECT_FLOAT_EQ(list->find<engine::Widget>("img_top")->position().y, list->contentSize().height);
    ASSERT_EQ(list->countPanels().size(), 1u) << "one count for goods met twice";
    // The small icon's file name carries the goods id, so the picture also proves which goods the
    // count belongs to.
    EXPECT_EQ(list->countPanels()[0]->find<engine::ImageView>("img_icon")->pictureName(),
              "KarthaneUI/event_ui/event_ui_small_icon_506.png");
}

}  // namespace
