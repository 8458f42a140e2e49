/*
 * Checks the festival data manager from three sides: reading its table of looks, showing its
 * stored prices on exchange rows, and filling it from server replies and exchange lists. Values go
 * in through setters, receive() or keepExchangeCounts and come back through getters or label
 * texts. All tests reach the manager through getInstance(), so they work on one shared object.
 */
#include <json/json.h>

#include "data/OneYearEventDataManager.h"
#include "engine/widgets/Label.h"
#include "features/events/detail/EventFestivalDetails.h"
#include "features/events/festival/LetterCollection.h"
#include "features/events/festival/TreasureGoods.h"
#include "features/events/list/EventDialog.h"
#include "support/game/HandlerTest.h"
#include "ui/ViewController.h"
#include "util/json/Fields.h"
#include "util/json/Parse.h"

using namespace testing;

namespace {

class FestivalDataTest : public HandlerTest {
protected:
    static OneYearEventDataManager& festival() { return OneYearEventDataManager::getInstance(); }
};

TEST_F(FestivalDataTest, TheFestivalsLooksComeFromTheTableTheFirstOfAKindWinningAndTheNewYearStandsInForTheRest) {
    const auto table = json::parse(R"({"configs": [
        {"type": 3, "name": "moon", "titleKey": "t3", "positionX": 4, "positionY": 5, "scale": 0.5},
        {"type": 3, "name": "second"}]})");
    // The result is keyed by type. Both entries have type 3, so the map holds one element, and
    // "moon" with scale 0.5 stays because it came first.
    const auto looks = OneYearEventDataManager::readConfigs(table);
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_EQ(looks.at(3).name, "moon");
    EXPECT_FLOAT_EQ(looks.at(3).scale, 0.5f);
    // A root that is an array, a "configs" that is no list and a missing "configs" each give an
    // empty map.
    for (const char* broken : {R"([1, 2])", R"({"configs": 7})", R"({"list": []})"}) {
        EXPECT_TRUE(OneYearEventDataManager::readConfigs(json::parse(broken)).empty()) << broken;
    }
    EXPECT_TRUE(OneYearEventDataManager::readConfigs(std::nullopt).empty());

    // The game's own table lists the kinds; one it does not know gets the new year's entry.
    EXPECT_EQ(festival().getConfigByType(3).name, "midautumn_activity");
    // The entry returned carries type 1, not the 99 asked for, so comparing the types reveals the
    // fallback.
    const MemOneYearEventConfig unknown = festival().getConfigByType(99);
    EXPECT_EQ(unknown.type, 1);
    EXPECT_EQ(unknown.name, "newyear_activity");
    EXPECT_FLOAT_EQ(unknown.positionX, 50);
    EXPECT_FLOAT_EQ(unknown.scale, 1);
    // A gid with no stored count reads as zero, so these two lines hold only while nothing is kept
    // for 519 and 517.
    EXPECT_EQ(festival().getGoodsOwnCountByNeedGid(519), 0);
    EXPECT_EQ(festival().getGoodsNeedCountByTargetGid(517), 0);
}

TEST_F(FestivalDataTest, WhatTheFestivalKeepsShowsOnTheBeerRowsAndTheLetterTrades) {
    festival().setLetterNeedBeer(1200);
    festival().setBeerExchangeTicketCount(7);
    festival().setExchangeOneValue("2*5 ");
    festival().setExchangeYearValue("3*1 ");
    MemGood ticket;
    ticket.gid = 506;
    // Goods 501 and 526 quote the letter price, 1200 written as "1,200", while 506 quotes the
    // ticket count 7. The cost must appear both on the button and in the description.
    for (const auto& [gid, cost] : {std::pair{501, "1,200"}, {526, "1,200"}, {506, "7"}}) {
        auto* row = addWidget<EventComponentTreasureGoodItem>();
        MemGood target;
        target.gid = gid;
        row->prepareShow(ticket, target, {});
        EXPECT_EQ(text(row, "img_back/btn_exchange/pnl_content/lbl_cost_count"), cost) << gid;
        EXPECT_THAT(text(row, "img_back/lbl_des"), HasSubstr(cost)) << gid;
        row->removeFromParent();
    }
    auto* trades = addWidget<EventComponentLetterExchange>();
    trades->prepareShow({{0, 1}, {1, 0}});
    ASSERT_EQ(trades->rows().size(), 2u);
    EXPECT_THAT(text(trades->rows()[0], "img_back/lbl_des"), HasSubstr("2*5"));
    EXPECT_THAT(text(trades->rows()[1], "img_back/lbl_des"), HasSubstr("3*1"));
}

TEST_F(FestivalDataTest, TheFestivalPagesKeepTheTicketsTheTreasuresPriceAndWhatEachExchangeTakes) {
    EventDialog::showDetail(
        {.endtime = 2'000'000'000, .eventName = "Treasure", .id = 1, .starttime = 0, .type = EventType::Treasure},
        EventEntranceType::EventList);
    advance(0.6f);
    receive("Goods/getGoodsByGids", R"({"goodsList": [{"gid": 507, "count": 1}, {"gid": 506, "count": 9}]})");
    receive("Event/getEventTreasure", R"({"needTicket": 40})");
    // The score is picked by gid: 506 stands second in the reply with 9, and the 507 entry adds
    // nothing.
    EXPECT_EQ(festival().getTotalScore(), 9);
    EXPECT_EQ(festival().getTreasureNeedScore(), 40);

    const auto exchanges = json::parse(R"([
        {"srcCount": 20, "ownerSrcCount": 65, "srcGoods": {"gid": 519}, "targetGoods": {"gid": 517}},
        {"srcCount": 3, "ownerSrcCount": 4, "srcGoods": {"gid": 404}, "targetGoods": {"gid": 518}}])");
    // Owned counts are stored under the source gid and needed counts under the target gid, so 519
    // gives 65 and 517 gives 20. The targets come back in input order.
    const auto targets = festivalDetail::keepExchangeCounts(json::read<std::vector<MemMidAutumnExchange>>(*exchanges));
    EXPECT_THAT(targets, ElementsAre(517, 518));
    EXPECT_EQ(festival().getGoodsOwnCountByNeedGid(519), 65);
    EXPECT_EQ(festival().getGoodsNeedCountByTargetGid(517), 20);
    EXPECT_EQ(festival().getGoodsNeedCountByTargetGid(518), 3);
}

}  // namespace
