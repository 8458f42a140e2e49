#pragma once

#include <vector>

#include "data/records/Market.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Slider.h"
#include "features/cityadmin/market/MarketRules.h"
#include "features/cityadmin/market/TradeWithUserPanel.h"
#include "ui/widgets/input/EditText.h"

/// The city's own offer to other players: one resource, its amount and unit price within the server's bounds, the
/// hours it stays open and how far buyers may be, and whether only the alliance may buy.
class TradeUserSellPage : public TradeUserPageBase {
public:
    TradeUserSellPage() : TradeUserPageBase("KarthaneUI/city_market_dlg_tradewithuser_pnl_sell_page.json") {}

    TradeUserPageType getPageType() const override { return TradeUserPageType::Sell; }
    void prepareShow() override;

    int getSellCount() const { return amount_; }
    /// The market's code of the resource offered; -1 before the prices came.
    int getResourceType() const { return resource_; }
    float price() const { return price_; }
    int hours() const { return hours_; }
    float largest() const { return largest_; }
    void setResType(int resource);

    /// As the player would type them.
    void typeAmount(const std::string& text);
    void typePrice(const std::string& text);
    void typeHours(const std::string& text);

protected:
    void bind() override;

private:
    enum class View { Full = 0, AfterSlider = 2, AfterTyping = 3 };

    EditText* makeInput(const char* place, EditTextFilterType filter,
                        void (TradeUserSellPage::*typed)(const std::string&));
    void updateView(View kind);
    void onAmountSlider(int percent);
    void onPriceSlider(int percent);
    void chooseBox(engine::CheckBox* chosen, int resource);
    void sellToUser();

    MemCitySellData prices_;
    int resource_ = -1;
    int amount_ = 0;
    float price_ = 0;
    float least_ = 0;
    float most_ = 0;
    int hours_ = 0;
    bool unionOnly_ = false;
    float largest_ = 0;
    EditText* amountInput_ = nullptr;
    EditText* priceInput_ = nullptr;
    EditText* hoursInput_ = nullptr;
    engine::Slider* amountSlider_ = nullptr;
    engine::Slider* priceSlider_ = nullptr;
    std::vector<engine::CheckBox*> boxes_;
};
