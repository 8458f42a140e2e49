/*
 * Drives the exchange, top-up and achievement widgets as a player would and checks their texts,
 * layout and requests. Widgets are either built directly and filled with prepareShow, or reached
 * by opening an event page and handing it a reply through receive(). Taps are then checked against
 * the recorded requests, with forget() called first so that ElementsAre sees only what the tap or
 * reply caused. Layout checks rely on y growing upward, so the first row of a list may have the
 * largest y.
 */
#include <limits>

#include <fmt/format.h>

#include "data/OneYearEventDataManager.h"
#include "engine/widgets/Label.h"
#include "features/events/components/EventScoreBlocks.h"
#include "features/events/detail/EventBaseDetailDialog.h"
#include "features/events/festival/HalloweenAchievements.h"
#include "features/events/festival/TreasureExchangeDialog.h"
#include "features/events/festival/TreasureGoods.h"
#include "features/events/list/EventDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Events.h"
#include "ui/widgets/input/EditText.h"

using namespace testing;

namespace {

class FestivalExchangesTest : public HandlerTest {
protected:
    // The name is built from the gid, which is why a dialog for target 517 is expected to be
    // titled "Get Goods 517".
    static MemGood goods(int gid, int count) {
        MemGood made;
        made.gid = gid;
        made.count = count;
        made.name = fmt::format("Goods {}", gid);
        return made;
    }
    // The input is taken as the last child of its panel, so a widget added after it would be found
    // instead. The cast then gives null if that child is no EditText.
    static EditText* inputOf(EventComponentTreasureExchangeDialog* dialog) {
        return dynamic_cast<EditText*>(
            dialog->find<engine::Widget>("img_inpit_back/pnl_input")->children().back().get());
    }
};

TEST_F(FestivalExchangesTest, TheTreasureTradeCountsWhatIsTypedAndRefusesACountTheMessageCannotCarry) {
    struct Case {
        std::string_view typed;
        int each;
        int quantity;
        // Empty means that no valid count exists, which differs from a count of 0.
        std::optional<int> count;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    // Characters that are no digits are skipped, so "1a2" reads as 12 and 12 x 20 gives 240; text
    // without digits gives 0. The limit is the highest int, 2,147,483,647: 99999 x 21475 is
    // 2,147,478,525 and fits, while 99999 x 21476 is 2,147,578,524 and gives no count. A negative
    // price gives none either, and a typed number too long for an int is held at the highest one.
    const Case cases[] = {
        {"3", 20, 3, 60},
        {"1a2", 20, 12, 240},
        {"", 20, 0, 0},
        {"abc", 5, 0, 0},
        {"99999", 21475, 99999, 2'147'478'525},
        {"99999", 21476, 99999, std::nullopt},  // past the highest count
        {"2", -4, 2, std::nullopt},
        {"99999999999999", 1, kMax, kMax},
    };
    for (const Case& each : cases) {
        const int quantity = treasureExchange::quantityOf(each.typed);
        EXPECT_EQ(quantity, each.quantity) << each.typed;
        EXPECT_EQ(treasureExchange::tradeCount(quantity, each.each), each.count) << each.typed << " x " << each.each;
    }
    // The cost is wider than an int and, unlike the trade count, is not cut off at the int limit,
    // so a label can show it in full.
    EXPECT_EQ(treasureExchange::costOf(99999, 50'000), 4'999'950'000);
}

TEST_F(FestivalExchangesTest, TheTreasureDialogShowsBothCostsAsTypedTradesOrBuysAndClosesOnTheReply) {
    MemShopInfo offer;
    offer.id = 31;
    offer.price = 50;
    // The third argument is the owned amount and the fourth the price in source goods for one
    // unit. The score label shows 130 although the source goods carry count 0, while "Owned:4"
    // comes from the target's own count.
    auto* dialog = openDialog<EventComponentTreasureExchangeDialog>(goods(519, 0), goods(517, 4), 130, 20, offer);
    ASSERT_NE(dialog, nullptr);
    advance(0.6f);
    EXPECT_EQ(text(dialog, "lbl_title"), "Get Goods 517");
    EXPECT_EQ(text(dialog, "lbl_own"), "Owned:4");
    EXPECT_EQ(text(dialog, "lbl_score"), "130");
    // Before anything is typed, both buttons quote a single unit: 20 in goods and 50 in gold.
    EXPECT_EQ(text(dialog, "btn_exchange/img_cost_back/lbl_score"), "20");
    EXPECT_EQ(text(dialog, "btn_buy/img_cost_back/lbl_gold_count"), "50");

    EditText* input = inputOf(dialog);
    ASSERT_NE(input, nullptr);
    input->onTyped("1a2");
    // The field keeps the raw text; only the calculation skips the letter. With 12 units the costs
    // become 12 x 20 = 240 and 12 x 50 = 600.
    EXPECT_EQ(input->getStringValue(), "1a2");
    EXPECT_EQ(text(dialog, "btn_exchange/img_cost_back/lbl_score"), "240");
    EXPECT_EQ(text(dialog, "btn_buy/img_cost_back/lbl_gold_count"), "600");

    forget();
    tapOn(dialog, "btn_exchange");
    ASSERT_THAT(requests, ElementsAre("Goods/useGoodsInBatch"));
    EXPECT_EQ(lastRequest["gid"].asInt(), 519);
    // A trade names the source goods and sends the amount to be spent, 240, not the 12 units
    // typed.
    EXPECT_EQ(lastRequest["count"].asInt(), 240);
    EXPECT_EQ(lastRequest["cityId"].asInt(), 0);
    receive("Goods/useGoodsInBatch", R"({"goods": {"gid": 519, "count": 0}})");
    advance(0.6f);
    EXPECT_EQ(view().getDialog(DialogType::EventComponentTreasureExchangeDialog), nullptr);

    // A key is bought; a refusal leaves the dialog open with what was typed.
    dialog = openDialog<EventComponentTreasureExchangeDialog>(goods(404, 0), goods(518, 0), 1, 3, offer);
    advance(0.6f);
    EXPECT_EQ(text(dialog, "lbl_score_title"), "Mooncakes");
    inputOf(dialog)->onTyped("0");
    forget();
    tapOn(dialog, "btn_buy");
    ASSERT_THAT(requests, ElementsAre("Shop/buyGoods"));
    EXPECT_EQ(lastRequest["id"].asInt(), 31);
    // A purchase sends the offer's id and the typed quantity itself, not a multiplied cost. Zero
    // does not hold the request back.
    EXPECT_EQ(lastRequest["count"].asInt(), 0);
    EXPECT_EQ(lastRequest["buyType"].asInt(), 1);
    receive("Shop/buyGoods", R"({"ret": 1005})");
    advance(0.6f);
    EXPECT_EQ(view().getDialog(DialogType::EventComponentTreasureExchangeDialog), dialog);
    // The refused purchase left its dialog open, so it is removed by hand before the next one is
    // opened.
    view().removeAllDialogs();

    // A trade whose count would not fit is not sent.
    dialog = openDialog<EventComponentTreasureExchangeDialog>(goods(519, 0), goods(517, 0), 1, 1'000'000, offer);
    advance(0.6f);
    inputOf(dialog)->onTyped("99999");
    // The label still shows the full product, 99999 x 1,000,000, while the button is disabled
    // because that amount exceeds an int.
    EXPECT_EQ(text(dialog, "btn_exchange/img_cost_back/lbl_score"), "99,999,000,000");
    EXPECT_FALSE(usable(dialog, "btn_exchange"));
    forget();
    tapOn(dialog, "btn_exchange");
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(FestivalExchangesTest, AMapRowOpensTheTradeWithWhatTheExchangeTakesAndWhatThePlayerHas) {
    OneYearEventDataManager::getInstance().setGoodsOwnCountByNeedGid(519, 65);
    OneYearEventDataManager::getInstance().setGoodsNeedCountByTargetGid(517, 20);
    auto* row = addWidget<EventComponentTreasureGoodItem>();
    // The price of 20 is not handed to the row here; it reaches the dialog through the manager,
    // stored under target gid 517. Both setters therefore have to run before the tap.
    row->prepareShow(goods(519, 65), goods(517, 2), {});
    tapOn(row, "img_back/btn_exchange");
    auto* dialog = view().getDialog<EventComponentTreasureExchangeDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(dialog, "lbl_score"), "65");
    EXPECT_EQ(text(dialog, "btn_exchange/img_cost_back/lbl_score"), "20");
}

// Here each is the source amount one trade takes, owned is the player's stock of the source, and
// targets is the stock of the target goods.
MemMidAutumnExchange exchangeOf(int source, int each, int owned, int target, int targets) {
    MemMidAutumnExchange exchange;
    exchange.srcCount = each;
    exchange.ownerSrcCount = owned;
    exchange.ownerTargetCount = targets;
    exchange.srcGoods.gid = source;
    exchange.targetGoods.gid = target;
    exchange.targetGoods.name = fmt::format("Goods {}", target);
    return exchange;
}

TEST_F(FestivalExchangesTest, TheMidAutumnRowsStandAboveTheKeyCounterWhichOpensATreasureOnlyWithBoth) {
    auto* list = addWidget<EventComponentMidAutumnExchangeList>();
    ASSERT_NE(list, nullptr);
    MemShopInfo offer;
    offer.id = 9;
    offer.price = 40;
    // The shop offers are keyed by target gid, so the one given here belongs to the first
    // exchange, which yields 517.
    list->prepareShow({exchangeOf(519, 20, 65, 517, 1), exchangeOf(404, 3, 4, 518, 0), exchangeOf(517, 1, 1, 507, 2)},
                      {{517, offer}});
    const float top = list->find<engine::Widget>("img_top")->contentSize().height;
    // The height is the key counter's 54, three rows of 169 and the top image: 54 + 507 = 561 plus
    // the image. Within the panel the first row stands at 2 x 169 = 338 and the last at 0.
    EXPECT_FLOAT_EQ(list->contentSize().height, 561 + top);
    ASSERT_EQ(list->rows().size(), 3u);
    EXPECT_FLOAT_EQ(list->rows()[0]->position().y, 338);
    EXPECT_FLOAT_EQ(list->find<engine::Widget>("pnl_content")->position().y, 54);
    EXPECT_FLOAT_EQ(list->find<engine::Widget>("pnl_content")->contentSize().height, 3 * 169);
    EXPECT_FLOAT_EQ(list->find<engine::Widget>("img_top")->position().y, list->contentSize().height);
    EXPECT_FLOAT_EQ(list->rows()[2]->position().y, 0) << "the last offer stands lowest";
    ASSERT_NE(list->keys(), nullptr);
    EXPECT_FLOAT_EQ(list->keys()->position().y, 0);
    // The counter takes its numbers from exchanges by target gid: 507 counts treasures and 508
    // counts keys. The third exchange yields 507 with 2 owned, and none yields 508.
    EXPECT_EQ(text(list->keys(), "icon_treasure/lbl_count"), "x2");
    EXPECT_EQ(text(list->keys(), "icon_key/lbl_count"), "x0") << "no offer gives keys";
    EXPECT_FALSE(usable(list->keys(), "btn_open"));
    // A row trades what its exchange takes, with the player's count of it.
    EXPECT_EQ(text(list->rows()[0], "img_back/img_count_back/lbl_count"), "1");

    struct Case {
        int treasures, keys;
        bool opens;
    };
    // The same list is filled again for each case, so the counter and the rows must follow the new
    // data. The case with both goods has to stay last, because the tap after the loop needs an
    // enabled button.
    for (const Case& each : {Case{2, 0, false}, Case{0, 3, false}, Case{2, 1, true}}) {
        list->prepareShow({exchangeOf(1, 1, 1, 507, each.treasures), exchangeOf(1, 1, 1, 508, each.keys)}, {});
        EXPECT_EQ(usable(list->keys(), "btn_open"), each.opens) << each.treasures << " " << each.keys;
        EXPECT_EQ(list->rows().size(), 2u) << "the third row goes";
    }
    forget();
    tapOn(list->keys(), "btn_open");
    ASSERT_THAT(requests, ElementsAre("Goods/useGoods"));
    // Opening uses up the treasure's gid, not the key's, and sends cityId 1 where the trade dialog
    // sends 0.
    EXPECT_EQ(lastRequest["gid"].asInt(), 507);
    EXPECT_EQ(lastRequest["cityId"].asInt(), 1);
}

TEST_F(FestivalExchangesTest, ThePayPageListsItsStepsFromTheLowestUpUnderItsOwnTitle) {
    EventDialog::showDetail(
        {.endtime = 2'000'000'000, .eventName = "Top-up", .id = 1, .starttime = 0, .type = EventType::Pay},
        EventEntranceType::EventList);
    advance(0.6f);
    receive("Event/getKingdomRoadInfo", R"({"myScore": 350, "rewardList": [
        {"score": 100, "goodsList": [{"gid": 43, "count": 1}]}, {"score": 300}, {"score": 600}]})");
    auto* detail = view().getDialog<EventBaseDetailDialog>();
    ASSERT_NE(detail, nullptr);
    EventComponentPayScoreReward* block = nullptr;
    // components() hands out plain Widget pointers, so the block is recognised by its type. If
    // none matches, the pointer stays null and the assertion below ends the test.
    for (engine::Widget* component : detail->components()) {
        if (auto* found = dynamic_cast<EventComponentPayScoreReward*>(component)) block = found;
    }
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(text(block, "pnl_top/lbl_score"), "Points Topped Up");
    const auto& rows = block->find<engine::Widget>("pnl_list_back")->children();
    ASSERT_EQ(rows.size(), 3u);
    // Each row starts where the heights of the rows before it end, so the first child lies at the
    // bottom and the list grows upward.
    EXPECT_FLOAT_EQ(rows[0]->position().y, 0);
    EXPECT_FLOAT_EQ(rows[1]->position().y, rows[0]->contentSize().height);
    EXPECT_FLOAT_EQ(rows[2]->position().y, rows[0]->contentSize().height + rows[1]->contentSize().height);
    EXPECT_EQ(text(block, "pnl_top/lbl_rewards"), tr("event_ui_reward_list_title"));
    auto* head = block->find<engine::Widget>("pnl_top");
    // The block is as tall as its head, three rows and the gap below the list. The head's y is its
    // lower edge, so it ends flush with the top of the block.
    const float tall = head->contentSize().height + 3 * rows[2]->contentSize().height +
                       block->find<engine::Widget>("pnl_list_back")->position().y;
    EXPECT_FLOAT_EQ(block->contentSize().height, tall);
    EXPECT_FLOAT_EQ(head->position().y, tall - head->contentSize().height);

    auto* empty = addWidget<EventComponentPayScoreReward>();
    // Without steps the block does not collapse: the head and the gap below the list remain, and
    // only the row heights drop out.
    empty->prepareShow({}, 0);
    const float top = empty->find<engine::Widget>("pnl_top")->contentSize().height;
    EXPECT_FLOAT_EQ(empty->contentSize().height, top + empty->find<engine::Widget>("pnl_list_back")->position().y);
}

// A countType of 1 makes the row show its counts as time, and a collected value of 1 marks the
// reward as already taken.
MemAchieveMent achievement(int finished, int needed, int countType, int collected) {
    MemAchieveMent made;
    made.tid = 11;
    made.name = "Open chests";
    made.description = "Open five chests.";
    made.finishCount = finished;
    made.count = needed;
    made.countType = countType;
    made.getReward = collected;
    return made;
}

TEST_F(FestivalExchangesTest, AnAchievementShowsItsProgressAndCanBeCollectedOnlyOnceReached) {
    struct Case {
        MemAchieveMent achievement;
        bool world;
        const char* progress;  // null: collected, no progress
        bool collectable;
    };
    // Collecting needs finished to reach needed: 3 of 5 is refused, 5 of 5 allowed. For the timed
    // case 3600 and 7200 are seconds, shown as 1h and 2h. Once collected, a full count no longer
    // offers the button.
    const Case cases[] = {
        {achievement(3, 5, 0, 0), false, "Progress: 3/5", false},
        {achievement(5, 5, 0, 0), true, "Progress: 5/5", true},
        {achievement(3600, 7200, 1, 0), false, "Time: 1h/2h", false},
        {achievement(5, 5, 0, 1), true, nullptr, false},
        {achievement(5, 5, 0, 1), false, nullptr, false},
    };
    for (const Case& each : cases) {
        // The two branches make different widget types, so one is cast to the shared base to give
        // the conditional a common type.
        HalloweenAchieveItem* row = each.world
                                        ? static_cast<HalloweenAchieveItem*>(addWidget<HalloweenAchieveWorldItem>())
                                        : addWidget<HalloweenAchieveDailyItem>();
        ASSERT_NE(row, nullptr);
        row->prepareShow(each.achievement);
        // The daily row keeps its progress label inside the claim panel, so disabling the panel
        // covers it. In the world row the label lies outside that panel and must be disabled
        // separately, which the last branch checks.
        const char* progress = each.world ? "img_back/lbl_count_title" : "img_back/pnl_collect_reward/lbl_count_title";
        auto* claim = row->find<engine::Widget>("img_back/pnl_collect_reward");
        // Exactly one of the two panels is enabled: the claim panel until the reward is taken, the
        // collected panel afterwards.
        EXPECT_EQ(claim->isEnabled(), each.progress != nullptr) << each.achievement.finishCount;
        EXPECT_EQ(row->find<engine::Widget>("img_back/pnl_already_collect")->isEnabled(), each.progress == nullptr);
        if (each.progress) {
            EXPECT_EQ(text(row, progress), each.progress);
            EXPECT_EQ(usable(row, "img_back/pnl_collect_reward/btn_exchange"), each.collectable) << each.progress;
        } else if (each.world) {
            EXPECT_FALSE(row->find<engine::Widget>(progress)->isEnabled())
                << "a collected world row hides its progress";
        }
        row->removeFromParent();
    }
}

TEST_F(FestivalExchangesTest, TheFirstRewardOfAnAchievementStandsRightmostAndACollectionRefreshesThePage) {
    auto* rewards = addWidget<EventComponentHalloweenRewardPnl>();
    MemAchieveMent target = achievement(5, 5, 0, 0);
    target.goodsList = {goods(43, 2), goods(70, 12000)};
    // One default hero is added; it becomes the third cell, after the two goods, and is shown with
    // a count of "x1".
    target.heroList.resize(1);
    rewards->prepareShow(target);
    ASSERT_EQ(rewards->cells().size(), 3u);
    EXPECT_EQ(text(rewards->cells()[1], "lbl_count"), "x12000") << "counts are written in plain digits";
    // Cells are 140 apart and filled from the right: with three of them, cell i stands at (2 - i)
    // x 140, giving 280, 140 and 0.
    EXPECT_FLOAT_EQ(rewards->cells()[0]->position().x, 280);
    EXPECT_FLOAT_EQ(rewards->cells()[1]->position().x, 140);
    EXPECT_FLOAT_EQ(rewards->cells()[2]->position().x, 0);
    EXPECT_EQ(text(rewards->cells()[0], "lbl_count"), "x2");
    EXPECT_EQ(text(rewards->cells()[2], "lbl_count"), "x1");

    EventDialog::showDetail(
        {.endtime = 2'000'000'000, .eventName = "Deeds", .id = 1, .starttime = 0, .type = EventType::AchieveWorld},
        EventEntranceType::EventList);
    advance(0.6f);
    receive("Event/getTargetList", R"({"targetList": [{"tid": 7, "name": "A", "finishCount": 2, "count": 2},
                                                       {"tid": 8, "name": "B", "finishCount": 1, "count": 2}]})");
    auto* detail = view().getDialog<EventBaseDetailDialog>();
    ASSERT_NE(detail, nullptr);
    EventComponentHalloweenAchieve* list = nullptr;
    for (engine::Widget* component : detail->components()) {
        // The pointer has the base list type, but the cast asks for the world variant, so the test
        // also proves that this event type builds that variant.
        if (auto* found = dynamic_cast<EventComponentHalloweenAchieveWorld*>(component)) list = found;
    }
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rows().size(), 2u);
    EXPECT_FLOAT_EQ(list->rows()[0]->position().y, 264);
    EXPECT_EQ(text(list, "img_top/lbl_title"), "Festival Achievements");
    forget();
    // Row 0 is tid 7, which has reached 2 of 2, so its button can be tapped; tid 8 stands at 1 of
    // 2.
    tapOn(list->rows()[0], "img_back/pnl_collect_reward/btn_exchange");
    ASSERT_THAT(requests, ElementsAre("Event/getTargetReward"));
    EXPECT_EQ(lastRequest["tid"].asInt(), 7);
    // The record is cleared again before the reply, so the one request found below was caused by
    // the reply itself: the page asks for the whole list anew.
    forget();
    receive("Event/getTargetReward", R"({"tid": 7})");
    EXPECT_THAT(requests, ElementsAre("Event/getTargetList"));
}

TEST_F(FestivalExchangesTest, TheTreasureDialogWritesWhatIsOwnedRightAfterItsCaption) {
    auto* dialog =
        openDialog<EventComponentTreasureExchangeDialog>(goods(519, 0), goods(517, 12'345), 130, 20, MemShopInfo{});
    ASSERT_NE(dialog, nullptr);
    // The owned count is written in plain digits, "12345", while costs are grouped with commas. No
    // time is advanced here, so the texts must be in place as soon as the dialog is opened.
    EXPECT_EQ(text(dialog, "lbl_own"), tr("goods_btn_have") + "12345");
    EXPECT_EQ(text(dialog, "lbl_title"), tr("event_mid_autumn_treasure_exchange", "Goods 517"));
}

}  // namespace
