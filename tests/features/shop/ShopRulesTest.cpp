/*
 * Checks the shop's rules as plain functions, without a running game: small values go in and the
 * exact result is compared. The cases cover the order and badges of offers, the tabs, the ways
 * goods are used and bought, typed numbers, field kinds and the reward cells. Many inputs sit on
 * or next to a limit, so a changed comparison or order shows up here before it does in the played
 * journeys.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "features/shop/cards/FirstTopupDialog.h"
#include "features/shop/goods/GoodsRules.h"
#include "features/shop/special/SpecialRules.h"
#include "ui/goods/GoodsCountDialog.h"

using namespace shop;
using testing::ElementsAre;

namespace {

// The default buycnt of -1 means no limit; 0 and above make the offer a limited one.
MemShopInfo offer(int gid, int price, int oriPrice, bool hot = false, int buycnt = -1) {
    return {.gid = gid, .price = price, .oriPrice = oriPrice, .buycnt = buycnt, .hot = hot};
}

// Keeps the order, so ElementsAre on the result checks the arrangement as well as the content.
std::vector<int> gidsOf(const std::vector<MemShopInfo>& offers) {
    std::vector<int> gids;
    for (const MemShopInfo& each : offers) gids.push_back(each.gid);
    return gids;
}

TEST(ShopRules, TheOffersTabPutsDiscountsThenHotThenLimitedAndLeavesTheRestOut) {
    const std::vector<MemShopInfo> offers = {offer(1, 100, 100), offer(2, 100, 100, true), offer(3, 80, 100),
                                             offer(4, 100, 100, false, 5), offer(5, 50, 60, true)};
    // Offers 3 and 5 cost less than their original price and lead. Offer 5 is hot too but appears
    // once, with the discounts. Then come 2 as hot and 4 as limited, while 1 is none of these and
    // drops out.
    EXPECT_THAT(gidsOf(arrangeOffers(offers, GoodsCatalogTabIndex::Offers)), ElementsAre(3, 5, 2, 4));
    // Other tabs keep every offer in the order given.
    EXPECT_THAT(gidsOf(arrangeOffers(offers, GoodsCatalogTabIndex::War)), ElementsAre(1, 2, 3, 4, 5));
}

TEST(ShopRules, BadgesAndPricesBelongToTheOffersTab) {
    EXPECT_EQ(offerBadge(offer(1, 80, 100), GoodsCatalogTabIndex::Offers), OfferBadge::Sale);
    EXPECT_EQ(percentOff(80, 100), 20);
    // The exact value is 66.67 percent, and the fraction is cut off, not rounded up.
    EXPECT_EQ(percentOff(1, 3), 66);
    EXPECT_EQ(offerBadge(offer(1, 80, 100), GoodsCatalogTabIndex::Boost), OfferBadge::None);
    // A discount counts only on the offers tab; elsewhere the same offer costs its original 100.
    EXPECT_EQ(shownPrice(offer(1, 80, 100), GoodsCatalogTabIndex::Boost), 100);
    EXPECT_EQ(shownPrice(offer(1, 80, 100), GoodsCatalogTabIndex::Offers), 80);
    // Hot and limited at once: the hot badge wins.
    EXPECT_EQ(offerBadge(offer(1, 100, 100, true, 3), GoodsCatalogTabIndex::Offers), OfferBadge::Hot);
    // A limit used up to 0 still shows as a limit, unlike the -1 of an unlimited offer.
    EXPECT_EQ(offerBadge(offer(1, 100, 100, false, 0), GoodsCatalogTabIndex::Offers), OfferBadge::Limit);
    // An original price of 0 gives no percent to show, rather than a division by it.
    EXPECT_EQ(percentOff(5, 0), std::nullopt);
    EXPECT_EQ(offerBadge(offer(1, 5, 0), GoodsCatalogTabIndex::Offers), OfferBadge::None);
}

TEST(ShopRules, TabsAskForTheirTypesAndTheMainTabsLackOneEach) {
    // The types do not follow the order of the tabs: hero is 5 and treasure 4, and quest shares
    // type 1 with boost.
    const std::pair<GoodsCatalogTabIndex, int> types[] = {
        {GoodsCatalogTabIndex::Offers, 0}, {GoodsCatalogTabIndex::Boost, 1}, {GoodsCatalogTabIndex::Resource, 2},
        {GoodsCatalogTabIndex::War, 3},    {GoodsCatalogTabIndex::Hero, 5},  {GoodsCatalogTabIndex::Treasure, 4},
        {GoodsCatalogTabIndex::Quest, 1}};
    for (const auto& [tab, type] : types) EXPECT_EQ(catalogGoodsType(tab), type) << static_cast<int>(tab);
    // A catalog tab that the main tab lacks is replaced by one it has: boost for the player's
    // goods, offers for the shop.
    EXPECT_EQ(shownCatalogTab(GoodsTabIndex::Mine, GoodsCatalogTabIndex::Offers), GoodsCatalogTabIndex::Boost);
    EXPECT_EQ(shownCatalogTab(GoodsTabIndex::Shop, GoodsCatalogTabIndex::Quest), GoodsCatalogTabIndex::Offers);
    EXPECT_EQ(shownCatalogTab(GoodsTabIndex::Mine, GoodsCatalogTabIndex::Quest), GoodsCatalogTabIndex::Quest);
}

TEST(ShopRules, LiveVipOffersAreThoseWhoseWindowHoldsNow) {
    const std::vector<MemVipShopInfo> offers = {{.sid = 1, .starttime = 0, .endtime = 100},
                                                {.sid = 2, .starttime = 100, .endtime = 200},
                                                {.sid = 3, .starttime = 201, .endtime = 300},
                                                {.sid = 4, .starttime = 150, .endtime = 151}};
    // At 150 the first window has ended and the third has not begun. The fourth starts at exactly
    // 150 and counts, so the start belongs to the window.
    const auto live = liveVipOffers(offers, 150);
    ASSERT_EQ(live.size(), 2U);
    EXPECT_EQ(live[0].sid, 2);
    EXPECT_EQ(live[1].sid, 4);
}

TEST(ShopRules, GoodsLeadToTheirOwnScreensOrAreUsedDirectly) {
    // The gid is looked at before directUse: 24 leads to its own screen although its directUse is
    // 2, which for 42 means nothing happens.
    const std::pair<MemGood, GoodsUse> uses[] = {
        {{.gid = 24, .directUse = 2}, GoodsUse::ProvinceRelocation},
        {{.gid = 82}, GoodsUse::PointRelocation},
        {{.gid = 84}, GoodsUse::FreeRelocation},
        {{.gid = 120}, GoodsUse::PeaceShield},
        {{.gid = 300}, GoodsUse::RedPacket},
        {{.gid = 450}, GoodsUse::Flowers},
        {{.gid = 20002, .directUse = 1}, GoodsUse::InNumbers},
        {{.gid = 42, .directUse = 1}, GoodsUse::Direct},
        {{.gid = 42, .directUse = 2}, GoodsUse::Nothing},
    };
    for (const auto& [good, use] : uses) EXPECT_EQ(useOf(good), use) << good.gid;
    EXPECT_STREQ(useTitleKey(42), "goods_btn_open");
    EXPECT_STREQ(useTitleKey(300), "goods_btn_use");
    EXPECT_EQ(buyWayOf(150), BuyWay::InNumbers);
    EXPECT_EQ(buyWayOf(42), BuyWay::InNumbersAndUse);
    EXPECT_EQ(buyWayOf(999950), BuyWay::InNumbersAndUse);
    EXPECT_EQ(buyWayOf(70), BuyWay::One);
    // Either value can unlock the refresh: a first argument of 2 does so alone, while with 1 the
    // second has to reach 3.
    EXPECT_TRUE(donationRefreshLocked(1, 2));
    EXPECT_TRUE(donationRefreshLocked(1, 0));
    EXPECT_FALSE(donationRefreshLocked(2, 0));
    EXPECT_FALSE(donationRefreshLocked(1, 3));
}

TEST(ShopRules, CountsAreCorrectedAndATotalThatDoesNotFitIsRefused) {
    // Good 42 is held to 100 at a time, but 50001 may go higher, so its 250 stands.
    EXPECT_EQ(goodsCount::corrected("250", CountPurpose::BuyAndUse, 42, 0), 100);
    EXPECT_EQ(goodsCount::corrected("250", CountPurpose::BuyAndUse, 50001, 0), 250);
    // Empty, zero and unreadable text all become 1, so a count is at least one.
    EXPECT_EQ(goodsCount::corrected("", CountPurpose::Buy, 150, 0), 1);
    EXPECT_EQ(goodsCount::corrected("0", CountPurpose::Buy, 150, 0), 1);
    // Using is bounded by the stock, the last argument: 9 typed with 7 owned gives 7.
    EXPECT_EQ(goodsCount::corrected("9", CountPurpose::Use, 20002, 7), 7);
    EXPECT_EQ(goodsCount::corrected("x", CountPurpose::Use, 20002, 7), 1);
    // 99,999 times 30,000 is 2,999,970,000, above the largest 32-bit int of 2,147,483,647, so
    // there is no total. The next case comes to 2,147,378,526 and fits.
    EXPECT_EQ(goodsCount::totalCost(99'999, 30'000), std::nullopt);
    EXPECT_EQ(goodsCount::totalCost(99'999, 21'474), 2'147'378'526);
    EXPECT_EQ(goodsCount::totalCost(3, -1), std::nullopt);
    EXPECT_EQ(goodsCount::buyTypeOf(offer(1, 80, 100)), 0);
    EXPECT_EQ(goodsCount::buyTypeOf(offer(1, 100, 100)), 1);
}

TEST(ShopRules, CoordinatesStayOnTheMapAndFieldsChangeIntoTheOtherKinds) {
    // Values past the edge are brought back to 500, and only the leading digits are read, so text
    // without them gives 0.
    EXPECT_EQ(typedCoordinate("731"), 500);
    EXPECT_EQ(typedCoordinate("12x"), 12);
    EXPECT_EQ(typedCoordinate("abc"), 0);

    EXPECT_EQ(firstTargetKind(BuildingKind::Farmland), BuildingKind::LumberMill);
    // Both the chosen target and the field's present kind are left out, which leaves two of the
    // four kinds.
    EXPECT_THAT(otherFieldKinds(BuildingKind::LumberMill, BuildingKind::Farmland),
                ElementsAre(BuildingKind::Quarry, BuildingKind::IronMine));
    EXPECT_EQ(firstTargetKind(BuildingKind::Quarry), BuildingKind::Farmland);
    EXPECT_THAT(otherFieldKinds(BuildingKind::IronMine, BuildingKind::Quarry),
                ElementsAre(BuildingKind::Farmland, BuildingKind::LumberMill));
    // Level 9 is the last that takes the first good; from 10 on the other is needed.
    EXPECT_EQ(fieldChangeGoods(9), 131);
    EXPECT_EQ(fieldChangeGoods(10), 132);
    EXPECT_EQ(provinceName({{3, "Highcrest"}}, 3), "Highcrest");
    // An id that is not in the table gives an empty name.
    EXPECT_EQ(provinceName({{3, "Highcrest"}}, 0), "");
}

TEST(ShopRules, TheFirstTopupShowsEquipmentMaterialsGoodsAndHeroesInFiveCells) {
    using Kind = TopupCell::Kind;
    const auto kinds = [](const MemEventExchangeScoreItem& reward) {
        std::vector<Kind> shown;
        for (const TopupCell& cell : topupCells(reward)) shown.push_back(cell.kind);
        return shown;
    };
    MemEventExchangeScoreItem reward;
    reward.armorList.resize(2);
    reward.armorStuffList.resize(1);
    reward.goodsList.resize(4);
    // Seven rewards meet five cells: two pieces of armor, one material and the first two of four
    // goods fit, and the rest are cut.
    EXPECT_THAT(kinds(reward), ElementsAre(Kind::Armor, Kind::Armor, Kind::Stuff, Kind::Goods, Kind::Goods));
    MemEventExchangeScoreItem few;
    few.goodsList.resize(1);
    few.heroList.resize(2);
    // Three rewards leave two cells over, which are filled with blanks so that there are still
    // five.
    EXPECT_THAT(kinds(few), ElementsAre(Kind::Goods, Kind::Hero, Kind::Hero, Kind::Blank, Kind::Blank));
}

}  // namespace
