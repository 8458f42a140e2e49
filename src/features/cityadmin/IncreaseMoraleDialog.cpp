/*
 * Offers one kind of goods, to use when owned or to buy and use when not. prepareShow refreshes
 * morale_, whose callback leads to show, which fills the texts and picks the button. Using takes
 * one request, while buying first asks for the cool-down and goes on only if none is left; success
 * on either path closes the dialog.
 */
#include "features/cityadmin/IncreaseMoraleDialog.h"

#include "data/stores/CityStore.h"
#include "engine/widgets/ImageView.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "routes/Toast.h"
#include "ui/GoodsUtil.h"
#include "ui/dialog/types/CityAdmin.h"
#include "util/LocalizationManager.h"
#include "util/TimeUtil.h"

namespace Goods = VTProtocol::Goods;
namespace Shop = VTProtocol::Shop;

IncreaseMoraleDialog::IncreaseMoraleDialog()
    : BaseDialog(DialogType::IncreaseMoraleDialog, "KarthaneUI/game_cityinfo_ui_increase_morale.json",
                 DialogMotion::slide()) {}

void IncreaseMoraleDialog::bind() {
    child("panel/btn_buy/imageview_cost/text_cost");
    // Both buttons stay hidden until show knows whether the goods are owned.
    setShown("panel/btn_buy", false);
    setShown("panel/btn_use", false);
    closeOn("btn_close");
    GoodsUtil::loadGoodsIcon(child<engine::ImageView>("panel/imageview_icon"), kMoraleGoods, true);
    // Always the morale goods, whether or not an offer has come.
    onTap("panel/btn_use",
          [this] { request(useOne(kMoraleGoods), [this](const Goods::UseGoodsResponse&) { hideDialog(); }); });
    onTap("panel/btn_buy", [this] { buyAfterCooldown(); });
}

void IncreaseMoraleDialog::prepareShow() {
    morale_.refresh();
}

void IncreaseMoraleDialog::show(const GoodsOffer& morale) {
    const MemGood& good = morale.good();
    setText("panel/imageview_own_count/text_count", std::to_string(good.count));
    setText("panel/text_name", good.name);
    setText("panel/text_description", good.description);
    setShown("panel/btn_use", morale.isOwned());
    // Goods that are neither owned nor on offer leave both buttons hidden.
    setShown("panel/btn_buy", !morale.isOwned() && morale.offer());
    if (morale.offer()) setText("panel/btn_buy/imageview_cost/text_cost", std::to_string(morale.offer()->oriPrice));
}

void IncreaseMoraleDialog::buyAfterCooldown() {
    if (!morale_.offer()) return;
    request(Goods::GetGoodsCdTimeRequest{.cityId = cityStore().getCurrentCityId(), .gid = kMoraleGoods},
            [this](const Goods::GetGoodsCdTimeResponse& reply) {
                // Any time left ends the attempt with a toast that tells how long to wait; at 0
                // the purchase goes on.
                if (reply.cdTime > 0) {
                    return showToast(ToastType::Fail,
                                     tr("toast_item_cd_time") + TimeUtil::getDurationStringSeconds(reply.cdTime));
                }
                // Checked again because the reply comes later than the first check, and the next
                // line dereferences the offer.
                if (!morale_.offer()) return;
                request(buyOneAndUse(*morale_.offer()), [this](const Shop::BuyGoodsAndUseResponse&) { hideDialog(); },
                        {.hold = &buying_});
            });
}
