#pragma once

#include <vector>

#include "data/records/Market.h"
#include "features/cityadmin/market/TradeWithUserPanel.h"
#include "ui/widgets/lists/DynamicAnimateVListView.h"

/// One trade under way: an offer waiting for a buyer, with its cancel, a caravan on its way, with its speed-up, or a
/// purchase coming to the city.
class CityTradeItem : public GameWidget {
public:
    CityTradeItem() : GameWidget("KarthaneUI/city_market_dlg_tradewithuser_pnl_city_trade_item.json") {}

    void prepareShow(const MemTrade& trade);
    const MemTrade& trade() const { return trade_; }

protected:
    void bind() override;

private:
    void tick();
    void cancelTrade();

    MemTrade trade_;
};

/// The current city's trades under way, in their order: its travelling caravans, its waiting offers, its purchases.
class TradeUserProcessingPage : public TradeUserPageBase {
public:
    TradeUserProcessingPage()
        : TradeUserPageBase("KarthaneUI/city_market_dlg_tradewithuser_pnl_processing_page.json") {}

    TradeUserPageType getPageType() const override { return TradeUserPageType::Processing; }
    void prepareShow() override { getCityTrade(); }
    const std::vector<MemTrade>& trades() const { return trades_; }

protected:
    void bind() override;

private:
    void getCityTrade();
    void refreshView();

    std::vector<MemTrade> trades_;
    DynamicAnimateVListView* list_ = nullptr;
};
