#pragma once

/// The blocks that the festival's own events stand on: letters, treasure, exchanges, accumulated rewards, the black
/// market, achievements, the sharing rankings and the top-up steps. Each gives null when its layout is missing, and a
/// detail that asks for one then leaves its place on the page empty. A block whose rows ask the server is given the
/// detail that shows it, which waits for the reply.

#include <map>
#include <string>
#include <vector>

#include "data/kinds/Events.h"
#include "data/records/Event.h"
#include "data/records/Exchange.h"
#include "data/records/Goods.h"
#include "data/records/Shop.h"
#include "ui/Owner.h"

namespace engine {
class Widget;
}

class EventBaseDetailDialog;
class EventGoodsExchangeDetail;
class EventListDetail;

namespace festivalBlocks {

engine::Widget* shareAndReceiveRank(RankType kind);
engine::Widget* payScoreReward(const std::vector<MemEventExchangeScoreItem>& steps, int myScore);
engine::Widget* letters(const std::vector<int>& letterGids, const std::map<int, int>& owned);
engine::Widget* letterExchange(const std::map<int, int>& exchanges, const Owner<EventGoodsExchangeDetail>& detail);
engine::Widget* treasureGoods(const std::vector<MemGood>& owned, const std::map<int, MemShopInfo>& offers,
                              const Owner<EventBaseDetailDialog>& detail);
engine::Widget* treasureExchange(bool enabled, const Owner<EventBaseDetailDialog>& detail);
engine::Widget* midAutumnExchanges(const std::vector<MemMidAutumnExchange>& exchanges,
                                   const std::map<int, MemShopInfo>& offers,
                                   const Owner<EventBaseDetailDialog>& detail);
engine::Widget* midAutumnAccumulate(int count, const std::vector<MemAccumulateReward>& rewards,
                                    const std::string& gotRewards);
engine::Widget* blackExchangeList(const std::vector<MemBlackExchange>& offers, const Owner<EventListDetail>& detail);
engine::Widget* achievements(bool daily, const std::vector<MemAchieveMent>& targets, const std::string& rules,
                             const Owner<EventListDetail>& detail);

}  // namespace festivalBlocks
