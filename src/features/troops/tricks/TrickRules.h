#pragma once

#include <cstdint>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/Hero.h"
#include "data/records/Troop.h"
#include "engine/base/Geometry.h"

/// What the stratagem dialog decides: which stratagems fit a target, which heroes may give the order, and where the
/// stratagems stand in the grid.
namespace trickRules {

/// The goods that are the paper stratagems are paid with.
inline constexpr int kPaperGoods = 13;

/// What the dialog was opened against.
struct Target {
    bool own = true;
    int cityId = 0;
    /// 0 for a city.
    int troopId = 0;
    /// The hero that the order must come from, or 0 to let the player choose.
    std::int64_t heroId = 0;

    /// What the order names: the troop when there is one, else the city.
    int orderTarget() const { return troopId > 0 ? troopId : cityId; }
};

/// The stratagems, in their order, whose kind of target is this one.
std::vector<MemTrickInfo> fittingTricks(const std::vector<MemTrickInfo>& tricks, const Target& target);

/// The heroes by total wisdom, highest first; equal totals keep their order.
std::vector<MemHero> byWisdom(const std::vector<MemHero>& heroes);
/// Those that may give an order: at home, free or the chief.
bool canGiveOrders(const MemHero& hero);
/// Of the heroes by wisdom, those that may give orders.
std::vector<MemHero> eligibleHeroes(const std::vector<MemHero>& heroes);

/// An attribute as the hero's sheet shows it: its parts, and the same with a percentage of goods added.
struct Attribute {
    int base = 0;
    int boosted = 0;
};
Attribute command(const MemHero& hero);
Attribute affairs(const MemHero& hero);
Attribute bravery(const MemHero& hero);
Attribute wisdom(const MemHero& hero);

/// The paper after a purchase: only paper adds to it.
int paperAfterPurchase(int paper, const MemGood& bought);

/// The grid of stratagems, three to a row, filled from the top.
namespace grid {
inline constexpr int kColumns = 3;
inline constexpr float kRowHeight = 275;
inline constexpr float kLeastHeight = 585;
int rows(int count);
float height(int count);
/// The bottom left corner of stratagem `index` in a grid of that height.
engine::Vec2 itemPosition(int index, float height);
}  // namespace grid

}  // namespace trickRules
