/*
 * Offers one fixed kind of goods for the trade given to prepareShow, in a list of a single row.
 * The callback handed to goods_ runs refresh(), which builds that row anew from the goods and the
 * shop's offer. Using the goods sends the trade's id to the server and closes the dialog on the
 * reply, while buying goes back through goods_.
 */
#include "features/cityadmin/market/MarketAccelerateDialog.h"

#include "app/events/Player.h"
#include "data/stores/CityStore.h"
#include "data/stores/PlayerStore.h"
#include "protocol/Market.h"
#include "routes/Shop.h"
#include "ui/dialog/types/Hud.h"
#include "util/LocalizationManager.h"
#include "util/StringUtil.h"

using namespace engine;
namespace Market = VTProtocol::Market;

namespace {

/// The goods that speed up a caravan.
constexpr int kCaravanSpeedUp = 11;

}  // namespace

MarketAccelerateDialog::MarketAccelerateDialog()
    : BaseDialog(DialogType::MarketAccelerateDialog, "KarthaneUI/game_cityinfo_ui_resource_boost_dlg.json",
                 DialogMotion::slide(DialogSlideDirection::Right)),
      goods_(
          kCaravanSpeedUp, [this](const GoodsOffer&) { refresh(); }, GoodsOffer::Asking::OfferAfterCount) {}

void MarketAccelerateDialog::bind() {
    closeOn("btn_close");
    setText("lbl_title", tr("market_speedup_title"));
    onTap("imageview_detail/btn_shop", routes::showMoneyShop);
    gold_ = child<Label>("imageview_detail/imageview_money_count_bg/text_gold_count");
    list_ = child<DynamicVListView>("panel_listview_goods/list_goods");
    const auto showGold = [this] { gold_->setText(StringUtil::formatIntWithComma(playerStore().user.money)); };
    showGold();
    // The listener follows later changes; the direct call before it is what fills in the first
    // value.
    listen<LogicTriggerEvent::MoneyChanged>(showGold);
}

void MarketAccelerateDialog::prepareShow(const MemTrade& trade) {
    trade_ = trade;
    goods_.refresh();
}

/// The row comes with the shop's offer for those very goods, and again with each purchase.
void MarketAccelerateDialog::refresh() {
    const std::optional<MemShopInfo>& offer = goods_.offer();
    // The offer is captured by value, so the pointer handed to the row points into the lambda's
    // own copy and stays valid when goods_ replaces its offer.
    list_->setRows<MarketAccelerateGoodItem>(1, [this, offer](MarketAccelerateGoodItem& row, int) {
        row.show(goods_.good(), offer ? &*offer : nullptr,
                 {.use =
                      [this](const MemGood&) {
                          request(Market::AccelerateSellRequest{.cityId = cityStore().getCurrentCityId(),
                                                                .tradeId = trade_.id},
                                  [this](const Market::AccelerateSellRespons&) { hideDialog(); });
                      },
                  .buy = [this](const MemShopInfo&) { goods_.buy(); }});
    });
    list_->refreshItems();
}
