#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/widgets/ListView.h"
#include "engine/widgets/Slider.h"
#include "features/cityadmin/market/MarketRules.h"
#include "ui/widgets/input/EditText.h"
#include "ui/widgets/tabs/BuildingTabPanel.h"

/// One resource of the merchant: how much of it to buy or sell, by slider, buttons or typing, and its gold.
class TradeWithMerchantItem : public GameWidget {
public:
    TradeWithMerchantItem() : GameWidget("KarthaneUI/city_market_dlg_tradewithmerchant_pnl_resource_item.json") {}

    void prepareShow(ResourceType type, market::MarketTradeMode mode);
    void addResourceTradeCountChangedEventListener(std::function<void()> listener) { changed_ = std::move(listener); }

    std::int64_t getCount() const { return count_; }
    std::int64_t getGold() const { return market::rowGold(count_, price_); }
    ResourceType getResourceType() const { return type_; }
    std::int64_t maximum() const { return maximum_; }
    /// As the player would: typed into the field.
    void typeCount(const std::string& text);
    void setCount(std::int64_t count);

protected:
    void bind() override;

private:
    void onSliderChanged(int percent);
    void toEnd(bool most);
    void refreshView();
    void fireChanged() const;

    ResourceType type_ = ResourceType::None;
    market::MarketTradeMode mode_ = market::MarketTradeMode::Buy;
    float price_ = 0;
    std::int64_t minimum_ = 0;
    std::int64_t maximum_ = 0;
    std::int64_t count_ = 0;
    std::function<void()> changed_;
    engine::Slider* slider_ = nullptr;
    EditText* input_ = nullptr;
};

/// The merchant's tab of the market: the city's stock, and a row for each resource to buy with gold or sell for it,
/// within the cap of the market's level.
class TradeWithMerchantPanel : public BuildingTabPanel {
public:
    TradeWithMerchantPanel() : BuildingTabPanel("KarthaneUI/city_market_dlg_tradewithmerchant_pnl.json") {}

    void prepareShow(int buildingId) override;
    void switchToMode(market::MarketTradeMode mode);
    market::MarketTradeMode mode() const { return mode_; }
    TradeWithMerchantItem* getTradeWithMerchantItemByResourceType(ResourceType type) const;
    std::int64_t totalGold() const;
    bool isOverLimit() const { return overLimit_; }

protected:
    void bind() override;

private:
    void initTradeListView();
    void onResourceCountChange();
    void trade();
    void send();

    int buildingId_ = 0;
    market::MarketTradeMode mode_ = market::MarketTradeMode::Buy;
    bool overLimit_ = false;
    engine::ListView* rows_ = nullptr;
    /// A second tap before the purchase is answered buys nothing.
    SpendHold buying_;
};
