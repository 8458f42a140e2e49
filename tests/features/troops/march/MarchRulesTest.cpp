/*
 * Checks the arithmetic behind sending a march and gathering on a field, with plain values and no
 * dialog or server. A small table of three soldier kinds and a lookup function stand in for the
 * game's tables and are handed to the speed, load and food rules. Further tests cover the reasons
 * that stop a march, its power, running buffs and a hero's talents and equipment, and then what a
 * field yields over time. The expected numbers are worked out by hand, so a changed rate or
 * rounding shows up as a different figure.
 */
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "features/troops/march/GatherRules.h"
#include "features/troops/march/MarchRules.h"

using namespace marchRules;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A militiaman (foot), a scout and a wagon.
const std::map<int, MemSoldierInfo> kKinds{
    {1, {.carry = 10, .foodUse = 6, .sid = 1, .speed = 100}},
    {3, {.carry = 5, .foodUse = 3, .sid = 3, .speed = 200}},
    {9, {.carry = 300, .foodUse = 12, .sid = 9, .speed = 50}},
};

// Null tells the rules that a kind is not in the tables, and they have to cope with it. The
// pointers stay good because the map is constant and lives as long as the program.
const MemSoldierInfo* kindOf(int sid) {
    const auto found = kKinds.find(sid);
    return found == kKinds.end() ? nullptr : &found->second;
}

// A default hero leaves the hero out of the speed, so what remains is the order, the level of the
// post and the 10% that counts for monster hunts.
SpeedTerms terms(StartTroopOrder order, int postLevel = 0) {
    return speedTerms(order, MemHero{}, postLevel, 10, 0);
}

TEST(MarchRulesTest, TheSlowestKindSetsThePaceWithItsOwnTechnologyAndTheOrdersBonuses) {
    // Technology 12 at level 2 and technology 13 at level 4 both come to 20%. The foot soldier
    // then moves at 100 x 1.2 = 120 and the scout at 200 x 1.2 = 240, and a mixed troop goes at
    // the lower of the two.
    const Technics technics{{12, 2}, {13, 4}};
    // Foot soldiers take technology 12 (+20%), scouts technology 13 (+20%).
    EXPECT_EQ(troopSpeed({{1, 5}, {3, 5}}, kindOf, technics, terms(StartTroopOrder::Plunder)), 120);
    EXPECT_EQ(troopSpeed({{3, 5}}, kindOf, technics, terms(StartTroopOrder::Plunder)), 240);
    // A kind with a count of 0 does not march.
    EXPECT_EQ(troopSpeed({{1, 0}, {3, 5}}, kindOf, technics, terms(StartTroopOrder::Plunder)), 240);
    // An empty choice has no slowest kind and gives 0, which marchSeconds in turn accepts.
    EXPECT_EQ(troopSpeed({}, kindOf, technics, terms(StartTroopOrder::Plunder)), 0);
    // Friendly marches get the post's half per level; monster hunts add 500 and the monster VIP value (10%).
    EXPECT_EQ(troopSpeed({{1, 5}}, kindOf, technics, terms(StartTroopOrder::Transport, 3)), 270);
    // The same post gives a plunder nothing. For the transport above, the bonuses are added
    // together before they multiply: 100 x (1 + 0.2 + 3 x 0.5) = 270.
    EXPECT_EQ(troopSpeed({{1, 5}}, kindOf, technics, terms(StartTroopOrder::Plunder, 3)), 120);
    // The flat 500 joins the kind's own speed before the percentages: (100 + 500) x (1 + 0.2 +
    // 0.1) = 780.
    EXPECT_EQ(troopSpeed({{1, 5}}, kindOf, technics, terms(StartTroopOrder::Monster)), 780);
    EXPECT_EQ(speedFactor(StartTroopOrder::Boss), 10);
    // A kind that the tables lack has no speed, and halts the march.
    EXPECT_EQ(troopSpeed({{1, 5}, {42, 1}}, kindOf, technics, terms(StartTroopOrder::Plunder)), 0);
}

