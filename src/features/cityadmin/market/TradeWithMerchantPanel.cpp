/*
 * Trades four resources with the merchant, in one direction at a time. Each row turns a slider,
 * button or typed number into a count and tells the panel, which adds up the gold of the rows and
 * notes whether it passes the market's cap. The trade button checks that note, warns before the
 * first trade, and then sends the four counts in one message. The reply runs the same reset as a
 * change of tab, so rows begin again from the current stock.
 */
#include "features/cityadmin/market/TradeWithMerchantPanel.h"

#include "app/settings/Settings.h"
#include "data/stores/CityStore.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "features/cityadmin/market/MarketCommon.h"
#include "protocol/Market.h"
#include "routes/Toast.h"
#include "ui/dialog/CommonWarningDialog.h"
#include "ui/widgets/CommonDialogBack.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace market;
namespace Market = VTProtocol::Market;

namespace {

constexpr int kCountDigits = 9;
constexpr float kInputFontSize = 25;
constexpr float kStockSeconds = 0.5f;
constexpr float kFadeDelay = 0.2f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kPaperHeight = 1060;
constexpr float kBlackHeight = 690;
// Fixes the order in which rows are added, and is the list totalGold() sums over.
constexpr ResourceType kRowTypes[] = {ResourceType::Food, ResourceType::Wood, ResourceType::Stone, ResourceType::Iron};
constexpr auto kModeOn = "KarthaneUI/common_ui/common_ui_tab_secondary_two_on.png";
constexpr auto kModeOff = "KarthaneUI/common_ui/common_ui_tab_secondary_two.png";

}  // namespace

// ---- A row

void TradeWithMerchantItem::bind() {
    slider_ = child<Slider>("imageview_slider_bg/slider_amount");
    input_ = require<EditText>();
    input_->setParentRect(child("imageview_slider_bg/imageview_input_bg/pnl_ipt_size"));
    input_->setAttr(HorizontalAlignment::Center, VerticalAlignment::Center, false, kCountDigits,
                    EditTextFilterType::Digits, EditTextIMEOption::Done);
    input_->setFontSize(kInputFontSize);
    input_->setFontColor(kPlainText);
    input_->addTextChangedEvent([this](EditTextEventType kind) {
        // Reads the field only when editing ends, so a number is not corrected while still being
        // typed.
        if (kind == EditTextEventType::Ended) typeCount(input_->getStringValue());
    });
    slider_->setChangeListener([this](int percent) { onSliderChanged(percent); });
    onTap("imageview_slider_bg/btn_max", [this] { toEnd(true); });
    onTap("imageview_slider_bg/btn_min", [this] { toEnd(false); });
}

// Sets the row up for a resource and direction, starting from the slider's low end. It does not
// notify the panel, which resets its own total.
void TradeWithMerchantItem::prepareShow(ResourceType type, MarketTradeMode mode) {
    type_ = type;
    mode_ = mode;
    slider_->setPercent(0);
    // Without a market the price and the maximum keep their former values, zeros in a new row, so
    // there is nothing to choose.
    if (hasMarket()) {
        minimum_ = 0;
        setImage("imageview_resource_icon", resourceIcon(type));
        price_ = merchantPrice(type);
        // The mode goes in with both gold and stock, since buying is bounded by what can be paid
        // and selling by what is held.
        maximum_ = merchantMaximum(mode, currentCap(), stockOf(ResourceType::Gold), stockOf(type), price_);
    }
    count_ = sliderCount(minimum_, maximum_, 0);
    setText("text_price", StringUtil::floatToString(price_, 2));
    setText("imageview_slider_bg/text_min", StringUtil::formatIntWithComma(minimum_));
    setText("imageview_slider_bg/text_max", StringUtil::formatIntWithComma(maximum_));
    refreshView();
}

void TradeWithMerchantItem::onSliderChanged(int percent) {
    setCount(sliderCount(minimum_, maximum_, percent));
    fireChanged();
}

