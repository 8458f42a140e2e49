/*
 * Checks the rules behind the building windows as plain functions, with literal input and no
 * window involved. Needs become rows in amountRows, the standing of rows is summed up by
 * summarize, and the resulting NeedSummary goes into finishNowGold to make a price; the tests take
 * these steps one at a time. The rest pins level limits, progress, the opening tab, the order of
 * the construction list and the breaks in descriptions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "features/city/windows/BuildingRules.h"

using namespace buildingRules;
using testing::ElementsAre;
using testing::Field;

namespace {

TEST(BuildingRulesTest, ResourceFieldsGoHigherInRicherCities) {
    struct Case {
        BuildingKind kind;
        int cityType;
        int top;
    };
    // The last four cases fall back to 10: city types 5 and 0, and the kinds House and Wall even
    // in types 4 and 1.
    for (const Case& c :
         {Case{BuildingKind::Farmland, 1, 12}, Case{BuildingKind::LumberMill, 2, 15}, Case{BuildingKind::Quarry, 3, 18},
          Case{BuildingKind::IronMine, 4, 20}, Case{BuildingKind::IronMine, 5, 10}, Case{BuildingKind::Farmland, 0, 10},
          Case{BuildingKind::House, 4, 10}, Case{BuildingKind::Wall, 1, 10}}) {
        EXPECT_EQ(maxLevel(c.kind, c.cityType), c.top) << static_cast<int>(c.kind) << " in type " << c.cityType;
    }
}

TEST(BuildingRulesTest, NeedRowsListWhatIsAboveNothingInTheirOrder) {
    // Stone is needed 0 times and so gets no row, although the stock holds 1. The other five
    // follow a fixed order, not that of the fields.
    const BuildingInfo level{
        .woodNeed = 500, .rockNeed = 0, .ironNeed = 7, .foodNeed = 100, .goldNeed = 3, .peopleNeed = 4};
    const MemCityResource stock{.food = 90, .gold = 10, .iron = 2, .people = 40, .rock = 1, .wood = 800};
    const std::vector<MemKTNeedItem> rows = amountRows(level, stock);
    EXPECT_THAT(rows,
                ElementsAre(Field(&MemKTNeedItem::kind, NeedKind::Food), Field(&MemKTNeedItem::kind, NeedKind::Wood),
                            Field(&MemKTNeedItem::kind, NeedKind::Iron), Field(&MemKTNeedItem::kind, NeedKind::Gold),
                            Field(&MemKTNeedItem::kind, NeedKind::People)));
    EXPECT_EQ(rows[0].own, 90);
    EXPECT_EQ(rows[1].need, 500);
    EXPECT_EQ(rows[4].own, 40);
}

TEST(BuildingRulesTest, ConditionsMapOntoNeedKinds) {
    EXPECT_EQ(needKindOfCondition(0), NeedKind::Building);
    EXPECT_EQ(needKindOfCondition(1), NeedKind::Technology);
    EXPECT_EQ(needKindOfCondition(2), NeedKind::Paper);
    EXPECT_EQ(needKindOfCondition(3), NeedKind::Nobility);
    EXPECT_EQ(needKindOfCondition(9), NeedKind::Gold);
}

TEST(BuildingRulesTest, WhatGoldCanAndCannotBuy) {
    const RowState stoneShort{NeedKind::Stone, false, 1000};
    const RowState woodShort{NeedKind::Wood, false, 55};
    const RowState peopleShort{NeedKind::People, false, 30};
    const RowState paperMissing{NeedKind::Paper, false, 0};
    const RowState buildingMissing{NeedKind::Building, false, 0};
    const RowState met{NeedKind::Food, true, -5};

    // Without rows both flags are false: an empty list must not pass as everything met.
    const std::vector<RowState> none;
    EXPECT_FALSE(summarize(none, HardNeeds::PaperBuyable).allMet);
    EXPECT_FALSE(summarize(none, HardNeeds::PaperBuyable).hardMet);

    const std::vector<RowState> allMet{met};
    EXPECT_TRUE(summarize(allMet, HardNeeds::AllConditions).allMet);

    const std::vector<RowState> shortOfStuff{stoneShort, woodShort, peopleShort, met};
    const NeedSummary stuff = summarize(shortOfStuff, HardNeeds::AllConditions);
    EXPECT_FALSE(stuff.allMet);
    EXPECT_TRUE(stuff.hardMet);
    // 1000 stone at 5 to the unit gives 200 and 55 wood at 10 gives 5 by whole division, 205 in
    // all. The met row's -5 adds nothing, and people are counted apart.
    EXPECT_EQ(stuff.resourceValue, 1000 / 5 + 55 / 10);
    EXPECT_EQ(stuff.missingPeople, 30);

    // The same missing paper is soft or hard by the HardNeeds passed in, while a missing building
    // is hard even under PaperBuyable.
    const std::vector<RowState> paper{paperMissing, met};
    EXPECT_TRUE(summarize(paper, HardNeeds::PaperBuyable).hardMet);
    EXPECT_FALSE(summarize(paper, HardNeeds::AllConditions).hardMet);
    const std::vector<RowState> building{buildingMissing, met};
    EXPECT_FALSE(summarize(building, HardNeeds::PaperBuyable).hardMet);
}

TEST(BuildingRulesTest, FinishingAtOnceCostsTheTimeWhatIsShortAndAPaper) {
    struct Case {
        double seconds;
        int gold;
    };
    // The price jumps from 1 to 15 just past 180 seconds and drops from 75 to 70 at 960, so it
    // does not simply grow with the time.
    for (const Case& c : {Case{180, 1}, Case{181, 15}, Case{959, 75}, Case{960, 70}, Case{3600, 120}})
        EXPECT_EQ(finishNowGold(c.seconds, {}, true), c.gold) << c.seconds << " s";

    const NeedSummary shortOfStone{.resourceValue = 250, .missingPeople = 2, .paperMissing = true};
    EXPECT_EQ(finishNowGold(180, shortOfStone, false), 1 + 5);
    // A missing paper is charged only when the last argument asks for it.
    EXPECT_EQ(finishNowGold(180, shortOfStone, true), 1 + 5 + kPaperGold);
}

TEST(BuildingRulesTest, ProgressNeverDividesByAnEmptyLength) {
    // The arguments are the start, the original end, the present end and now. At the very start
    // the bar still shows 1, not 0.
    EXPECT_FLOAT_EQ(barPercent(100, 200, 200, 150), 50);
    EXPECT_FLOAT_EQ(barPercent(100, 200, 200, 100), 1);
    EXPECT_FLOAT_EQ(barPercent(100, 200, 200, 250), 100);
    // Sped up: the end came forward, the length stays.
    EXPECT_FLOAT_EQ(barPercent(100, 200, 160, 150), 90);
    // Lengths of 0 and -10 count as finished.
    for (const std::int64_t end : {100, 90}) EXPECT_FLOAT_EQ(barPercent(100, end, end, 100), 100) << end;
}

TEST(BuildingRulesTest, AWindowOpensOnTheTabThatSuitsTheLevel) {
    EXPECT_EQ(openingTab(0), OpeningTab::InformationLocked);
    EXPECT_EQ(openingTab(1), OpeningTab::Information);
    EXPECT_EQ(openingTab(4), OpeningTab::Information);
    EXPECT_EQ(openingTab(5), OpeningTab::Second);
}

TEST(BuildingRulesTest, TheConstructionListPutsWhatCannotBeBuiltLast) {
    std::vector<BuildingInfo> kinds;
    // Barrack and College both stand at 2 and must keep this order, so equal standings are not
    // reshuffled.
    for (const auto& [kind, standing] : {std::pair{BuildingKind::Barrack, 2}, std::pair{BuildingKind::House, 0},
                                         std::pair{BuildingKind::College, 2}, std::pair{BuildingKind::Market, 1}})
        kinds.push_back({.bid = kind, .canUpgrade = standing});
    EXPECT_THAT(constructOrder(kinds), ElementsAre(Field(&BuildingInfo::bid, BuildingKind::House),
                                                   Field(&BuildingInfo::bid, BuildingKind::Market),
                                                   Field(&BuildingInfo::bid, BuildingKind::Barrack),
                                                   Field(&BuildingInfo::bid, BuildingKind::College)));
}

TEST(BuildingRulesTest, DescriptionsBreakWhereTheyAreMarkedAndNeverBeforeANumber) {
    EXPECT_EQ(shownDescription("One|two||three"), "One\ntwo\n\nthree");
    EXPECT_EQ(shownDescription("Level 10.|Wild fields you may hold: 2"),
              "Level\u00a010.\nWild fields you may hold:\u00a02");
    // A sign belongs to the number when a digit follows it, so the space before +50 is bound,
    // while the one before a lone plus stays plain.
    EXPECT_EQ(shownDescription("Speed: +50% and -3 on 4 "), "Speed:\u00a0+50% and\u00a0-3 on\u00a04 ");
    EXPECT_EQ(shownDescription("A + B"), "A + B");
}

}  // namespace
