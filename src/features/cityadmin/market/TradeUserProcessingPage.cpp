/*
 * Requests the current city's trades and shows them as rows that count down on their own. Opening
 * the page, or hearing that a trade was sped up or cancelled, sends a new request; the reply
 * replaces the stored list, redraws the rows and hands the count to the surrounding tab. A row
 * keeps its own copy of its trade, and when a caravan's time runs out it raises the cancelled
 * event, which leads back to a new request.
 */
#include "features/cityadmin/market/TradeUserProcessingPage.h"

#include "app/events/CityAdmin.h"
#include "app/events/LogicMessageController.h"
#include "data/stores/CityStore.h"
#include "engine/widgets/LoadingBar.h"
#include "features/cityadmin/market/MarketAccelerateDialog.h"
#include "features/cityadmin/market/MarketCommon.h"
#include "features/cityadmin/market/MarketRules.h"
#include "protocol/Market.h"
#include "ui/ViewController.h"
#include "ui/widgets/CommonDialogBack.h"
#include "ui/widgets/lists/EmptyListViewPanel.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/ServerClock.h"
#include "util/StringUtil.h"
#include "util/TimeUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;
using namespace market;
namespace Market = VTProtocol::Market;

namespace {

/// Below the buttons of the pages.
constexpr float kBlackHeight = 600;
constexpr Color3 kUnderWay{0, 129, 6};
// The one state with a running caravan; other values are treated as an offer still waiting.
constexpr int kTravelling = 1;

}  // namespace

// ---- A row

void CityTradeItem::bind() {
    for (const char* name : {"lbl_amount", "lbl_price", "lbl_time", "img_bar_back/bar_time", "img_bar_back/lbl_time",
                             "img_icon", "lbl_state", "img_union_icon"})
        child(name);
    setShown("pnl_buying", false);
    onTap("btn_boost", [this] { openDialog<MarketAccelerateDialog>(trade_); });
    onTap("btn_cancel", [this] { cancelTrade(); });
    schedule("tick", 1, [this](float) { tick(); });
}

void CityTradeItem::prepareShow(const MemTrade& trade) {
    trade_ = trade;
    setText("lbl_time", TimeUtil::formatTimeSecondsToDataTime(trade.starttime));
    setImage("img_icon", marketIcon(trade.restype));
    setText("lbl_amount", StringUtil::formatIntWithComma(saturatedInt64(trade.count)));
    setText("lbl_price", StringUtil::floatToString(trade.price, 2));
    const bool travelling = trade.state == kTravelling;
    setShown("btn_boost", travelling);
    setShown("btn_cancel", !travelling);
    // Stays visible only for another city's trade that is not travelling: for the city's own
    // waiting offer the last branch below writes "--" over it.
    if (!travelling) setText("img_bar_back/lbl_time", TimeUtil::getDurationFullStringSeconds(trade.limittime));
    setShown("pnl_buying", false);
    // Tested before the travelling state, so a purchase on its way reads as buying, not as
    // selling.
    if (trade.cid != cityStore().getCurrentCityId()) {
        setText("lbl_state", tr("market_user_process_txt_buying"));
        setTextColor("lbl_state", kAlarmText);
        setShown("pnl_buying", true);
    } else if (travelling) {
        setText("lbl_state", tr("market_user_process_txt_selling"));
        setTextColor("lbl_state", kUnderWay);
    } else {
        setText("lbl_state", tr("market_user_process_txt_waiting"));
        setTextColor("lbl_state", kUnderWay);
        setText("img_bar_back/lbl_time", "--");
        setText("lbl_time", TimeUtil::formatTimeSecondsToDataTime(trade.generateTime));
        // tick() returns early for a waiting offer, so the bar has to be emptied here.
        child<LoadingBar>("img_bar_back/bar_time")->setPercent(0);
    }
    setShown("img_union_icon", trade.unionOnly != 0);
    // Fills the countdown at once instead of up to a second later; it reads trade_, which is why
    // that is stored first.
    tick();
}

void CityTradeItem::tick() {
    if (trade_.state != kTravelling) return;
    const std::int64_t remaining = caravanRemaining(trade_.endtime, ServerClock::getInstance().getCurrentTimeSeconds());
    // Arrival is announced with the same event as a cancellation, since the page answers both by
    // fetching the list again.
    if (remaining <= 0) return trigger<TradeCancelled>();
    setText("img_bar_back/lbl_time", TimeUtil::getDurationFullStringSeconds(remaining));
    // Measured to the original end, not the present one, so an earlier endtime moves the bar on
    // instead of rescaling it: from 1000 to an original 1600 the span stays 600 even if endtime is
    // now 1300.
    const std::int64_t span = saturatedInt64(difference(trade_.originalEndtime, trade_.starttime));
    if (auto* bar = find<LoadingBar>("img_bar_back/bar_time")) bar->setPercent(caravanPercent(remaining, span));
}

void CityTradeItem::cancelTrade() {
    // The reply changes nothing here; the row stays as it is until the page fetches its list
    // again.
    request(Market::CancelSellRequest{.cityId = cityStore().getCurrentCityId(), .tradeId = trade_.id},
            [](const Market::CancelSellRespons&) {});
}

// ---- The page

void TradeUserProcessingPage::bind() {
    addChild(CommonDialogBack::createWithImgAndHeight("KarthaneUI/common_ui/common_ui_back_black.jpg", kBlackHeight),
             -1);
    list_ = child<DynamicAnimateVListView>("pnl_back/list");
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) empty->setStyle(EmptyListViewPanelStyle::Light);
    listen<TradeSpedUp>([this] { getCityTrade(); });
    listen<TradeCancelled>([this] { getCityTrade(); });
}

void TradeUserProcessingPage::getCityTrade() {
    // Keeps the "no trades" notice hidden while the answer is pending; refreshView() allows it
    // again once the rows are known.
    list_->setEmptyPanelEnabled(false);
    request(Market::DoGetCityTradeRequest{.cityId = cityStore().getCurrentCityId()},
            [this](const Market::DoGetCityTradeRespons& reply) {
                // Must be replaced before refreshView(), whose row callback reads this list.
                trades_ = tradesInOrder(reply.tradingList, cityStore().getCurrentCityId());
                refreshView();
                if (auto* panel = dynamic_cast<TradeWithUserPanel*>(parent()))
                    panel->setQueueNumber(static_cast<int>(trades_.size()));
            });
}

void TradeUserProcessingPage::refreshView() {
    list_->setRows<CityTradeItem>(trades_.size(), [this](CityTradeItem& row, int index) {
        // The callback looks the trade up when it runs, so an index outside the present list
        // leaves the row unfilled instead of reading past the end.
        if (index >= 0 && index < static_cast<int>(trades_.size()))
            row.prepareShow(trades_[static_cast<std::size_t>(index)]);
    });
    list_->refreshItems();
    list_->setEmptyPanelEnabled(true);
    if (EmptyListViewPanel* empty = list_->getEmptyPanel()) empty->setContentOnly(tr("market_ui_no_processing_trade"));
}
