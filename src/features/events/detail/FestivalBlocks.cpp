#include "features/events/detail/FestivalBlocks.h"

namespace festivalBlocks {

engine::Widget* shareAndReceiveRank(RankSide) {
    return nullptr;
}

engine::Widget* payScoreReward(const std::vector<MemEventExchangeScoreItem>&, int) {
    return nullptr;
}

engine::Widget* letters(const std::vector<int>&, const std::map<int, int>&) {
    return nullptr;
}

engine::Widget* letterExchange(const std::map<int, int>&) {
    return nullptr;
}

engine::Widget* treasureGoods(const std::vector<MemGood>&, const std::map<int, MemShopInfo>&) {
    return nullptr;
}

engine::Widget* treasureExchange(bool) {
    return nullptr;
}

engine::Widget* midAutumnExchanges(const std::vector<MemMidAutumnExchange>&, const std::map<int, MemShopInfo>&) {
    return nullptr;
}

engine::Widget* midAutumnAccumulate(int, const std::vector<MemAccumulateReward>&, const std::string&) {
    return nullptr;
}

engine::Widget* blackExchangeList(const std::vector<MemBlackExchange>&) {
    return nullptr;
}

engine::Widget* achievements(bool, const std::vector<MemAchieveMent>&, const std::string&) {
    return nullptr;
}

}  // namespace festivalBlocks
