#pragma once

#include <vector>

#include "data/records/Market.h"
#include "engine/widgets/CheckBox.h"
#include "features/cityadmin/market/MarketRules.h"
#include "features/cityadmin/market/TradeWithUserPanel.h"
#include "ui/widgets/lists/DynamicVListView.h"

/// One offer of another player: resource, amount, price, travel time, seller and alliance. A touch chooses it.
class BuyTradeItem : public GameWidget {
public:
    BuyTradeItem() : GameWidget("KarthaneUI/city_market_dlg_tradewithuser_pnl_item.json") {}

    void prepareShow(const MemSellTrade& offer, int index, int count);
    int index() const { return index_; }

protected:
    void bind() override;

private:
    MemSellTrade offer_;
    int index_ = -1;
    int count_ = 0;
};

/// The offers of other players that the city can buy, ten at a time as the list scrolls, filtered by resource and
/// alliance and sorted by a column; one chosen is bought within the market's cap.
class TradeUserBuyPage : public TradeUserPageBase {
public:
    TradeUserBuyPage() : TradeUserPageBase("KarthaneUI/city_market_dlg_tradewithuser_pnl_buy_page.json") {}

    TradeUserPageType getPageType() const override { return TradeUserPageType::Buy; }
    void prepareShow() override;

    const std::vector<MemSellTrade>& offers() const { return offers_; }
    int selectedId() const { return selectedId_; }
    bool isOverLimit() const { return overLimit_; }
    void sortDataBuy(market::SortColumn column, bool descending);

protected:
    void bind() override;

private:
    void getBuyTrade(int resType, int startIndex);
    void onList(const std::vector<MemSellTrade>& offers, int totalCount, int lastItemIndex);
    void onRowShown(BuyTradeItem& row, int index);
    void chooseFilter(engine::CheckBox* chosen, int filter);
    void touchColumn(market::SortColumn column);
    void choose(int index);
    void buy();
    void clearData();
    void showRows();
    void resetColumns();

    std::vector<MemSellTrade> offers_;
    int totalCount_ = 0;
    int lastItemIndex_ = 0;
    /// The start of the page asked for last, so that a page is asked for once.
    int askedFrom_ = -1;
    int filter_ = -1;
    market::SortColumn column_ = market::SortColumn::None;
    bool descending_ = true;
    int selectedId_ = -1;
    int selectedIndex_ = -1;
    bool overLimit_ = false;
    DynamicVListView* list_ = nullptr;
    engine::CheckBox* union_ = nullptr;
    std::vector<engine::CheckBox*> filters_;
};
