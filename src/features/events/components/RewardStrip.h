#pragma once

/// The order in which a strip of reward cells shows what a band or a step gives, and the filling of a cell with one of
/// its entries. Identical armour pieces in a row share one cell with their count.

#include <variant>
#include <vector>

#include "data/records/Equipment.h"
#include "data/records/Event.h"

class EventComoinentGiftRewardItemBig;
class EventComoinentGiftRewardItemSmall;

namespace rewardStrip {

/// Gold, by its amount.
struct Money {
    int amount = 0;
};

struct Entry {
    std::variant<Money, MemArmorInfo, MemStuff, MemEventGoodInfoItem, MemOneYearHero> reward;
    /// Identical armour pieces gathered in the cell.
    int armourCount = 1;
};

/// What a band or step holds.
struct Parts {
    int money = 0;
    const std::vector<MemArmorInfo>* armour = nullptr;
    const std::vector<MemStuff>* stuff = nullptr;
    const std::vector<MemEventGoodInfoItem>* goods = nullptr;
    const std::vector<MemOneYearHero>* heroes = nullptr;
};

enum class MoneyAt { First, Last };

/// Gold (where it stands, when there is any), armour, materials, goods, heroes.
std::vector<Entry> order(const Parts& parts, MoneyAt money, bool groupArmour);
Parts partsOf(const MemRankRewardItem& band);
Parts partsOf(const MemEventExchangeScoreItem& step);

/// `besideIcon` puts a big cell's gold amount beside its icon.
void fill(EventComoinentGiftRewardItemBig& cell, const Entry& entry, bool besideIcon = false);
void fill(EventComoinentGiftRewardItemSmall& cell, const Entry& entry);

}  // namespace rewardStrip