void TradeWithMerchantItem::toEnd(bool most) {
    slider_->setPercent(most ? 100 : 0);
    // Takes the bound itself instead of working back from 100 percent, so no rounding can keep the
    // player from the exact maximum.
    setCount(most ? maximum_ : minimum_);
    fireChanged();
}

void TradeWithMerchantItem::typeCount(const std::string& text) {
    // Comes before the slider and the redraw, which both derive from the accepted count. The field
    // is then rewritten, so it shows that count and not the raw text.
    count_ = typedCount(text.c_str(), minimum_, maximum_);
    slider_->setPercent(sliderPercent(count_, maximum_));
    refreshView();
    fireChanged();
}

// Stores the count as given: it checks no bounds, leaves the slider where it is and does not
// notify. The callers here fire the change themselves.
void TradeWithMerchantItem::setCount(std::int64_t count) {
    count_ = count;
    refreshView();
}

void TradeWithMerchantItem::refreshView() {
    setText("text_total_gold", StringUtil::formatIntWithComma(getGold()));
    input_->setText(StringUtil::intToString(count_));
}

void TradeWithMerchantItem::fireChanged() const {
    // The listener is empty until the panel registers one.
    if (changed_) changed_();
}

// ---- The tab

void TradeWithMerchantPanel::bind() {
    rows_ = child<ListView>("listview_resource_items");
    child("img_des_back/lbl_max_limit");
    child("btn_trade/lbl_btn_title");
    Widget* back = child("pnl_back");
    back->addChild(CommonDialogBack::createWithImgAndHeight("KarthaneUI/common_ui/common_ui_back.jpg", kPaperHeight));
    back->addChild(
        CommonDialogBack::createWithImgAndHeight("KarthaneUI/common_ui/common_ui_back_black.jpg", kBlackHeight));
    onTap("btn_buy_from_merchant", [this] {
        // A tap on the direction already in force is ignored; switching would wipe the counts
        // chosen so far.
        if (mode_ == MarketTradeMode::Sell) switchToMode(MarketTradeMode::Buy);
    });
    onTap("btn_sell_to_merchant", [this] {
        if (mode_ == MarketTradeMode::Buy) switchToMode(MarketTradeMode::Sell);
    });
    onTap("btn_trade", [this] { trade(); });
    showStock(*this);
    schedule("stock", kStockSeconds, [this](float) { showStock(*this); });
}

void TradeWithMerchantPanel::prepareShow(int buildingId) {
    buildingId_ = buildingId;
    const MemBuilding* market = cityStore().getBuilding(buildingId);
    // A building that is not found counts as level 0.
    setText("img_des_back/lbl_max_limit", StringUtil::intToString(tradeCap(market ? market->level : 0)));
    switchToMode(MarketTradeMode::Buy);
}

// Resets the tab for a direction: rows, total, limit flag, button pictures and title. It serves
// opening, changing tabs and the time after an answered trade, so it must also work when the mode
// stays the same.
void TradeWithMerchantPanel::switchToMode(MarketTradeMode mode) {
    mode_ = mode;
    initTradeListView();
    // Reset by hand, because preparing the rows does not call onResourceCountChange(); a flag left
    // over from earlier counts would block the next trade.
    setText("text_total_gold", "0");
    setTextColor("text_total_gold", kPlainText);
    overLimit_ = false;
    const bool buying = mode == MarketTradeMode::Buy;
    child<Button>("btn_buy_from_merchant")->loadTextureNormal(buying ? kModeOn : kModeOff);
    child<Button>("btn_sell_to_merchant")->loadTextureNormal(buying ? kModeOff : kModeOn);
    setText("btn_trade/lbl_btn_title", tr(buying ? "market_merchant_tab_btn_buy" : "market_merchant_tab_btn_sell"));
    // Ends a fade still running, so that quick switches do not leave two of them changing the same
    // opacity. The list is fully visible again after 0.2 + 0.5 = 0.7 seconds.
    rows_->stopAllActions();
    rows_->setOpacity(0);
    rows_->runAction(sequence(delay(kFadeDelay), easeExponentialOut(fadeIn(kFadeSeconds))));
}

