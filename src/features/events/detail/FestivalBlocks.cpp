#include "features/events/detail/FestivalBlocks.h"

#include "features/events/festival/BlackExchange.h"
#include "features/events/festival/LetterCollection.h"
#include "features/events/festival/TreasureGoods.h"

namespace festivalBlocks {

engine::Widget* shareAndReceiveRank(RankSide) {
    return nullptr;
}

engine::Widget* payScoreReward(const std::vector<MemEventExchangeScoreItem>&, int) {
    return nullptr;
}

engine::Widget* letters(const std::vector<int>& letterGids, const std::map<int, int>& owned) {
    auto* panel = engine::create<EventComponentLetterPnl>();
    if (panel) panel->prepareShow(letterGids, owned);
    return panel;
}

engine::Widget* letterExchange(const std::map<int, int>& exchanges) {
    auto* list = engine::create<EventComponentLetterExchange>();
    if (list) list->prepareShow(exchanges);
    return list;
}

engine::Widget* treasureGoods(const std::vector<MemGood>& owned, const std::map<int, MemShopInfo>& offers) {
    auto* list = engine::create<EventComponentTreasureGoods>();
    if (list) list->prepareShow(owned, offers);
    return list;
}

engine::Widget* treasureExchange(bool enabled) {
    auto* block = engine::create<EventComponentTreasureExchange>();
    if (block) block->prepareShow(enabled);
    return block;
}

engine::Widget* midAutumnExchanges(const std::vector<MemMidAutumnExchange>&, const std::map<int, MemShopInfo>&) {
    return nullptr;
}

engine::Widget* midAutumnAccumulate(int, const std::vector<MemAccumulateReward>&, const std::string&) {
    return nullptr;
}

engine::Widget* blackExchangeList(const std::vector<MemBlackExchange>& offers) {
    auto* list = engine::create<EventComponentBlackExchangeList>();
    if (list) list->prepareShow(offers);
    return list;
}

engine::Widget* achievements(bool, const std::vector<MemAchieveMent>&, const std::string&) {
    return nullptr;
}

}  // namespace festivalBlocks
