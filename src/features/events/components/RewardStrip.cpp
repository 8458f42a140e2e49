/*
 * Turns the rewards of a record into an ordered list of entries, one for each cell, and fills
 * cells from them. Parts only points into the record, which must therefore outlive the call to
 * order; the entries hold copies. Each fill picks the cell's method by the type held in the entry.
 */
#include "features/events/components/RewardStrip.h"

#include "ui/rewards/EventRewardCells.h"

namespace rewardStrip {
namespace {

// A null list, as for a kind the record does not have, adds nothing.
template <class T>
void append(std::vector<Entry>& entries, const std::vector<T>* list) {
    if (!list) return;
    for (const T& item : *list) entries.push_back({item});
}

}  // namespace

std::vector<Entry> order(const Parts& parts, MoneyAt money, bool groupArmour) {
    std::vector<Entry> entries;
    const bool hasMoney = parts.money > 0;
    if (hasMoney && money == MoneyAt::First) entries.push_back({Money{parts.money}});
    if (parts.armour) {
        const MemArmorInfo* previous = nullptr;
        for (const MemArmorInfo& piece : *parts.armour) {
            // Only neighbours are joined: cfgId 7, 7, 9, 7 gives cells with counts 2, 1 and 1. As
            // previous is set, the last entry is that piece's.
            if (groupArmour && previous && previous->cfgId == piece.cfgId) {
                ++entries.back().armourCount;
            } else {
                entries.push_back({piece});
            }
            previous = &piece;
        }
    }
    append(entries, parts.stuff);
    append(entries, parts.goods);
    append(entries, parts.heroes);
    if (hasMoney && money == MoneyAt::Last) entries.push_back({Money{parts.money}});
    return entries;
}

Parts partsOf(const MemRankRewardItem& band) {
    return {.money = band.money, .armour = &band.armorList, .stuff = &band.armorStuffList, .goods = &band.goodsList};
}

Parts partsOf(const MemEventExchangeScoreItem& step) {
    return {
        .armour = &step.armorList, .stuff = &step.armorStuffList, .goods = &step.goodsList, .heroes = &step.heroList};
}

void fill(EventComoinentGiftRewardItemBig& cell, const Entry& entry, bool besideIcon) {
    std::visit(
        [&](const auto& reward) {
            using Reward = std::decay_t<decltype(reward)>;
            if constexpr (std::is_same_v<Reward, Money>) {
                cell.prepareShowMoney(reward.amount, besideIcon);
            } else {
                cell.prepareShow(reward);
            }
        },
        entry.reward);
    // Showing the entry covers the first piece, so a count of 3 adds two more.
    for (int more = 1; more < entry.armourCount; ++more) cell.addArmorCount();
}

// A hero matches neither branch, so it leaves the small cell as it was.
void fill(EventComoinentGiftRewardItemSmall& cell, const Entry& entry) {
    std::visit(
        [&](const auto& reward) {
            using Reward = std::decay_t<decltype(reward)>;
            if constexpr (std::is_same_v<Reward, Money>) {
                cell.prepareShowMoney(reward.amount);
            } else if constexpr (!std::is_same_v<Reward, MemOneYearHero>) {
                cell.prepareShow(reward);
            }
        },
        entry.reward);
    for (int more = 1; more < entry.armourCount; ++more) cell.addArmorCount();
}

}  // namespace rewardStrip