void TradeWithMerchantPanel::initTradeListView() {
    for (ResourceType type : kRowTypes) {
        TradeWithMerchantItem* row = getTradeWithMerchantItemByResourceType(type);
        // Rows are created on the first pass and reused afterwards. A new row has no resource type
        // until prepareShow() gives it one, and only then can the lookup find it.
        if (!row) {
            row = engine::create<TradeWithMerchantItem>();
            if (!row) continue;
            rows_->pushBackItem(row);
        }
        row->prepareShow(type, mode_);
        // A row holds a single listener, so registering again on each switch replaces the former
        // one and does not add a second call.
        row->addResourceTradeCountChangedEventListener([this] { onResourceCountChange(); });
    }
    rows_->refreshView();
}

TradeWithMerchantItem* TradeWithMerchantPanel::getTradeWithMerchantItemByResourceType(ResourceType type) const {
    for (int i = 0; i < rows_->itemCount(); ++i) {
        auto* row = dynamic_cast<TradeWithMerchantItem*>(rows_->itemAt(i));
        if (row && row->getResourceType() == type) return row;
    }
    return nullptr;
}

// Adds up the rows afresh each time instead of keeping a running sum, so it cannot drift from the
// counts; a missing row adds nothing.
std::int64_t TradeWithMerchantPanel::totalGold() const {
    std::int64_t total = 0;
    for (ResourceType type : kRowTypes) {
        if (const TradeWithMerchantItem* row = getTradeWithMerchantItemByResourceType(type)) total += row->getGold();
    }
    return total;
}

void TradeWithMerchantPanel::onResourceCountChange() {
    const std::int64_t total = totalGold();
    setText("text_total_gold", StringUtil::formatIntWithComma(total));
    // Row maximums are worked out separately, so rows that fit alone can exceed the cap together:
    // 6,000 and 5,000 make 11,000 against a cap of 10,000. A total equal to the cap is still
    // allowed.
    overLimit_ = hasMarket() && total > currentCap();
    setTextColor("text_total_gold", overLimit_ ? kAlarmText : kPlainText);
}

void TradeWithMerchantPanel::trade() {
    if (overLimit_) {
        showToast(ToastType::Fail, tr("market_user_out_of_limit", currentCap()));
        return;
    }
    // Once the warning has been confirmed, later trades go straight out.
    if (Settings::kMerchantWarningShown.get()) return send();
    showWarning(*this, {.title = tr("market_warning_first_trade_with_merchant_title"),
                        .content = tr("market_warning_first_trade_with_merchant"),
                        .plainText = true,
                        .onConfirm = [this] {
                            send();
                            // Set only on confirmation, so a player who closes the warning sees it
                            // again at the next attempt.
                            Settings::kMerchantWarningShown.set(true);
                        }});
}

void TradeWithMerchantPanel::send() {
    const auto countOf = [this](ResourceType type) {
        const TradeWithMerchantItem* row = getTradeWithMerchantItemByResourceType(type);
        // A resource without a row is sent as 0.
        return row ? saturatedInt(static_cast<double>(row->getCount())) : 0;
    };
    // Both ways send the same counts; the reply brings the new stock, from which the rows start again.
    const auto order = [&](auto message) {
        message.cityId = cityStore().getCurrentCityId();
        message.food = countOf(ResourceType::Food);
        message.wood = countOf(ResourceType::Wood);
        message.rock = countOf(ResourceType::Stone);
        message.iron = countOf(ResourceType::Iron);
        // The generic parameter accepts either reply type. The mode is read when the reply
        // arrives, so a player who has changed direction meanwhile stays there. Buying and selling
        // share one hold.
        request(message, [this](const auto&) { switchToMode(mode_); }, {.hold = &buying_});
    };
    if (mode_ == MarketTradeMode::Buy) {
        order(Market::BuyFromMerchantRequest{});
    } else {
        order(Market::SellToMerchantRequest{});
    }
}
