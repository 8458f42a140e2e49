/*
 * Holds the calculations behind the stratagem dialog, with no state of their own. Stratagems are
 * filtered by a kind worked out from the target, heroes are ordered by wisdom and then filtered,
 * and attributes are summed and raised by a percentage. The grid functions turn a count or an
 * index into rows, height and position.
 */
#include "features/troops/tricks/TrickRules.h"

#include <algorithm>

#include "util/Saturate.h"

namespace trickRules {
namespace {

/// The kinds of target, as the server numbers them: a city then a troop, each first the player's own.
constexpr int kCityTarget = 0;
constexpr int kTroopTarget = 2;
// Added to the kind when the target is not the player's own: a foreign city is 0 + 1 = 1, a
// foreign troop 2 + 1 = 3.
constexpr int kOthersTarget = 1;

constexpr int kFreeHero = 0;
constexpr int kChiefHero = 1;

constexpr float kWhole = 100;

int sumOf(int a, int b, int c) {
    return saturatedSum(saturatedSum(a, b), c);
}

// A base of 80 with 25 percent becomes 1.25 * 80 = 100; with 0 percent both values are equal.
Attribute boost(int base, int percent) {
    const float share = (kWhole + static_cast<float>(percent)) / kWhole;
    return {base, saturatedInt(share * static_cast<float>(base))};
}

// Leaves out the percentage from goods, so the order of heroes ignores it although wisdom() shows
// it.
int totalWisdom(const MemHero& hero) {
    return sumOf(hero.wisdomAdd, hero.wisdomBase, hero.wisdomArmorAdd);
}

}  // namespace

std::vector<MemTrickInfo> fittingTricks(const std::vector<MemTrickInfo>& tricks, const Target& target) {
    const int kind = (target.troopId >= 1 ? kTroopTarget : kCityTarget) + (target.own ? 0 : kOthersTarget);
    std::vector<MemTrickInfo> fitting;
    std::copy_if(tricks.begin(), tricks.end(), std::back_inserter(fitting),
                 [kind](const MemTrickInfo& trick) { return trick.usetype == kind; });
    return fitting;
}

std::vector<MemHero> byWisdom(const std::vector<MemHero>& heroes) {
    std::vector<MemHero> ordered = heroes;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const MemHero& a, const MemHero& b) { return totalWisdom(a) > totalWisdom(b); });
    return ordered;
}

bool canGiveOrders(const MemHero& hero) {
    return hero.state == kFreeHero || hero.state == kChiefHero;
}

std::vector<MemHero> eligibleHeroes(const std::vector<MemHero>& heroes) {
    std::vector<MemHero> eligible;
    // Sorting comes first and the filter keeps the order, so the front hero has the highest total
    // wisdom of those who may order.
    const std::vector<MemHero> ordered = byWisdom(heroes);
    std::copy_if(ordered.begin(), ordered.end(), std::back_inserter(eligible), canGiveOrders);
    return eligible;
}

Attribute command(const MemHero& hero) {
    return boost(sumOf(hero.commandBase, hero.commandAdd, hero.commandArmorAdd),
                 saturatedSum(hero.leadGoodsAddPercent, hero.leadSkillAddPercent));
}

Attribute affairs(const MemHero& hero) {
    return boost(sumOf(hero.affairsBase, hero.affairsAdd, hero.affairsArmorAdd), hero.affairsGoodsAddPercent);
}

Attribute bravery(const MemHero& hero) {
    return boost(sumOf(hero.braveryBase, hero.braveryAdd, hero.braveryArmorAdd), hero.braveryGoodsAddPercent);
}

Attribute wisdom(const MemHero& hero) {
    return boost(totalWisdom(hero), hero.wisdomGoodsAddPercent);
}

int paperAfterPurchase(int paper, const MemGood& bought) {
    return bought.gid == kPaperGoods ? saturatedSum(paper, bought.count) : paper;
}

namespace grid {

int rows(int count) {
    // Rounds up: 7 stratagems give (7 + 2) / 3 = 3 rows.
    return count > 0 ? (count + kColumns - 1) / kColumns : 0;
}

float height(int count) {
    // Two rows need 550 and get the least height of 585; three get 825.
    return std::max(kLeastHeight, static_cast<float>(rows(count)) * kRowHeight);
}

engine::Vec2 itemPosition(int index, float height) {
    constexpr float kLeft = 35;
    constexpr float kColumnWidth = 234;
    // Index 4 in a grid 825 high is column 1 of the second row: x is 35 + 234 = 269 and y is 825 -
    // 550 = 275.
    return {kLeft + static_cast<float>(index % kColumns) * kColumnWidth,
            height - static_cast<float>(index / kColumns + 1) * kRowHeight};
}

}  // namespace grid

}  // namespace trickRules
