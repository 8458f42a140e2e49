#pragma once

#include "ui/widgets/tabs/BuildingTabPanel.h"

/// The three pages of trade with other players.
enum class TradeUserPageType { Processing = 0, Buy = 1, Sell = 2 };
/// Which way a page slides: 0 in from the right and out to the left, 1 the other way.
enum class TradeUserPageDirection { FromRight = 0, FromLeft = 1 };

/// A page of the trade with players, which slides in, only then fetches its data, and slides out to leave.
class TradeUserPageBase : public GameWidget {
public:
    using GameWidget::GameWidget;

    virtual TradeUserPageType getPageType() const = 0;
    /// Fetches what the page shows.
    virtual void prepareShow() = 0;
    void onShow(TradeUserPageDirection direction);
    void onHide(TradeUserPageDirection direction);
};

/// The market's tab of trade with other players: the city's stock, the pages of trades under way, of buying and of
/// selling, and the number of trades under way against the market's level.
class TradeWithUserPanel : public BuildingTabPanel {
public:
    TradeWithUserPanel() : BuildingTabPanel("KarthaneUI/city_market_dlg_tradewithuser_pnl.json") {}

    void prepareShow(int buildingId) override;
    void switchToPage(TradeUserPageType type);
    TradeUserPageBase* page() const { return page_; }
    void setQueueNumber(int count);

protected:
    void bind() override;

private:
    void showStockOffered();

    int buildingId_ = 0;
    TradeUserPageBase* page_ = nullptr;
};
