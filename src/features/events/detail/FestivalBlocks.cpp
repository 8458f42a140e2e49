/*
 * Builds the widgets for the festival pages and hands them back as plain engine::Widget pointers,
 * so a page can place them without knowing their classes. Each function creates its block, fills
 * it through prepareShow and returns it, keeping no pointer or state of its own. Where a block
 * takes a detail, setDetail comes before prepareShow, so the detail is already in place while the
 * block is being filled.
 */
#include "features/events/detail/FestivalBlocks.h"

#include "features/events/components/EventScoreBlocks.h"
#include "features/events/festival/BlackExchange.h"
#include "features/events/festival/HalloweenAchievements.h"
#include "features/events/festival/LetterCollection.h"
#include "features/events/festival/MidAutumnAccumulate.h"
#include "features/events/festival/ShareAndReceiveRank.h"
#include "features/events/festival/TreasureGoods.h"

namespace festivalBlocks {

engine::Widget* shareAndReceiveRank(RankType kind) {
    auto* block = engine::create<EventComponentShareAndReceiveRank>();
    // A null block skips prepareShow and is returned as it is, so the caller gets the null and has
    // to check for it.
    if (block) block->prepareShow(kind);
    return block;
}

engine::Widget* payScoreReward(const std::vector<MemEventExchangeScoreItem>& steps, int myScore) {
    auto* block = engine::create<EventComponentPayScoreReward>();
    if (block) block->prepareShow(steps, myScore);
    return block;
}

engine::Widget* letters(const std::vector<int>& letterGids, const std::map<int, int>& owned) {
    auto* panel = engine::create<EventComponentLetterPnl>();
    if (panel) panel->prepareShow(letterGids, owned);
    return panel;
}

// The owner has to be an EventGoodsExchangeDetail here, while the treasure and mid-autumn lists
// take an EventBaseDetailDialog.
engine::Widget* letterExchange(const std::map<int, int>& exchanges, const Owner<EventGoodsExchangeDetail>& detail) {
    auto* list = engine::create<EventComponentLetterExchange>();
    // Two calls on the list follow, so a null one leaves at once.
    if (!list) return nullptr;
    list->setDetail(detail);
    list->prepareShow(exchanges);
    return list;
}

engine::Widget* treasureGoods(const std::vector<MemGood>& owned, const std::map<int, MemShopInfo>& offers,
                              const Owner<EventBaseDetailDialog>& detail) {
    auto* list = engine::create<EventComponentTreasureGoods>();
    if (!list) return nullptr;
    list->setDetail(detail);
    list->prepareShow(owned, offers);
    return list;
}

// Holds no rule on when the exchange is open: the caller works out `enabled`.
engine::Widget* treasureExchange(bool enabled, const Owner<EventBaseDetailDialog>& detail) {
    auto* block = engine::create<EventComponentTreasureExchange>();
    if (!block) return nullptr;
    block->setDetail(detail);
    block->prepareShow(enabled);
    return block;
}

engine::Widget* midAutumnExchanges(const std::vector<MemMidAutumnExchange>& exchanges,
                                   const std::map<int, MemShopInfo>& offers,
                                   const Owner<EventBaseDetailDialog>& detail) {
    auto* list = engine::create<EventComponentMidAutumnExchangeList>();
    if (!list) return nullptr;
    list->setDetail(detail);
    list->prepareShow(exchanges, offers);
    return list;
}

engine::Widget* midAutumnAccumulate(int count, const std::vector<MemAccumulateReward>& rewards,
                                    const std::string& gotRewards) {
    // Given no detail, unlike midAutumnExchanges, so one call fills it.
    auto* block = engine::create<EventComponentMidAutumnAccumulate>();
    if (block) block->prepareShow(count, rewards, gotRewards);
    return block;
}

engine::Widget* blackExchangeList(const std::vector<MemBlackExchange>& offers, const Owner<EventListDetail>& detail) {
    auto* list = engine::create<EventComponentBlackExchangeList>();
    if (!list) return nullptr;
    list->setDetail(detail);
    list->prepareShow(offers);
    return list;
}

engine::Widget* achievements(bool daily, const std::vector<MemAchieveMent>& targets, const std::string&,
                             const Owner<EventListDetail>& detail) {
    // The daily and world lists are sibling classes, whose pointers share no type that ?: could
    // pick. Casting one to the base lets the other convert to it. A null stays null through the
    // cast, so the one check below covers both.
    EventComponentHalloweenAchieve* list =
        daily ? static_cast<EventComponentHalloweenAchieve*>(engine::create<EventComponentHalloweenAchieveDaily>())
              : engine::create<EventComponentHalloweenAchieveWorld>();
    if (!list) return nullptr;
    list->setDetail(detail);
    list->prepareShow(targets);
    return list;
}

}  // namespace festivalBlocks
