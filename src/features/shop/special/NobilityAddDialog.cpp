/*
 * Offers one medal, which is either used from stock or bought and used in one request.
 * prepareShow() refreshes medal_, its callback draws the block, and the block shows one of the two
 * buttons. Both ways end alike: the reply is announced and the dialog hides.
 */
#include "features/shop/special/NobilityAddDialog.h"

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "features/shop/NobilityToast.h"
#include "ui/GoodsUtil.h"
#include "ui/dialog/types/Player.h"
#include "ui/widgets/goods/OfferBlock.h"

using namespace VTProtocol;

namespace {

// Differs from the single block in the description path alone, so bind() finds this layout's own
// label while the count, buttons and cost keep the shared paths.
constexpr shop::OfferBlockPaths kMedalBlock = [] {
    shop::OfferBlockPaths paths = shop::kSingleBlock;
    paths.description = "lbl_introduction";
    return paths;
}();

}  // namespace

NobilityAddDialog::NobilityAddDialog()
    : BaseDialog(DialogType::NobilityAddDialog, "KarthaneUI/goods_special_ui_medal_honor.json", DialogMotion::slide()) {
}

void NobilityAddDialog::bind() {
    closeOn("panel_header/btn_close");
    GoodsUtil::loadGoodsIcon(child<engine::ImageView>("imageview_content_bg/imageview_goods_icon"),
                             GoodsIds::kFirstMedal);
    // Neither button shows until the offer has told whether a medal is owned.
    setShown("btn_buy", false);
    setShown("btn_confirm", false);
    child(kMedalBlock.cost);
    child<engine::Label>(kMedalBlock.description)->setMarkupEnabled(true);
    onTap("btn_buy", [this] { buyAndUse(); });
    onTap("btn_confirm", [this] { use(); });
}

void NobilityAddDialog::prepareShow() {
    medal_.refresh();
}

void NobilityAddDialog::show(const GoodsOffer& offer) {
    shop::showOfferBlock(*this, offer, GoodsIds::kFirstMedal, kMedalBlock);
}

// The medal's own id goes out: an owned medal is used even when the shop does not sell it.
void NobilityAddDialog::use() {
    request(useOne(GoodsIds::kFirstMedal), [this](const Goods::UseGoodsResponse& reply) {
        shop::announceNobility(reply.data, reply.goods, true);
        hideDialog();
    });
}

void NobilityAddDialog::buyAndUse() {
    const auto& offer = medal_.offer();
    // Without an offer there is no shop entry to name in the request, so nothing is sent.
    if (!offer) return;
    request(buyOneAndUse(*offer),
            [this](const Shop::BuyGoodsAndUseResponse& reply) {
                shop::announceNobility(reply.data, reply.goods, true);
                hideDialog();
            },
            {.hold = &buying_});
}