// Bonuses of one kind are summed, never multiplied with each other. The troop limit at the end
// follows the same pattern, with the talent added after the percentages: 2 x 10,000 x 1.3 + 500 =
// 26,500.
TEST(MarchRulesTest, LoadFoodAndTimeFollowTheChoice) {
    const Technics technics{{11, 5}};
    // This bonus holds for kind 9 only. Technology 11 at level 5 gives all carriers 50%, so the
    // militia carry at 1.5 and the wagons at 1 + 0.5 + 0.5 = 2.0.
    const Bonus wagons{.value = 0.5f, .soldiers = {9}};
    // 10 x 10 x 1.5, then 2 x 300 x 2.0.
    EXPECT_EQ(troopLoad({{1, 10}, {9, 2}}, kindOf, technics, {}, wagons, {}), 150 + 1200);
    // 100 militia eat 6 x 100 x 2 an hour: 1,200, so 1,800 s cost 600.
    EXPECT_EQ(marchFood({{1, 100}}, kindOf, 1800, {}), 600);
    // One second more costs a third of a food, and any fraction is rounded up to a whole one.
    EXPECT_EQ(marchFood({{1, 100}}, kindOf, 1801, {}), 601);
    EXPECT_EQ(marchFood({{1, 100}}, kindOf, 0, {}), 0);
    // A saving divides the cost and is not taken off it: a value of 1 gives 600 / (1 + 1) = 300,
    // where subtracting it would leave nothing.
    EXPECT_EQ(marchFood({{1, 100}}, kindOf, 1800, {.value = 1, .soldiers = {1}}), 300);

    // The two places lie 3 apart in x and 4 in y, so the straight line is 5.
    EXPECT_FLOAT_EQ(distance(100'100, 104'103), 5);
    EXPECT_EQ(marchSeconds(5, 120), 500);
    // A halted troop gives 0 seconds, which avoids a division by its speed.
    EXPECT_EQ(marchSeconds(5, 0), 0);
    // Counts of zero and below are left out, so the -4 does not lower the total.
    EXPECT_EQ(chosenCount({{1, 10}, {3, 0}, {9, -4}}), 10);
    // A school of level 2, the troop buff and 10% of VIP, and a talent of 500.
    EXPECT_EQ(troopLimit(2, 20, 10, 500), 26'500);
}

TEST(MarchRulesTest, TheReasonsComeInTheirOrderAndTransportsLackOfGoodsLast) {
    // A transport may go without a hero, so these figures pass although hasHero is false. The
    // later cases each change a copy.
    const Figures fine{.order = StartTroopOrder::Transport,
                       .hasHero = false,
                       .food = 10,
                       .load = 1000,
                       .carried = 100,
                       .soldiers = 10,
                       .limit = 100,
                       .cityFood = 500};
    EXPECT_THAT(marchErrors({{1, 10}}, fine), IsEmpty());

    Figures noGoods = fine;
    noGoods.carried = 0;
    EXPECT_THAT(marchErrors({{1, 10}}, noGoods), ElementsAre(MarchError::TransportWithoutGoods));

    Figures everything = noGoods;
    // The food of 10 has to fit into the load of 5, the 10 soldiers exceed the limit of 5, and the
    // city has only 9 food. The reasons come out in a fixed order, and the order of the
    // assignments has no part in it.
    everything.load = 5;
    everything.limit = 5;
    everything.cityFood = 9;
    EXPECT_THAT(marchErrors({{1, 10}}, everything),
                ElementsAre(MarchError::Overload, MarchError::OverLimit, MarchError::ShortOfFood,
                            MarchError::TransportWithoutGoods));

    Figures plunder = fine;
    plunder.order = StartTroopOrder::Plunder;
    EXPECT_THAT(marchErrors({{3, 10}}, plunder), ElementsAre(MarchError::NoHero, MarchError::PlunderWithScoutsOnly));
    // Monster hunts with scouts alone share the reason used for occupying. The hero is set here so
    // that his absence does not add a second one.
    plunder.order = StartTroopOrder::Monster;
    plunder.hasHero = true;
    EXPECT_THAT(marchErrors({{3, 10}}, plunder), ElementsAre(MarchError::OccupyWithScoutsOnly));

    Figures scout = fine;
    scout.order = StartTroopOrder::Scout;
    // The chosen count and the summed figure are both zero, and each raises a reason of its own.
    scout.soldiers = 0;
    EXPECT_THAT(marchErrors({{3, 0}}, scout), ElementsAre(MarchError::ScoutWithoutScouts, MarchError::NoSoldiers));
    scout.soldiers = 10;
    scout.carried = 0;
    scout.load = 50;
    // Food of 60 against a load of 50 gives a scout two reasons, the general one and one of its
    // own. Carrying no goods is no fault here, as only transports need them.
    scout.food = 60;
    EXPECT_THAT(marchErrors({{3, 10}}, scout), ElementsAre(MarchError::ScoutTooFar, MarchError::Overload));

    EXPECT_EQ(arrowOf(MarchError::ShortOfFood), ErrorArrow::Centre);
    EXPECT_EQ(arrowOf(MarchError::NoHero), ErrorArrow::None);
}

TEST(MarchRulesTest, ThePowerCountsOnlyKnownKindsIn64BitsAndOnlyFieldsOf6To10Warn) {
    // Each soldier of kind 12 is worth 2,900, so the product is far beyond 32 bits and has to be
    // computed in 64.
    EXPECT_EQ(troopPower({{12, 2'000'000'000}}), 5'800'000'000'000);
    // Kinds 0, -3, 18 and 99 add nothing. Only the ten of kind 2 count, at 30 each.
    EXPECT_EQ(troopPower({{0, 100}, {-3, 100}, {18, 100}, {99, 100}, {2, 10}}), 300);
    // A level 6 field warns below 60,000, and exactly 60,000 is enough.
    EXPECT_TRUE(isTooStrong(59'999, 6));
    EXPECT_FALSE(isTooStrong(60'000, 6));
    // A power of 0 would be too weak for any field that warns, so levels outside 6 to 10, with 5
    // and 11 right at the edges, are shown to be exempt.
    for (const int level : {-1, 0, 5, 11, 15, 16, 1000}) EXPECT_FALSE(isTooStrong(0, level)) << level;
}

TEST(MarchRulesTest, OnlyBuffsThatHaveNotRunOutCount) {
    constexpr std::int64_t kNow = 1'000'000;
    // Of the two buffs of type 5 only the one still running counts. The buff of type 6 ends
    // exactly now and is already over, the one with an end of 0 does not count either, and type 77
    // is not known to the summary.
    const std::vector<MemBuffer> buffs{{.buftype = 5, .endtime = kNow + 100}, {.buftype = 5, .endtime = kNow - 1},
                                       {.buftype = 6, .endtime = kNow},       {.buftype = 9, .endtime = 0},
                                       {.buftype = 24, .endtime = kNow + 50}, {.buftype = 77, .endtime = kNow + 9}};
    const BuffSummary summary =
        buffSummary(buffs, kNow, {.attack = 3, .attackCity = 4, .attackField = 8}, CityType::County);
    // The general 3, the 4 for cities since the target is a county, and 10 from the running buff
    // of type 5.
    EXPECT_EQ(summary.attack, 3 + 4 + 10);
    EXPECT_EQ(summary.defence, 0);
    EXPECT_EQ(summary.wounded, 0);
    EXPECT_EQ(summary.capacity, 20);
    EXPECT_EQ(summary.capacitySeconds, 50);
    // A shire takes the bonus for fields instead of the one for cities: 3 + 8 = 11.
    EXPECT_EQ(buffSummary({}, kNow, {.attack = 3, .attackCity = 4, .attackField = 8}, CityType::Shire).attack, 11);
}

TEST(MarchRulesTest, TheHerosTalentsNeedABookAndTheEquipmentSumsItsPieces) {
    MemHero hero{.hid = 4};
    // The two talents differ in value, book and soldiers, which shows where each half of the
    // result comes from: the value is that of the second, the soldiers are those of the first.
    hero.icTalentList = {{.effectValue = 0.3f, .sysBookId = 0, .type = 303, .soldierKinds = {1}},
                         {.effectValue = 0.5f, .sysBookId = 7, .type = 303, .soldierKinds = {9}}};
    // Load reads attribute 10, from fixed and random attributes alike and over all pieces: (20 + 5
    // + 5) / 100 = 0.3. The 40 under attribute 9 belongs to something else and is left out.
    MemUserArmorInfo saddle;
    saddle.attributeMap = {{10, 20}};
    saddle.randAttributeMap = {{10, 5}};
    saddle.soldierKinds = {9};
    MemUserArmorInfo boots;
    boots.attributeMap = {{9, 40}, {10, 5}};
    hero.armorList = {saddle, boots};

    const Bonus load = talentBonus(HeroTroopSkillType::Load, hero);
    EXPECT_FLOAT_EQ(load.value, 0.5f) << "the first talent with a book";
    EXPECT_EQ(load.soldiers, std::set<int>{1}) << "the first talent, book or not";
    const Bonus carry = equipmentBonus(HeroEquipmentBufType::Load, hero);
    EXPECT_FLOAT_EQ(carry.value, 0.3f);
    EXPECT_EQ(carry.soldiers, std::set<int>{9});
    // A hid of 0 means no hero. The talents and armour are still in place, so it is the id alone
    // that turns both bonuses off.
    hero.hid = 0;
    EXPECT_FLOAT_EQ(talentBonus(HeroTroopSkillType::Load, hero).value, 0);
    EXPECT_FLOAT_EQ(equipmentBonus(HeroEquipmentBufType::Load, hero).value, 0);
}

TEST(MarchRulesTest, EachFieldKindYieldsItsResourceAtItsRateAndValue) {
    constexpr std::int64_t kStart = 1'000'000;
    const struct {
        gatherRules::Gathering gathering;
        // Seconds since the start, not since the checkpoint. The two iron cases differ only here,
        // and 100,000 s gives the same yield as 86,400 s because gathering ends after a day.
        std::int64_t after;
        ResourceType resource;
        int amount, experience;
    } cases[] = {
        {{.kind = 4, .level = 3, .start = kStart, .checkpoint = kStart, .foodUse = 100},
         7200,
         ResourceType::Food,
         186,
         424},
        {{.kind = 5, .level = 5, .stored = 1000, .start = kStart, .checkpoint = kStart + 3600, .foodUse = 2000},
         100'000,
         ResourceType::Iron,
         12167,
         10851},
        {{.kind = 5, .level = 5, .stored = 1000, .start = kStart, .checkpoint = kStart + 3600, .foodUse = 2000},
         86'400,
         ResourceType::Iron,
         12167,
         10851},
        {{.kind = 2, .level = 1, .start = kStart, .checkpoint = kStart, .foodUse = 1},
         3600,
         ResourceType::Stone,
         20,
         161},
        {{.kind = 3, .level = 10, .stored = 50, .start = kStart, .checkpoint = kStart, .foodUse = 5000},
         40'000,
         ResourceType::Wood,
         53174,
         6317},
        {{.kind = 7, .level = 2, .start = kStart, .checkpoint = kStart, .foodUse = 300},
         3600,
         ResourceType::Food,
         98,
         195},
        {{.kind = 6, .level = 4, .start = kStart, .checkpoint = kStart, .foodUse = 800},
         5000,
         ResourceType::Food,
         545,
         409},
        {{.kind = 4, .level = 2, .start = kStart, .checkpoint = kStart, .foodUse = 0}, 7200, ResourceType::Food, 0, 65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.gathering.kind << ", level " << c.gathering.level);
        const auto yield = gatherRules::estimate(c.gathering, kStart + c.after);
        ASSERT_TRUE(yield);
        EXPECT_EQ(yield->resource, c.resource);
        EXPECT_EQ(yield->amount, c.amount);
        EXPECT_EQ(yield->experience, c.experience);
    }
}

TEST(MarchRulesTest, AGatheringYieldsItsFieldsResourceAndExperienceUpToADay) {
    constexpr std::int64_t kStart = 1'000'000;
    const gatherRules::Gathering grass{.kind = 4, .level = 1, .start = kStart, .checkpoint = kStart, .foodUse = 1};
    // 0.07 + 20 an hour; 20 food after an hour give log2(28.6) = 4.8 of 25 experience.
    const auto hour = gatherRules::estimate(grass, kStart + 3600);
    ASSERT_TRUE(hour);
    EXPECT_EQ(hour->resource, ResourceType::Food);
    EXPECT_EQ(hour->amount, 20);
    EXPECT_EQ(hour->experience, 120);
    // Time beyond 24 hours adds nothing, so both moments give the same amount.
    EXPECT_EQ(gatherRules::estimate(grass, kStart + 86'400)->amount,
              gatherRules::estimate(grass, kStart + 200'000)->amount);

    // Since a later checkpoint, on top of what was banked there; the day still ends 24 hours after the start.
    gatherRules::Gathering banked = grass;
    banked.stored = 500;
    // One hour before the day ends. However late the estimate is made, only that hour is added to
    // the store: 500 + 20 = 520.
    banked.checkpoint = kStart + 86'400 - 3600;
    EXPECT_EQ(gatherRules::estimate(banked, kStart + 200'000)->amount, 520);

    // Nothing yielded yet: the hourly experience is 25 x level^0.4.
    gatherRules::Gathering idle = grass;
    // With no food use the amount stays 0 but experience still grows with time: 25 x 1 x 2 hours =
    // 50.
    idle.foodUse = 0;
    EXPECT_EQ(gatherRules::estimate(idle, kStart + 7200)->experience, 50);
    EXPECT_EQ(gatherRules::estimate({.kind = 5, .level = 1, .start = kStart, .foodUse = 1}, kStart + 1)->resource,
              ResourceType::Iron);

    // Nothing to divide by, and fields that yield nothing.
    EXPECT_EQ(gatherRules::estimate(grass, kStart)->experience, 0);
    // Kinds outside 2 to 7 give no estimate at all, which differs from an estimate of 0.
    for (const int kind : {0, 1, 8, -1}) EXPECT_FALSE(gatherRules::estimate({.kind = kind, .level = 1}, kStart));
    // A field of level 0 gives none either, even though kind 4 yields food at higher levels.
    EXPECT_FALSE(gatherRules::estimate({.kind = 4, .level = 0}, kStart + 9000));
}

}  // namespace
