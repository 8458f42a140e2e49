/*
 * Checks the pure calculations behind the resource tabs, with no screen or server involved. Each
 * test fills a ProductInfo, and where needed a MemCityResource, with hand-picked numbers, passes
 * them to figuresOf or bonusesOf and compares the rows and the gain. The numbers are chosen so
 * that rounding down at the wrong step gives a different result. Row order is part of what is
 * checked, since some tests address rows by index.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "features/cityadmin/ResourceRules.h"

using namespace resourceRules;
using testing::ElementsAre;

namespace {

// Returns a reference into the given figures, so with a temporary argument it may be used only
// within the same full expression. A missing key throws, which fails the test with the key's name.
const FigureRow& rowOf(const Figures& figures, const std::string& key) {
    for (const FigureRow& row : figures.rows) {
        if (row.key == key) return row;
    }
    throw std::runtime_error("no row " + key);
}

// Food figures at full efficiency and full troop charge (both 100). The five bonus sources differ,
// 20 + 5 + 3 + 2 + 25 = 55, so one left out of the total shows in the sum.
ProductInfo foodProduct() {
    ProductInfo product;
    product.foodAddBase = 1800;
    product.foodAddFinal = 2400;
    product.foodArmyUse = 500;
    product.foodUseInUnionMemberTroops = 120;
    product.foodArmyUseRate = 100;
    product.foodAddRateTechnic = 20;
    product.foodAddRateVip = 5;
    product.chiefAdd = 3;
    product.cityResAdd.fieldFoodAdd = 2;
    product.cityResAdd.goodsFoodAdd = 25;
    product.produceEffect = 100.0f;
    return product;
}

TEST(ResourceRulesTest, TheTabsNameTheirResourcePacksBoostsAndBuffs) {
    // Each row ties one resource to its codes, which do not run in parallel: silver's pack code is
    // the lowest, and its buff type jumps to 15.
    const struct {
        ResourceType type;
        NewResourceTabIndex tab;
        int pack, speed, buff;
    } cases[] = {
        {ResourceType::Food, NewResourceTabIndex::Food, 2002, 0, 1},
        {ResourceType::Wood, NewResourceTabIndex::Wood, 2003, 1, 2},
        {ResourceType::Stone, NewResourceTabIndex::Stone, 2004, 2, 3},
        {ResourceType::Iron, NewResourceTabIndex::Iron, 2005, 3, 4},
        {ResourceType::Gold, NewResourceTabIndex::Silver, 2001, 5, 15},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tabOf(c.type), c.tab);
        EXPECT_EQ(resourceOf(c.tab), c.type);
        EXPECT_EQ(packCode(c.tab), c.pack);
        EXPECT_EQ(speedTypeOf(c.type), c.speed) << "silver boosts with 5, not 4";
        EXPECT_EQ(buffTypeOf(c.type), c.buff);
    }
    // The icon number is not always the buff type: 15 maps to picture 7 while 3 keeps its own.
    // Type 16 has no picture path but a goods icon, and type 8 gives 0 for no goods icon.
    EXPECT_EQ(buffIcon(15), "KarthaneUI/buffer_ui/buffer_icon_subtype_7.jpg");
    EXPECT_EQ(buffIcon(3), "KarthaneUI/buffer_ui/buffer_icon_subtype_3.jpg");
    EXPECT_EQ(buffIcon(16), "");
    EXPECT_EQ(buffGoodsIcon(16), 117);
    EXPECT_EQ(buffGoodsIcon(8), 0);
}

TEST(ResourceRulesTest, FoodGainsWhatIsMadeLessWhatTheTroopsAreChargedAndSplitsTheirUse) {
    ProductInfo product = foodProduct();
    MemCityResource city{.foodMax = 123456.0f};
    Figures figures = figuresOf(NewResourceTabIndex::Food, product, city);
    // The gain starts from the final output of 2400, not the base of 1800.
    EXPECT_EQ(figures.gain, 2400 - 500);
    // The troops' 500 is split in two: 120 for allied troops and the remaining 380 for the
    // player's own.
    EXPECT_THAT(figures.rows, ElementsAre(FigureRow{"main_resource_detail_txt_base", 1800},
                                          FigureRow{"main_resource_item_txt_capacitylimit", 123456, Figure::Limit},
                                          FigureRow{"main_resource_detail_txt_totaladd", 20 + 5 + 3 + 2 + 25,
                                                    Figure::Percent, Tone::Plain, ShowButtonType::Breakdown},
                                          FigureRow{"main_resource_detail_txt_selfuse", 380},
                                          FigureRow{"main_resource_detail_txt_unionuse", 120}));

    // Troops charged less than in full eat in green, and the gain counts only what they are charged.
    product.foodArmyUseRate = 99;
    // At 99 percent the charge is 495. The shares are rounded down separately, 380 to 376.2 and
    // 120 to 118.8, so they show 376 and 118. They sum to 494, which is why the gain cannot be
    // taken from the rows.
    figures = figuresOf(NewResourceTabIndex::Food, product, city);
    EXPECT_EQ(figures.gain, 2400 - 495);
    EXPECT_EQ(rowOf(figures, "main_resource_detail_txt_selfuse").tone, Tone::Spared);
    EXPECT_EQ(rowOf(figures, "main_resource_detail_txt_selfuse").value, 376);
    EXPECT_EQ(rowOf(figures, "main_resource_detail_txt_unionuse").value, 118);
}

TEST(ResourceRulesTest, ABaseBelowFullEfficiencyIsRedWithItsNotice) {
    for (const NewResourceTabIndex tab : {NewResourceTabIndex::Food, NewResourceTabIndex::Wood,
                                          NewResourceTabIndex::Stone, NewResourceTabIndex::Iron}) {
        ProductInfo product = foodProduct();
        // The limit is exactly 100: 99.9 already counts as reduced, so the efficiency must not be
        // rounded before it is compared.
        product.produceEffect = 100.0f;
        EXPECT_EQ(figuresOf(tab, product, {}).rows[0].tone, Tone::Plain);
        EXPECT_EQ(figuresOf(tab, product, {}).rows[0].button, ShowButtonType::None);
        product.produceEffect = 99.9f;
        EXPECT_EQ(figuresOf(tab, product, {}).rows[0].tone, Tone::Reduced);
        EXPECT_EQ(figuresOf(tab, product, {}).rows[0].button, ShowButtonType::Notice);
    }
}

TEST(ResourceRulesTest, SilverComesFromTaxAndPeopleLessTheHeroesPay) {
    ProductInfo product;
    product.goldRate = 120;
    product.goldAddRateVip = 5;
    // Base: 5 x 12345 x 0.01 = 617.25, cut to 617. Gain: 617 x 120 / 100 = 740.4, less the 40.5 of
    // pay, is cut to 699. Keeping the base's fraction would give 700.
    const MemCityResource city{.goldMax = 2500000.0f, .heroFee = 40.5f, .people = 12345, .tax = 5};
    const Figures figures = figuresOf(NewResourceTabIndex::Silver, product, city);
    EXPECT_EQ(figures.rows[0].value, 617);
    EXPECT_EQ(figures.gain, 699);
    // The rate of 120 includes the plain 100, so the bonus is 20. VIP accounts for 5 of it and the
    // goods row takes the remaining 15.
    EXPECT_EQ(rowOf(figures, "main_resource_detail_txt_totaladd").value, 20);
    EXPECT_EQ(rowOf(figures, "main_resource_detail_txt_herofee").value, 40);
    EXPECT_THAT(
        bonusesOf(NewResourceTabIndex::Silver, product),
        ElementsAre(BonusRow{"main_resource_detail_txt_itemadd", 15}, BonusRow{"main_resource_detail_txt_vipadd", 5}));
}

TEST(ResourceRulesTest, TheSourcesOfABonusAddUpToItsTotalAndKeepTheirSign) {
    ProductInfo product = foodProduct();
    product.woodAddRateTechnic = 30;
    product.cityResAdd.fieldWoodAdd = -10;
    product.cityResAdd.goodsWoodAdd = 25;
    for (const NewResourceTabIndex tab :
         {NewResourceTabIndex::Food, NewResourceTabIndex::Wood, NewResourceTabIndex::Silver}) {
        // Adds up the separate sources and compares them with the total row, so a source added to
        // one calculation but not the other fails here.
        int sum = 0;
        for (const BonusRow& row : bonusesOf(tab, product)) sum += row.percent;
        EXPECT_EQ(sum, rowOf(figuresOf(tab, product, {}), "main_resource_detail_txt_totaladd").value);
    }
    // Index 2 is the fields' place in the breakdown, after research and the city official.
    EXPECT_EQ(bonusesOf(NewResourceTabIndex::Wood, product)[2], (BonusRow{"main_resource_detail_txt_fieldadd", -10}));
}

}  // namespace
