/*
 * Runs the tab for trading with other players, which holds one current page at a time: trades
 * under way, buying or selling. Buttons and trade events both go through switchToPage(), which
 * slides the old page out, creates a new one and slides it in; the page loads its data only when
 * its slide is over. A timer refreshes the stock figures and subtracts what the sell page is about
 * to offer. The page of trades under way reports its count back for the queue label.
 */
#include "features/cityadmin/market/TradeWithUserPanel.h"

#include <fmt/format.h>

#include "app/events/CityAdmin.h"
#include "data/stores/CityStore.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "features/cityadmin/market/MarketCommon.h"
#include "features/cityadmin/market/TradeUserBuyPage.h"
#include "features/cityadmin/market/TradeUserProcessingPage.h"
#include "features/cityadmin/market/TradeUserSellPage.h"
#include "ui/widgets/CommonDialogBack.h"
#include "util/LocalizationManager.h"
#include "util/Saturate.h"
#include "util/StringUtil.h"

using namespace engine;
using namespace LogicTriggerEvent;
using namespace market;

namespace {

constexpr float kPageWidth = 720;
constexpr float kSlideSeconds = 0.5f;
constexpr float kStockSeconds = 1.5f;
constexpr float kPaperHeight = 1060;
/// Pages stand above the bar of trades under way.
constexpr float kPageBottom = 64;
constexpr int kPageZ = 10;
constexpr auto kPageOn = "KarthaneUI/common_ui/common_ui_tab_secondary_three_on.png";
constexpr auto kPageOff = "KarthaneUI/common_ui/common_ui_tab_secondary_three.png";
// The order must match the numeric values of the page types, because switchToPage() compares the
// index with the type to light the right button.
constexpr const char* kPageButtons[] = {"btn_processing", "btn_buy", "btn_sell"};

TradeUserPageBase* createPage(TradeUserPageType type) {
    switch (type) {
        case TradeUserPageType::Processing: return engine::create<TradeUserProcessingPage>();
        case TradeUserPageType::Buy: return engine::create<TradeUserBuyPage>();
        case TradeUserPageType::Sell: return engine::create<TradeUserSellPage>();
    }
    return nullptr;
}

/// The way both pages slide, from the page shown to the next.
TradeUserPageDirection slideOf(const TradeUserPageBase* from, TradeUserPageType to) {
    using enum TradeUserPageType;
    // With no page to leave, only the sell page comes from the right.
    if (!from) return to == Sell ? TradeUserPageDirection::FromRight : TradeUserPageDirection::FromLeft;
    // The pages act as if they stood side by side as processing, buy, sell: buying comes in from
    // the right after processing but from the left after selling.
    switch (to) {
        case Buy:
            return from->getPageType() == Processing ? TradeUserPageDirection::FromRight
                                                     : TradeUserPageDirection::FromLeft;
        case Sell: return TradeUserPageDirection::FromRight;
        case Processing: return TradeUserPageDirection::FromLeft;
    }
    return TradeUserPageDirection::FromRight;
}

// Gives the x at which the incoming page starts; the outgoing page ends at its negative. FromRight
// moves the new page from 720 to 0 and the old one from 0 to -720, so both travel the same way.
float sideOf(TradeUserPageDirection direction) {
    return direction == TradeUserPageDirection::FromRight ? kPageWidth : -kPageWidth;
}

}  // namespace

// ---- A page

void TradeUserPageBase::onShow(TradeUserPageDirection direction) {
    setPositionX(sideOf(direction));
    // Data is requested after the movement, so rows are not built during the slide. The height is
    // kept, so the caller must set the position first.
    runAction(sequence(easeExponentialOut(moveTo(kSlideSeconds, {0, position().y})), call([this] { prepareShow(); })));
}

void TradeUserPageBase::onHide(TradeUserPageDirection direction) {
    // Also drops an entry slide still in progress together with its pending prepareShow(), so a
    // page left early does not start loading. The page then removes itself when it is out of view.
    stopAllActions();
    runAction(sequence(easeExponentialOut(moveTo(kSlideSeconds, {-sideOf(direction), position().y})), removeSelf()));
}

// ---- The tab

void TradeWithUserPanel::bind() {
    for (const char* button : kPageButtons) child(button);
    child("img_des_back/lbl_max_limit");
    addChild(CommonDialogBack::createWithImgAndHeight("KarthaneUI/common_ui/common_ui_back.jpg", kPaperHeight), -1);
    onTap("btn_processing", [this] { switchToPage(TradeUserPageType::Processing); });
    onTap("btn_buy", [this] { switchToPage(TradeUserPageType::Buy); });
    onTap("btn_sell", [this] { switchToPage(TradeUserPageType::Sell); });
    // A completed purchase or offer leads to the page where it is listed; for the sell page this
    // is also the way out after a successful offer.
    listen<TradeBought>([this](int) { switchToPage(TradeUserPageType::Processing); });
    listen<TradeOffered>([this] { switchToPage(TradeUserPageType::Processing); });
    showStockOffered();
    schedule("stock", kStockSeconds, [this](float) { showStockOffered(); });
}

void TradeWithUserPanel::prepareShow(int buildingId) {
    buildingId_ = buildingId;
    switchToPage(TradeUserPageType::Processing);
}

void TradeWithUserPanel::switchToPage(TradeUserPageType type) {
    // Asking for the page already shown does nothing, so it is neither rebuilt nor loaded again.
    if (page_ && page_->getPageType() == type) return;
    const TradeUserPageDirection direction = slideOf(page_, type);
    if (page_) page_->onHide(direction);
    // From here page_ means the new page, while the old one is still sliding out and takes care of
    // its own removal.
    page_ = createPage(type);
    if (page_) {
        page_->setPosition({0, kPageBottom});
        addChild(page_, kPageZ);
        page_->onShow(direction);
    }
    for (int i = 0; i < static_cast<int>(std::size(kPageButtons)); ++i) {
        child<Button>(kPageButtons[i])->loadTextureNormal(i == static_cast<int>(type) ? kPageOn : kPageOff);
    }
}

void TradeWithUserPanel::showStockOffered() {
    // Must run first: it writes the plain stock figures, one of which is then replaced below.
    showStock(*this);
    const auto* selling = dynamic_cast<const TradeUserSellPage*>(page_);
    // Other pages, and a sell page with no amount chosen, keep the plain figures.
    if (!selling || selling->getSellCount() < 1) return;
    const ResourceType resource = resourceOf(selling->getResourceType());
    if (resource == ResourceType::None) return;
    const std::string label = stockLabel(resource);
    // Previews what would remain after the offer: 50,000 in stock with 20,000 offered shows
    // 30,000, in the alarm colour. The timer repeats this, so the label can trail the slider by up
    // to 1.5 seconds.
    setText(label, StringUtil::intToFormatString(saturatedInt64(stockOf(resource) - selling->getSellCount()), 1));
    setTextColor(label, kAlarmText);
}

// The market's level serves as the size of the queue: three trades at level 10 read 3/10, and a
// building that is not found gives a limit of 0.
void TradeWithUserPanel::setQueueNumber(int count) {
    const MemBuilding* market = cityStore().getBuilding(buildingId_);
    setText("img_des_back/lbl_max_limit",
            tr("market_user_buy_txt_tradequeue") + " " + fmt::format("{}/{}", count, market ? market->level : 0));
}
