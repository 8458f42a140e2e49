/*
 * Offers two medals in two panels, each with a way to use an owned one and a way to buy one and
 * use it at once. A refresh of the shared offer calls show(), which repaints both panels. Buying
 * the second medal takes one step more: the first medal's state is asked for, and the purchase
 * goes out only if it is not running. Every successful path ends by announcing the rank and
 * closing the dialog.
 */
#include "features/shop/special/ChooseHonorMedalDialog.h"

#include "engine/widgets/Label.h"
#include "features/shop/NobilityToast.h"
#include "protocol/Goods.h"
#include "protocol/Shop.h"
#include "routes/Toast.h"
#include "ui/ViewController.h"
#include "ui/dialog/types/Shop.h"
#include "ui/widgets/goods/OfferBlock.h"
#include "util/LocalizationManager.h"

using namespace VTProtocol;

namespace {

// Ties a medal to its panel, so that bind() and show() go through the same pairs.
struct MedalPanel {
    int gid;
    const char* panel;
};
constexpr MedalPanel kPanels[] = {{GoodsIds::kFirstMedal, "panel_movecity_two"},
                                  {GoodsIds::kSecondMedal, "panel_movecity_three"}};

}  // namespace

ChooseHonorMedalDialog::ChooseHonorMedalDialog()
    : BaseDialog(DialogType::ChooseHonorMedalDialog, "KarthaneUI/goods_special_choose_honor_medal_item_dialog.json",
                 DialogMotion::slide(DialogSlideDirection::Top)) {}

void ChooseHonorMedalDialog::bind() {
    closeOn("panel_header/btn_close");
    child<engine::Label>("lbl_description")->setMarkupEnabled(true);
    for (const MedalPanel& medal : kPanels) {
        const int gid = medal.gid;
        shop::bindPanelBlock(
            *this, medal.panel, gid,
            [this, gid] { gid == GoodsIds::kSecondMedal ? buySecondUnlessFirstRuns() : buyAndUse(gid); },
            [this, gid] { use(gid); });
    }
}

void ChooseHonorMedalDialog::prepareShow() {
    medals_.refresh();
}

void ChooseHonorMedalDialog::show(const GoodsOffer& offer) {
    for (const MedalPanel& medal : kPanels) {
        shop::showPanelBlock(*this, offer, medal.gid, medal.panel);
        setText(shop::inPanel(medal.panel, "text_description"), offer.good(medal.gid).description);
    }
}

// The medal's own id goes out, so that an owned medal can be used even when the shop does not sell it.
void ChooseHonorMedalDialog::use(int gid) {
    request(useOne(gid), [this](const Goods::UseGoodsResponse& reply) {
        // The last argument tells the two paths apart: true for an owned medal, false for one
        // bought and used at once.
        shop::announceNobility(reply.data, reply.goods, true);
        hideDialog();
    });
}

void ChooseHonorMedalDialog::buyAndUse(int gid) {
    const auto& offer = medals_.offer(gid);
    // Without a shop offer for this medal there is nothing to buy, and the tap does nothing.
    if (!offer) return;
    request(buyOneAndUse(*offer),
            [this](const Shop::BuyGoodsAndUseResponse& reply) {
                shop::announceNobility(reply.data, reply.goods, false);
                hideDialog();
            },
            {.hold = &buying_});
}

/// The first medal's rank would be cut short, so the server's word on its end comes first.
void ChooseHonorMedalDialog::buySecondUnlessFirstRuns() {
    request(Goods::GetSingleGoodsRequest{.gid = GoodsIds::kFirstMedal},
            [this](const Goods::GetSingleGoodsResponse& reply) {
                // Any end time above 0 counts as running, without a look at the clock. The toast
                // leaves the dialog open, while an end time of 0 goes on to the purchase.
                if (reply.goods.endtime > 0) return showToast(ToastType::Fail, tr("toast_cannot_use_medal_one"));
                buyAndUse(GoodsIds::kSecondMedal);
            });
}
