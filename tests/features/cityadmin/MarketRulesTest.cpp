/*
 * Checks the market's arithmetic and ordering as plain functions, with no window or server. The
 * first test covers dealing with the merchant, the second caravans, offers and typed input, and
 * the third the order of the lists. Much of it concerns rounding direction and limits, since
 * amounts are cut down while the merchant's gold is rounded up.
 */
#include <gmock/gmock.h>

#include "features/cityadmin/market/MarketRules.h"

using namespace market;
using testing::ElementsAre;

namespace {

TEST(MarketRulesTest, TheMerchantsLimitsAndPricesAreReckonedExactly) {
    // The cap is 100,000 gold for each market level, and a negative level gives 0 instead of a
    // negative cap.
    EXPECT_EQ(tradeCap(3), 300'000);
    EXPECT_EQ(tradeCap(-2), 0);
    const float iron = merchantPrice(ResourceType::Iron);
    // The gold is cut to whole pieces before it is divided: 12,345 / 0.25 = 49,380. Dividing
    // 12,345.6 directly would allow 49,382.
    EXPECT_EQ(merchantMaximum(MarketTradeMode::Buy, tradeCap(1), 12'345.6, 0, iron), 49'380);
    EXPECT_EQ(merchantMaximum(MarketTradeMode::Buy, tradeCap(1), 1'234.5, 0, merchantPrice(ResourceType::Food)),
              12'340);
    EXPECT_EQ(merchantMaximum(MarketTradeMode::Sell, tradeCap(1), 0, 1e9, iron), 400'000) << "the cap in gold";
    EXPECT_EQ(merchantMaximum(MarketTradeMode::Sell, tradeCap(1), 0, 3'210.7, iron), 3'210);
    EXPECT_EQ(merchantMaximum(MarketTradeMode::Buy, tradeCap(1), 1e9, 0, merchantPrice(ResourceType::Gold)), 0);
    EXPECT_EQ(rowGold(49'380, iron), 12'345);
    EXPECT_EQ(rowGold(7, merchantPrice(ResourceType::Stone)), 2) << "1.4 is rounded up";
    // The float nearest to 0.1 is slightly larger than 0.1, so a plain product rounded up would
    // give 300,001 and break a trade exactly at the cap.
    EXPECT_EQ(rowGold(3'000'000, merchantPrice(ResourceType::Food)), 300'000) << "no float error pushes it over";
    EXPECT_EQ(sliderCount(0, 1'000, 33), 330);
    EXPECT_EQ(sliderPercent(500, 0), 0);
    EXPECT_EQ(typedCount("99999999", 0, 4'000), 4'000);
    EXPECT_EQ(typedCount("-12", 0, 4'000), 0);
    EXPECT_EQ(typedCount("abc", 0, 4'000), 0);
}

TEST(MarketRulesTest, CaravansOffersAndTypedValues) {
    // A city id holds two coordinates, one in the thousands and one in the remainder. Here 123 and
    // 45 against 126 and 49 differ by 3 and 4, which makes 5 tiles.
    EXPECT_FLOAT_EQ(tileDistance(123'045, 126'049), 5);
    EXPECT_EQ(travelSeconds(123'045, 126'049), 833);
    // Reach and travel time agree on 0.006 tiles a second: 12 hours are 43,200 seconds and 259.2
    // tiles, cut to 259, and 5 tiles take 833.3 seconds.
    EXPECT_EQ(reachTiles(12), 259);
    EXPECT_EQ(reachTiles(24), 518);
    EXPECT_EQ(purchaseGold(1'000, 0.37f), 370);
    EXPECT_FLOAT_EQ(twoDecimals(1.239f), 1.23f);
    // Prices are cut to hundredths, but a value within a hair of the next hundredth counts as
    // having reached it.
    EXPECT_FLOAT_EQ(twoDecimals(1.2399f), 1.24f);
    EXPECT_FLOAT_EQ(typedPrice("2", 0.5f, 3), 2);
    EXPECT_FLOAT_EQ(typedPrice("1.239", 0.5f, 3), 1.23f);
    EXPECT_FLOAT_EQ(typedPrice("9", 0.5f, 3), 3);
    EXPECT_FLOAT_EQ(typedPrice("0.1", 0.5f, 3), 0.5f);
    EXPECT_EQ(typedHours("0"), 1);
    EXPECT_EQ(typedHours("20000"), 10'000);
    EXPECT_EQ(typedAmount("-5", 1'000), 0);
    EXPECT_EQ(typedAmount("5000", 1'000), 1'000);
    // Ranges and spans of nothing, as hostile replies bring them, divide by nothing.
    EXPECT_EQ(rangePercent(1, 2, 2), 0);
    EXPECT_EQ(rangePercent(1.5, 1, 2), 50);
    EXPECT_EQ(caravanPercent(30, 0), 100);
    // The first argument is the time left, so 99 of 100 seconds left means 1 percent travelled.
    EXPECT_EQ(caravanPercent(99, 100), 1);
    EXPECT_EQ(caravanPercent(25, 100), 75);
    // Two seconds are added to the time left: 1,000 - 990 + 2 = 12.
    EXPECT_EQ(caravanRemaining(1'000, 990), 12);
    EXPECT_EQ(caravanRemaining(1'000, 990.5), 11) << "from the exact time, then cut";
}

TEST(MarketRulesTest, OffersSortByAColumnBothWaysAndTradesComeInTheirGroups) {
    const auto ids = [](const auto& items) {
        std::vector<int> all;
        for (const auto& item : items) all.push_back(item.id);
        return all;
    };
    std::vector<MemSellTrade> offers{{.cid = 1'010, .count = 50, .id = 1, .price = 0.3f},
                                     {.cid = 1'002, .count = 10, .id = 2, .price = 0.1f},
                                     {.cid = 1'005, .count = 90, .id = 3, .price = 0.2f}};
    sortOffers(offers, SortColumn::Price, false, 1'000);
    EXPECT_THAT(ids(offers), ElementsAre(2, 3, 1));
    sortOffers(offers, SortColumn::Price, true, 1'000);
    EXPECT_THAT(ids(offers), ElementsAre(1, 3, 2));
    sortOffers(offers, SortColumn::Amount, false, 1'000);
    EXPECT_THAT(ids(offers), ElementsAre(2, 1, 3));
    sortOffers(offers, SortColumn::Distance, false, 1'000);
    EXPECT_THAT(ids(offers), ElementsAre(2, 3, 1));

    constexpr int kCity = 5'005;
    const std::vector<MemTrade> trades{
        {.cid = 9, .id = 1, .starttime = 10},                 // bought, older
        {.cid = kCity, .generateTime = 3, .id = 2},           // waiting, older
        {.cid = kCity, .id = 3, .starttime = 5, .state = 1},  // travelling, older
        {.cid = 9, .id = 4, .starttime = 20},                 // bought, newer
        {.cid = kCity, .id = 5, .starttime = 8, .state = 1},  // travelling, newer
        {.cid = kCity, .generateTime = 7, .id = 6},           // waiting, newer
    };
    // The city's own travelling trades come first, then its waiting ones, then purchases from
    // other cities. Within a group the newest leads, by generateTime for waiting trades and by
    // starttime for the others.
    EXPECT_THAT(ids(tradesInOrder(trades, kCity)), ElementsAre(5, 3, 6, 2, 4, 1));
}

}  // namespace
