/*
 * Builds an offer from one resource, an amount, a unit price and a number of hours, and sends it
 * to the server. The members hold the offer: sliders, buttons and text boxes change a member
 * first, then updateView() writes the members back to the controls. The price bounds come with the
 * reply requested in prepareShow(), and choosing a resource derives the limits from them, the
 * stock and the market's cap. Changing the resource starts amount, price and hours afresh.
 */
#include "features/cityadmin/market/TradeUserSellPage.h"

#include <algorithm>

#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "features/cityadmin/market/MarketCommon.h"
#include "protocol/Market.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace market;
namespace Market = VTProtocol::Market;

namespace {

constexpr int kInputDigits = 9;
constexpr float kInputFontSize = 25;
constexpr float kLabelGap = 10;
/// The edit box's own filter for prices, which lets a point through.
constexpr auto kPriceFilter = static_cast<EditTextFilterType>(1);
// The position in this list is the resource code given to chooseBox() and matched in bandOf(), so
// the order must stay in step with both.
constexpr const char* kBoxes[] = {"chk_food", "chk_wood", "chk_rock", "chk_iron"};

struct Band {
    float suggested, least, most;
};

// Picks the suggested unit price and its lowest and highest bound for one resource code; an
// unknown code, such as the initial -1, gives three zeros.
Band bandOf(const MemCitySellData& prices, int resource) {
    switch (resource) {
        case 0: return {prices.foodPrice, prices.foodPriceMin, prices.foodPriceMax};
        case 1: return {prices.woodPrice, prices.woodPriceMin, prices.woodPriceMax};
        case 2: return {prices.rockPrice, prices.rockPriceMin, prices.rockPriceMax};
        case 3: return {prices.ironPrice, prices.ironPriceMin, prices.ironPriceMax};
        default: return {};
    }
}

}  // namespace

// Lays an edit box over the named placeholder and routes its finished text to the given member
// function, so the three inputs share one set-up.
EditText* TradeUserSellPage::makeInput(const char* place, EditTextFilterType filter,
                                       void (TradeUserSellPage::*typed)(const std::string&)) {
    auto* input = require<EditText>();
    input->setParentRect(child(place));
    input->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, kInputDigits, filter,
                   EditTextIMEOption::Done);
    input->setFontSize(kInputFontSize);
    input->setFontColor(kPlainText);
    input->addTextChangedEvent([this, input, typed](EditTextEventType kind) {
        // Waits for the end of editing, so half-typed numbers are not forced into range. An
        // emptied box is ignored and the former value stays in force.
        if (kind == EditTextEventType::Ended && !input->getStringValue().empty())
            (this->*typed)(input->getStringValue());
    });
    return input;
}

void TradeUserSellPage::bind() {
    for (int i = 0; i < static_cast<int>(std::size(kBoxes)); ++i) {
        auto* box = child<CheckBox>(kBoxes[i]);
        boxes_.push_back(box);
        // The toggle's own value is ignored: tapping the box already chosen would otherwise clear
        // it, while chooseBox() selects it again and leaves exactly one chosen.
        box->setToggleListener([this, box, i](bool) { chooseBox(box, i); });
    }
    child<CheckBox>("chk_union")->setToggleListener([this](bool checked) { unionOnly_ = checked; });
    setShown("chk_union", false);
    setShown("lbl_union_title", false);
    child("lbl_total_price");
    child("lbl_distance");
    amountInput_ =
        makeInput("img_sell_amount_back/pnl_amount_size", EditTextFilterType::Digits, &TradeUserSellPage::typeAmount);
    hoursInput_ = makeInput("img_sell_time", EditTextFilterType::Digits, &TradeUserSellPage::typeHours);
    priceInput_ = makeInput("img_total_price/pnl_price_size", kPriceFilter, &TradeUserSellPage::typePrice);
    amountSlider_ = child<Slider>("imageview_slider_amount_bg/slider_amount");
    priceSlider_ = child<Slider>("imageview_slider_price_bg/slider_amount");
    child("imageview_slider_price_bg/text_min");
    amountSlider_->setChangeListener([this](int percent) { onAmountSlider(percent); });
    priceSlider_->setChangeListener([this](int percent) { onPriceSlider(percent); });
    // The end buttons take the slider's path with 100 or 0, so they follow the same arithmetic.
    onTap("imageview_slider_amount_bg/btn_max", [this] { onAmountSlider(100); });
    onTap("imageview_slider_amount_bg/btn_min", [this] { onAmountSlider(0); });
    onTap("imageview_slider_price_bg/btn_max", [this] { onPriceSlider(100); });
    onTap("imageview_slider_price_bg/btn_min", [this] { onPriceSlider(0); });
    onTap("btn_sell", [this] { sellToUser(); });
    Widget* hour = child("lbl_hour");
    Widget* description = child("lbl_time_limit_des");
    // Puts the description's left edge one gap right of the hour label, whatever the anchors. With
    // the label at x 100, width 40 and anchor 0.5, its right edge is 120; a description of width
    // 60 and anchor 0.5 goes to 120 + 10 + 30 = 160 and so begins at 130.
    description->setPosition({hour->position().x + hour->contentSize().width * (1 - hour->anchorPoint().x) + kLabelGap +
                                  description->contentSize().width * description->anchorPoint().x,
                              hour->position().y});
    updateView(View::Full);
}

