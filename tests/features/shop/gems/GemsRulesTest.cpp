/*
 * Checks the shop's pure rules, without widgets or a server: which packs are shown and in what
 * order, how high a card is, how long a countdown runs and what a purchase should bring. Time is
 * passed in as a number and chance as a list of draws, so each result can be worked out by hand.
 * The promotion state is handed from one call to the next and changed by it, so within a test the
 * order of the calls matters.
 */
#include <deque>

#include <gtest/gtest.h>

#include "features/shop/gems/GemsRules.h"
#include "util/TimeUtil.h"

using namespace gems;

namespace {

// Packs with this trigType compete for promotion, and the draw decides between them.
constexpr int kPromoted = 5;
// Packs with this trigType are shown without a draw and count down to their own expireTime.
constexpr int kTimed = 1;
constexpr std::int64_t kNow = 100'000;

// The start time matters among promoted packs: the highest one is the newest candidate.
CfgMoneyShop pack(int id, int price, int uiType, int trigType = 0, int startTime = 0) {
    return {.id = id, .price = price, .startTime = startTime, .trigType = trigType, .uiType = uiType};
}

/// Hands out the given draws in order, then 0.
PromotionDice dice(std::deque<int> draws) {
    // The queue is shared, so copies of the dice go on drawing from the same place instead of
    // starting over.
    auto shared = std::make_shared<std::deque<int>>(std::move(draws));
    return {[shared](int low, int) {
        // Used-up draws give the lower bound, so a rule that draws more often than the test
        // foresaw still gets a valid number.
        if (shared->empty()) return low;
        const int draw = shared->front();
        shared->pop_front();
        return draw;
    }};
}

std::vector<int> ids(const std::vector<CfgMoneyShop>& packs) {
    std::vector<int> result;
    for (const CfgMoneyShop& p : packs) result.push_back(p.id);
    return result;
}

TEST(GemsRulesTest, PacksStandInOrderOfKindAndNegativeKindsAreLeftOut) {
    // Pack 5 drops out for its negative kind, and pack 6 because it has a large kind but no
    // trigType. The timed 4 and the promoted 3 stand before the normal 1 and 2.
    const std::vector<CfgMoneyShop> packs{
        pack(1, 499, 0),           pack(2, 999, 9),          pack(3, 999, 2, kPromoted, 5),
        pack(4, 2999, 10, kTimed), pack(5, 999, -1, kTimed), pack(6, 999, 4, 0)};
    ShopPromotion promotion;
    // The first draw is the newest candidate's, and the only one.
    EXPECT_EQ(ids(arrangePacks(packs, kNow, promotion, dice({1}))), (std::vector<int>{4, 3, 1, 2}));
    EXPECT_EQ(promotion.periodStart, kNow);
    // The top price is taken from the promoted candidates only: it is pack 3's 999, not the 2999
    // of the timed pack 4.
    EXPECT_EQ(promotion.topPrice, 999);
    EXPECT_EQ(promotion.promotedIds, "3");
}

TEST(GemsRulesTest, ThePriceBandDecidesHowManyArePromotedAndTheyStayForThePeriod) {
    const std::vector<CfgMoneyShop> cheap{pack(1, 999, 2, kPromoted, 1), pack(2, 1998, 2, kPromoted, 9)};
    ShopPromotion promotion;
    // 7 % 10 is not below six: another than the newest, the first of the others.
    EXPECT_EQ(ids(arrangePacks(cheap, kNow, promotion, dice({7, 0}))), (std::vector<int>{1}));
    // Exactly 1800 seconds still belong to the period. The draw of 1 would choose the newest, pack
    // 2, so the answer 1 shows that nothing was drawn.
    EXPECT_EQ(ids(arrangePacks(cheap, kNow + 1800, promotion, dice({1}))), (std::vector<int>{1}));

    // With a top price of 1999 two packs are promoted. A draw of 1 takes the newest, 2. Then 3
    // would take 2 again and is passed over, and 7 followed by 1 takes the second of the others,
    // which is 3.
    const std::vector<CfgMoneyShop> middle{pack(1, 1999, 2, kPromoted, 1), pack(2, 999, 2, kPromoted, 9),
                                           pack(3, 999, 2, kPromoted, 2)};
    promotion = {};
    // The newest first, then draws until another id comes up.
    EXPECT_EQ(ids(arrangePacks(middle, kNow, promotion, dice({1, 3, 7, 1}))), (std::vector<int>{2, 3}));
    EXPECT_EQ(promotion.promotedIds, "2,3");
    EXPECT_EQ(ids(arrangePacks(middle, kNow + 10, promotion, dice({}))), (std::vector<int>{2, 3}));

    // Past the 1800 s period a new one begins, aligned to the first.
    EXPECT_EQ(ids(arrangePacks(middle, kNow + 1801 + 5, promotion, dice({7, 0, 1}))), (std::vector<int>{1, 2}));
    // 1806 seconds have passed, which is one whole period of 1800, so the new start is kNow + 1800
    // and not the moment of the call.
    EXPECT_EQ(promotion.periodStart, kNow + 1800);

    // A top price of 7000 promotes all the candidates, without a draw.
    const std::vector<CfgMoneyShop> dear{pack(1, 7000, 2, kPromoted), pack(2, 999, 2, kPromoted),
                                         pack(3, 999, 2, kPromoted)};
    promotion = {.promotedIds = "9"};
    EXPECT_EQ(ids(arrangePacks(dear, kNow, promotion, dice({}))), (std::vector<int>{1, 2, 3}));
    // Within the period the stored ids no longer match: the first two stand.
    EXPECT_EQ(ids(arrangePacks(dear, kNow + 5, promotion, dice({}))), (std::vector<int>{1, 2}));
}

TEST(GemsRulesTest, ARepickOrAConfirmedPurchaseDrawsAgainWithinThePeriod) {
    const std::vector<CfgMoneyShop> packs{pack(1, 999, 2, kPromoted, 1), pack(2, 999, 2, kPromoted, 9)};
    ShopPromotion promotion;
    arrangePacks(packs, kNow, promotion, dice({1}));
    // Asking for a new pick draws again inside a running period, and the flag is cleared so that
    // it works once.
    promotion.repick = true;
    EXPECT_EQ(ids(arrangePacks(packs, kNow + 5, promotion, dice({7, 0}))), (std::vector<int>{1}));
    EXPECT_FALSE(promotion.repick);
    // A start of zero means that no period is running. The new one begins at the very moment, kNow
    // + 6, without being aligned to anything.
    promotion.periodStart = 0;
    EXPECT_EQ(ids(arrangePacks(packs, kNow + 6, promotion, dice({1}))), (std::vector<int>{2}));
    EXPECT_EQ(promotion.periodStart, kNow + 6);
}

TEST(GemsRulesTest, TheSecondPickGivesUpWhenEveryCandidateSharesOneId) {
    // The two packs share an id, so a second pick can never find another one. After the two draws
    // the dice repeat the same number forever, and the call returns only because the search has an
    // end.
    const std::vector<CfgMoneyShop> same{pack(4, 2999, 2, kPromoted, 1), pack(4, 2999, 3, kPromoted, 2)};
    ShopPromotion promotion;
    EXPECT_EQ(ids(arrangePacks(same, kNow, promotion, dice({7, 0}))), (std::vector<int>{4}));
    EXPECT_EQ(promotion.promotedIds, "4");
}

TEST(GemsRulesTest, CardsHaveTheirKindAndHeight) {
    CfgMoneyShop normal = pack(1, 499, 9);
    // One reward gives the 592 card, and a second reward raises it to 663.
    normal.extraGoodsList = {MemGood{.gid = 1}};
    EXPECT_EQ(cardKindOf(normal), CardKind::TwoNormal);
    EXPECT_EQ(cardHeight(cardKindOf(normal)), 592);
    normal.extraGoodsList.push_back(MemGood{.gid = 2});
    EXPECT_EQ(cardHeight(cardKindOf(normal)), 663);
    EXPECT_EQ(cardHeight(cardKindOf(pack(1, 1, 0))), 383);
    EXPECT_EQ(cardHeight(cardKindOf(pack(1, 1, 13))), 1000);
    EXPECT_EQ(cardKindOf(pack(1, 1, -2)), CardKind::None);
}

TEST(GemsRulesTest, CountdownsFollowThePeriodTheEndOrTheFirstSight) {
    // A top price of 1999 has the short period, 1800 - 100 = 1700 seconds left; 2999 has the long
    // one, 3600 - 100 = 3500.
    const ShopPromotion short_{.periodStart = kNow - 100, .topPrice = 1999};
    EXPECT_EQ(highCardSeconds(pack(1, 1, 2, kPromoted), short_, kNow), 1700);
    const ShopPromotion long_{.periodStart = kNow - 100, .topPrice = 2999};
    EXPECT_EQ(highCardSeconds(pack(1, 1, 2, kPromoted), long_, kNow), 3500);
    // The card's short period begins at the cheapest pack's 499, not at 1.
    const ShopPromotion under{.periodStart = kNow - 100, .topPrice = 498};
    EXPECT_EQ(highCardSeconds(pack(1, 1, 2, kPromoted), under, kNow), 3500);
    const ShopPromotion lowest{.periodStart = kNow - 100, .topPrice = 499};
    EXPECT_EQ(highCardSeconds(pack(1, 1, 2, kPromoted), lowest, kNow), 1700);
    CfgMoneyShop timed = pack(1, 1, 10, kTimed);
    timed.expireTime = kNow + 42;
    EXPECT_EQ(highCardSeconds(timed, long_, kNow), 42);

    CfgMoneyShop normal = pack(3, 1, 9);
    normal.countdownTime = 600;
    FirstSights sights;
    // The first call notes when the pack was seen, and later calls count from there. The countdown
    // starts over when it runs out: 650 seconds later it is 50 into the second round, 600 - 50 =
    // 550.
    EXPECT_EQ(normalCardSeconds(normal, sights, kNow), 600);
    EXPECT_EQ(sights.at(3), kNow);
    EXPECT_EQ(normalCardSeconds(normal, sights, kNow + 650), 550);

    // 3909 seconds are 1 hour, 5 minutes and 9 seconds. Time already past is held at zero.
    EXPECT_EQ(cardCountdown(3909), "01:05:09");
    EXPECT_EQ(cardCountdown(-4), "00:00:00");
    EXPECT_EQ(cardCountdown(86400), "24:00:00") << "a whole day is still a clock";
    EXPECT_EQ(cardCountdown(86401), TimeUtil::getDurationStringSeconds(86401));
}

TEST(GemsRulesTest, AHighCardShowsSixRewardsAndThenOnlyMore) {
    CfgMoneyShop high = pack(1, 1, 2);
    EXPECT_EQ(highCardRows(high).shown, 0);
    EXPECT_TRUE(highCardRows(high).gift);
    // Goods and materials count together, 4 + 2 = 6, which just fits. The piece of equipment added
    // next is the seventh, so the row for more appears and the gift gives way.
    high.extraGoodsList.resize(4);
    high.armorStuffList.resize(2);
    EXPECT_EQ(highCardRows(high).shown, 6);
    EXPECT_FALSE(highCardRows(high).more);
    high.armorList.resize(1);
    EXPECT_TRUE(highCardRows(high).more);
    EXPECT_FALSE(highCardRows(high).gift);
}

// The lists are filled in the reverse of the expected order, so the result cannot come from the
// order of filling. Equipment has no count of its own here and is expected once.
TEST(GemsRulesTest, APurchaseExpectsEquipmentMaterialsAndGoodsInThatOrder) {
    CfgMoneyShop high = pack(1, 1, 2);
    high.extraGoodsList = {MemGood{.name = "Gem box", .gid = 41, .count = 3}};
    high.armorStuffList = {MemStuff{.count = 5, .name = "Iron"}};
    high.armorList.resize(1);
    high.armorList[0].name = "Helm";
    const std::vector<MemGood> goods = expectedGoods(high);
    ASSERT_EQ(goods.size(), 3U);
    EXPECT_EQ(goods[0].name, "Helm");
    EXPECT_EQ(goods[0].count, 1);
    EXPECT_EQ(goods[1].count, 5);
    EXPECT_EQ(goods[2].gid, 41);
}

TEST(GemsRulesTest, TheTopupPercentNeedsAKnownTotal) {
    EXPECT_EQ(topupPercent({.currentMoney = 250, .totalMoney = 1000}), 25);
    EXPECT_EQ(topupPercent({.currentMoney = 2, .totalMoney = 3}), 66) << "the whole part, not the nearest";
    // Without a total there is nothing to divide by, and a negative amount is treated as unknown;
    // both give no percent instead of zero.
    EXPECT_EQ(topupPercent({.currentMoney = 250, .totalMoney = 0}), std::nullopt);
    EXPECT_EQ(topupPercent({.currentMoney = -1, .totalMoney = 10}), std::nullopt);
}

}  // namespace