void TradeUserSellPage::prepareShow() {
    // A union id of 0 means the player is in no alliance, and the alliance-only choice stays
    // hidden.
    const bool inAlliance = playerStore().user.unionId != 0;
    setShown("chk_union", inAlliance);
    setShown("lbl_union_title", inAlliance);
    request(Market::GetUserSellDataRequest{.cityId = cityStore().getCurrentCityId()},
            [this](const Market::GetUserSellDataRespons& reply) {
                prices_ = reply.citySellData;
                for (CheckBox* box : boxes_) box->setSelected(box == boxes_.front());
                // Takes effect on a new page because resource_ starts at -1; setResType() returns
                // early when the code is unchanged.
                setResType(0);
            });
}

void TradeUserSellPage::setResType(int resource) {
    if (resource == resource_) return;
    resource_ = resource;
    amount_ = 0;
    hours_ = kDefaultHours;
    const ResourceType type = resourceOf(resource);
    const double cap = static_cast<double>(currentCap());
    // Nobody can offer more than the stock or the cap, whichever is smaller: 50,000 in stock under
    // a cap of 20,000 gives 20,000. A code without a resource gives 0.
    largest_ = static_cast<float>(std::min(type == ResourceType::None ? 0.0 : stockOf(type), cap));
    const Band band = bandOf(prices_, resource);
    price_ = band.suggested;
    least_ = band.least;
    most_ = band.most;
    updateView(View::Full);
}

void TradeUserSellPage::chooseBox(CheckBox* chosen, int resource) {
    for (CheckBox* box : boxes_) box->setSelected(box == chosen);
    setResType(resource);
}

// Redraws the page from the members. Only AfterSlider makes a difference to what is written.
void TradeUserSellPage::updateView(View kind) {
    setText("lbl_total_price", StringUtil::floatToString(static_cast<float>(amount_) * price_, 2));
    // Written without a change event, so that typing is not read again.
    amountInput_->setText(StringUtil::intToString(amount_), false);
    priceInput_->setText(StringUtil::floatToString(price_, 2), false);
    hoursInput_->setText(StringUtil::intToString(hours_), false);
    // After a slider move the sliders are left alone, because the rounded value would shift the
    // knob: 33 percent of 10 becomes 3, which is 30 percent.
    if (kind != View::AfterSlider) {
        priceSlider_->setPercent(rangePercent(price_, least_, most_));
        amountSlider_->setPercent(rangePercent(amount_, 0, largest_));
    }
    setText("imageview_slider_price_bg/text_min", StringUtil::floatToString(least_, 2));
    setText("imageview_slider_price_bg/text_max", StringUtil::floatToString(most_, 2));
    setText("imageview_slider_amount_bg/text_max", StringUtil::formatIntWithComma(saturatedInt64(largest_)));
    setText("lbl_distance", tr("market_user_distance", StringUtil::formatIntWithComma(reachTiles(hours_))));
}

void TradeUserSellPage::onAmountSlider(int percent) {
    // Needed for the end buttons, which arrive here without having moved the slider.
    amountSlider_->setPercent(percent);
    // A share of the largest amount: 25 percent of 20,000 is 5,000.
    amount_ = saturatedInt(static_cast<double>(largest_) * percent / 100);
    updateView(View::AfterSlider);
}

void TradeUserSellPage::onPriceSlider(int percent) {
    priceSlider_->setPercent(percent);
    // Spreads the percent between the bounds and keeps two decimals, the precision shown: with
    // bounds 0.50 and 1.75, 25 percent gives 0.8125, stored as 0.81.
    price_ = twoDecimals(static_cast<float>((most_ - least_) * percent / 100.0 + least_));
    updateView(View::AfterSlider);
}

void TradeUserSellPage::typeAmount(const std::string& text) {
    // The result, not the raw text, is stored and written back, so the box ends up showing what
    // will be offered.
    amount_ = typedAmount(text.c_str(), largest_);
    updateView(View::AfterTyping);
}

void TradeUserSellPage::typePrice(const std::string& text) {
    price_ = typedPrice(text.c_str(), least_, most_);
    updateView(View::AfterTyping);
}

void TradeUserSellPage::typeHours(const std::string& text) {
    // The hours also set how far buyers may be, so the redraw changes the distance label too.
    hours_ = typedHours(text.c_str());
    updateView(View::AfterTyping);
}

void TradeUserSellPage::sellToUser() {
    // Blocks a second tap from sending the same offer again. Only a failure enables the button;
    // after a success it stays off, and the surrounding tab leaves this page when it hears that a
    // trade was offered.
    setUsable("btn_sell", false);
    // The gold field carries the price of the whole offer, not of one unit: 200 at 1.50 sends 300.
    request(Market::SellToUserRequest{.cityId = cityStore().getCurrentCityId(),
                                      .resType = resource_,
                                      .resCount = amount_,
                                      .gold = static_cast<float>(amount_) * price_,
                                      .hour = static_cast<float>(hours_),
                                      .unionSel = unionOnly_ ? 1 : 0},
            [](const Market::SellToUserRespons&) {}, {.onFailure = [this] { setUsable("btn_sell", true); }});
}
